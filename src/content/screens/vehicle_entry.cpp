/*
 * Builds the two buttons for entering and leaving a car, and the component that holds the panels
 * the HUD switches between. Both buttons answer to G and call GameControl, one from the on-foot
 * canvas and the other from the driving screen.
 */
#include "content/screens/vehicle_entry.h"

#include "content/screens/theme.h"
#include "vehicles/control/game_control.h"
#include "vehicles/hud/game_ui.h"

namespace korvanta::content {

using vehicles::GameControl;

Ref<Object> buildGetInButton(Object& onFootCanvas, GameControl& control) {
    const auto button = ui::roundButton(onFootCanvas, icons::car, "Get in", 100)
                            .at(ui::at::bottomRight, {200, 320})
                            .caption("Get in")
                            .key(Key::G)
                            .onClick(control, &GameControl::GetInVehicle)
                            .hidden();
    // The button starts hidden, so GameControl is handed the object it needs to show it.
    control.getInVehicle = button.object();
    return button.object();
}

Ref<Object> buildGetOutButton(Object& drivingScreen, GameControl& control) {
    return ui::roundButton(drivingScreen, icons::exit, "Get out", 88)
        .at(ui::at::left, {32, 80})
        .caption("Get out")
        .key(Key::G)
        .onClick(control, &GameControl::GetOutVehicle)
        .object();
}

vehicles::GameUI& buildHudSwitch(Object& holder, Object& onFootCanvas, Object& drivingScreen) {
    // The panel of the plain controls, for vehicles other than the kit cars; they fill it with their own.
    Object& plain = holder.addChild("Plain vehicle controls");
    // Starts switched off, so that it does not lie over the on-foot controls.
    plain.setActive(false);
    return holder.addWith<vehicles::GameUI>([&](vehicles::GameUI& hud) {
        hud.panels.playerControl = onFootCanvas;
        hud.panels.zelt_controls_button = drivingScreen;
        hud.panels.vehicleControl = plain;
        hud.zelt_controls = true;
    });
}

} // namespace korvanta::content
