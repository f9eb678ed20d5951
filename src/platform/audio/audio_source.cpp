/*
 * Turns a source's settings into voices on the speakers. `play` and `playOneShot` only note what
 * should sound; `advance` moves a voice's own clock, and `sound` starts, updates or releases its
 * channel from the voicing that `voicingFor` works out. Because the clock is kept apart from the
 * channel, a voice can lose its channel and come back at the right place. Enabling and disabling
 * enter the source in the mixer and take it out.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "platform/scene/world.h"

namespace korvanta::inline audio {

namespace {

constexpr float speedOfSound = 343;
constexpr float faintest = 0.001f;
constexpr std::size_t mostOneShots = 16;

float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

} // namespace

void AudioSource::play() {
    if (!isRunning()) return;
    Voice& main = playback->main;
    // A paused voice with the same clip goes on from its kept seconds. Otherwise the clip starts
    // again from 0, even if it was playing.
    if (std::exchange(main.paused, false) && main.clip == clip) return;
    end(main, false);
    main.clip = clip;
}

void AudioSource::pause() {
    Voice& main = playback->main;
    // Keeps the clip and its place but no channel, as `end` releases that and clears the voice.
    const Voice held{.clip = main.clip, .seconds = main.seconds, .paused = true};
    end(main, false);
    main = held;
}

void AudioSource::stop() {
    end(playback->main, false);
    for (Voice& voice : playback->oneShots) end(voice, false);
    playback->oneShots.clear();
}

void AudioSource::playOneShot(AudioClipPtr sound, float volumeScale) {
    // Beyond the limit, a new sound is dropped rather than cutting off an older one.
    if (sound && isRunning() && playback->oneShots.size() < mostOneShots)
        playback->oneShots.push_back({std::move(sound), finiteOr(volumeScale, 0)});
}

bool AudioSource::isPlaying() const {
    const Voice& main = playback->main;
    // Once `clip` has been exchanged for another, the old one no longer counts as playing.
    return (main.clip && main.clip == clip && !main.paused) || !playback->oneShots.empty();
}

void AudioSource::onEnable() {
    world().system<Mixer>().sources.push_back(this);
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
    // Forgets the distance, or a source enabled again elsewhere would seem to have raced there.
    playback->lastDistance = -1;
    std::erase(world().system<Mixer>().sources, this);
}

void AudioSource::end(Voice& voice, bool letEnd) {
    if (voice.channel != Speakers::noChannel) world().system<Mixer>().speakers()->release(voice.channel, letEnd);
    voice = {};
}

void AudioSource::advance(Voice& voice, bool looping, float seconds) {
    // A voice is heard from the end of the frame that began it.
    if (!voice.clip || voice.paused || !std::exchange(voice.begun, true)) return;
    // The clock runs at the pitch without its sign: at -2, a frame of 0.1 seconds moves it on by
    // 0.2.
    voice.seconds += seconds * std::abs(finiteOr(pitch, 1));
    if (looping)
        voice.seconds = wrap(voice.seconds, voice.clip->length());
    else if (voice.seconds >= voice.clip->length())
        end(voice, true);
}

void AudioSource::sound(Voice& voice, Voicing voicing, Speakers& speakers) {
    if (!voice.clip || voice.paused) return;
    // `voicing` is a copy, so the scale of one voice does not touch the others.
    voicing.gain *= voice.scale;
    // What cannot be heard gives up its channel, and takes one again where it has got to by then.
    if (voicing.gain < faintest) {
        if (voice.channel != Speakers::noChannel) speakers.release(std::exchange(voice.channel, 0), false);
    } else if (voice.channel == Speakers::noChannel) {
        // Starts at the voice's own clock, which has run on while it had no channel.
        voice.channel = speakers.start(voice.clip, voice.seconds, voicing);
    } else {
        speakers.update(voice.channel, voicing);
    }
}

Voicing AudioSource::voicingFor(const Pose& ears, float seconds) {
    const Vec3 offset = (object().position() - ears.position) * ears.rotation;
    const float gap = length(offset), blend = clamp01(spatialBlend);
    const float nearness = gap <= minDistance ? 1 : 1 - inverseLerp(minDistance, maxDistance, gap);
    // With distances of 1 and 11, a gap of 6 has a nearness of 0.5. Linear rolloff gives 0.5; the
    // other gives 1/6, as 0.5 * 4 is clamped to 1. At a gap of 10 nearness is 0.1, and the result
    // 0.1 * 0.4 = 0.04.
    const float falloff = rolloff == Rolloff::Linear || gap <= minDistance
                              ? nearness
                              : minDistance / gap * clamp01(nearness * 4); // Fades over the last quarter.

    const float before = std::exchange(playback->lastDistance, gap);
    // Without an earlier distance or any time passed there is no speed to work out, and the last
    // Doppler factor stays.
    if (before >= 0 && seconds > 0) {
        // Moving away at 34.3 units a second, with level and blend at 1, gives 0.1 and a target
        // pitch of 1 / 1.1, about 0.91. The limits keep that target between 0.5 and 2.
        const float receding = clamp((gap - before) / seconds * dopplerLevel * blend / speedOfSound, -0.5f, 1);
        // Eases towards the new factor, by a sixth of the way in a frame of 1/60 second, so that
        // uneven movement does not make the pitch jump.
        playback->doppler = lerp(playback->doppler, 1 / (1 + receding), 10 * seconds);
    }

    // A source at the listener's head has no side.
    const Vec3 direction = lerp(axis::forward, normalized(offset), blend * clamp01(gap));
    // A gain that is not finite becomes silence, and such a pitch becomes 1, so that neither
    // reaches the speakers.
    return {.gain = mute ? 0 : finiteOr(clamp01(volume) * lerp(1, falloff, blend), 0),
            .pitch = finiteOr(std::abs(pitch) * playback->doppler, 1),
            .direction = direction,
            .lowPassHz = lowPassHz,
            .highPassHz = highPassHz};
}

void AudioListener::onEnable() { world().system<Mixer>().listeners.push_back(this); }

void AudioListener::onDisable() { std::erase(world().system<Mixer>().listeners, this); }

} // namespace korvanta::inline audio
