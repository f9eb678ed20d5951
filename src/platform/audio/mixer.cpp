/*
 * Moves all registered sources on by the real frame time, then sends those still playing to the
 * speakers. Time comes first and does not depend on the output, so without speakers clips still
 * advance and end as they would with them. Listener volume and suspension scale the gain, not the
 * progress.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/speakers.h"
#include "platform/scene/world.h"

namespace korvanta::inline audio {

Mixer::Mixer(World& world) : home(world) {}

Mixer::Mixer(World& world, std::unique_ptr<Speakers> speakers) : home(world), output(std::move(speakers)) {}

Mixer::~Mixer() = default;

void Mixer::settle() {
    const float seconds = home.time().realDelta();
    const Pose ears = listeners.empty() ? Pose{} : listeners.back()->object().pose();
    for (AudioSource* source : sources) {
        auto& [main, oneShots, lastDistance, doppler] = *source->playback;
        if (main.clip && main.clip != source->clip) source->end(main, false);
        source->advance(main, source->loop, seconds);
        for (AudioSource::Voice& voice : oneShots) source->advance(voice, false, seconds);
        std::erase_if(oneShots, [](const AudioSource::Voice& voice) { return !voice.clip; });
        if (!output || !source->isPlaying()) {
            lastDistance = -1;
            continue;
        }

        Voicing voicing = source->voicingFor(ears, seconds);
        voicing.gain *= home.time().isSuspended() ? 0 : clamp01(listenerVolume);
        for (AudioSource::Voice& voice : oneShots) source->sound(voice, voicing, *output);
        // Set after the one-shots are voiced, because they were advanced as not looping and share
        // this voicing.
        voicing.loop = source->loop;
        source->sound(main, voicing, *output);
    }
}

} // namespace korvanta::inline audio
