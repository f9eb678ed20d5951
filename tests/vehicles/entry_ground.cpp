#include "vehicles/entry_ground.h"

#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "content/screens/vehicle_entry.h"
#include "content/templates/car_damage.h"
#include "content/templates/car_entry.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/entry/car_components.h"

namespace korvanta::vehicles {

EntryGround::EntryGround() {
    content::defineResources(world.resources());
    const content::DrivingRig rig = content::buildDrivingRig(world.scenes().active());
    followCamera = rig.camera.object();
    drivingScreen = rig.dashboard.object();
    registry = world.create("Registry").addWith<AIContoller>([&](AIContoller& found) {
        found.player = hero;
        found.playerCamera = camera;
        found.zeltcamera = followCamera;
        // It drives the main camera only for vehicles that are not kit cars.
        auto& follower = camera->object().add<VehicleCamera>();
        follower.setEnabled(false);
        found.vehicleCamera = follower;
    });
    // The relay started before the registry was made, so it is told of the camera here.
    control->vehicleCamera = registry->vehicleCamera;
    content::buildGetInButton(*hud.canvas, *control);
    content::buildGetOutButton(*drivingScreen, *control);
    screens = content::buildHudSwitch(world.create("HUD"), *hud.canvas, *drivingScreen);
    openworld::openWorldManager::instance->camer_zelt = rig.camera;
    car = park(carAt, carHeading);
    parked = park(parkedAt, carHeading);
    followCamera->setActive(false);
    walker = hero->get<DriveVehicle>();
    step(30);
}

Zelt_CarControllerV3& EntryGround::park(Vec3 at, float heading) {
    Zelt_CarControllerV3& made =
        Zelt::SpawnZelt(world, content::fleetTemplate(0), at, fromEuler(0, heading, 0), false, true, true);
    content::fitCarEntry(made.object());
    content::fitCarDamage(made.object(), content::fleetSpec(0).shape);
    // Parked as the hero leaves a car: still, and held where it stands.
    made.setEnabled(false);
    made.rigid->kinematic = true;
    return made;
}

Vec3 EntryGround::standPoint(const Zelt_CarControllerV3& of) const {
    return of.get<CarComponents>()->handleTrigger->position();
}

} // namespace korvanta::vehicles
