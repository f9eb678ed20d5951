/*
 * Hides, removes or swaps objects after a delay or when a condition comes true. Some wait in
 * routines started on enabling, others poll in their updates, and the `DelayedHider` family shares
 * one named delayed call.
 */
#include "shell/helpers/timers.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/joystick.h"
#include "racing/waypoint_circuit.h"
#include "shell/keys.h"
#include "vehicles/entry/drive_vehicle.h"

namespace korvanta::shell {

void destroryafter::fixedUpdate() {
    if (input().axis(axes::horizontalJoystick) > 0 || input().axis(axes::verticalJoystick) > 0)
        object().destroyAfter(1);
}

Routine disableafter::run() {
    co_await wait::seconds(2);
    object().setActive(false);
}

Routine disableafter1::run() {
    co_await wait::seconds(3);
    object().setActive(false);
    fadescreen->setActive(true);
}

void disablecoins::update() {
    if (object().childCount() == 0) object().destroyAfter(0.3f);
}

void DelayedHider::hideAfter(const char* call, float seconds) {
    // Callers may ask on every frame; without this check each frame would queue another call.
    if (isCallPending(call)) return;
    callAfter(call, seconds, [this] {
        object().setActive(false);
        onHidden();
    });
}

void hideafter1::update() {
    // The countdown runs from the first frame that sees the drag, and dragging on does not extend
    // it.
    if (ui::Joystick::dragfinger) hideAfter("hidepanel", time);
}

void hideafter1::onHidden() {
    obj->setActive(true);
    // The flag is shared by the whole game, so it is cleared here to make the next countdown wait
    // for a new drag.
    ui::Joystick::dragfinger = false;
}

void hideafter2::onEnable() { obj->add<racing::Kelvaro::WaypointCircuit>(); }

void inactiveafter::update() { hideAfter("inactive", 1.5f); }

void fadeout::start() { prefs().setFlag(keys::showButtons, false); }

void fadeout::fadeou_anim() { get<Animator>()->setBool("fade", true); }

void deactivatebuttons::start() {
    // Checked only once, at start, against the scene active at that moment.
    if (scenes().active().number() == 3) object().setActive(false);
}

void deactivehilighter::update() {
    if (const auto entry = vehicles::DriveVehicle::instance; entry && entry->incarsit) object().setActive(false);
}

} // namespace korvanta::shell
