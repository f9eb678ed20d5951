/*
 * Renders sounds into sample buffers. synthesise hands a recipe an empty Sound; the recipe adds
 * tones and then works on their sum, each step changing everything added so far, so the order of
 * calls matters. A looping sound treats its buffer as a ring: tones and echoes that pass the end
 * go on at the start.
 */
#include "content/sounds/synth.h"

namespace korvanta::content {

namespace {

constexpr float rate = AudioClip::sampleRate;

std::size_t samplesIn(float seconds) { return static_cast<std::size_t>(std::max(0, roundToInt(seconds * rate))); }

/// Two one-pole stages: 12 dB an octave. Passes everything at a cut-off of 0.
class Filter {
public:
    // A cut-off of 0 makes the share exactly 0, which the call below takes as a sign to let
    // samples through.
    Filter(float hz, bool high) : share(1 - std::exp(-2 * pi * hz / rate)), keepsHigh(high) {}

    float operator()(float sample) {
        if (share == 0) return sample;
        for (float& low : stages) {
            low += share * (sample - low);
            sample = keepsHigh ? sample - low : low;
        }
        return sample;
    }

private:
    float share;
    bool keepsHigh;
    float stages[2]{};
};

/// Rounds off a wave's jump over one sample each side, which keeps high notes free of aliasing.
float softenJump(float phase, float step) {
    if (phase < step) return -square(1 - phase / step);
    return phase > 1 - step ? square(1 - (1 - phase) / step) : 0;
}

float saw(float phase, float step) { return 2 * phase - 1 - softenJump(phase, step); }

float oscillate(Wave wave, float phase, float step, Random& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(2 * pi * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    // Two saws half a cycle apart: the slopes cancel, leaving -1 in the first half and 1 in the
    // second, with both jumps already softened.
    case Wave::Square: return saw(phase, step) - saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    case Wave::Saw: return saw(phase, step);
    case Wave::Noise: break;
    }
    return noise.range(-1.f, 1.f);
}

} // namespace

// At least one sample, because the writes further down wrap by the buffer's size.
Sound::Sound(float seconds, Kind kind)
    : samples(std::max<std::size_t>(samplesIn(seconds), 1)), looping(kind == Kind::Loop) {}

Sound& Sound::add(const Tone& tone) {
    // A drone fades in over the start of a loop while its own tail, run past the end, fades out.
    const bool drone = looping && tone.length == 0;
    // A drone's own attack and release are ignored. Its two ramps are equally long, so where they
    // overlap at the seam they add up to 1.
    const float attack = drone ? 0.02f : tone.attack, release = drone ? 0.02f : tone.release;
    const float rest = static_cast<float>(samples.size()) / rate - tone.at;
    const float length = tone.length > 0 ? tone.length : rest + (drone ? release : 0);
    const std::size_t first = samplesIn(tone.at), count = samplesIn(length);
    // A constant ratio per sample, so the pitch slides evenly by ear: from 420 to 300 Hz it passes
    // 355 halfway.
    const double glide = tone.toHz > 0 ? std::pow(double{tone.toHz} / tone.hz, 1. / static_cast<double>(count)) : 1;
    const float fade = tone.decay > 0 ? std::exp(-1 / (tone.decay * rate)) : 1;

    Filter low(tone.lowPass, false), high(tone.highPass, true);
    double phase = 0, step = double{tone.hz} / rate;
    float level = tone.level;
    // Stops once decay has made the tone inaudible: from a level of 0.5 with a decay of 0.004 that
    // is after some 34 milliseconds. A one-shot is cut at the buffer's end.
    for (std::size_t i = 0; i < count && level > 1e-4f && (looping || first + i < samples.size()); ++i) {
        const float t = static_cast<float>(i) / rate;
        // The tiny terms avoid dividing by zero and let a tone without attack start at full level.
        const float edges = std::min({1.f, (t + 1e-6f) / (attack + 1e-6f), (length - t) / (release + 1e-6f)});
        const float wave = oscillate(tone.wave, static_cast<float>(phase), static_cast<float>(step), noise);
        samples[(first + i) % samples.size()] += high(low(wave)) * level * edges;
        phase += tone.vibrato > 0 ? step * (1 + tone.vibrato * std::sin(10 * pi * t)) : step;
        if (phase >= 1) phase -= 1;
        step *= glide;
        level *= fade;
    }
    return *this;
}

Sound& Sound::add(const std::function<float(float)>& shape) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += shape(static_cast<float>(i) / rate);
    return *this;
}

Sound& Sound::modulate(const std::function<float(float)>& shape) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= shape(static_cast<float>(i) / rate);
    return *this;
}

Sound& Sound::filter(float hz, bool high) {
    Filter stage(hz, high);
    // A loop's start follows its end, so the filter must have heard the end first.
    if (looping)
        for (const float sample : samples) stage(sample);
    for (float& sample : samples) sample = stage(sample);
    return *this;
}

Sound& Sound::lowPass(float hz) { return filter(hz, false); }

Sound& Sound::highPass(float hz) { return filter(hz, true); }

Sound& Sound::overdrive(float amount) {
    for (float& sample : samples) sample = std::tanh(sample * amount);
    return *this;
}

Sound& Sound::echo(float delay, float feedback) {
    const std::vector<float> dry = samples;
    std::size_t offset = samplesIn(delay);
    // Repeats are taken from the dry copy, so they never echo themselves. A feedback of 0.5 gives
    // five, the last at 0.031; one of 1 or more would never fade, so it adds none.
    for (float level = feedback; level > 0.03f && feedback < 1; level *= feedback, offset += samplesIn(delay))
        for (std::size_t i = 0; i < dry.size() && (looping || i + offset < dry.size()); ++i)
            samples[(i + offset) % dry.size()] += dry[i] * level;
    return *this;
}

Sound& Sound::normalise(float peak) {
    // Starting above zero keeps a silent sound silent instead of dividing by zero.
    float loudest = 1e-9f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return *this;
}

AudioClipPtr synthesise(std::string name, float seconds, std::function<void(Sound&)> compose, Sound::Kind kind) {
    // The recipe is copied into the clip's function, which may run after this returns, so it
    // should capture values, not references to locals.
    return std::make_shared<AudioClip>(std::move(name), seconds, [=] {
        Sound sound(seconds, kind);
        compose(sound);
        return std::move(sound.samples);
    });
}

// Note 69 is 440 Hz, and twelve notes up double it: 81 is 880.
float noteHz(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

} // namespace korvanta::content
