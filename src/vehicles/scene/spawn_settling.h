#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::vehicles {

/// Holds a freshly placed body still for half a second, so that it settles where it was put rather than jumping off
/// whatever it was placed against.
class StabilityHelperAtSpawn final : public Behaviour {
public:
    static constexpr float settling = 0.5f; ///< Seconds.

    Ref<Body> rb;

    void RemoveKinematic();

private:
    void start() override;
};

/// Marks a player's vehicle; it does nothing.
class vehiclecheck final : public Behaviour {};

} // namespace korvanta::vehicles
