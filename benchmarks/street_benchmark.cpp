/*
 * Times drawn frames of a generated street at several quality levels, by day and by night, and
 * reports the triangles and draw calls of the last one. The world runs for a second and draws
 * three frames before the timing starts.
 */
#include "platform/render/graphics.h"
#include "platform/render/quality.h"
#include "support/street.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

/// A frame at 1280 by 720. The CPU column adds up the rasteriser's threads.
void street(benchmark::State& state) {
    TestWorld test;
    buildStreet(test.world, state.range(1) ? StreetTime::Night : StreetTime::Day, static_cast<int>(state.range(2)));
    test.world.system<Quality>().setLevel(static_cast<int>(state.range(0)));
    test.run(1);
    test.runFrames(3, Drawing::On);
    for ([[maybe_unused]] auto _ : state) test.runFrames(1, Drawing::On);
    const DrawStats& cost = test.world.system<Graphics>().stats();
    state.counters = {{"triangles", cost.triangles}, {"draw_calls", cost.drawCalls}};
}
// Seven runs in all: four qualities by day and two by night with one avenue, then quality 1 by day
// with 25 avenues.
BENCHMARK(street)
    ->ArgNames({"quality", "night", "avenues"})
    ->ArgsProduct({{0, 1, 2, 3}, {0}, {1}})
    ->ArgsProduct({{0, 1}, {1}, {1}})
    ->Args({1, 0, 25})
    ->Iterations(40)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
