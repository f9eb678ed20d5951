#pragma once

#include "platform/audio/audio_clip.h"

namespace korvanta::content::sounds {

AudioClipPtr tap();
/// The tap at a quarter of its level, for the menu, which plays it four times as loud.
AudioClipPtr click();
AudioClipPtr coins();
AudioClipPtr menuMusic();

} // namespace korvanta::content::sounds
