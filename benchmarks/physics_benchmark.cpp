#include "support/physics_props.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

/// One frame with one fixed step: range(0) buildings, and range(1) each of cars that circle and of people who walk.
void physicsStep(benchmark::State& state) {
    TestWorld test;
    addGround(test.world);
    const auto plot = [](int i, int row) { return Vec3(i % row, 0, i / row) * 30.f; };
    for (int i = 0; i < state.range(0); ++i) addBlock(test.world, plot(i, 55) + Vec3{0, 5, 0}, {8, 10, 8});
    std::vector<Body*> walkers;
    for (int i = 0; i < state.range(1); ++i) {
        PlainCar(test.world, plot(i, 7) + Vec3{10, 0, 15}).control(150, 0, 30);
        Object& walker = test.world.create("walker", plot(i, 7) + Vec3{5, 0.9f, 0});
        walker.add<CapsuleCollider>(0.3f, 1.8f);
        walkers.push_back(&walker.add<Body>());
        walkers.back()->frozenRotation = allAxes;
    }
    test.run(2);
    for ([[maybe_unused]] auto _ : state) {
        for (Body* walker : walkers) walker->setVelocity({0, 0, 1.5f * signOf(std::sin(test.world.time().now()))});
        test.world.runFrame(0.02f);
    }
}
BENCHMARK(physicsStep)->ArgsProduct({{0, 3000, 30'000}, {0, 40}})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvanta
