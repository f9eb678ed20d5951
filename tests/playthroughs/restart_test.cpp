/*
 * Checks the playthrough support itself: preferences written before or during a run outlast a
 * restart, and a recorded stop makes the next step throw with its message.
 */
#include "support/playthrough.h"

namespace korvanta {
namespace {

TEST_F(Playthrough, ARunFindsWhatWasStoredBeforeIt) {
    prefs().setInt("before", 1);
    launch();
    prefs().setInt("during", 2);
    restart();
    EXPECT_EQ(prefs().getInt("before"), 1);
    EXPECT_EQ(prefs().getInt("during"), 2);
}

TEST_F(Playthrough, AStopEndsIt) {
    launch();
    world().recordStop("Door", "update", "no hinge");
    EXPECT_THAT([&] { step(); }, testing::ThrowsMessage<PlayFailure>(testing::HasSubstr("no hinge")));
}

} // namespace
} // namespace korvanta
