/*
 * Flies its own object over two tagged views through a chain of named delayed calls, then gives
 * way to another camera. While `i` is below 2, update copies `target` into `currentView`, and
 * lateUpdate eases towards that; delay swaps the target, delay1 starts the animator and delay2
 * ends the flight.
 */
#include "vehicles/scene_kit/intro_flyover.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace korvanta::vehicles {

namespace {

/// Turns Euler angles towards others by a fraction, each the short way round.
Vec3 turnTowards(Vec3 from, Vec3 to, float t) {
    return {lerpAngle(from.x, to.x, t), lerpAngle(from.y, to.y, t), lerpAngle(from.z, to.z, t)};
}

} // namespace

void CameraController::start() { target = world().findByTag("target"); }

void CameraController::update() {
    // Two runs of delay bring `i` to 2, after which the view stays fixed and no more calls are
    // queued from here.
    if (i >= 2) return;
    currentView = target;
    callAfter("delay", 5, &CameraController::delay);
}

void CameraController::delay() {
    target = world().findByTag("target2");
    i = std::min(i + 1, 2);
    cancelCalls("delay");
    callAfter("delay1", 5, &CameraController::delay1);
}

void CameraController::delay1() {
    if (anim) anim->setEnabled(true);
    callAfter("delay2", 2, &CameraController::delay2);
}

void CameraController::delay2() {
    if (cam) cam->setEnabled(true);
    object().setActive(false);
}

void CameraController::lateUpdate() {
    if (!currentView) return;
    const float t = std::min(1.f, time().delta() * transitionSpeed);
    Object& rig = object();
    rig.setPosition(lerp(rig.position(), currentView->position(), t));
    rig.setEuler(turnTowards(rig.euler(), currentView->euler(), t));
}

} // namespace korvanta::vehicles
