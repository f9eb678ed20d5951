/*
 * Runs a tween as a coroutine that hands an eased fraction to a callback and then waits a frame;
 * moving an object is one such callback.
 */
#include "platform/scene/tween.h"

#include "platform/scene/world.h"

namespace korvanta::inline scene {

Routine tween(GameTime& time, float seconds, Ease easing, std::function<void(float)> apply) {
    const double begun = time.preciseNow();
    double passed = 0;
    while (passed < seconds) {
        apply(ease(easing, static_cast<float>(passed / seconds)));
        co_await wait::frame();
        passed = time.preciseNow() - begun;
    }
    // Also reached at once when `seconds` is 0 or less.
    apply(1);
}

Routine tweenPosition(Ref<Object> target, Vec3 to, float seconds, Ease easing) {
    // `from` is read here, so the target must exist at the call.
    return tween(target->world().time(), seconds, easing, [target, to, from = target->position()](float t) {
        if (target) target->setPosition(from * (1 - t) + to * t);
    });
}

} // namespace korvanta::inline scene
