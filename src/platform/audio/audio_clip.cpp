/*
 * Makes a sound's samples on demand, either on the calling thread or ahead of time on another, and
 * keeps them until released. An empty `made` means not made yet, and a valid `making` means under
 * way.
 */
#include "platform/audio/audio_clip.h"

#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace korvanta::inline audio {

// At least one sample, so that finished samples are never empty.
AudioClip::AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise)
    : label(std::move(name)), count(static_cast<std::size_t>(std::max(1, roundToInt(seconds * sampleRate)))),
      make(std::move(synthesise)) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
    // `get` waits for the thread if need be and leaves `making` invalid, after which `release`
    // works again.
    if (made.empty()) made = making.valid() ? making.get() : quantise();
    return made;
}

void AudioClip::prepare() const {
    // The thread uses this object, so the clip must stay in place until it is done.
    if (made.empty() && !making.valid()) making = std::async(std::launch::async, [this] { return quantise(); });
}

void AudioClip::release() const {
    if (!making.valid()) made = {};
}

std::vector<std::int16_t> AudioClip::quantise() const {
    const std::vector<float> exact = make();
    // Starts as zeros, so a synthesis that falls short ends in silence.
    std::vector<std::int16_t> rounded(count);
    for (std::size_t i = 0; i < std::min(count, exact.size()); ++i)
        rounded[i] = static_cast<std::int16_t>(std::lround(std::clamp(exact[i], -1.f, 1.f) * fullScale));
    return rounded;
}

} // namespace korvanta::inline audio
