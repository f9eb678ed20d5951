/*
 * Handles the on-screen requests that need more than storing a value: running, switching the
 * camera, and getting in and out of vehicles. Getting in raises the static driving flag and starts
 * a lock-out that update() counts down; getting out clears the flag, for a car only below a set
 * speed. Both also swap the control sets on the HUD, show or hide the damage bar, tell the adverts
 * which camera is in use and notify the radio.
 */
#include "vehicles/control/game_control.h"

#include "openworld/open_world_manager.h"
#include "platform/render/camera.h"
#include "shell/services/in_game_adverts.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/radio/radio_manager.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::vehicles {

using openworld::openWorldManager;

void GameControl::runing() {
    *run = true;
    if (getInVehicle) getInVehicle->setActive(false);
}

// The flags are static and outlive this object, so they are put back to false for the new scene.
void GameControl::start() {
    *driving = false;
    *run = false;
    if (const auto registry = AIContoller::manager) vehicleCamera = registry->vehicleCamera;
}

void GameControl::CameraSwitch() {
    if (vehicleCamera) vehicleCamera->nextView();
}

// The floor makes the timer end at exactly 0, which GetInVehicle compares against.
void GameControl::update() { drivingTimer = std::max(0.f, drivingTimer - time().delta()); }

void GameControl::GetInVehicle() {
    // Within the lock-out only the flag and the controls are left alone; the radio, the damage bar
    // and the adverts below are still handled on each request.
    if (drivingTimer == 0) {
        *driving = true;
        setControlFlags(false, false);
        drivingTimer = getInLockout;
    }
    if (const auto radio = radiomanager::instance) radio->radiodrive();
    const Ref<openWorldManager> world = openWorldManager::instance;
    if (!world) return;
    showDamageBar(true);
    const Ref<DriveVehicle> walker = DriveVehicle::instance;
    // On a bike the adverts keep the camera they have, as the car camera is not the one in use.
    const bool onBike = walker && walker->inbikesit && !walker->incarsit;
    if (const auto adverts = shell::InGameAdsScript::instance; adverts && !onBike && world->camer_zelt)
        if (const Ref<Camera> lens = world->camer_zelt->thisCam) adverts->OnCameraChange(lens->object());
}

void GameControl::GetOutVehicle() {
    const Ref<DriveVehicle> walker = DriveVehicle::instance;
    if (!walker) return;
    currentplayer = walker->current_Trigger_vehiclel;
    if (walker->incarsit) {
        const Ref<Zelt_CarControllerV3> car =
            currentplayer ? currentplayer->get<Zelt_CarControllerV3>() : Ref<Zelt_CarControllerV3>{};
        // At 19 km/h the flag is cleared and he may leave; at 20 it stays set and the request is
        // refused.
        if (car && car->speed < getOutSpeed) *driving = false;
        setControlFlags(true, false);
        // The entry wakes the front camera itself as he climbs out: woken here, it would frame the car from the front
        // while a refused request at speed keeps him at the wheel.
        if (const auto adverts = shell::InGameAdsScript::instance; adverts && walker->fc)
            adverts->OnCameraChange(walker->fc->object());
        showDamageBar(false);
    } else {
        // Outside a car no speed is asked for, so the flag is cleared at once.
        setControlFlags(false, true);
        *driving = false;
        if (walker->fc) walker->fc->setEnabled(true);
    }
    if (const auto radio = radiomanager::instance) radio->radioout();
}

void GameControl::showDamageBar(bool shown) {
    // The bar's parent is switched, so everything grouped with the bar appears and goes with it.
    if (const auto world = openWorldManager::instance; world && world->Damage_Bar && world->Damage_Bar->parent())
        world->Damage_Bar->parent()->setActive(shown);
}

void GameControl::setControlFlags(bool zelt, bool traffic) {
    if (const Ref<GameUI> hud = GameUI::instance) {
        hud->zelt_controls = zelt;
        hud->traffic_controls = traffic;
    }
}

} // namespace korvanta::vehicles
