#pragma once

#include "platform/core/color.h"
#include "platform/core/list.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace scene {
class World;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// The wheel models that the customisation offers, in the settings asset of that name.
struct Zelt_ChangableWheels {
    static constexpr std::string_view path = "Zelt Assets/Zelt_ChangableWheels";

    struct ChangableWheels {
        Template wheel;
    };

    static Zelt_ChangableWheels& Instance(Resources& resources) { return resources.get<Zelt_ChangableWheels>(path); }

    List<ChangableWheels> wheels;
};

/// What the customisation panel does to the player's car, and how it keeps it. Each operation is given the car; a
/// missing one is logged and nothing is done.
struct Zelt_Customization {
    enum class Drivetrain { FWD, RWD, AWD };

    static constexpr std::string_view missingVehicle = "Vehicle is missing!";
    static constexpr std::string_view notSelected =
        "Player vehicle is not selected for customization! Use Zelt_Customization.SetCustomizationMode(playerVehicle, "
        "true/false); for enabling / disabling customization mode for player vehicle.";

    /// Takes the car out of the player's hands for the panel, or gives it back.
    static void SetCustomizationMode(World& world, Zelt_CarControllerV3* vehicle, bool state);

    static void SetSmokeParticle(Zelt_CarControllerV3* vehicle, bool state);
    static void SetExhaustFlame(Zelt_CarControllerV3* vehicle, bool state);
    static void SetSmokeColor(Zelt_CarControllerV3* vehicle, Color color);
    static void SetHeadlightsColor(Zelt_CarControllerV3* vehicle, Color color);
    static void SetFrontCambers(Zelt_CarControllerV3* vehicle, float camberAngle);
    static void SetRearCambers(Zelt_CarControllerV3* vehicle, float camberAngle);
    /// Puts a copy of the offered wheel model of that number on every wheel.
    static void ChangeWheels(Zelt_CarControllerV3* vehicle, int wheelIndex);
    static void SetFrontSuspensionsTargetPos(Zelt_CarControllerV3* vehicle, float targetPosition);
    static void SetRearSuspensionsTargetPos(Zelt_CarControllerV3* vehicle, float targetPosition);
    static void SetAllSuspensionsTargetPos(Zelt_CarControllerV3* vehicle, float targetPosition);
    /// Metres; none or less becomes 0.05.
    static void SetFrontSuspensionsDistances(Zelt_CarControllerV3* vehicle, float distance);
    static void SetRearSuspensionsDistances(Zelt_CarControllerV3* vehicle, float distance);
    static void SetDrivetrainMode(Zelt_CarControllerV3* vehicle, Drivetrain mode);
    static void SetGearShiftingThreshold(Zelt_CarControllerV3* vehicle, float threshold);
    static void SetClutchThreshold(Zelt_CarControllerV3* vehicle, float threshold);
    static void SetSteeringSensitivity(Zelt_CarControllerV3* vehicle, bool state);
    static void SetCounterSteering(Zelt_CarControllerV3* vehicle, bool state);
    static void SetNOS(Zelt_CarControllerV3* vehicle, bool state);
    static void SetTurbo(Zelt_CarControllerV3* vehicle, bool state);
    static void SetUseExhaustFlame(Zelt_CarControllerV3* vehicle, bool state);
    static void SetRevLimiter(Zelt_CarControllerV3* vehicle, bool state);
    static void SetClutchMargin(Zelt_CarControllerV3* vehicle, bool state);
    static void SetFrontSuspensionsSpringForce(Zelt_CarControllerV3* vehicle, float force);
    static void SetRearSuspensionsSpringForce(Zelt_CarControllerV3* vehicle, float force);
    static void SetFrontSuspensionsSpringDamper(Zelt_CarControllerV3* vehicle, float force);
    static void SetRearSuspensionsSpringDamper(Zelt_CarControllerV3* vehicle, float force);
    /// km/h, 10 to 300.
    static void SetMaximumSpeed(Zelt_CarControllerV3* vehicle, float speed);
    /// N·m, 500 to 50000.
    static void SetMaximumTorque(Zelt_CarControllerV3* vehicle, float torque);
    /// N·m, up to 50000.
    static void SetMaximumBrake(Zelt_CarControllerV3* vehicle, float braking);
    static void Repair(Zelt_CarControllerV3* vehicle);
    static void SetESP(Zelt_CarControllerV3* vehicle, bool state);
    static void SetABS(Zelt_CarControllerV3* vehicle, bool state);
    static void SetTCS(Zelt_CarControllerV3* vehicle, bool state);
    static void SetSH(Zelt_CarControllerV3* vehicle, bool state);
    static void SetSHStrength(Zelt_CarControllerV3* vehicle, float strength);
    /// Automatic gears for every car.
    static void SetTransmission(Zelt_CarControllerV3* vehicle, bool automatic);

    /// Keeps the car's settings in the preference store under its name.
    static void SaveStats(Zelt_CarControllerV3* vehicle);
    /// Gives the car the settings kept under its name; those never kept stay as they are.
    static void LoadStats(Zelt_CarControllerV3* vehicle);
    /// Forgets what is kept under the car's name.
    static void ResetStats(Zelt_CarControllerV3* vehicle);
};

} // namespace korvanta::vehicles
