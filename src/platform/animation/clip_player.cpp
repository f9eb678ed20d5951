/*
 * Plays one named clip at a time through a rig that is bound without a skeleton. `play` chooses
 * the clip and rewinds, and `advance` moves the normalised progress on, mixes the clip at full
 * weight as a single layer, writes the pose and then calls the events that were passed.
 */
#include "platform/animation/clip_player.h"

#include <utility>

namespace korvanta::inline animation {

void ClipPlayer::play(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) fail("no clip \"" + std::string(name) + '"');
    // The clip that is already playing runs on from where it is; only a change of clip rewinds and
    // binds afresh.
    if (std::exchange(playing, *found) == *found) return;
    progress = 0;
    rig->bind(object(), nullptr);
}

void ClipPlayer::onEnable() {
    Animated::onEnable();
    if (playsWhenEnabled) play();
}

void ClipPlayer::onDisable() {
    Animated::onDisable();
    stop();
}

void ClipPlayer::advance(float seconds) {
    // This copy keeps the clip, and the events that `due` points into, alive when `stop` or an
    // event clears `playing`.
    const ClipPtr clip = playing;
    if (!clip) return;
    const float before = std::exchange(progress, progress + seconds / clip->length);
    if (!clip->loops && progress > 1) stop();
    std::vector<const ClipEvent*> due;
    clip->gatherEvents(before, progress, due);

    if (!rig->isBound()) rig->bind(object(), nullptr);
    rig->begin(true);
    rig->add(clip, progress, 1);
    rig->mixLayer(1, {});
    rig->write();
    fire(due);
}

} // namespace korvanta::inline animation
