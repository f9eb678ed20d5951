#pragma once

#include "content/sounds/synth.h"

#include <string_view>

namespace korvanta::content {

/// The drums that play a tune's drum line.
enum class Kit {
    Band,    ///< A kit played by hand.
    Electro, ///< A deep, long kick and a clap.
    Chip,    ///< Blips of a little game machine.
};

/// A piece of music for a small band, in four-four time. Everything is written in steps of its scale, so it stays in
/// key.
///
/// A line has one character a step, an eighth note unless `stepsPerBeat` says otherwise, and repeats until the chords
/// run out; blanks are for the eye. '1' to '7' are steps of the scale and 'a' to 'g' the same an octave up; '-' holds
/// the last note and '.' rests.
struct Tune {
    std::string_view name;
    float beatsPerMinute = 110;
    int keyNote = 60;
    bool minor = false;
    std::string_view chords; ///< One step a bar.
    std::string_view melody;
    std::string_view bass;     ///< Counted from the bar's chord.
    std::string_view arpeggio; ///< Likewise.
    std::string_view drums;    ///< 'K' kick, 'S' snare, 'X' both, 'h' hi-hat, 'o' open hi-hat.
    Wave lead = Wave::Triangle;
    int stepsPerBeat = 2; ///< 4 writes every line in sixteenths.
    float swing = 0;      ///< How late every second step falls, as a share of a step.
    Wave bassWave = Wave::Saw;
    std::string_view stabs; ///< The bar's chord, short and bright like brass: 'x' plays it, '-' holds it.
    float duck = 0;         ///< 0..1: how far each kick pushes the band down, so that it breathes with it.
    float warmth = 0;       ///< A cut-off in Hz over the whole band, for a dull, warm sound; 0 is open.
    Kit kit = Kit::Band;
};

/// The tune as a clip that loops.
AudioClipPtr perform(const Tune& tune);

} // namespace korvanta::content
