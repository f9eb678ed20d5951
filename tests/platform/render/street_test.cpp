/*
 * Builds a whole street in a fresh world and holds its drawing cost to limits, at every quality
 * level, by night and in a larger world. One helper does the building, running and drawing, and
 * returns the statistics for the tests to compare.
 */
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "support/shots.h"
#include "support/street.h"
#include "support/world_test.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

DrawStats costOfStreet(StreetTime time, int avenues, int quality, const std::string& shot = {}) {
    TestWorld test;
    buildStreet(test.world, time, avenues);
    test.world.system<Quality>().setLevel(quality);
    // The street runs for a second first, so the cost is taken from a scene in motion.
    test.run(1);
    test.runFrames(2, Drawing::On);
    if (!shot.empty()) saveShot(test.world.system<Graphics>().picture(), "render/" + shot);
    // A stop during the run fails the test, even if the cost is within its limit.
    EXPECT_EQ(describeStops(test.world), "");
    return test.world.system<Graphics>().stats();
}

TEST(StreetPicture, TakesFewDrawCallsAtEveryQualityLevel) {
    for (int quality = 0; quality < Quality::levelCount; ++quality) {
        const DrawStats cost = costOfStreet(StreetTime::Day, 1, quality, fmt::format("street_{}", quality));
        EXPECT_GT(cost.triangles, 80'000);
        EXPECT_LT(cost.drawCalls, 250);
    }
    EXPECT_LT(costOfStreet(StreetTime::Night, 1, 1, "street_night").drawCalls, 250);
}

TEST(StreetPicture, CostsNoMoreInALargerWorld) {
    const DrawStats small = costOfStreet(StreetTime::Day, 1, 1), large = costOfStreet(StreetTime::Day, 4, 1);
    // Equal counts mean that the three added avenues are culled entirely, not merely drawn with
    // less detail.
    EXPECT_EQ(large.triangles, small.triangles);
    EXPECT_EQ(large.drawCalls, small.drawCalls);
}

} // namespace
} // namespace korvanta
