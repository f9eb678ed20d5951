#pragma once

#include "content/sounds/synth.h"

#include <string_view>

namespace korvanta::content {

/// A piece of music for a small band, in four-four time. Everything is written in steps of its scale, so it stays in
/// key.
///
/// A line has one character an eighth note, and repeats until the chords run out; blanks are for the eye.
/// '1' to '7' are steps of the scale and 'a' to 'g' the same an octave up; '-' holds the last note and '.' rests.
struct Tune {
    std::string_view name;
    float beatsPerMinute = 110;
    int keyNote = 60;
    bool minor = false;
    std::string_view chords; ///< One step a bar.
    std::string_view melody;
    std::string_view bass;     ///< Counted from the bar's chord.
    std::string_view arpeggio; ///< Likewise.
    std::string_view drums;    ///< 'K' kick, 'S' snare, 'h' hi-hat, 'o' open hi-hat.
    Wave lead = Wave::Triangle;
};

/// The tune as a clip that loops.
AudioClipPtr perform(const Tune& tune);

} // namespace korvanta::content
