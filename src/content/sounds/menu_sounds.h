/*
 * Declares the menu's clips; repeated calls return the same ones.
 */
#pragma once

#include "platform/audio/audio_clip.h"

namespace korvanta::content::sounds {

AudioClipPtr click();
AudioClipPtr coins();
AudioClipPtr menuMusic();

} // namespace korvanta::content::sounds
