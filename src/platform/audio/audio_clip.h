#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace korvanta::inline audio {

/// A sound in one channel. Its length is known at once; its samples are made when something first needs them.
class AudioClip {
public:
    static constexpr int sampleRate = 32000;

    AudioClip(std::string name, float seconds, std::function<std::vector<float>()> synthesise);

    const std::string& name() const { return label; }
    float length() const { return static_cast<float>(count) / sampleRate; }
    /// In -1..1, cut or padded to the clip's length.
    const std::vector<float>& samples() const;
    /// Starts making the samples on a thread of its own, so that the first play need not wait for them. Call it from
    /// the game's thread only, and only for a clip whose making reads nothing that the game changes.
    void prepare() const;

private:
    std::string label;
    std::size_t count;
    std::function<std::vector<float>()> make;
    mutable std::vector<float> made;
    mutable std::future<std::vector<float>> making;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace korvanta::inline audio
