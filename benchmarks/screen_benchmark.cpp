/*
 * Times a crowded heads-up display whose speed readout is rewritten before each frame, so the
 * screen never stands still. Two benchmarks run the same frame, and the second also reports how
 * many batches the overlay holds.
 */
#include "content/screens/theme.h"
#include "platform/render/overlay.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace korvanta {
namespace {

/// 24 buttons with captions and key hints, a stick, and a speed that changes in every frame.
struct BusyHud : TestWorld {
    BusyHud() {
        const auto hud = ui::screen(world.create("Hud"));
        const auto buttons = ui::grid(hud, 12, {80, 80}).at(ui::at::top, {0, 20});
        for (int i = 0; i < 24; ++i) ui::roundButton(buttons, icons::horn, "Horn").key(Key::H).caption("Horn");
        ui::joystick(hud).at(ui::at::bottomLeft);
        speed = ui::chip(hud, icons::speed, "0");
        // Only the start of the touch is posted, never its end, so the finger is not lifted during
        // the run.
        input.post(events::Finger{0, {640, 100}, TouchPhase::Began});
    }
    void frame() {
        // The number wraps from 199 to 0, so it differs from the last frame's and stays within
        // three digits.
        speed->text = std::to_string(world.time().frame() % 200);
        runFrames(1);
    }

    Ref<ui::Text> speed;
};

void hudFrame(benchmark::State& state) {
    BusyHud hud;
    for ([[maybe_unused]] auto _ : state) hud.frame();
}
BENCHMARK(hudFrame)->Unit(benchmark::kMillisecond);

void hudFrameWithBatches(benchmark::State& state) {
    BusyHud hud;
    for ([[maybe_unused]] auto _ : state) {
        hud.frame();
        // Each frame overwrites the counter, so the report shows the last frame's batches.
        state.counters["batches"] = static_cast<double>(hud.world.system<Overlay>().source().size());
    }
}
BENCHMARK(hudFrameWithBatches)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvanta
