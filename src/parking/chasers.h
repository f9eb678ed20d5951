#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace physics {
class Body;
}
} // namespace korvanta

// Props that chase an object of the scene.
namespace korvanta::parking {

/// The name of the object that `MoveToSpecificPosition` chases.
inline constexpr std::string_view chasedName = "vehicle";

/// Chases the vehicle with its body, a unit at most each step and then a push towards it.
/// No scene places it: no parking level has a chaser.
class MoveToSpecificPosition final : public Behaviour {
public:
    float movementSpeed = 5; ///< m/s

private:
    void start() override;
    void fixedUpdate() override;

    Ref<Body> body;
    Ref<Object> target;
};

/// Glides its body towards a target at a steady speed.
/// No scene places it: no parking level has a glider.
class movetotarget final : public Behaviour {
public:
    Ref<Object> target;
    float speed = 0; ///< m/s

private:
    void update() override;
};

} // namespace korvanta::parking
