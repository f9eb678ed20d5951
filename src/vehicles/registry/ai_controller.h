#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::hero {
class PlayerCamera;
}

namespace korvanta::vehicles {

class VehicleCamera;

/// The open world's registry, through which its parts find the hero and his cameras.
class AIContoller final : public Behaviour {
public:
    static inline Ref<AIContoller> manager, instance;

    Ref<Object> player;                   ///< The hero.
    Ref<VehicleCamera> vehicleCamera;     ///< On the main camera's object.
    Ref<hero::PlayerCamera> playerCamera; ///< The hero's orbit camera, on the same object.

private:
    void awake() override { manager = instance = this; }
};

} // namespace korvanta::vehicles
