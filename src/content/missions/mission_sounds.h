#pragma once

#include "platform/audio/audio_clip.h"

/// The sounds of the missions, made on first use.
namespace korvanta::content::sounds {

AudioClipPtr coinPickup();
AudioClipPtr checkpointChime();
/// The click and whine of a camera's flash, as the middle checkpoints of a course take the car's picture.
AudioClipPtr cameraFlash();
/// The crunch of a car landing from a stunt.
AudioClipPtr stuntLanding();
/// A short call of alarm, for a driver thrown out of his car.
AudioClipPtr driverCry();

} // namespace korvanta::content::sounds
