#pragma once

#include "platform/scene/world.h"

namespace korvanta {

inline namespace physics {
class Collider;
struct Collision;
} // namespace physics

inline namespace scene {

/// The physics events that behaviours hear, as bits.
namespace hearing {
inline constexpr unsigned triggerEnter = 1, triggerStay = 2, triggerExit = 4;
inline constexpr unsigned collisionEnter = 8, collisionStay = 16, collisionExit = 32;
} // namespace hearing

/// The base of every rule of the game. Scene data fills in the public fields; callbacks are overridden privately.
class Behaviour : public Component {
public:
    // These reach a disabled behaviour too, as long as its object is active. An override never calls these.

    virtual void onTriggerEnter(Collider& /*other*/) { hearsNothingOf(hearing::triggerEnter); }
    virtual void onTriggerStay(Collider& /*other*/) { hearsNothingOf(hearing::triggerStay); }
    virtual void onTriggerExit(Collider& /*other*/) { hearsNothingOf(hearing::triggerExit); }
    virtual void onCollisionEnter(const Collision& /*collision*/) { hearsNothingOf(hearing::collisionEnter); }
    virtual void onCollisionStay(const Collision& /*collision*/) { hearsNothingOf(hearing::collisionStay); }
    virtual void onCollisionExit(const Collision& /*collision*/) { hearsNothingOf(hearing::collisionExit); }
    /// The game went to the background (true) or came back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

protected:
    Preferences& prefs() const { return world().host().prefs; }
    DataFolder& files() const { return world().host().files; }
    Input& input() const { return world().host().input; }
    Device& device() const { return world().host().device; }
    Random& random() const { return world().random(); }
    Scenes& scenes() const { return world().scenes(); }
    Resources& resources() const { return world().resources(); }
};

} // namespace scene
} // namespace korvanta
