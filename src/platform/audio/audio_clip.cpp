#include "platform/audio/audio_clip.h"

#include "platform/core/math.h"

namespace korvanta::inline audio {

AudioClip::AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise)
    : label(std::move(name)), count(static_cast<std::size_t>(std::max(1, roundToInt(seconds * sampleRate)))),
      make(std::move(synthesise)) {}

const std::vector<float>& AudioClip::samples() const {
    if (made.empty()) {
        made = making.valid() ? making.get() : make();
        made.resize(count);
    }
    return made;
}

void AudioClip::prepare() const {
    if (made.empty() && !making.valid()) making = std::async(std::launch::async, make);
}

} // namespace korvanta::inline audio
