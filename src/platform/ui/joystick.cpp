/*
 * Turns drags on two on-screen controls into named input axes. The stick's axes keep their tilt
 * until it is released or disabled, while the look pad's hold one frame's movement and return to
 * zero when the finger rests.
 */
#include "platform/ui/joystick.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace korvanta::ui {

namespace {

constexpr float handleTravel = 0.6f; ///< Of the stick's radius, so that the knob stays on its base.

} // namespace

void Joystick::onPointerDown(const PointerEvent& event) {
    *held = true;
    const Element& base = *get<Element>();
    // At least 1, so that an element without size does not divide by zero.
    const Vec2 radius = glm::max(base.size() / 2.f, Vec2{1});
    setTilt(clampLength((base.screenToLocal(event.position) - base.rect().center()) / radius, 1));
}

void Joystick::onDrag(const PointerEvent& event) {
    dragfinger = true;
    onPointerDown(event);
}

void Joystick::release() {
    // Pointer up and disabling both lead here; without a hold, the axes are left alone.
    if (!std::exchange(*held, false)) return;
    dragfinger = false;
    setTilt({});
}

void Joystick::setTilt(Vec2 value) {
    *tilt = value;
    world().host().input.setAxis(horizontalAxis, value.x);
    world().host().input.setAxis(verticalAxis, value.y);
    if (knob) knob->setAnchoredPosition(value * get<Element>()->size() / 2.f * handleTravel);
}

// Window pixels become canvas units: 20 pixels at scale 2 and sensitivity 0.1 give 1.
void LookPad::onDrag(const PointerEvent& event) { setAxes(event.delta / object().worldScale().x * sensitivity); }

void LookPad::setAxes(Vec2 value) {
    world().host().input.setAxis(horizontalAxis, value.x);
    world().host().input.setAxis(verticalAxis, value.y);
}

} // namespace korvanta::ui
