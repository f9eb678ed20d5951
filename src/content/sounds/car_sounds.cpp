/*
 * Builds the sounds of a car from oscillators and filtered noise rather than recordings. Each
 * public function keeps what it makes in a local static, or in a map for engines, so the first
 * call sets a clip up and later ones hand back the same. Private helpers cover the recurring
 * shapes: a pitched engine loop, a band of swaying noise and a decaying bang. Every recipe adds
 * its tones first, then shapes or overdrives them, and normalises last, which fixes the final
 * peak.
 */
#include "content/sounds/car_sounds.h"

#include "content/sounds/synth.h"

#include <cmath>
#include <map>

namespace korvanta::content::sounds {

namespace {

/// One loop of an engine at `hz`: the firing pulse and its harmonics, with a little breath of noise.
AudioClipPtr engineLayer(const std::string& name, float hz, float grit, float brightness) {
    // A whole number of cycles in one second joins the loop up without a click.
    const float whole = std::round(hz);
    return synthesise(
        name, 1,
        [whole, grit, brightness](Sound& sound) {
            sound.add({.wave = Wave::Saw, .hz = whole, .level = 0.7f, .lowPass = 900 * brightness});
            // An octave under the saw for weight, as the sine is an octave over it: at 40 Hz the
            // three sit at 20, 40 and 80.
            sound.add({.wave = Wave::Square, .hz = whole / 2, .level = 0.45f, .lowPass = 500 * brightness});
            sound.add({.wave = Wave::Sine, .hz = whole * 2, .level = 0.25f});
            sound.add({.wave = Wave::Noise, .level = 0.08f * grit, .lowPass = 1400 * brightness});
            // The beat of the cylinders firing.
            sound.modulate([whole](float t) { return 0.75f + 0.25f * std::sin(t * whole * pi / 2); });
            // Overdrive goes before the low-pass, so the harsh harmonics it adds are softened as
            // well.
            sound.overdrive(grit).lowPass(2600 * brightness).normalise(0.7f);
        },
        Sound::Kind::Loop);
}

// Noise between `low` and `high` hertz, swaying between 0.6 and 1 of its level. The sine turns
// `wobble` times in the two seconds, so 6 gives three swells a second.
AudioClipPtr noiseLoop(const std::string& name, float low, float high, float wobble) {
    return synthesise(
        name, 2,
        [low, high, wobble](Sound& sound) {
            sound.add({.wave = Wave::Noise, .lowPass = high, .highPass = low});
            sound.modulate([wobble](float t) { return 0.8f + 0.2f * std::sin(t * pi * wobble); });
            sound.normalise(0.6f);
        },
        Sound::Kind::Loop);
}

// A bang of noise over a sine that slides down an octave across the whole clip. The sine dies away
// well before it gets there: with a thump of 90, 0.7 seconds and a decay of 0.18, it is down to
// about a third after 0.144 seconds, still at 78 Hz.
AudioClipPtr burst(const std::string& name, float seconds, float lowPass, float decay, float thump) {
    return synthesise(name, seconds, [=](Sound& sound) {
        sound.add({.wave = Wave::Noise, .decay = decay, .lowPass = lowPass});
        sound.add({.wave = Wave::Sine, .hz = thump, .toHz = thump * 0.5f, .level = 0.8f, .decay = decay * 0.8f});
        sound.overdrive(2).normalise(0.9f);
    });
}

} // namespace

EngineVoice engineVoice(float baseHz, float grit) {
    static std::map<std::pair<int, int>, EngineVoice> made;
    // Both numbers are cut down, not rounded: 42.9 Hz with a grit of 1.25 becomes 42 and 12.
    // Engines that share a key share the voice made for the first of them.
    const auto key = std::pair{int(baseHz), int(grit * 10)};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    const std::string name = "engine " + std::to_string(key.first) + "/" + std::to_string(key.second);
    // From a base of 40 Hz the layers come out at 28, 40, 64 and 96 Hz, each brighter than the one
    // before.
    EngineVoice voice{engineLayer(name + " idle", baseHz * 0.7f, grit * 0.7f, 0.7f),
                      engineLayer(name + " low", baseHz, grit, 0.9f),
                      engineLayer(name + " medium", baseHz * 1.6f, grit, 1.1f),
                      engineLayer(name + " high", baseHz * 2.4f, grit * 1.1f, 1.4f)};
    return made.emplace(key, voice).first->second;
}

AudioClipPtr engineStart() {
    static const AudioClipPtr clip = synthesise("engine start", 1.1f, [](Sound& sound) {
        // Five puffs of the starter, 0.09 seconds apart and 0.06 long. The last ends at 0.42, just
        // before the engine catches at 0.45.
        for (int turn = 0; turn < 5; ++turn)
            sound.add({.wave = Wave::Noise, .at = 0.09f * float(turn), .length = 0.06f, .level = 0.5f, .lowPass = 700});
        sound.add({.wave = Wave::Saw, .hz = 20, .toHz = 55, .at = 0.45f, .level = 0.8f, .decay = 0.5f, .lowPass = 800});
        sound.overdrive(2).normalise(0.7f);
    });
    return clip;
}

AudioClipPtr skid() {
    static const AudioClipPtr clip = synthesise(
        "tyre squeal", 2,
        [](Sound& sound) {
            sound.add({.wave = Wave::Noise, .level = 0.6f, .lowPass = 3200, .highPass = 900});
            // The vibrato bends the squeal by 3%, about 33 Hz either way, five times a second: ten
            // whole swings in the loop.
            sound.add({.wave = Wave::Triangle, .hz = 1100, .level = 0.25f, .vibrato = 0.03f});
            sound.normalise(0.6f);
        },
        Sound::Kind::Loop);
    return clip;
}

AudioClipPtr grassSkid() {
    static const AudioClipPtr clip = noiseLoop("grass scrub", 150, 1200, 6);
    return clip;
}

AudioClipPtr wind() {
    static const AudioClipPtr clip = noiseLoop("wind", 60, 600, 0.7f);
    return clip;
}

AudioClipPtr brake() {
    static const AudioClipPtr clip = synthesise(
        "brake squeal", 1,
        [](Sound& sound) {
            // A much narrower vibrato than the tyres have, under 10 Hz either way, keeps this a
            // steady, thin squeal.
            sound.add({.wave = Wave::Sine, .hz = 2400, .level = 0.4f, .vibrato = 0.004f});
            sound.add({.wave = Wave::Noise, .level = 0.3f, .lowPass = 5000, .highPass = 2000});
            sound.normalise(0.5f);
        },
        Sound::Kind::Loop);
    return clip;
}

AudioClipPtr reversing() {
    static const AudioClipPtr clip = synthesise(
        "reversing whine", 1,
        [](Sound& sound) {
            sound.add({.wave = Wave::Triangle, .hz = 520, .level = 0.5f, .lowPass = 2000});
            sound.normalise(0.4f);
        },
        Sound::Kind::Loop);
    return clip;
}

List<AudioClipPtr> crashes() {
    // The second crash is longer, brighter and deeper than the first.
    static const List<AudioClipPtr> clips{burst("crash 1", 0.7f, 2500, 0.18f, 90),
                                          burst("crash 2", 0.9f, 4000, 0.25f, 70)};
    return clips;
}

AudioClipPtr blinker() {
    static const AudioClipPtr clip = synthesise("blinker", 0.12f, [](Sound& sound) {
        sound.add({.wave = Wave::Square, .hz = 1800, .decay = 0.006f, .lowPass = 4000});
        sound.add({.wave = Wave::Noise, .at = 0.002f, .level = 0.5f, .decay = 0.004f, .highPass = 2000});
        sound.normalise(0.35f);
    });
    return clip;
}

AudioClipPtr horn() {
    // Two reeds a major third apart, as a car's horn has, with a little buzz.
    static const AudioClipPtr clip = synthesise("horn", 0.55f, [](Sound& sound) {
        // With no decay the reeds hold their level, and the release brings them to silence over
        // the last 0.05 seconds.
        sound.add({.wave = Wave::Square, .hz = 415, .attack = 0.01f, .release = 0.05f, .lowPass = 2200});
        sound.add({.wave = Wave::Square, .hz = 523, .level = 0.8f, .attack = 0.01f, .release = 0.05f, .lowPass = 2200});
        sound.overdrive(1.5f);
        sound.normalise(0.5f);
    });
    return clip;
}

AudioClipPtr nitro() {
    static const AudioClipPtr clip = noiseLoop("nitro hiss", 1800, 9000, 3);
    return clip;
}

AudioClipPtr turbo() {
    static const AudioClipPtr clip = synthesise(
        "turbo whistle", 1,
        [](Sound& sound) {
            sound.add({.wave = Wave::Sine, .hz = 3100, .level = 0.5f, .vibrato = 0.01f});
            sound.add({.wave = Wave::Noise, .level = 0.2f, .lowPass = 6000, .highPass = 2500});
            sound.normalise(0.4f);
        },
        Sound::Kind::Loop);
    return clip;
}

List<AudioClipPtr> blowOffs() {
    static const List<AudioClipPtr> clips{synthesise("blow-off", 0.5f, [](Sound& sound) {
        sound.add({.wave = Wave::Noise, .decay = 0.12f, .lowPass = 7000, .highPass = 1500});
        sound.normalise(0.6f);
    })};
    return clips;
}

List<AudioClipPtr> backfires() {
    // The same bang as a crash, but with a decay of 0.04 or 0.05 seconds it is a pop.
    static const List<AudioClipPtr> clips{burst("backfire 1", 0.3f, 1500, 0.04f, 120),
                                          burst("backfire 2", 0.35f, 1200, 0.05f, 100)};
    return clips;
}

List<AudioClipPtr> gearShifts() {
    static const List<AudioClipPtr> clips{synthesise("gear shift", 0.15f, [](Sound& sound) {
        // Two knocks: the noise has fallen to under a quarter when the pitched one follows at 0.03
        // seconds.
        sound.add({.wave = Wave::Noise, .decay = 0.02f, .lowPass = 3000});
        sound.add({.wave = Wave::Triangle, .hz = 300, .at = 0.03f, .decay = 0.02f});
        sound.normalise(0.5f);
    })};
    return clips;
}

} // namespace korvanta::content::sounds
