#pragma once

#include "platform/audio/audio_clip.h"

/// The sounds of the street's props as they break.
namespace korvanta::content::sounds {

/// Boards cracking apart.
AudioClipPtr crateBreak();
/// A steel drum bursting: a dull clang that rings a little.
AudioClipPtr drumBurst();

} // namespace korvanta::content::sounds
