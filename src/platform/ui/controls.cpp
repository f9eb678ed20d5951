/*
 * Turns pointer events into presses, clicks and switched states for the shared control base, for
 * buttons and for toggles. Presses are counted, so that several fingers on one control raise one
 * press and one release. Pointer input is checked against isInteractable(), whereas setOn() called
 * from code is not.
 */
#include "platform/ui/controls.h"

#include "platform/scene/world.h"
#include "platform/ui/screen_system.h"

namespace korvanta::ui {

namespace {

constexpr float riseTime = 0.12f; ///< Seconds that a released control takes to come up. It goes down at once.

} // namespace

bool Control::isInteractable() const { return interactable && groupsAllowUse(object()); }

void Control::onPointerDown(const PointerEvent& /*event*/) {
    if (isInteractable() && ++*presses == 1) onPress.emit("onPress");
}

void Control::onPointerUp(const PointerEvent& /*event*/) {
    // Not tied to isInteractable(), so that a control switched off while held still lets go.
    if (*presses > 0 && --*presses == 0) onRelease.emit("onRelease");
}

void Control::onDisable() { *depth = 0; }

void Control::lateUpdate() { *depth = isPressed() ? 1 : moveTowards(*depth, 0, time().realDelta() / riseTime); }

void Control::playClick() const {
    if (const auto& play = world().system<ScreenSystem>().clickSound) play();
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (!isInteractable()) return;
    if (!silent) playClick();
    onClick.emit("onClick");
}

void Toggle::setOn(bool value, Notify notify) {
    // `on` is stored before the group is visited. An unchanged value only refreshes the picture.
    if (std::exchange(on, value) == value) return show();
    if (on && group)
        for (const Ref<Toggle>& other : group->getAllInChildren<Toggle>(Search::IncludeInactive))
            if (other.get() != this && other->group == group) other->setOn(false, notify);
    show();
    if (notify == Notify::Yes) onChanged.emit("onChanged", on);
}

void Toggle::onPointerClick(const PointerEvent& /*event*/) {
    if (!isInteractable()) return;
    playClick();
    // In a group a tap can only switch on, so tapping the chosen toggle leaves it chosen.
    setOn(group || !on);
}

void Toggle::show() {
    if (whenOn) whenOn->setActive(on);
    if (page) page->setActive(on);
    if (whenOff) whenOff->setActive(!on);
}

} // namespace korvanta::ui
