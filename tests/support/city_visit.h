#pragma once

#include "support/playthrough.h"

namespace korvanta::vehicles {
class DriveVehicle;
class Zelt_CarControllerV3;
} // namespace korvanta::vehicles

namespace korvanta::inline support {

/// The fixture of playthroughs in the open city, by a player who has made her avatar and plays offline.
class CityVisit : public Playthrough {
protected:
    CityVisit();

    /// From the menu's "Open world" to the city, once it stands; the intro, on a first visit, is still up.
    void reachCity(bool launched = false);
    /// Past the intro, if it is up.
    void passIntro();
    /// Walks to the door of the car that waits for him, gets in and waits until the engine runs.
    void intoTheCar();
    /// Walks him with the stick, which pushes away from the camera, until `arrived`.
    void walkTowards(Vec3 target, std::string_view what, const Condition& arrived);

    Vec3 heroAt() const;
    /// His orbit camera's object.
    Object& camera() const;
    /// The player's vehicle: the one he drives, or drove last.
    vehicles::Zelt_CarControllerV3& car() const;

    Ref<Object> hero;
    Ref<vehicles::DriveVehicle> walker;
};

} // namespace korvanta::inline support
