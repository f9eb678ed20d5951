#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// Takes the hero into and out of vehicles.
class DriveVehicle final : public Behaviour {
public:
    static inline Ref<DriveVehicle> instance;

    bool incarsit = false;

private:
    void awake() override { instance = this; }
};

} // namespace korvanta::vehicles
