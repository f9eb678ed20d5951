/*
 * Posts raw events and checks what a frame makes of them: key states, touches, the mouse and named
 * axes. Posted events take effect when a frame runs, while setAxis and setButton act at once.
 */
#include "support/world_test.h"

namespace korvanta {
namespace {

using Controls = WorldTest;

TEST_F(Controls, AClickWithinOneFrameIsStillSeenAsAWholeTouch) {
    input.post(events::MouseMove{{10, 20}});
    input.post(events::KeyChange{Key::MouseLeft, true});
    input.post(events::MouseMove{{40, 20}});
    input.post(events::KeyChange{Key::MouseLeft, false});
    // The release is held over to the next frame, or the press would never be seen. The second
    // move waits with it, so the touch begins at 10; its 30 pixels then read as 3 on the axis.
    runFrames(1);
    EXPECT_TRUE(input.wasPressed(Key::MouseLeft));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[0].position, Vec2(10, 20));
    runFrames(1);
    EXPECT_TRUE(input.wasReleased(Key::MouseLeft));
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(input.axis(axes::mouseX), 3);
    runFrames(1);
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(Controls, OnlyTheFirstFingerIsTheMouseAndLosingFocusLetsGoOfAll) {
    input.post(events::Finger{4, {1, 1}, TouchPhase::Began});
    input.post(events::Finger{2, {9, 9}, TouchPhase::Began});
    input.post(events::KeyChange{Key::W, true});
    runFrames(2);
    // Touches keep their order of arrival, so index 1 is finger 2.
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.mousePosition(), Vec2(1, 1));
    input.post(events::ReleaseAll{});
    runFrames(1);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.wasReleased(Key::W));
}

TEST_F(Controls, AxesAndButtonsJoinKeysGamepadAndScreen) {
    input.post(events::KeyChange{Key::D, true});
    input.post(events::PadMove{PadAxis::LeftY, 0.1f});
    // The key eases the axis in: 10 frames, a sixth of a second, reach 0.5, while the raw axis is
    // at 1 immediately.
    runFrames(10);
    EXPECT_NEAR(input.axis(axes::horizontal), 0.5f, 1e-4f);
    EXPECT_EQ(input.rawAxis(axes::horizontal), 1);
    EXPECT_EQ(input.axis(axes::vertical), 0) << "inside the dead zone";
    input.setAxis(axes::horizontal, -0.9f);
    EXPECT_EQ(input.axis(axes::horizontal), -0.9f);

    input.setButton(buttons::jump, true);
    EXPECT_TRUE(input.wasButtonPressed(buttons::jump));
    // The button is already held from the screen, so the key joins in without counting as a new
    // press.
    input.post(events::KeyChange{Key::Space, true});
    runFrames(1);
    EXPECT_TRUE(input.isButtonHeld(buttons::jump));
    EXPECT_FALSE(input.wasButtonPressed(buttons::jump));
}

} // namespace
} // namespace korvanta
