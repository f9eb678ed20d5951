#pragma once

#include "support/playthrough.h"
#include "support/route_driver.h"

namespace korvanta::content::city {
struct Spot;
}
namespace korvanta::vehicles {
class DriveVehicle;
class Zelt_CarControllerV3;
} // namespace korvanta::vehicles

namespace korvanta::inline support {

/// The marker spot of the street plan of that name.
const content::city::Spot& markerSpot(std::string_view name);

/// The way down the stunt spiral from the point at `fromAngle` (radians of its turn) to its foot, and 30 m on into
/// the park beyond it.
std::vector<Vec3> spiralWayDown(float fromAngle = 0);

/// The fixture of playthroughs in the open city, by a player who has made her avatar and plays offline.
class CityVisit : public Playthrough {
protected:
    CityVisit();

    /// A first start, through the creator as a new player makes her avatar, to the menu.
    void throughTheCreator();
    /// From the menu's "Open world" to the city, once it stands; the intro, on a first visit, is still up.
    void reachCity(bool launched = false);
    /// Past the intro, if it is up.
    void passIntro();
    /// Walks to the door of the car that waits for him, gets in and waits until the engine runs.
    void intoTheCar();
    /// Walks round the front of the city's motorbike to its left side, until its get-in button shows.
    void toTheMotorbike();
    /// Puts the car, still, on the lane of a marker spot some way short of it: the way there is free roam.
    void nearTheMarker(const content::city::Spot& spot);
    /// Drives on into the marker until its offer, the control of that name, can be taken up, and lets go of the gas.
    void driveIntoTheOffer(std::string_view offer = "Start");
    /// Drives the car along a way with the pedals and the steering buttons until `done`, calling `onTheWay` each
    /// frame; fails if the car rolls over, other than in a stunt. Gives back how often it had to back off something
    /// that it ran into.
    int driveAlong(std::vector<Vec2> way, RouteStyle style, std::string_view what, const Condition& done, float atMost,
                   const std::function<void()>& onTheWay = {});
    /// The same with a driver of the caller's, which `done` and `onTheWay` may ask how far it has come.
    int driveAlong(RouteDriver& driver, std::string_view what, const Condition& done, float atMost,
                   const std::function<void()>& onTheWay = {});
    /// Drives a mission's way of points with the pedals and the steering buttons, fast on the straights and slowing for
    /// the corners, until `done`, calling `onTheWay` each frame; fails if the car rolls over. Gives the seconds taken.
    float driveTheWay(const std::vector<Vec2>& points, const Condition& done, float atMost,
                      const std::function<void()>& onTheWay = {});
    /// Follows the points, which may climb, no faster than `fastest` km/h until `done`, calling `onTheWay` each frame.
    void follow(const std::vector<Vec3>& points, float fastest, std::string_view what, const Condition& done,
                float atMost, const std::function<void()>& onTheWay = {});
    /// Rides the motorbike that he sits on at `target` until `done`, fast enough to run down whoever stands there.
    void rideAt(const Ref<Object>& target, std::string_view what, const Condition& done, float atMost);
    /// Walks him with the stick, which pushes away from the camera, until `arrived`.
    void walkTowards(Vec3 target, std::string_view what, const Condition& arrived);

    /// Whether the car is off a stunt's ramp or in its roll, which may turn it over on purpose.
    bool inAStunt() const;

    Vec3 heroAt() const;
    /// His orbit camera's object.
    Object& camera() const;
    /// The player's vehicle: the one he drives, or drove last.
    vehicles::Zelt_CarControllerV3& car() const;

    Ref<Object> hero;
    Ref<vehicles::DriveVehicle> walker;
};

} // namespace korvanta::inline support
