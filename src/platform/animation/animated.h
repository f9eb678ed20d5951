#pragma once

#include "platform/animation/clip.h"

namespace korvanta::inline animation {

/// The base of the components that play clips. While they run they advance once a frame, in the order of creation,
/// between update and lateUpdate.
class Animated : public Component {
public:
    float speed = 1;
    bool usesRealTime = false; ///< Plays on while the game is paused, as a panel should.

protected:
    void onEnable() override;
    void onDisable() override;
    /// Makes the calls, each as a callback of its own.
    void fire(const std::vector<const ClipEvent*>& events);

private:
    friend class AnimationSystem;

    /// `seconds` has the speed in it.
    virtual void advance(float seconds) = 0;
};

} // namespace korvanta::inline animation
