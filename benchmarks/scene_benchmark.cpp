/*
 * Times the scene's own upkeep with next to no game logic: frames over many objects that carry one
 * behaviour each, and a search by tag for one object among many.
 */
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

struct Ticking final : Behaviour {
    float age = 0;
    void update() override { age += time().delta(); }
};

struct Idle final : Behaviour {};

template <class T> void frameOf(benchmark::State& state) {
    TestWorld test;
    for (int i = 0; i < state.range(0); ++i) test.world.create("thing").add<T>();
    test.runFrames(3);
    for ([[maybe_unused]] auto _ : state) test.runFrames(1);
}
// Ticking overrides update and Idle does not, so the two tell the cost of the calls from that of
// objects merely being there; Idle with 0 objects is the empty frame to compare with.
BENCHMARK(frameOf<Ticking>)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(frameOf<Idle>)->Arg(0)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void findByTag(benchmark::State& state) {
    TestWorld test;
    for (int i = 0; i < state.range(0); ++i) test.world.create("prop").setTag("prop");
    test.world.create("car").setTag("car");
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(test.world.findByTag("car"));
}
BENCHMARK(findByTag)->Arg(100)->Arg(100'000);

} // namespace
} // namespace korvanta
