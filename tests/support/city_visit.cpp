#include "support/city_visit.h"

#include "avatar/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"

namespace korvanta::inline support {

CityVisit::CityVisit() {
    prefs().setInt(avatar::keys::creatorVisited, 1);
    prefs().setString(avatar::keys::userName, "Mira");
    prefs().setInt(avatar::keys::gender, avatar::maleCode);
    options.device.reachable = false;
}

void CityVisit::reachCity(bool launched) {
    if (!launched) launch();
    waitForScene("menu");
    tap("Open world");
    waitForScene("openworld");
    waitUntil("the city", [&] { return bool(world().findByName("City")); });
    hero = world().findByTag(tags::playerbot);
    if (!hero) throw PlayFailure("the city has no hero");
    walker = hero->get<vehicles::DriveVehicle>();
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
    const Vec3 before = stand + bike.forward() * 2.5f - bike.right() * 0.6f;
    walkTowards(before, "the front of the motorbike",
                [&] { return distance(withY(heroAt(), 0), withY(before, 0)) < 1; });
    walkTowards(stand, "the get-in button at the motorbike", [&] { return canTap("Get in"); });
}

void CityVisit::nearTheMarker(const content::city::Spot& spot) {
    const Vec3 back{std::sin(toRadians(spot.yaw)), 0, std::cos(toRadians(spot.yaw))};
    Object& body = car().object();
    body.setPose({spot.position - back * 45.f + Vec3{0, 0.3f, 0}, fromEuler(0, spot.yaw, 0)});
    body.get<Body>()->setVelocity({});
    wait(1);
}

void CityVisit::driveIntoTheOffer() {
    waitUntil(
        "the offer",
        [&] {
            setHeld("Gas", car().speed < 30);
            return canTap("Start");
        },
        15);
    release("Gas");
}

int CityVisit::driveAlong(std::vector<Vec2> way, RouteStyle style, std::string_view what, const Condition& done,
                          float atMost, const std::function<void()>& onTheWay) {
    RouteDriver driver(std::move(way), style);
    waitUntil(
        what,
        [&] {
            if (done()) return true;
            if (onTheWay) onTheWay();
            const Object& body = car().object();
            if (body.up().y < 0.3f) throw PlayFailure("the car rolled over");
            const Pedals pedals =
                driver.drive(body.position(), body.forward(), car().speed, car().direction, world().time().now());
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

void CityVisit::walkTowards(Vec3 target, std::string_view what, const Condition& arrived) {
    waitUntil(
        what,
        [&] {
            if (arrived()) return true;
            const float turn = toRadians(turnOnGround(camera().forward(), target - heroAt()));
            moveStick(0.6f * Vec2{std::sin(turn), std::cos(turn)});
            return false;
        },
        20);
    releaseAll();
}

Vec3 CityVisit::heroAt() const { return hero->position(); }

Object& CityVisit::camera() const { return world().find<hero::PlayerCamera>()->object(); }

vehicles::Zelt_CarControllerV3& CityVisit::car() const {
    // Away from the city, the car of the scene.
    if (!openworld::openWorldManager::instance) return *world().find<vehicles::Zelt_CarControllerV3>();
    return *openworld::openWorldManager::instance->currentplayer->get<vehicles::Zelt_CarControllerV3>();
}

} // namespace korvanta::inline support
