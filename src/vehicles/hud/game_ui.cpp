#include "vehicles/hud/game_ui.h"

#include "vehicles/entry/drive_vehicle.h"

namespace korvanta::vehicles {

namespace {

void show(const Ref<Object>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}

} // namespace

void GameUI::update() {
    if (playdead) {
        show(panels.playerControl, false);
        return;
    }
    const Ref<DriveVehicle> walker = DriveVehicle::instance;
    if (walker && (walker->incarsit || walker->inbikesit))
        showInVehicle();
    else
        showOnFoot();
}

void GameUI::showInVehicle() {
    if (traffic_controls) {
        show(panels.vehicleControl, true);
        show(panels.playerControl, false);
    }
    if (zelt_controls) {
        show(panels.playerControl, false);
        show(panels.vehicleControl, false);
        if (panels.vehicleControl) show(panels.zelt_controls_button, true);
    }
}

void GameUI::showOnFoot() {
    show(panels.tachometer, false);
    if (traffic_controls) {
        show(panels.vehicleControl, false);
        show(panels.playerControl, true);
    }
    if (zelt_controls) {
        show(panels.playerControl, true);
        show(panels.vehicleControl, false);
        if (panels.vehicleControl) show(panels.zelt_controls_button, false);
    }
}

} // namespace korvanta::vehicles
