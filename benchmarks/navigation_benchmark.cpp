/*
 * Times the navigation mesh over a generated town: first the making of the mesh, then a frame in
 * which forty agents share one that is already there. Both benchmarks lay out the same town before
 * the timed loop, so its cost stays out of the figures.
 */
#include "platform/navigation/agent.h"
#include "support/physics_props.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

/// A square kilometre with 625 buildings.
void addTown(World& world) {
    addGround(world, 1000);
    // The remainder gives the column and the quotient the row, both 0 to 24, and taking 12 off
    // centres the grid: block 0 stands at (-480, 0, -480), block 624 at (480, 0, 480).
    for (int i = 0; i < 625; ++i) addBlock(world, Vec3(i % 25 - 12, 0, i / 25 - 12) * 40.f, {24, 30, 24});
}

void navigationBake(benchmark::State& state) {
    TestWorld test;
    addTown(test.world);
    for ([[maybe_unused]] auto _ : state) {
        test.world.create("mesh").add<NavigationMesh>().object().destroy();
        test.runFrames(1);
    }
}
BENCHMARK(navigationBake)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// A frame of 40 agents, one of which sets off across the town.
void navigationFrame(benchmark::State& state) {
    TestWorld test;
    addTown(test.world);
    test.world.create("mesh").add<NavigationMesh>();
    List<NavigationAgent*> agents;
    // x = 20 is midway between the block columns at 0 and 40; z runs from 0 to 390.
    for (int i = 0; i < 40; ++i)
        agents.push_back(&test.world.create("walker", {20, 0, 10.f * i}).add<NavigationAgent>());
    test.runFrames(1);
    Random& random = test.world.random();
    for ([[maybe_unused]] auto _ : state) {
        random.pick(agents)->setDestination({random.range(-500.f, 500.f), 0, random.range(-500.f, 500.f)});
        test.runFrames(1);
    }
}
BENCHMARK(navigationFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvanta
