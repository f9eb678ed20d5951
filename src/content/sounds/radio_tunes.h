#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"

/// The car radio's stations and the alarm's chirp. Each tune is made when it is first heard, and then kept.
namespace korvanta::content::sounds {

/// Five loops, one a station: a lazy groove for walking, synth-pop, funk, a chip tune and, for driving, house.
List<AudioClipPtr> radioTunes();
/// Two short chirps, as a car's alarm gives when it unlocks.
AudioClipPtr carAlarm();

} // namespace korvanta::content::sounds
