/*
 * Advances the clock: `beginFrame` moves real and scaled time once, then each `beginStep` that
 * returns true moves fixed time one step towards scaled time.
 */
#include "platform/scene/game_time.h"

#include "platform/core/fault.h"
#include "platform/core/math.h"

namespace korvanta::inline scene {

void GameTime::setScale(float scale) {
    if (!std::isfinite(scale)) fail("a time scale that is not finite");
    timeScale = clamp(scale, 0, 100);
}

void GameTime::setFixedStep(float seconds) {
    if (!std::isfinite(seconds)) fail("a fixed step that is not finite");
    step = clamp(seconds, 0.001f, longestFrame);
}

float GameTime::stepFraction() const { return clamp01(static_cast<float>(scaled - stepped) / step); }

void GameTime::beginFrame(float seconds) {
    ++frames;
    unscaledDelta = clamp(seconds, 0, longestFrame);
    scaledDelta = isSuspended() ? 0 : unscaledDelta * timeScale;
    real += unscaledDelta;
    scaled += scaledDelta;
}

bool GameTime::beginStep() {
    // With 0.05 seconds to cover and steps of 0.02, two steps run and 0.01 is left, a
    // `stepFraction` of 0.5. The last, false result also turns `now` back to frame time.
    stepping = scaledDelta > 0 && stepped + step <= scaled + 1e-6;
    if (stepping) stepped += step;
    return stepping;
}

} // namespace korvanta::inline scene
