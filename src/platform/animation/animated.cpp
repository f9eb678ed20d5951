/*
 * Advances the enabled animated components in the order of their serial numbers. onEnable() and
 * onDisable() keep the system's map of them, animate() walks it and hands each its scaled seconds,
 * and fire() runs each due event under a guard of its own.
 */
#include "platform/animation/animated.h"

#include "platform/scene/world.h"

#include <map>

namespace korvanta::inline animation {

/// Advances everything that plays clips.
class AnimationSystem final : public System {
public:
    explicit AnimationSystem(World& world) : clock(world.time()) {}

    void animate() override {
        // By key, because an event may switch any of them on or off.
        for (auto next = running.begin(); next != running.end();) {
            const std::uint64_t serial = next->first;
            Animated& animated = *next->second;
            const float seconds = (animated.usesRealTime ? clock.realDelta() : clock.delta()) * animated.speed;
            animated.guard("animate", [&] { animated.advance(seconds); });
            // The entry may have been erased meanwhile, so the next is found from the copied key:
            // with 3, 5 and 9 running, 5 may remove itself and the walk still goes on to 9.
            next = running.upper_bound(serial);
        }
    }

    std::map<std::uint64_t, Animated*> running;

private:
    GameTime& clock;
};

void Animated::onEnable() { world().system<AnimationSystem>().running[serial()] = this; }

void Animated::onDisable() { world().system<AnimationSystem>().running.erase(serial()); }

void Animated::fire(const std::vector<const ClipEvent*>& events) {
    for (const ClipEvent* event : events) guard("animation event", [&] { event->call(object()); });
}

} // namespace korvanta::inline animation
