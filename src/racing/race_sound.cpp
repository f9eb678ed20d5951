/*
 * Plays race effects through one shared audio source, placed effects through short-lived objects,
 * and music through a source on a child object that StartMusic creates. Callers reach it through
 * the static instance that awake sets. PlayMusicTrack records the index from which update and
 * NewRandomTrack work out the next track.
 */
#include "racing/race_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/storage/preferences.h"

namespace korvanta::racing::Kelvaro {

namespace {
constexpr std::string_view masterVolumeKey = "MasterVolume";
} // namespace

void SoundManager::awake() {
    instance = this;
    audioSource = object().getOrAdd<AudioSource>();
    SetVolume();
}

void SoundManager::start() {
    // The other two MusicStart values do nothing here; with them the music waits for a separate
    // call to StartMusic.
    if (musicStart == MusicStart::Immediate) StartMusic();
}

void SoundManager::SetVolume() {
    world().system<Mixer>().listenerVolume = prefs().has(masterVolumeKey) ? prefs().getFloat(masterVolumeKey) : 1.f;
}

void SoundManager::PlayDefaultSound(const AudioClipPtr& clip) {
    if (!audioSource || !clip) return;
    audioSource->spatialBlend = 0;
    audioSource->playOneShot(clip);
}

void SoundManager::PlaySound(std::string_view name, bool sound2D) {
    if (!audioSource) return;
    audioSource->spatialBlend = sound2D ? 0.f : 1.f;
    for (const AdditionalGameSounds& extra : additionalGameSounds)
        if (extra.soundName == name) audioSource->playOneShot(extra.sound);
}

void SoundManager::PlaySoundAtLocation(std::string_view name, Vec3 location) {
    for (const AdditionalGameSounds& extra : additionalGameSounds)
        if (extra.soundName == name && extra.sound) PlayClip(extra.sound, location, 1, 1);
}

void SoundManager::PlayClip(const AudioClipPtr& clip, Vec3 position, float volume, float minDistance) {
    if (!clip) return;
    Object& shot = world().create("One shot audio", position);
    auto& source = shot.add<AudioSource>();
    source.spatialBlend = 1;
    source.clip = clip;
    source.volume = volume;
    source.minDistance = minDistance;
    source.play();
    // The object outlives this call and goes once the clip's length has passed, so callers have
    // nothing to free.
    shot.destroyAfter(clip->length());
}

void SoundManager::StartMusic() {
    if (backgroundMusic.empty()) return;
    Object& music = object().addChild("Background Music");
    bgmAudio = music.add<AudioSource>();
    // A lone track loops by itself, which also keeps update from choosing a successor.
    bgmAudio->loop = backgroundMusic.size() == 1;
    bgmAudio->spatialBlend = 0;
    PlayMusicTrack(playMode == PlayMode::Random ? random().range(0, int(backgroundMusic.size())) : 0);
}

void SoundManager::PlayMusicTrack(int index) {
    if (!bgmAudio || index < 0 || index >= int(backgroundMusic.size())) return;
    trackIndex = lastIndex = index;
    bgmAudio->clip = backgroundMusic[std::size_t(index)];
    bgmAudio->play();
}

int SoundManager::NewRandomTrack() {
    const int count = int(backgroundMusic.size());
    if (count < 2) return 0;
    // Starting from lastIndex makes the loop draw at least once; a count of two or more guarantees
    // another index to find.
    int next = lastIndex;
    while (next == lastIndex) next = random().range(0, count);
    return next;
}

void SoundManager::update() {
    if (!bgmAudio) return;
    if (!bgmAudio->isPlaying() && !bgmAudio->loop) {
        // In order, the index wraps: with three tracks, 2 is followed by (2 + 1) % 3 = 0.
        PlayMusicTrack(playMode == PlayMode::Random ? NewRandomTrack()
                                                    : (trackIndex + 1) % int(backgroundMusic.size()));
    }
    bgmAudio->volume = musicVolume;
}

} // namespace korvanta::racing::Kelvaro
