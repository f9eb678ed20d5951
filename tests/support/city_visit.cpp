/*
 * Plays the open city through the controls a player has, and reads the world to know when to go
 * on. The constructor sets the preferences, reachCity gets to the city and fills `hero` and
 * `walker`, and the walking and riding helpers build on those. Movement happens inside the
 * conditions handed to waitUntil: each check reads where things are, sets the stick or the held
 * buttons, and says whether the goal is met. The controls are let go once the wait ends.
 */
#include "support/city_visit.h"

#include "avatar/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "content/tables/stunt_courses.h"
#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

#include <fmt/format.h>

namespace korvanta::inline support {

// The loop binds each marker by reference because the result points into the plan's table; a copy
// would be gone on return. An unknown name throws, so callers need no check.
const content::city::Spot& markerSpot(std::string_view name) {
    for (const content::city::MarkerSpot& marker : content::city::cityPlan().markerSpots)
        if (marker.spot.name == name) return marker.spot;
    throw PlayFailure("no marker spot " + std::string(name));
}

std::vector<Vec3> spiralWayDown(float fromAngle) {
    namespace city = content::city;
    std::vector<Vec3> down;
    // Steps of 0.08 rarely land on the end of the turn, so the loop may stop just short of the
    // foot; the point added after it lies 30 m beyond the foot along z. A start past the turn
    // gives that last point alone.
    for (float angle = fromAngle; angle <= city::spiralTurn; angle += 0.08f) down.push_back(city::spiralPoint(angle));
    down.push_back(city::spiralPoint(city::spiralTurn) + Vec3{0, 0, 30});
    return down;
}

// Set before any launch, so that the game opens on the menu, which reachCity waits for, and not in
// the creator.
CityVisit::CityVisit() {
    prefs().setInt(avatar::keys::creatorVisited, 1);
    prefs().setString(avatar::keys::userName, "Mira");
    prefs().setInt(avatar::keys::gender, avatar::maleCode);
    options.device.reachable = false;
}

// Pass true when the game already runs and is heading for the menu, as after throughTheCreator, so
// that it is not launched twice. heroAt, walkTowards and intoTheCar need this to have run, as it
// sets `hero` and `walker`.
void CityVisit::reachCity(bool launched) {
    if (!launched) launch();
    waitForScene("menu");
    tap("Open world");
    waitForScene("openworld");
    // The scene's name can be up before the city is, so the hero is looked for only once the city
    // stands.
    waitUntil("the city", [&] { return bool(world().findByName("City")); });
    hero = world().findByTag(tags::playerbot);
    if (!hero) throw PlayFailure("the city has no hero");
    walker = hero->get<vehicles::DriveVehicle>();
}

void CityVisit::throughTheCreator() {
    launch();
    waitForScene("creator");
    step(30);
    tap("Look 3");
    type("Name", "Mira");
    tap("Customise");
    wait(1.2f);
    tap("Save");
    tap("Done");
    waitForScene("menu");
    step(2);
}

void CityVisit::passIntro() {
    if (canTap("Let's go")) tap("Let's go");
    wait(0.5f);
}

void CityVisit::intoTheCar() {
    const Vec3 door = car().get<vehicles::CarComponents>()->handleTrigger_right->position();
    walkTowards(door, "the get-in button", [&] { return canTap("Get in"); });
    tap("Get in");
    waitUntil("him at the wheel", [&] { return walker->incarsit; });
    wait(2.5f); // The engine starts a moment after he sits down.
}

void CityVisit::toTheMotorbike() {
    const Object& bike = *openworld::openWorldManager::instance->bike;
    const Vec3 stand = bike.get<vehicles::BikeComponents>()->handleTrigger->position();
    // A point 2.5 m ahead of the handle and 0.6 m to its left. walkTowards goes straight and
    // avoids nothing, so this detour brings him round the front instead of into the bike.
    const Vec3 before = stand + bike.forward() * 2.5f - bike.right() * 0.6f;
    walkTowards(before, "the front of the motorbike",
                [&] { return distance(withY(heroAt(), 0), withY(before, 0)) < 1; });
    walkTowards(stand, "the get-in button at the motorbike", [&] { return canTap("Get in"); });
}

void CityVisit::nearTheMarker(const content::city::Spot& spot) {
    // The unit vector of the lane's heading: yaw 0 gives +z, yaw 90 gives +x. A spot at (100, 0,
    // 50) with yaw 90 thus puts the car at (55, 0.3, 50), facing the marker.
    const Vec3 back{std::sin(toRadians(spot.yaw)), 0, std::cos(toRadians(spot.yaw))};
    Object& body = car().object();
    body.setPose({spot.position - back * 45.f + Vec3{0, 0.3f, 0}, fromEuler(0, spot.yaw, 0)});
    // A new pose leaves the old velocity in place, which would carry the car off; the second after
    // it lets the car drop the 0.3 m and settle.
    body.get<Body>()->setVelocity({});
    wait(1);
}

void CityVisit::driveIntoTheOffer(std::string_view offer) {
    waitUntil(
        "the offer",
        [&] {
            // Gas only below 30, so that the car rolls into the marker slowly enough for the offer
            // to be seen and taken.
            setHeld("Gas", car().speed < 30);
            return canTap(offer);
        },
        15);
    release("Gas");
}

void CityVisit::rideAt(const Ref<Object>& target, std::string_view what, const Condition& done, float atMost) {
    const Object& bike = *openworld::openWorldManager::instance->currentplayer;
    const auto& control = *bike.get<vehicles::BikeControl>();
    waitUntil(
        what,
        [&] {
            // Asked before the target is looked at, because the hit that fulfils `done` may also
            // remove the target; only a target lost before that is a failure.
            if (done()) return true;
            if (!target) throw PlayFailure(fmt::format("what he rode at went before {}", what));
            const Vec3 to = withY(target->position() - bike.position(), 0);
            const float turn = turnOnGround(bike.forward(), to);
            // Close by and well to the side, he rides on and comes round again.
            const bool away = length(to) < 12 && std::abs(turn) > 60;
            // Within 4 degrees he holds straight, which keeps him from weaving. A target 10 m off
            // at 80 degrees gets no steering, and once it is 12 m off he turns towards it again.
            setHeld("Steer right", !away && turn > 4);
            setHeld("Steer left", !away && turn < -4);
            setHeld("Gas", control.speed < 35);
            return false;
        },
        atMost);
    releaseAll();
}

int CityVisit::driveAlong(std::vector<Vec2> way, RouteStyle style, std::string_view what, const Condition& done,
                          float atMost, const std::function<void()>& onTheWay) {
    RouteDriver driver(std::move(way), style);
    return driveAlong(driver, what, done, atMost, onTheWay);
}

int CityVisit::driveAlong(RouteDriver& driver, std::string_view what, const Condition& done, float atMost,
                          const std::function<void()>& onTheWay) {
    waitUntil(
        what,
        [&] {
            if (done()) return true;
            if (onTheWay) onTheWay();
            const Object& body = car().object();
            // An upward y below 0.3 means a tilt of more than about 72 degrees, more than a slope
            // or a hard bend accounts for.
            if (body.up().y < 0.3f && !inAStunt()) throw PlayFailure("the car rolled over");
            const Pedals pedals =
                driver.drive(body.position(), body.forward(), car().speed, car().direction, world().time().now());
            // Each control is set every frame, pressed or not, so that one the driver no longer
            // wants is let go.
            setHeld("Gas", pedals.gas);
            setHeld("Brake", pedals.brake);
            setHeld("Steer left", pedals.left);
            setHeld("Steer right", pedals.right);
            return false;
        },
        atMost);
    releaseAll();
    return driver.backOffs();
}

float CityVisit::driveTheWay(const std::vector<Vec2>& points, const Condition& done, float atMost,
                             const std::function<void()>& onTheWay) {
    // Measured on the world's clock, so the result is game time, however fast the test itself
    // runs.
    const float setOff = world().time().now();
    // The city's lanes turn tightly at their junctions: it takes their bends more gently than a race's.
    driveAlong(points, {.fastest = 70, .slowest = 16, .cornering = 4, .braking = 3}, "the end of the way", done, atMost,
               onTheWay);
    return world().time().now() - setOff;
}

void CityVisit::follow(const std::vector<Vec3>& points, float fastest, std::string_view what, const Condition& done,
                       float atMost, const std::function<void()>& onTheWay) {
    std::vector<Vec2> way;
    way.reserve(points.size());
    // The heights are dropped: the driver steers on the ground plane, and the road itself carries
    // the car up or down.
    for (const Vec3& point : points) way.push_back(groundPoint(point));
    driveAlong(std::move(way), {.fastest = fastest, .slowest = 16}, what, done, atMost, onTheWay);
}

void CityVisit::walkTowards(Vec3 target, std::string_view what, const Condition& arrived) {
    waitUntil(
        what,
        [&] {
            if (arrived()) return true;
            // Measured from the camera's heading, not his own, and anew each frame as the camera
            // may swing. A turn of 0 pushes the stick to (0, 0.6), one of 90 degrees to (0.6, 0).
            const float turn = toRadians(turnOnGround(camera().forward(), target - heroAt()));
            moveStick(0.6f * Vec2{std::sin(turn), std::cos(turn)});
            return false;
        },
        20);
    releaseAll();
}

bool CityVisit::inAStunt() const {
    const Ref<vehicles::playerscript> flight = car().get<vehicles::playerscript>();
    // A car without the flight component can still be in a roll, so that flag is asked first and
    // the component is tested before use.
    return vehicles::stuntrollvxr::inroll || (flight && flight->inAir);
}

Vec3 CityVisit::heroAt() const { return hero->position(); }

Object& CityVisit::camera() const { return world().find<hero::PlayerCamera>()->object(); }

vehicles::Zelt_CarControllerV3& CityVisit::car() const {
    // Away from the city, the car of the scene.
    if (!openworld::openWorldManager::instance) return *world().find<vehicles::Zelt_CarControllerV3>();
    // Looked up at each call, since the current vehicle can change; ask again rather than keep the
    // reference.
    return *openworld::openWorldManager::instance->currentplayer->get<vehicles::Zelt_CarControllerV3>();
}

} // namespace korvanta::inline support
