#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"

namespace korvanta::inline audio {

class Speakers;
struct Voicing;

/// How loudness falls between a source's two distances.
enum class Rolloff {
    Inverse, ///< Halves each time the distance doubles, and fades out towards `maxDistance`.
    Linear,
};

/// Plays clips at its object. It falls silent when it is disabled, and what is asked of it then is dropped.
/// Playback follows the game's real-time clock, with or without a sound device, and ignores the time scale.
class AudioSource final : public Component {
public:
    AudioClipPtr clip; ///< What play() plays. Changing it stops the one before.
    float volume = 1;  ///< 0..1.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0; ///< 0 is heard the same everywhere, 1 comes from the object.
    float minDistance = 1, maxDistance = 500;
    Rolloff rolloff = Rolloff::Inverse;
    float dopplerLevel = 0;
    float lowPassHz = 0, highPassHz = 0; ///< Cut-offs; 0 is no filter.

    /// From the start, or from where pause() left it.
    void play();
    void pause();
    /// Ends the clip and the one-shots.
    void stop();
    /// Over whatever else this source plays. `volumeScale` may be above 1. Null plays nothing.
    void playOneShot(AudioClipPtr sound, float volumeScale = 1);
    /// The clip or a one-shot.
    bool isPlaying() const;
    /// Seconds into the clip.
    float position() const { return playback->main.seconds; }

private:
    friend class Mixer;

    struct Voice {
        AudioClipPtr clip; ///< Null when it is over.
        float scale = 1;
        float seconds = 0;
        unsigned channel = 0;
        bool paused = false, begun = false;
    };
    struct Playback {
        Voice main;
        std::vector<Voice> oneShots;
        float lastDistance = -1;
        float doppler = 1;
    };

    void onEnable() override;
    void onDisable() override;
    void end(Voice& voice, bool letEnd);
    void advance(Voice& voice, bool looping, float seconds);
    void sound(Voice& voice, Voicing voicing, Speakers& speakers);
    Voicing voicingFor(const Pose& ears, float seconds);

    Uncopied<Playback> playback;
};

/// The ears of the scene: of those that are enabled, the last to have been.
class AudioListener final : public Component {
    void onEnable() override;
    void onDisable() override;
};

} // namespace korvanta::inline audio
