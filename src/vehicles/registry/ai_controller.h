#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta::hero {
class PlayerCamera;
}

namespace korvanta::vehicles {

class VehicleCamera;

/// The open world's registry, through which its parts find the hero, his cameras and the drivable car templates.
class AIContoller final : public Behaviour {
public:
    static inline Ref<AIContoller> manager, instance;

    Ref<Object> player;                   ///< The hero.
    Ref<VehicleCamera> vehicleCamera;     ///< The main camera's driver for vehicles that are not kit cars.
    Ref<hero::PlayerCamera> playerCamera; ///< His orbit camera, on the main camera's object.
    Ref<Object> zeltcamera;               ///< The follow camera of the kit cars, active while he drives one.
    List<Template> vehiclesPrefabs;       ///< Drivable cars, by the type number of the traffic car that they replace.

private:
    void awake() override { manager = instance = this; }
};

} // namespace korvanta::vehicles
