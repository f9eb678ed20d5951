#pragma once

#include "platform/audio/audio_clip.h"

namespace korvanta::content::sounds {

/// The short beep of each number of the countdown.
AudioClipPtr countdownBeep();
/// The higher, longer tone at "GO!".
AudioClipPtr raceStart();
/// The chime of a checkpoint passed.
AudioClipPtr raceCheckpoint();
/// The driving music of a race, which loops.
AudioClipPtr raceMusic();

} // namespace korvanta::content::sounds
