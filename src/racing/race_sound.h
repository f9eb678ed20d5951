#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::racing::Kelvaro {

/// The sounds of a race: the countdown, the start, checkpoints and speed traps, named extras, and the music.
class SoundManager final : public Behaviour {
public:
    struct DefaultSounds {
        AudioClipPtr countdownSound, startRaceSound, checkpointSound, speedTrapSound, three, two, one, go;
    };
    struct AdditionalGameSounds {
        std::string soundName;
        AudioClipPtr sound;
    };
    enum class MusicStart { Immediate, BeforeCountdown, AfterCountdown };
    enum class PlayMode { Order, Random };

    static inline Ref<SoundManager> instance;

    Ref<AudioSource> audioSource;
    DefaultSounds defaultSounds;
    List<AdditionalGameSounds> additionalGameSounds;
    MusicStart musicStart = MusicStart::BeforeCountdown;
    PlayMode playMode = PlayMode::Order;
    float musicVolume = 0.25f;
    List<AudioClipPtr> backgroundMusic;
    Ref<AudioSource> bgmAudio;
    int trackIndex = 0, lastIndex = 0;

    void PlayDefaultSound(const AudioClipPtr& clip);
    void PlaySound(std::string_view name, bool sound2D);
    /// Each named extra sound, once, where it is given.
    void PlaySoundAtLocation(std::string_view name, Vec3 location);
    void PlayClip(const AudioClipPtr& clip, Vec3 position, float volume, float minDistance);
    void StartMusic();
    void PlayMusicTrack(int index);
    /// Another track than the one just played, drawn at random; the only one when there is one.
    int NewRandomTrack();
    /// The listener's volume: the stored master volume, or full.
    void SetVolume();

private:
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace korvanta::racing::Kelvaro
