#include "content/sounds/prop_sounds.h"

#include "content/sounds/synth.h"

namespace korvanta::content::sounds {

AudioClipPtr crateBreak() {
    static const AudioClipPtr clip = synthesise("crate break", 0.6f, [](Sound& sound) {
        // A first crack, a thud of the boards giving way, and two smaller cracks as they fall apart.
        for (const auto& [at, level] : {std::pair{0.f, 1.f}, {0.05f, 0.6f}, {0.13f, 0.45f}, {0.22f, 0.3f}})
            sound.add(
                {.wave = Wave::Noise, .at = at, .level = level, .decay = 0.025f, .lowPass = 3200, .highPass = 500});
        sound.add({.wave = Wave::Sine, .hz = 140, .toHz = 80, .level = 0.7f, .decay = 0.07f});
        sound.add({.wave = Wave::Triangle, .hz = 320, .toHz = 250, .at = 0.04f, .level = 0.3f, .decay = 0.05f});
        sound.normalise(0.8f);
    });
    return clip;
}

AudioClipPtr drumBurst() {
    static const AudioClipPtr clip = synthesise("drum burst", 1.2f, [](Sound& sound) {
        // Partials that are not in tune with each other are what make steel sound like steel.
        for (const auto& [hz, level, decay] :
             {std::tuple{180.f, 0.8f, 0.35f}, {433.f, 0.5f, 0.25f}, {761.f, 0.35f, 0.18f}, {1187.f, 0.2f, 0.1f}})
            sound.add({.wave = Wave::Sine, .hz = hz, .toHz = hz * 0.97f, .level = level, .decay = decay});
        sound.add({.wave = Wave::Noise, .level = 0.6f, .decay = 0.04f, .lowPass = 5000, .highPass = 300});
        sound.overdrive(1.5f).normalise(0.8f);
    });
    return clip;
}

} // namespace korvanta::content::sounds
