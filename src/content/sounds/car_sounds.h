#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"

/// The sounds of cars: engines that follow the revolutions, tyres, wind, brakes, hits, blinkers, nitro and the turbo.
namespace korvanta::content::sounds {

/// The layers of one engine, each a loop at its own pitch, that the controller fades into each other.
struct EngineVoice {
    AudioClipPtr idle, low, medium, high;
};

/// An engine whose firing at idle is `baseHz`; `grit` roughens it, from 1 for a hum to 4 for a racer.
EngineVoice engineVoice(float baseHz, float grit);
AudioClipPtr engineStart();
AudioClipPtr skid();
AudioClipPtr grassSkid();
AudioClipPtr wind();
AudioClipPtr brake();
AudioClipPtr reversing();
List<AudioClipPtr> crashes();
AudioClipPtr blinker();
AudioClipPtr nitro();
AudioClipPtr horn();
AudioClipPtr turbo();
List<AudioClipPtr> blowOffs();
List<AudioClipPtr> backfires();
List<AudioClipPtr> gearShifts();

} // namespace korvanta::content::sounds
