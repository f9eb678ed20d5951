#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// The driver record of a city traffic car. While the player drives the car, its physics copies the gearbox and engine
/// here, for the HUD to show.
class AIVehicle final : public Behaviour {
public:
    float vehicleSpeed = 0; ///< km/h
    bool automaticGear = true, neutralGear = false;
    int currentGear = 0; ///< 0 is reverse.
    float motorRPM = 0;
    float powerShift = 100; ///< The boost charge, 0..100.
};

} // namespace korvanta::vehicles
