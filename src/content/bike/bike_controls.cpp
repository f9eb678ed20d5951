/*
 * Builds the touch controls for riding and binds keyboard keys to the same buttons, so that thumb
 * and keys drive one shared `GameControl`. A press sends a value to it and the release sends the
 * neutral one, so nothing here keeps any state. Steering is the exception: its release first looks
 * at the current steering amount.
 */
#include "content/bike/bike_controls.h"

#include "content/screens/theme.h"
#include "vehicles/control/game_control.h"

namespace korvanta::content {

using vehicles::GameControl;

namespace {

/// Straight ahead again, unless the thumb has already rolled onto the other arrow.
void letGoOfSteering(GameControl& control, float way) {
    // With left held at -1, pressing right makes the amount 1. Letting go of left then finds 1,
    // not -1, and leaves the right turn alone.
    if (*GameControl::steerAmount == way) control.VehicleSteer(0);
}

} // namespace

void addPlainVehicleControls(Object& panel, GameControl& control) {
    const auto arrows = ui::row(panel, "Arrows").spacing(16).at(ui::at::bottomLeft, {32, 32});
    // The -1 of the release must match the -1 of the press, or the steering would never
    // straighten.
    ui::pedal(arrows, icons::turnLeft, "Steer left", {120, 120})
        .key(Key::A)
        .key(Key::Left)
        .onPress(control, &GameControl::VehicleSteer, -1.f)
        .onRelease([rule = Ref<GameControl>(control)] { letGoOfSteering(*rule, -1); });
    ui::pedal(arrows, icons::turnRight, "Steer right", {120, 120})
        .key(Key::D)
        .key(Key::Right)
        .onPress(control, &GameControl::VehicleSteer, 1.f)
        .onRelease([rule = Ref<GameControl>(control)] { letGoOfSteering(*rule, 1); });

    const auto pedals = ui::row(panel, "Pedals").spacing(14).at(ui::at::bottomRight, {32, 32});
    // The brake pedal pulls back: a motorbike that stands still backs away on it.
    ui::pedal(pedals, icons::down, "Brake", {118, 160})
        .key(Key::S)
        .key(Key::Down)
        .onPress(control, &GameControl::VehicleAccelBack, -1.f)
        .onRelease(control, &GameControl::VehicleAccelBack, 0.f);
    // Gas and brake report through separate methods, so releasing one sends 0 for itself alone and
    // needs no check like the steering's.
    ui::pedal(pedals, icons::up, "Gas", {118, 160})
        .key(Key::W)
        .key(Key::Up)
        .onPress(control, &GameControl::VehicleAccelForward, 1.f)
        .onRelease(control, &GameControl::VehicleAccelForward, 0.f);
    ui::roundButton(panel, icons::flame, "Boost", 96)
        .caption("Boost")
        .key(Key::LeftShift)
        .at(ui::at::bottomRight, {40, 240})
        .onPress(control, &GameControl::VehicleShift, true)
        .onRelease(control, &GameControl::VehicleShift, false);

    ui::roundButton(panel, icons::exit, "Get out", 88)
        .caption("Get off")
        .key(Key::G)
        .at(ui::at::left, {32, 80})
        .onClick(control, &GameControl::GetOutVehicle);
}

} // namespace korvanta::content
