#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/system.h"

namespace korvanta::inline audio {

/// Moves every playing clip on, and tells the speakers, if there are any, how it sounds from the listener.
class Mixer final : public System {
public:
    /// Without speakers the game is silent and otherwise the same.
    explicit Mixer(World& world);
    Mixer(World& world, std::unique_ptr<Speakers> speakers);
    ~Mixer() override;

    float listenerVolume = 1; ///< 0..1, over everything.

    Speakers* speakers() const { return output.get(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    void settle() override;

    World& home;
    std::unique_ptr<Speakers> output;
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
};

} // namespace korvanta::inline audio
