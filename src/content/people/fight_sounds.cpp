/*
 * Synthesises the voices and impacts of a fight from layered waves and filtered noise, without
 * loading recordings. Each public function builds its clips on its first call and keeps them in
 * static storage, so later calls cost nothing and the returned lists stay valid.
 */
#include "content/people/fight_sounds.h"

#include "content/sounds/synth.h"

namespace korvanta::content::sounds {

namespace {

AudioClipPtr blow(int variant) {
    const float v = float(variant);
    return synthesise("Blow " + std::to_string(variant), 0.22f, [v](Sound& sound) {
        // Higher variants start lower and sound duller: the tone begins at 150, 132, 114 and 96 Hz
        // for variants 0 to 3. From variant 6 on it would start below the 55 Hz it is meant to
        // fall to.
        sound.add({.wave = Wave::Sine, .hz = 150 - 18 * v, .toHz = 55, .length = 0.16f, .level = 1, .decay = 0.05f});
        sound.add({.wave = Wave::Noise,
                   .level = 0.8f,
                   .attack = 0.001f,
                   .decay = 0.018f + 0.004f * v,
                   .lowPass = 3200 - 400 * v,
                   .highPass = 500});
        sound.add({.wave = Wave::Noise, .level = 0.4f, .decay = 0.06f, .lowPass = 420});
        // Normalising comes last because overdrive changes the level; the other way round, the
        // peak would not end at 0.75.
        sound.overdrive(1.5f).normalise(0.75f);
    });
}

/// A voice from `hz` sliding to `toHz`, breathy, over `seconds`.
AudioClipPtr voice(std::string name, float seconds, float hz, float toHz, float breath) {
    return synthesise(std::move(name), seconds, [=](Sound& sound) {
        sound.add({.wave = Wave::Saw,
                   .hz = hz,
                   .toHz = toHz,
                   .level = 0.5f,
                   .attack = 0.03f,
                   .release = 0.12f,
                   .lowPass = hz * 5,
                   .vibrato = 0.02f});
        // An overtone an octave up at both ends of the slide, so it stays in tune with the voice
        // throughout.
        sound.add(
            {.wave = Wave::Sine, .hz = hz * 2, .toHz = toHz * 2, .level = 0.25f, .attack = 0.03f, .release = 0.12f});
        sound.add(
            {.wave = Wave::Noise, .level = breath, .attack = 0.02f, .release = 0.1f, .lowPass = 2500, .highPass = 600});
        // Full level until the last sixth of a second, then a straight fade to silence: a 0.7 s
        // groan begins to fade at about 0.53 s.
        sound.modulate([seconds](float t) { return std::min(1.f, (seconds - t) * 6); });
        sound.normalise(0.6f);
    });
}

} // namespace

const List<AudioClipPtr>& blows() {
    static const List<AudioClipPtr> clips{blow(0), blow(1), blow(2), blow(3)};
    return clips;
}

const List<AudioClipPtr>& groans(bool female) {
    // Both lists are made on the first call, whichever is asked for.
    static const List<AudioClipPtr> men{voice("Groan low", 0.7f, 130, 85, 0.25f),
                                        voice("Groan short", 0.45f, 150, 100, 0.3f)};
    static const List<AudioClipPtr> women{voice("Groan high", 0.65f, 260, 170, 0.25f),
                                          voice("Groan gasp", 0.45f, 300, 210, 0.35f)};
    return female ? women : men;
}

AudioClipPtr whoosh() {
    static const AudioClipPtr clip = synthesise("Whoosh", 0.25f, [](Sound& sound) {
        sound.add(
            {.wave = Wave::Noise, .level = 1, .attack = 0.08f, .release = 0.12f, .lowPass = 1800, .highPass = 300});
        // Half a sine over the clip: silent at 0, loudest at 0.125 s, silent again at 0.25 s. The
        // 0.25 must match the clip's length.
        sound.modulate([](float t) { return std::sin(3.14159f * std::min(1.f, t / 0.25f)); });
        sound.normalise(0.45f);
    });
    return clip;
}

const List<AudioClipPtr>& frights(bool female) {
    // The second man's cry and the first woman's rise in pitch, while the other two fall, which
    // keeps each pair distinct.
    static const List<AudioClipPtr> men{voice("Shout", 0.5f, 220, 180, 0.2f), voice("Yell", 0.6f, 190, 240, 0.2f)};
    static const List<AudioClipPtr> women{voice("Scream", 0.6f, 520, 620, 0.15f),
                                          voice("Shriek", 0.5f, 600, 480, 0.15f)};
    return female ? women : men;
}

} // namespace korvanta::content::sounds
