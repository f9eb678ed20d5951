#pragma once

#include "platform/core/curve.h"
#include "platform/scene/object.h"

namespace korvanta::inline scene {

// Tweens are routines: `startRoutine(tweenPosition(target, spot, 1, Ease::OutBack))`, or `co_await` one.

/// Gives `apply` the eased fraction once a frame for `seconds` of game time, ending on exactly 1.
Routine tween(GameTime& time, float seconds, Ease easing, std::function<void(float)> apply);
/// Moves `target` from where it is to a point of the world. It ends quietly when the target is destroyed.
Routine tweenPosition(Ref<Object> target, Vec3 to, float seconds, Ease easing);

} // namespace korvanta::inline scene
