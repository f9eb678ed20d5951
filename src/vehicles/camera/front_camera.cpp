/*
 * Takes over the camera for a short framing of the target when one of the two request flags is
 * set. While a flag stands, lateUpdate() calls frame() each frame, which switches the other two
 * camera drivers off and turns smoothly toward the target. When the timer reaches its limit, the
 * derived class decides in timeUp() what is handed back.
 */
#include "vehicles/camera/front_camera.h"

#include "hero/camera/player_camera.h"
#include "platform/physics/physics.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::vehicles {

namespace {

/// Metres above the target from which the line of sight is measured.
constexpr float sightHeight = 7;
/// The pitch and the reach of a motorbike's framing, which it keeps for every framing after.
constexpr float bikeAngle = 23, bikeReach = 3;
/// Metres that a car's framing stands back beyond the line of sight, and a bus's further still; a bus's raise.
constexpr float carBackOff = 5, busBackOff = 6.5f, busRaise = 0.1f;

void enable(const Ref<Behaviour>& driver, bool on) {
    if (driver) driver->setEnabled(on);
}

} // namespace

float ShowcaseCamera::AdjustLineOfSight(Vec3 origin, Vec3 direction) const {
    const auto blocked = Physics::of(world()).castRay({origin, direction}, distance1, {.layers = lineOfSightMask});
    return blocked ? blocked->distance : distance1;
}

void ShowcaseCamera::start() {
    if (const Ref<AIContoller> registry = AIContoller::manager) {
        pc = registry->playerCamera;
        vc = registry->vehicleCamera;
        target = registry->player;
        if (registry->player) driveVehicle = registry->player->get<DriveVehicle>();
    }
}

void ShowcaseCamera::lateUpdate() {
    timerduration = bike ? bikeShowing : carShowing;
    if (fIsPressed || ffIsPressed) {
        runtimer = true;
        frame();
    }
    if (timer >= timerduration)
        timeUp();
    else if (runtimer)
        timer += time().delta();
}

void ShowcaseCamera::frame() {
    // Both go off before the pose is written, since they would otherwise go on steering the camera
    // against this framing.
    enable(pc, false);
    enable(vc, false);
    if (!target) return;
    const float dt = time().delta();
    const Vec3 aim = target->euler(), angles = object().euler();
    float pitchOffset = angle1, raise = height1, backOff = 0;
    const bool fromFront = bike || facesFront;
    if (bike) {
        angle1 = pitchOffset = bikeAngle;
        distance1 = bikeReach;
    } else {
        backOff = carBackOff;
        if (isBus) {
            pitchOffset += 1;
            backOff += busBackOff;
            raise += busRaise;
        }
    }
    const float pitch = smoothDampAngle(angles.x, aim.x + pitchOffset, xVelocity, smooth, dt);
    // Half a turn from the target's heading makes the camera's back axis point ahead of the
    // target, so the camera stands in front and looks back at it.
    const float yaw = smoothDampAngle(angles.y, aim.y + (fromFront ? 180.f : 0.f), yVelocity, smooth, dt);
    const Quat turned = fromEuler(pitch, yaw, 0);
    const Vec3 back = turned * axis::back, above = target->position() + Vec3{0, sightHeight, 0};
    // With a clear sight and the default 9, a car is framed from 14 and a bus from 20.5; a
    // motorbike has no back-off and gets 3.
    const float reach = AdjustLineOfSight(above, back) + backOff;
    object().setPose({target->position() + Vec3{0, raise, 0} + back * reach, turned});
}

void FrontCamera::timeUp() {
    if (fIsPressed) {
        if (driveVehicle) driveVehicle->ComponentsStatus(false);
    } else if (ffIsPressed) {
        enable(pc, true);
    }
    fIsPressed = ffIsPressed = runtimer = false;
    timer = 0;
}

// The timer is not wound back here, so lateUpdate() can call this frame after frame; the check
// keeps ComponentsStatus() to one call for each request.
void fightingcam::timeUp() {
    if (!fIsPressed) return;
    if (driveVehicle) driveVehicle->ComponentsStatus(false);
    fIsPressed = false;
}

} // namespace korvanta::vehicles
