#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace korvanta::inline audio {

/// How one playing clip is to sound just now.
struct Voicing {
    float gain = 1;
    float pitch = 1;
    Vec3 direction = axis::forward; ///< From the listener, in its own axes.
    float lowPassHz = 0, highPassHz = 0;
    bool loop = false;
};

/// The sound device: a fixed number of channels, mixed through a limiter so that loud moments do not clip.
class Speakers {
public:
    using Channel = unsigned;
    static constexpr Channel noChannel = 0;

    /// Null when the machine has no sound device.
    static std::unique_ptr<Speakers> openDevice();
    /// Speakers that sound only into listen().
    static std::unique_ptr<Speakers> openLoopback();
    ~Speakers();

    /// Starts `clip` that many seconds in. Gives noChannel when all are busy.
    Channel start(const AudioClipPtr& clip, float seconds, const Voicing& voicing);
    void update(Channel channel, const Voicing& voicing);
    /// Frees the channel. With `letEnd` it first plays out what the device still holds of the clip.
    void release(Channel channel, bool letEnd);

    /// The next stretch of a loopback's output, as pairs of left and right at AudioClip::sampleRate.
    std::vector<Vec2> listen(float seconds);

private:
    struct State;
    explicit Speakers(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

} // namespace korvanta::inline audio
