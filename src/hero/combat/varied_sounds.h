#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/core/random.h"

namespace korvanta::inline audio {
class AudioSource;
}

namespace korvanta::hero {

/// Plays one of `clips` once, never the one played last: the first clip sits out each turn, and the one played takes
/// its place. A list of one plays that one; an empty list nothing.
void playVaried(AudioSource& source, List<AudioClipPtr>& clips, Random& random, float volume = 1);
/// Plays any one of `clips` once.
void playAny(AudioSource& source, const List<AudioClipPtr>& clips, Random& random, float volume = 1);

} // namespace korvanta::hero
