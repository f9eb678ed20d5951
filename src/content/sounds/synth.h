#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"

namespace korvanta::content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One voice of a sound: a wave with a pitch glide, an envelope and filters. Times are in seconds.
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440;
    float toHz = 0; ///< The pitch that it glides to; 0 holds `hz`.
    float at = 0;
    float length = 0; ///< 0 runs to the end of the sound.
    float level = 1;
    float attack = 0.003f;
    float decay = 0; ///< The time in which it dies to about a third; 0 sustains.
    float release = 0.01f;
    float lowPass = 0, highPass = 0; ///< Cut-offs in Hz; 0 is open.
    float vibrato = 0;               ///< As a share of the pitch, five times a second.
};

/// A sound being put together: `sound.add({.wave = Wave::Noise, .decay = 0.1f, .lowPass = 900}).normalise();`
class Sound {
public:
    enum class Kind {
        Once,
        Loop, ///< What runs past the end goes on at the start.
    };

    Sound(float seconds, Kind kind);

    Sound& add(const Tone& tone);
    /// Adds `shape(seconds)` at every sample.
    Sound& add(const std::function<float(float)>& shape);
    /// Multiplies every sample by `shape(seconds)`.
    Sound& modulate(const std::function<float(float)>& shape);
    Sound& lowPass(float hz);
    Sound& highPass(float hz);
    /// Soft saturation: grit from about 2 up.
    Sound& overdrive(float amount);
    Sound& echo(float delay, float feedback);
    /// Scales the loudest sample to `peak`.
    Sound& normalise(float peak = 0.8f);

    std::vector<float> samples;

private:
    Sound& filter(float hz, bool high);

    bool looping;
    Random noise{7};
};

/// A clip that `compose` fills in when it is first heard. Keep it in a static, so that this happens once.
/// In a loop, a sustained tone of the whole length joins up without a click when it has a whole number of cycles;
/// noise always does.
AudioClipPtr synthesise(std::string name, float seconds, std::function<void(Sound&)> compose,
                        Sound::Kind kind = Sound::Kind::Once);

/// The pitch of a note by its number: 69 is the A at 440 Hz, and 12 are an octave.
float noteHz(int note);

} // namespace korvanta::content
