/*
 * Builds a car that moves only when a test places it, registers it as the active vehicle and lets
 * two frames pass before the test begins. Zones and car then meet through `driveTo`, and the score
 * is read from the stand's preferences.
 */
#include "school/school_stand.h"

#include "common/keys.h"
#include "common/tags.h"
#include "content/catalogue.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::inline support {

SchoolStand::SchoolStand() {
    content::defineResources(world.resources());
    Object& root = world.create("Car", {0, 0, -100});
    root.setTag(tags::player);
    // Before the body, so that the controller wakes as a bare one and leaves the pedals to the test.
    car = root.add<vehicles::Zelt_CarControllerV3>();
    root.add<Body>().kinematic = true;
    root.addChild("Colliders").add<BoxCollider>(Vec3{1.8f, 1.4f, 4.2f}, Vec3{0, 0.7f, 0});
    carObject = root;
    vehicles::Zelt_SceneManager::Instance(world).activePlayerVehicle = car;
    runFrames(2);
}

Object& SchoolStand::zone(std::string_view name, Vec3 at) {
    Object& zone = world.create(name, at);
    zone.add<BoxCollider>(Vec3{4, 2, 4}, Vec3{0, 1, 0}).setTrigger();
    return zone;
}

void SchoolStand::driveTo(Vec3 at, int frames) {
    // The car jumps without touching anything in between; zones notice it only in the frames run
    // afterwards.
    carObject->setPosition(at);
    runFrames(frames);
}

int SchoolStand::score() const { return prefs.getInt(common::keys::totalScore); }

} // namespace korvanta::inline support
