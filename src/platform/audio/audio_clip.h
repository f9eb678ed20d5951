#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace korvanta::inline audio {

/// A sound in one channel. Its length is known at once; its samples are made when something first needs them, and
/// kept in 16 bits, which is all that speakers play and half of what a minute of music would take in floats.
class AudioClip {
public:
    static constexpr int sampleRate = 32000;
    static constexpr float fullScale = 32767;

    AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise);

    const std::string& name() const { return label; }
    float length() const { return static_cast<float>(count) / sampleRate; }
    /// In -`fullScale`..`fullScale`, cut or padded to the clip's length.
    const std::vector<std::int16_t>& samples() const;
    /// One sample in -1..1.
    float at(std::size_t sample) const { return static_cast<float>(samples()[sample]) / fullScale; }
    /// Starts making the samples on a thread of its own, so that the first play need not wait for them. Call it from
    /// the game's thread only, and only for a clip whose making reads nothing that the game changes.
    void prepare() const;
    /// Lets go of the samples, which are made again when next needed. Samples still being made are kept.
    void release() const;

private:
    std::string label;
    std::size_t count;
    std::function<std::vector<float>()> make;
    std::vector<std::int16_t> quantise() const;

    mutable std::vector<std::int16_t> made;
    mutable std::future<std::vector<std::int16_t>> making;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace korvanta::inline audio
