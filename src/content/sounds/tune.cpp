/*
 * Turns a tune written as lines of characters into a looping clip. Each line is walked step by
 * step, its signs become pitches or drum hits with a start time and a length, and these are added
 * as tones to one shared sound. The chord line sets the length of the piece, and the other lines
 * repeat or are cut to fit it. The order of the parts matters, because each effect changes what is
 * already in the sound and leaves later parts alone.
 */
#include "content/sounds/tune.h"

#include <array>
#include <optional>

namespace korvanta::content {

namespace {

// Only the space character is dropped; any other sign keeps its place and takes up a step.
std::string withoutBlanks(std::string_view line) {
    std::string kept(line);
    std::erase(kept, ' ');
    return kept;
}

/// 0 for the key note; nothing for a hold or a rest.
std::optional<int> stepOf(char sign) {
    // '1' to '7' give 0 to 6 and 'a' to 'g' give 7 to 13, so '3' is 2 and 'c' is 9, the same note
    // an octave up.
    if (sign >= '1' && sign <= '7') return sign - '1';
    if (sign >= 'a' && sign <= 'g') return sign - 'a' + 7;
    return std::nullopt;
}

// Plays one tune into one sound. It keeps references to both, so they must outlive it.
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
        playStabs();
        // One and a half beats, about 0.82 s at 110 beats a minute, whatever `stepsPerBeat` is.
        // Only the melody, arpeggio and stabs echo; the chords and bass come later and stay dry.
        sound.echo(30 / tune.beatsPerMinute * 3, 0.28f);
        playChords();
        playLine(
            tune.bass, true, -24,
            {.wave = tune.bassWave, .level = 0.42f, .attack = 0.006f, .decay = 0.5f, .release = 0.05f, .lowPass = 420});
        // Before the drums, or the kicks would push themselves down too.
        if (tune.duck > 0) duckUnderKicks();
        playDrums();
        if (tune.warmth > 0) sound.lowPass(tune.warmth);
        // Scaling comes last, so that the peak is 0.7 however many voices have piled up.
        sound.overdrive(0.9f).normalise(0.7f);
    }

private:
    float step() const { return 60 / tune.beatsPerMinute / static_cast<float>(tune.stepsPerBeat); }
    int stepsPerBar() const { return 4 * tune.stepsPerBeat; }
    int steps() const { return static_cast<int>(chords.size()) * stepsPerBar(); }
    // `index` must be below `steps()`. A hold or a rest in the chord line counts as the chord on
    // the key note.
    int chordAt(int index) const { return stepOf(chords[index / stepsPerBar()]).value_or(0); }
    /// When a step begins: every second one a little late when the tune swings.
    float timeOf(int index) const { return (static_cast<float>(index) + (index % 2 == 1 ? tune.swing : 0)) * step(); }
    /// How many steps the note at `index` of `line` lasts.
    static int heldFor(const std::string& line, int index) {
        // Looks past the end of the line to its start, as the line repeats: in "--1-" the note at
        // 2 lasts 4 steps. The limit of one line length ends the search.
        int held = 1;
        while (held < static_cast<int>(line.size()) && line[(index + held) % line.size()] == '-') ++held;
        return held;
    }

    // `step` counts scale steps from the key note and must not be negative; `shift` is in
    // semitones. Step 9 in major is one octave (12) and scale step 2 (4), so 16 semitones up: note
    // 76 from key note 60.
    float pitchOf(int step, int shift) const {
        constexpr std::array major{0, 2, 4, 5, 7, 9, 11}, minor{0, 2, 3, 5, 7, 8, 10};
        return noteHz(tune.keyNote + shift + step / 7 * 12 + (tune.minor ? minor : major)[step % 7]);
    }

    /// Calls `play(step, sign, seconds)` for each sign of `written` that is neither a hold nor a rest, over the whole
    /// tune, with the time for which it is held.
    template <class Play> void eachSign(std::string_view written, Play play) const {
        // The blanks must go first, since a sign's position is its step. With 4 chords and 2 steps
        // a beat there are 32 steps, so a line of 16 signs plays twice.
        const std::string line = withoutBlanks(written);
        for (int i = 0; i < steps() && !line.empty(); ++i)
            if (const char sign = line[i % line.size()]; sign != '-' && sign != '.')
                play(i, sign, static_cast<float>(heldFor(line, i)) * step());
    }

    void playLine(std::string_view written, bool followsChords, int shift, Tone voice) {
        eachSign(written, [&](int i, char sign, float seconds) {
            const std::optional<int> degree = stepOf(sign);
            if (!degree) return;
            // The chord is added in scale steps, not semitones, which keeps the note in key: '3'
            // over chord '5' is 2 + 4 = 6, the seventh note of the scale.
            voice.hz = pitchOf(*degree + (followsChords ? chordAt(i) : 0), shift);
            voice.at = timeOf(i);
            voice.length = seconds;
            sound.add(voice);
        });
    }

    /// Brass: a saw and a square a little apart on each note of the chord, opening fast and dying quickly.
    void playStabs() {
        eachSign(tune.stabs, [&](int i, char, float seconds) {
            for (const int third : {0, 2, 4, 7})
                for (const Wave wave : {Wave::Saw, Wave::Square})
                    sound.add({.wave = wave,
                               .hz = pitchOf(chordAt(i) + third, 0) * (wave == Wave::Saw ? 1 : 1.004f),
                               .at = timeOf(i),
                               .length = seconds,
                               .level = 0.05f,
                               .attack = 0.02f,
                               .decay = 0.25f,
                               .release = 0.04f,
                               .lowPass = 2800});
        });
    }

