/*
 * Builds a car's sound sources as children of one holder object, sets their filters, and measures
 * the box around what an object draws.
 */
#include "vehicles/companions/audio_sources.h"

#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"

namespace korvanta::vehicles {

AudioSource& Zelt_CreateAudioSource::NewAudioSource(Object& go, std::string_view audioName, float minDistance,
                                                    float maxDistance, float volume, AudioClipPtr audioClip, bool loop,
                                                    bool playNow, bool destroyAfterFinished) {
    Ref<Object> holder = go.find("All Audio Sources");
    if (!holder) holder = go.addChild("All Audio Sources");
    Object& made = holder->addChild(audioName);
    made.setPose(go.pose());
    auto& source = made.add<AudioSource>();
    // A source whose nearest distance lies beyond its farthest is heard alike everywhere.
    source.minDistance = std::min(minDistance, maxDistance > 0 ? maxDistance : minDistance);
    source.maxDistance = std::max(minDistance, maxDistance);
    source.volume = clamp01(volume);
    source.clip = audioClip;
    source.loop = loop;
    source.dopplerLevel = 0.5f;
    // Two zero distances ask for a flat sound, heard the same wherever the listener is.
    source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0.f : 1.f;
    if (playNow) {
        source.playOnEnable = true;
        source.play();
    }
    // Goes by the clip's length even for a looping source, and the returned reference must not be
    // used after that.
    if (destroyAfterFinished) made.destroyAfter(audioClip ? audioClip->length() : 0);
    return source;
}

void Zelt_CreateAudioSource::NewHighPassFilter(AudioSource& source, float freq, int /*level*/) {
    source.highPassHz = freq;
}

void Zelt_CreateAudioSource::NewLowPassFilter(AudioSource& source, float freq) { source.lowPassHz = freq; }

Bounds Zelt_GetBounds::bounds(const Object& obj) {
    Bounds all;
    for (const Ref<Renderer>& renderer : obj.getAllInChildren<Renderer>()) {
        if (componentAs<ParticleSystem>(*renderer) || componentAs<TrailRenderer>(*renderer)) continue;
        // Empty boxes are passed over, and if nothing is left the result is itself empty, which
        // callers have to test for.
        if (const Bounds box = renderer->bounds(); !box.empty()) all.include(box);
    }
    return all;
}

// Half of the longest side: a box of 2 by 1.5 by 4.8 gives 2.4.
float Zelt_GetBounds::MaxBoundsExtent(const Object& obj) {
    const Bounds box = bounds(obj);
    if (box.empty()) return 0;
    const Vec3 half = box.size() * 0.5f;
    return std::max({half.x, half.y, half.z});
}

} // namespace korvanta::vehicles
