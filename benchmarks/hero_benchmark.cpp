#include "avatar/keys.h"
#include "content/templates/hero.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "support/physics_props.h"
#include "support/test_world.h"
#include "vehicles/control/game_control.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

/// A frame of the hero running round on open ground, with his camera: 0 without him, 1 with him, 2 with every bone of
/// his posed, as when he is on the screen.
void heroFrame(benchmark::State& state) {
    TestWorld test;
    test.prefs.setInt(avatar::keys::gender, avatar::maleCode);
    addGround(test.world);
    test.world.create("Game control").add<vehicles::GameControl>().controlMode = vehicles::ControlMode::touch;
    test.world.instantiate(content::heroCameraTemplate(), {.position = Vec3{0, 2, -3}});
    if (state.range(0))
        test.world.instantiate(content::heroTemplate()).get<Animator>()->posesOutOfSight = state.range(0) == 2;
    test.input.setAxis(axes::verticalJoystick, 1);
    test.input.setAxis(axes::horizontalJoystick, 0.3f);
    test.run(1);
    for ([[maybe_unused]] auto _ : state) test.runFrames(1);
}
BENCHMARK(heroFrame)->DenseRange(0, 2)->Iterations(1200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvanta
