#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"

namespace korvanta::vehicles {

/// Makes the sound sources of a car under its "All Audio Sources" child.
struct Zelt_CreateAudioSource {
    static AudioSource& NewAudioSource(Object& go, std::string_view audioName, float minDistance, float maxDistance,
                                       float volume, AudioClipPtr audioClip, bool loop, bool playNow,
                                       bool destroyAfterFinished);
    static void NewHighPassFilter(AudioSource& source, float freq, int level);
    static void NewLowPassFilter(AudioSource& source, float freq);
};

/// The combined bounds of what an object draws, particles and trails left out.
struct Zelt_GetBounds {
    static Bounds bounds(const Object& obj);
    static Vec3 GetBoundsCenter(const Object& obj) { return bounds(obj).center(); }
    static float MaxBoundsExtent(const Object& obj);
};

} // namespace korvanta::vehicles
