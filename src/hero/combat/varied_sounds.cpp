/*
 * Plays a random clip from a list, either by a plain draw or by one that parks the clip just
 * played in slot 0, outside the next draw.
 */
#include "hero/combat/varied_sounds.h"

#include "platform/audio/audio_source.h"

namespace korvanta::hero {

void playVaried(AudioSource& source, List<AudioClipPtr>& clips, Random& random, float volume) {
    if (clips.empty()) return;
    if (clips.count() == 1) return source.playOneShot(clips.front(), volume);
    // With four clips this draws 1, 2 or 3.
    const int n = random.range(1, clips.count());
    source.playOneShot(clips[n], volume);
    std::swap(clips[n], clips[0]);
}

void playAny(AudioSource& source, const List<AudioClipPtr>& clips, Random& random, float volume) {
    if (!clips.empty()) source.playOneShot(clips[random.range(0, clips.count())], volume);
}

} // namespace korvanta::hero
