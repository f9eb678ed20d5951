/*
 * Makes the missions' sounds from waves and noise, with no recorded files. Each function builds
 * its clip on the first call and keeps it, so later calls hand out the same one. The steps run in
 * order, and normalise comes last so that filters, echo and overdrive can't change the final
 * level.
 */
#include "content/missions/mission_sounds.h"

#include "content/sounds/synth.h"

namespace korvanta::content::sounds {

AudioClipPtr coinPickup() {
    static const AudioClipPtr clip = synthesise("coin pickup", 0.35f, [](Sound& sound) {
        sound.add({.wave = Wave::Square, .hz = noteHz(88), .length = 0.07f, .level = 0.5f, .decay = 0.05f});
        // Starts at 0.07, just as the first note's length runs out, so the two are heard as a
        // quick step up.
        sound.add({.wave = Wave::Square, .hz = noteHz(95), .at = 0.07f, .level = 0.5f, .decay = 0.12f});
        sound.lowPass(6000).normalise(0.45f);
    });
    return clip;
}

AudioClipPtr checkpointChime() {
    static const AudioClipPtr clip = synthesise("checkpoint chime", 0.8f, [](Sound& sound) {
        for (const auto& [note, at] : {std::pair{76, 0.f}, std::pair{83, 0.09f}, std::pair{88, 0.18f}})
            sound.add({.wave = Wave::Triangle, .hz = noteHz(note), .at = at, .decay = 0.25f});
        // Joins the third note at 0.18 and adds a quiet shimmer above it.
        sound.add({.wave = Wave::Sine, .hz = noteHz(100), .at = 0.18f, .level = 0.2f, .decay = 0.3f});
        sound.echo(0.12f, 0.3f).normalise(0.55f);
    });
    return clip;
}

AudioClipPtr cameraFlash() {
    static const AudioClipPtr clip = synthesise("camera flash", 0.6f, [](Sound& sound) {
        sound.add({.wave = Wave::Noise, .length = 0.03f, .level = 0.9f, .decay = 0.01f, .highPass = 2500});
        // Begins 0.01 after the click has ended, then sweeps upwards like a flash charging.
        sound.add({.wave = Wave::Sine, .hz = 1800, .toHz = 5200, .at = 0.04f, .level = 0.25f, .decay = 0.3f});
        sound.normalise(0.4f);
    });
    return clip;
}

AudioClipPtr stuntLanding() {
    static const AudioClipPtr clip = synthesise("stunt landing", 0.9f, [](Sound& sound) {
        // Three layers: a dull thump of noise, a low tone falling from 70 to 38, and a faint
        // bright scatter 0.05 later.
        sound.add({.wave = Wave::Noise, .level = 1, .decay = 0.18f, .lowPass = 1400});
        sound.add({.wave = Wave::Sine, .hz = 70, .toHz = 38, .level = 0.9f, .decay = 0.25f});
        sound.add({.wave = Wave::Noise, .at = 0.05f, .level = 0.35f, .decay = 0.3f, .highPass = 3000});
        sound.overdrive(2).normalise(0.7f);
    });
    return clip;
}

AudioClipPtr driverCry() {
    static const AudioClipPtr clip = synthesise("driver cry", 0.7f, [](Sound& sound) {
        sound.add({.wave = Wave::Saw,
                   .hz = 420,
                   .toHz = 260,
                   .level = 0.6f,
                   .attack = 0.03f,
                   .decay = 0.4f,
                   .lowPass = 1800,
                   .vibrato = 0.03f});
        // Twice the saw's pitch at both ends, 840 to 420 and 520 to 260, so it stays an octave
        // above through the fall. Change one pair and the other must follow.
        sound.add({.wave = Wave::Triangle, .hz = 840, .toHz = 520, .level = 0.2f, .attack = 0.03f, .decay = 0.3f});
        sound.normalise(0.5f);
    });
    return clip;
}

} // namespace korvanta::content::sounds
