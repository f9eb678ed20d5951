/*
 * Makes the hero's footsteps and falling cry from noise and simple waves. Four footsteps come from
 * one recipe whose numbers shift with the variant, and the cry is a single loop. Both are kept in
 * local statics, so the reference to the list of footsteps stays valid between calls.
 */
#include "content/sounds/hero_sounds.h"

#include "content/sounds/synth.h"

namespace korvanta::content::sounds {

namespace {

/// A heel and then the ball of the foot, as a scuff and a soft knock.
AudioClipPtr footstep(int variant) {
    // From variant 0 to 3 the scuff dulls from 2400 to 1620 Hz and the knock drops from 105 to 78
    // Hz. The knock slides down to 60 Hz, so from variant 5 on it would no longer fall.
    const float v = float(variant);
    return synthesise("Footstep " + std::to_string(variant), 0.16f, [v](Sound& sound) {
        sound.add({.wave = Wave::Noise,
                   .level = 0.9f,
                   .attack = 0.002f,
                   .decay = 0.018f + 0.003f * v,
                   .lowPass = 2400 - 260 * v,
                   .highPass = 260});
        sound.add({.wave = Wave::Sine,
                   .hz = 105 - 9 * v,
                   .toHz = 60,
                   .length = 0.06f,
                   .level = 0.8f,
                   .attack = 0.001f,
                   .decay = 0.02f});
        sound.add({.wave = Wave::Noise,
                   .at = 0.035f + 0.006f * v,
                   .level = 0.45f,
                   .attack = 0.003f,
                   .decay = 0.016f,
                   .lowPass = 1700 + 150 * v,
                   .highPass = 400});
        sound.normalise(0.6f);
    });
}

} // namespace

const List<AudioClipPtr>& footsteps() {
    static const List<AudioClipPtr> steps{footstep(0), footstep(1), footstep(2), footstep(3)};
    return steps;
}

AudioClipPtr fallingCry() {
    static const AudioClipPtr clip = synthesise(
        "Falling cry", 2.4f,
        [](Sound& sound) {
            // Wind that swells and fades, and over it a voice that slides down.
            sound.add({.wave = Wave::Noise, .level = 0.7f, .lowPass = 900, .highPass = 120});
            // This scales only what has been added so far, so it must come before the voice for
            // the wind alone to swell. Two periods of 1.2 seconds fill the 2.4 exactly, and the
            // loop joins up.
            sound.modulate([](float t) { return 0.7f + 0.3f * std::sin(2 * 3.14159f * t / 1.2f); });
            // Its length leaves the last 0.2 seconds to the wind before the cry starts again.
            sound.add({.wave = Wave::Saw,
                       .hz = 420,
                       .toHz = 300,
                       .length = 2.2f,
                       .level = 0.35f,
                       .attack = 0.08f,
                       .release = 0.15f,
                       .lowPass = 1400,
                       .vibrato = 0.025f});
            sound.add({.wave = Wave::Sine,
                       .hz = 840,
                       .toHz = 600,
                       .length = 2.2f,
                       .level = 0.12f,
                       .attack = 0.08f,
                       .release = 0.15f,
                       .vibrato = 0.025f});
            sound.normalise(0.55f);
        },
        Sound::Kind::Loop);
    return clip;
}

} // namespace korvanta::content::sounds
