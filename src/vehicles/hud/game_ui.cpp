/*
 * Decides in each update() which controls or end screen the HUD shows, from the hero's seat, the
 * two control-mode flags and the two end flags. start() records the big map camera's place, finds
 * the player and spawns the map icon, so it has to run before the methods that draw on the map.
 * update() picks the followed HUD camera first and settles the panels after that; the end flags
 * are tested before the seat, so update() brings no controls back once one is set. It calls none
 * of the Show methods, which have to be called separately.
 */
#include "vehicles/hud/game_ui.h"

#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/ui/hud_navigation.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/move_map.h"
#include "vehicles/keys.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

namespace korvanta::vehicles {

namespace {

/// Turns an object about Z to these degrees.
void turnTo(Object& object, float degrees) { object.setLocalRotation(fromEuler(0, 0, degrees)); }

} // namespace

void GameUI::start() {
    if (prefs().getInt(keys::startfirsttime) == 1) stattuts();
    // A HUD that only switches the controls, as on a test ground, has no map to set up.
    if (!mapUI.bigMapView) return;
    // ShowBigMap() returns the map camera to this place, wherever drags have left it.
    curPosBigMap = mapUI.bigMapView->object().position();
    // The player is whatever the orbit camera targets at this moment; a later change of target is
    // not picked up.
    const Ref<hero::PlayerCamera> orbit = AIContoller::manager->playerCamera;
    player = orbit->target;
    camera = orbit->object();
    instPlayerIcon = world().instantiate(mapUI.playerIcon, {.position = Vec3{}, .rotation = Quat{}});
}

void GameUI::stattuts() {
    const bool firstRun = prefs().getInt(keys::startfirsttime) == 0;
    // On the first run the panel is only made opaque here; update() switches it on while the hero
    // is on foot in either control mode.
    if (!firstRun) panels.playerControl->setActive(true);
    intro->setActive(false);
    panels.playerControl->get<ui::CanvasGroup>()->alpha = 1;
    openworld::openWorldManager::instance->showmap();
    if (firstRun) prefs().setInt(keys::startfirsttime, 1);
}

void GameUI::update() {
    followWithNavigation();
    if (playdead || gamefinish) {
        panels.playerControl->setActive(false);
        levelfailed->setActive(true);
        maincam->vignette = deadVignette;
        openworld::openWorldManager::instance->hudnav->get<ui::CanvasGroup>()->alpha = 0;
        return;
    }
    const Ref<DriveVehicle> entry = DriveVehicle::instance;
    // Without a DriveVehicle instance the hero counts as on foot.
    if (entry && (entry->incarsit || entry->inbikesit)) {
        if (traffic_controls) {
            if (panels.vehicleControl) panels.vehicleControl->setActive(true);
            if (panels.playerControl) panels.playerControl->setActive(false);
        }
        // This comes after the plain controls, so with both flags set the kit car's layout wins.
        if (zelt_controls) {
            panels.playerControl->setActive(false);
            panels.vehicleControl->setActive(false);
            if (panels.vehicleControl) panels.zelt_controls_button->setActive(true);
        }
        return;
    }
    if (panels.tachometer) panels.tachometer->setActive(false);
    if (traffic_controls) {
        panels.vehicleControl->setActive(false);
        panels.playerControl->setActive(true);
    }
    if (zelt_controls) {
        panels.playerControl->setActive(true);
        panels.vehicleControl->setActive(false);
        if (panels.vehicleControl) panels.zelt_controls_button->setActive(false);
    }
}

void GameUI::followWithNavigation() {
    if (!CharHudoPlayerCamera || !VehicleHudoPlayerCamera) return;
    // Read before update() changes the panels, so the camera follows a change of seat one frame
    // later.
    if (panels.playerControl && panels.playerControl->isActive())
        CharHudoPlayerCamera->use(CharHudoCamera);
    else
        VehicleHudoPlayerCamera->use(VehicleHudoCamera);
}

void GameUI::ShowBigMap(int active) {
    const bool opens = active == 1;
    // The reset comes before the drag is switched on: MoveMap centres its camera on the player's
    // icon when enabled, and a later reset would undo that.
    mapUI.bigMapView->object().setPosition(curPosBigMap);
    if (mapUI.mapPlane)
        if (const Ref<MoveMap> drag = mapUI.mapPlane->get<MoveMap>()) drag->setEnabled(opens);
    panels.bigMap->setActive(opens);
    panels.miniMap->setActive(!opens);
    panels.tachometer->setActive(!opens);
    if (traffic_controls || zelt_controls) showControls(!opens);
}

// Closing the map shows both sets of controls for a moment; the next update() keeps the one that
// fits the seat.
void GameUI::showControls(bool shown) {
    panels.playerControl->setActive(shown);
    panels.vehicleControl->setActive(shown);
    if (zelt_controls && panels.vehicleControl) panels.zelt_controls_button->setActive(shown);
}

// With the default limits, a size of 590 and a value of 30 give 600, not 620.
void GameUI::MapSize(float value) {
    Camera& view = *mapUI.bigMapView;
    // Zooming on past either end would show a blur or a speck, and at nought the map would vanish.
    view.orthographicSize = clamp(view.orthographicSize + value, smallestMapSize, largestMapSize);
}

void GameUI::ShowVehicleUI() {
    // Looked up afresh on each call, so the readings follow a change of car. The vehicle camera
    // must have a target that carries an AIVehicle.
    AIVehicleComponent = AIContoller::manager->vehicleCamera->target->get<AIVehicle>();
    const AIVehicle& car = *AIVehicleComponent;
    if (!panels.tachometer->isActiveSelf()) panels.tachometer->setActive(true);
    gearst = car.currentGear;
    vehicleUI.speedText->text = std::to_string(static_cast<int>(car.vehicleSpeed));

    ui::Text& gear = *vehicleUI.gearText;
    const auto show = [&](Color color, std::string text) {
        gear.color = color;
        gear.text = std::move(text);
    };
    const bool moving = car.vehicleSpeed > 1;
    // An automatic shows N at a standstill whatever its gear; once moving, gear 0 or below reads
    // as R. A manual has its own neutral flag, so gear 1 shows as 1 even when standing.
    if (car.automaticGear) {
        if (gearst > 0 && moving)
            show(colors::green, std::to_string(gearst));
        else if (moving)
            show(colors::red, "R");
        else
            show(colors::white, "N");
    } else if (car.neutralGear) {
        show(colors::white, "N");
    } else if (gearst != 0) {
        show(colors::green, std::to_string(gearst));
    } else {
        show(colors::red, "R");
    }

    // 20 rpm to a degree: the needle lies at +175 degrees at rest and stops at -90 from 5300 rpm.
    thisAngle = clamp(car.motorRPM / 20 - 175, -180, 90);
    // At 3000 rpm thisAngle is 150 - 175 = -25, which puts the needle at +25 degrees.
    turnTo(*vehicleUI.tachometerNeedle, -thisAngle);
    vehicleUI.barShiftGUI->setLocalScale({car.powerShift / 100, 1, 1});
}

void GameUI::ShowMiniMapUI() {
    // The maps are drawn on the screen over the city's own ground, so their plane lies at its height.
    constexpr float mapGround = 0;
    const Vec3 at = player->position();
    // The pitch of 90 lays the icon flat for a camera looking down, and the yaw turns it with the
    // player.
    instPlayerIcon->setPose({{at.x, mapGround + iconheight, at.z}, fromEuler(90, player->euler().y, 0)});
    if (!mapUI.miniMapView) return;
    mapUI.miniMapView->object().setPose({{at.x, mapGround + heights, at.z}, fromEuler(90, camera->euler().y + 180, 0)});
}

} // namespace korvanta::vehicles
