#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"

namespace korvanta::content::sounds {

/// Shoes on pavement, each a little different.
const List<AudioClipPtr>& footsteps();
/// The rush of air and a long cry, looped, for a fall from a height.
AudioClipPtr fallingCry();

} // namespace korvanta::content::sounds
