#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"

/// The sounds of a street fight.
namespace korvanta::content::sounds {

/// Fists and feet landing: dull thumps with a slap on top, each a little different.
const List<AudioClipPtr>& blows();
/// A groan as one goes down, a man's or a woman's.
const List<AudioClipPtr>& groans(bool female);
/// Air cut by a kick.
AudioClipPtr whoosh();
/// A cry of fright at a car that comes too close.
const List<AudioClipPtr>& frights(bool female);

} // namespace korvanta::content::sounds
