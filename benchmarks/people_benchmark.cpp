#include "content/clips/locomotion.h"
#include "content/models/people/person.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta::content {
namespace {

/// Forty people between a walk and a run and on a curve, so that each blends four clips. The argument is the camera's
/// heading: at 0 it sees them all, at 180 none.
void poseCrowd(benchmark::State& state) {
    TestWorld test;
    test.world.create("Camera", {0, 2, -12}, fromEuler(0, float(state.range(0)), 0)).add<Camera>();
    const Figure figure(stockLooks()[0]);
    const StateMachinePtr machine = share(locomotionMachine());
    for (int i = 0; i < 40; ++i) {
        Object& person = test.world.create("Person", Vec3(i % 8 - 4, 0, i / 8));
        addFigure(person, figure);
        Animator& animator = person.add<Animator>(machine, humanSkeleton(figure.sex));
        animator.setFloat("Forward", 0.6f);
        animator.setFloat("Turn", 0.2f);
        animator.setNormalizedTime(float(i) / 40);
    }
    test.runFrames(3);
    for ([[maybe_unused]] auto _ : state) test.runFrames(1);
}
BENCHMARK(poseCrowd)->Arg(0)->Arg(180)->Unit(benchmark::kMicrosecond);

void bakeFigure(benchmark::State& state) {
    Random random(1);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Figure(randomLook(random)));
}
BENCHMARK(bakeFigure)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta::content
