#include "content/sounds/tune.h"

#include <array>
#include <optional>

namespace korvanta::content {

namespace {

constexpr int eighthsPerBar = 8;

std::string withoutBlanks(std::string_view line) {
    std::string kept(line);
    std::erase(kept, ' ');
    return kept;
}

/// 0 for the key note; nothing for a hold or a rest.
std::optional<int> stepOf(char sign) {
    if (sign >= '1' && sign <= '7') return sign - '1';
    if (sign >= 'a' && sign <= 'g') return sign - 'a' + 7;
    return std::nullopt;
}

class Band {
public:
    Band(const Tune& score, Sound& into) : tune(score), sound(into), chords(withoutBlanks(score.chords)) {}

    void play() {
        playLine(tune.melody, false, 12,
                 {.wave = tune.lead,
                  .level = 0.26f,
                  .attack = 0.012f,
                  .decay = 0.9f,
                  .release = 0.09f,
                  .lowPass = 2600,
                  .vibrato = 0.003f});
        playLine(tune.arpeggio, true, 0,
                 {.wave = Wave::Square, .level = 0.08f, .decay = 0.13f, .release = 0.05f, .lowPass = 1900});
        sound.echo(eighth() * 3, 0.28f);
        playChords();
        playLine(
            tune.bass, true, -24,
            {.wave = Wave::Saw, .level = 0.42f, .attack = 0.006f, .decay = 0.5f, .release = 0.05f, .lowPass = 420});
        playDrums();
        sound.overdrive(0.9f).normalise(0.7f);
    }

private:
    float eighth() const { return 30 / tune.beatsPerMinute; }
    int eighths() const { return static_cast<int>(chords.size()) * eighthsPerBar; }
    int chordAt(int eighthIndex) const { return stepOf(chords[eighthIndex / eighthsPerBar]).value_or(0); }

    float pitchOf(int step, int shift) const {
        constexpr std::array major{0, 2, 4, 5, 7, 9, 11}, minor{0, 2, 3, 5, 7, 8, 10};
        return noteHz(tune.keyNote + shift + step / 7 * 12 + (tune.minor ? minor : major)[step % 7]);
    }

    void playLine(std::string_view written, bool followsChords, int shift, Tone voice) {
        const std::string line = withoutBlanks(written);
        for (int i = 0; i < eighths() && !line.empty(); ++i) {
            const std::optional<int> step = stepOf(line[i % line.size()]);
            if (!step) continue;
            int held = 1;
            while (line[(i + held) % line.size()] == '-') ++held;
            voice.hz = pitchOf(*step + (followsChords ? chordAt(i) : 0), shift);
            voice.at = static_cast<float>(i) * eighth();
            voice.length = static_cast<float>(held) * eighth();
            sound.add(voice);
        }
    }

    void playChords() {
        for (int i = 0; i < eighths(); i += eighthsPerBar)
            for (const int third : {0, 2, 4})
                // Folded into one octave, so that each chord lies close to the last.
                sound.add({.wave = Wave::Saw,
                           .hz = pitchOf((chordAt(i) + third) % 7, 0),
                           .at = static_cast<float>(i) * eighth(),
                           .length = eighth() * eighthsPerBar + 0.2f,
                           .level = 0.06f,
                           .attack = 0.15f,
                           .release = 0.3f,
                           .lowPass = 1000});
    }

    void playDrums() {
        const std::string line = withoutBlanks(tune.drums);
        for (int i = 0; i < eighths() && !line.empty(); ++i) {
            const char hit = line[i % line.size()];
            const float at = static_cast<float>(i) * eighth();
            if (hit == '.') continue;
            sound.add({.wave = Wave::Noise,
                       .at = at,
                       .length = 0.3f,
                       .level = 0.16f,
                       .decay = hit == 'o' ? 0.08f : 0.018f,
                       .highPass = 5000});
            if (hit == 'K') sound.add({.hz = 130, .toHz = 38, .at = at, .length = 0.2f, .level = 0.7f, .decay = 0.08f});
            if (hit != 'S') continue;
            sound.add({.hz = 210, .toHz = 160, .at = at, .length = 0.15f, .level = 0.22f, .decay = 0.04f});
            sound.add({.wave = Wave::Noise,
                       .at = at,
                       .length = 0.25f,
                       .level = 0.34f,
                       .decay = 0.055f,
                       .lowPass = 6000,
                       .highPass = 900});
        }
    }

    const Tune& tune;
    Sound& sound;
    std::string chords;
};

} // namespace

AudioClipPtr perform(const Tune& tune) {
    const float seconds = static_cast<float>(withoutBlanks(tune.chords).size()) * 4 * 60 / tune.beatsPerMinute;
    return synthesise(
        std::string(tune.name), seconds, [tune](Sound& sound) { Band(tune, sound).play(); }, Sound::Kind::Loop);
}

} // namespace korvanta::content
