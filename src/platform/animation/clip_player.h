#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/rig.h"

namespace korvanta::inline animation {

/// Plays one clip at a time, by its name, without a state machine: an arrow's quiver, a spinning sign.
class ClipPlayer final : public Animated {
public:
    List<ClipPtr> clips;
    bool playsWhenEnabled = false; ///< The first clip.

    /// From its start, unless it is playing already. An unknown name is a stop.
    void play(std::string_view name);
    void play() { play(clips.front()->name); }
    /// Leaves the objects where they are.
    void stop() { playing = nullptr; }
    bool isPlaying() const { return playing != nullptr; }

private:
    void onEnable() override;
    void onDisable() override;
    void advance(float seconds) override;

    ClipPtr playing;
    float progress = 0;
    Uncopied<Rig> rig;
};

} // namespace korvanta::inline animation