    /// Pushes what has been played so far down at each kick and lets it swell back within a beat.
    void duckUnderKicks() {
        const float recovery = 60 / tune.beatsPerMinute * 0.3f; // Seconds in which it comes back to about a third.
        const float fade = std::exp(-1 / (recovery * AudioClip::sampleRate));
        std::vector<float> gain(sound.samples.size(), 1);
        eachSign(tune.drums, [&](int i, char hit, float) {
            if (hit != 'K' && hit != 'X') return;
            float pushed = tune.duck;
            // Runs on past the end into the start, as the loop does, until less than a hundredth
            // of the push is left. With `duck` at 0.5 the gain starts at 0.5 and is back to about
            // 0.82 after 0.3 of a beat.
            for (auto n = static_cast<std::size_t>(timeOf(i) * AudioClip::sampleRate); pushed > 0.01f; ++n) {
                float& kept = gain[n % gain.size()];
                // Takes the lower gain where two recoveries overlap, so that close kicks don't
                // multiply.
                kept = std::min(kept, 1 - pushed);
                pushed *= fade;
            }
        });
        for (std::size_t n = 0; n < gain.size(); ++n) sound.samples[n] *= gain[n];
    }

    // One chord a bar, each ringing 0.2 s into the next so that their slow attacks and releases
    // cross. Chord '5' gives steps 4, 6 and 8, and the last folds down to 1.
    void playChords() {
        for (int i = 0; i < steps(); i += stepsPerBar())
            for (const int third : {0, 2, 4})
                // Folded into one octave, so that each chord lies close to the last.
                sound.add({.wave = Wave::Saw,
                           .hz = pitchOf((chordAt(i) + third) % 7, 0),
                           .at = timeOf(i),
                           .length = step() * static_cast<float>(stepsPerBar()) + 0.2f,
                           .level = 0.06f,
                           .attack = 0.15f,
                           .release = 0.3f,
                           .lowPass = 1000});
    }

    void playDrums() {
        eachSign(tune.drums, [&](int i, char hit, float) { playHit(hit, timeOf(i)); });
    }

    void playHit(char hit, float at) {
        const bool kick = hit == 'K' || hit == 'X', snare = hit == 'S' || hit == 'X';
        switch (tune.kit) {
        case Kit::Band:
            // The hi-hat sounds under every hit in this kit, and 'o' only lets it ring longer.
            sound.add({.wave = Wave::Noise,
                       .at = at,
                       .length = 0.3f,
                       .level = 0.16f,
                       .decay = hit == 'o' ? 0.08f : 0.018f,
                       .highPass = 5000});
            if (kick) sound.add({.hz = 130, .toHz = 38, .at = at, .length = 0.2f, .level = 0.7f, .decay = 0.08f});
            if (!snare) return;
            sound.add({.hz = 210, .toHz = 160, .at = at, .length = 0.15f, .level = 0.22f, .decay = 0.04f});
            sound.add({.wave = Wave::Noise,
                       .at = at,
                       .length = 0.25f,
                       .level = 0.34f,
                       .decay = 0.055f,
                       .lowPass = 6000,
                       .highPass = 900});
            return;
        case Kit::Electro:
            // Here the hi-hat is left out whenever a kick or a clap sounds.
            if (!kick && !snare)
                sound.add({.wave = Wave::Noise,
                           .at = at,
                           .length = 0.3f,
                           .level = hit == 'o' ? 0.13f : 0.1f,
                           .decay = hit == 'o' ? 0.07f : 0.012f,
                           .highPass = 7000});
            if (kick) sound.add({.hz = 150, .toHz = 44, .at = at, .length = 0.35f, .level = 0.8f, .decay = 0.14f});
            // A clap: three quick bursts of noise and a tail.
            if (snare)
                for (const float burst : {0.f, 0.011f, 0.022f})
                    sound.add({.wave = Wave::Noise,
                               .at = at + burst,
                               .length = burst < 0.02f ? 0.012f : 0.2f,
                               .level = 0.3f,
                               .decay = 0.05f,
                               .lowPass = 5000,
                               .highPass = 1100});
            return;
        case Kit::Chip:
            if (kick)
                sound.add({.wave = Wave::Square, .hz = 180, .toHz = 45, .at = at, .length = 0.09f, .level = 0.35f});
            else
                sound.add({.wave = Wave::Noise,
                           .at = at,
                           .length = snare ? 0.14f : 0.03f,
                           .level = snare ? 0.3f : 0.09f,
                           .decay = snare ? 0.06f : 0.01f,
                           .lowPass = snare ? 7000.f : 0.f,
                           .highPass = snare ? 600.f : 6000.f});
            return;
        }
    }

    const Tune& tune;
    Sound& sound;
    // Without blanks, so that its size is the number of bars.
    std::string chords;
};

} // namespace

AudioClipPtr perform(const Tune& tune) {
    // Four beats a bar: 8 chords at 110 beats a minute last about 17.5 s, the same as `steps()`
    // times `step()`.
    const float seconds = static_cast<float>(withoutBlanks(tune.chords).size()) * 4 * 60 / tune.beatsPerMinute;
    // The tune is captured by copy because composing waits until the clip is first heard. Its
    // lines are only views, so their text must still exist then.
    return synthesise(
        std::string(tune.name), seconds, [tune](Sound& sound) { Band(tune, sound).play(); }, Sound::Kind::Loop);
}

} // namespace korvanta::content
