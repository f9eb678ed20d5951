#pragma once

#include "platform/scene/object.h"

namespace korvanta::vehicles {
class Zelt_CarControllerV3;
}

namespace korvanta::racing::Kelvaro {

class KitVehicle;

/// The pedals and the wheel of a racer's vehicle, as a replay records them and plays them back.
struct VehicleInputs {
    float throttle = 0, brake = 0, handbrake = 0, steer = 0;
};

/// What a race reads of a racer's vehicle, and writes to it, whichever physics drives it: the race kit's own car or
/// motorbike, or the city car that the player races in. A racer with neither reads as standing still.
class RacerVehicle {
public:
    explicit RacerVehicle(Object& racer);

    bool exists() const { return kit || city; }
    /// Miles an hour, whole.
    float speedMph() const;
    /// Whether its rear wheels slide sideways further than its physics counts as a drift.
    bool sliding() const;
    /// On a surface that scores no drift, such as grass.
    bool onPenaltySurface() const;
    bool isMotorbike() const;

    VehicleInputs inputs() const;
    /// Takes the controls from whoever held them, until `release`.
    void drive(const VehicleInputs& inputs);
    void release();

private:
    Ref<KitVehicle> kit;
    Ref<vehicles::Zelt_CarControllerV3> city;
};

} // namespace korvanta::racing::Kelvaro
