/*
 * Makes the signals and the music of a race. The signals take their pitches from noteHz, which
 * ties them together musically, and the music is a written tune handed to perform. Each clip is
 * made on the first call and kept.
 */
#include "content/sounds/race_sounds.h"

#include "content/sounds/synth.h"
#include "content/sounds/tune.h"

namespace korvanta::content::sounds {

AudioClipPtr countdownBeep() {
    static const AudioClipPtr clip = synthesise("Countdown beep", 0.3f, [](Sound& sound) {
        // A 440 Hz tone that starts to fade at 0.17 seconds and is silent from 0.22.
        sound.add({.wave = Wave::Square,
                   .hz = noteHz(69),
                   .length = 0.22f,
                   .level = 0.5f,
                   .release = 0.05f,
                   .lowPass = 3000});
        sound.normalise(0.7f);
    });
    return clip;
}

AudioClipPtr raceStart() {
    static const AudioClipPtr clip = synthesise("Race start", 0.9f, [](Sound& sound) {
        sound.add(
            {.wave = Wave::Square, .hz = noteHz(81), .length = 0.7f, .level = 0.5f, .release = 0.15f, .lowPass = 4000});
        // An octave under the 880 Hz square, at the very pitch of the countdown's beeps.
        sound.add(
            {.wave = Wave::Saw, .hz = noteHz(69), .length = 0.7f, .level = 0.25f, .release = 0.15f, .lowPass = 2500});
        sound.normalise(0.8f);
    });
    return clip;
}

AudioClipPtr raceCheckpoint() {
    static const AudioClipPtr clip = synthesise("Checkpoint", 0.6f, [](Sound& sound) {
        sound.add({.wave = Wave::Triangle, .hz = noteHz(76), .length = 0.15f, .decay = 0.2f});
        // Seven semitones above the first note, about 988 Hz after 659. It comes in 0.03 seconds
        // before that one ends, so there is no gap.
        sound.add({.wave = Wave::Triangle, .hz = noteHz(83), .at = 0.12f, .decay = 0.3f});
        sound.normalise(0.7f);
    });
    return clip;
}

AudioClipPtr raceMusic() {
    static const AudioClipPtr clip = perform({
        .name = "Green light",
        .beatsPerMinute = 132,
        .keyNote = 52,
        .minor = true,
        .chords = "1164 1165 6647 1165",
        .melody = "5-5-3-5- a---7-5- 3-3-1-3- 5---....  5-5-3-5- a-b-a-7- 5-3-2-3- 1---....",
        .bass = "1.11.1.1",
        .arpeggio = "15a51a5.",
        .drums = "KhShKhSh KKShKhSo",
        .lead = Wave::Square,
        .duck = 0.3f,
        .warmth = 5000,
        .kit = Kit::Electro,
    });
    return clip;
}

} // namespace korvanta::content::sounds
