/*
 * Lets a Monkey work the on-screen controls for a simulated minute and counts what it set off. In
 * each turn the monkey acts first and the world then runs one frame, so the counts are taken after
 * its input has been seen. One test covers a mixed screen with a control that is off limits, the
 * other a scene with a way out.
 */
#include "content/screens/theme.h"
#include "platform/scene/scenes.h"
#include "probe/monkey.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using MonkeyPlay = WorldTest;

TEST_F(MonkeyPlay, WorksEveryControlButThoseThatAreOffLimits) {
    int plays = 0, quits = 0;
    const auto canvas = ui::screen(world.create("Screen"));
    const auto menu = ui::panel(canvas, "Menu");
    ui::button(menu, icons::play, "Play").onClick([&] { ++plays; });
    // The button also answers to a key, so the count of zero below covers that way in as well as a
    // press.
    ui::button(menu, icons::exit, "Quit").key(Key::E).offLimits().onClick([&] { ++quits; });
    ui::joystick(canvas).at(ui::at::bottomLeft);
    const auto gas = ui::pedal(canvas, icons::up, "Gas").at(ui::at::bottomRight);

    probe::Monkey monkey(world, 1);
    int framesOnGas = 0, framesSteering = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        monkey.act();
        runFrames(1);
        framesOnGas += gas->isPressed();
        framesSteering += input.axis(axes::horizontalJoystick) != 0;
    }
    EXPECT_GT(plays, 5);
    EXPECT_GT(framesOnGas, 300);
    EXPECT_GT(framesSteering, 300);
    EXPECT_EQ(quits, 0);
}

TEST_F(MonkeyPlay, StaysInItsSceneAndLeavesAloneTheWayOutOnceTaken) {
    int leaves = 0, plays = 0;
    world.scenes().define({"street", SceneRecipe::unnumbered, [&](Scene& scene) {
                               const auto menu = ui::panel(ui::screen(scene, "Screen"), "Menu");
                               ui::button(menu, icons::play, "Play").onClick([&] { ++plays; });
                               ui::button(menu, icons::home, "Home").onClick([&] {
                                   ++leaves;
                                   world.scenes().load("home");
                               });
                           }});
    world.scenes().define({"home", SceneRecipe::unnumbered,
                           [](Scene& scene) { ui::button(ui::screen(scene, "Screen"), icons::play, "Back"); }});
    world.scenes().load("street");
    // One frame lets the loaded scene come up before the monkey starts.
    runFrames(1);

    probe::Monkey monkey(world, 2);
    monkey.stayIn("street");
    int framesAway = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        monkey.act();
        runFrames(1);
        framesAway += world.scenes().active().name() != "street";
    }
    // Home must be taken once and not again; the two frames allowed away cover the trip to the
    // other scene and back.
    EXPECT_EQ(leaves, 1);
    EXPECT_LE(framesAway, 2);
    EXPECT_GT(plays, 20);
}

} // namespace
} // namespace korvanta
