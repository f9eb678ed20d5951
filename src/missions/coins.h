#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

// The coins along the courses and the streets: each one driven through adds a point to the driving score.
namespace korvanta::missions {

/// Collects the coins that the vehicle drives through, with a sound and the dashboard's sparkle.
class collectcoins final : public Behaviour {
public:
    static inline Ref<collectcoins> instance;

    Ref<AudioSource> source;
    AudioClipPtr clip, cameraflash;

    /// The camera's flash, which the middle checkpoints of a course sound.
    void camerasound();

private:
    void start() override;
    void onTriggerEnter(Collider& other) override;
};

/// A zone that lays a coin on each of its empty coin points when the player drives in.
class coingenerate final : public Behaviour {
public:
    List<Ref<Object>> point;
    Template prefeb;
    List<Ref<Object>> parentobj; ///< The coin made at each point.

private:
    void start() override { parentobj.resize(point.size()); }
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanta::missions
