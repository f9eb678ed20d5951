/*
 * Makes the menu's click, coin jingle and music. The first two are short recipes of triangle
 * waves, the music a written tune handed to perform, and each is kept in a static for later calls.
 */
#include "content/sounds/menu_sounds.h"

#include "content/sounds/tune.h"

namespace korvanta::content::sounds {

AudioClipPtr click() {
    // Quiet, because the menu plays it four times as loud.
    static const AudioClipPtr clip = synthesise("click", 0.08f, [](Sound& sound) {
        sound.add({.wave = Wave::Triangle, .hz = 1100, .toHz = 620, .attack = 0.001f, .decay = 0.016f}).normalise(0.2f);
    });
    return clip;
}

AudioClipPtr coins() {
    static const AudioClipPtr clip = synthesise("coins", 0.7f, [](Sound& sound) {
        float at = 0;
        // Four rising notes, the last an octave above the first. They start 0.065 seconds apart
        // and decay more slowly than that, so they ring into each other.
        for (const int note : {83, 88, 92, 95}) {
            sound.add({.wave = Wave::Triangle, .hz = noteHz(note), .at = at, .decay = 0.11f});
            at += 0.065f;
        }
        sound.normalise(0.5f);
    });
    return clip;
}

AudioClipPtr menuMusic() {
    static const AudioClipPtr clip = perform({
        .name = "City lights",
        .beatsPerMinute = 104,
        .keyNote = 57,
        .chords = "1564 1564 6415 6455",
        .melody = "3-5-a--5 7-5-2--. 3-6-a-76 6---..45  3-5-a--b b-7-5--. 6-a-c-ba a---...."
                  "c-c-b-a- 6-a-6-4- 5-5-3-5- 7--5b--.  c-c-d-c- a-6-a-c- b---7-5- b---....",
        .bass = "1-.1.15.",
        .arpeggio = "135a.53.",
        .drums = "KhShKKSh KhShhKSo",
    });
    return clip;
}

} // namespace korvanta::content::sounds
