#include "content/screens/theme.h"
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

} // namespace
} // namespace korvanta
