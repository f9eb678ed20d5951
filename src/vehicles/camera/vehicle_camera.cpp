/*
 * Drives the camera from Switch: at 0 it follows the target with a damped turn, and at a higher
 * number it stands at that fixed view. The key press is handled first, so a new view shows in the
 * same frame.
 */
#include "vehicles/camera/vehicle_camera.h"
#include "common/direct_keys.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace korvanta::vehicles {

/// How quickly a fixed view turns the camera toward its own rotation: a share of the way a second.
constexpr float fixedViewTurn = 5;

void VehicleCamera::nextView() {
    // With two fixed views the count runs 0, 1, 2 and back to 0; with none it stays at 0.
    if (++Switch > cameraSwitchView.count()) Switch = 0;
}

float VehicleCamera::AdjustLineOfSight(Vec3 origin, Vec3 direction) const {
    const auto blocked = Physics::of(world()).castRay({origin, direction}, distance, {.layers = lineOfSightMask});
    return blocked ? blocked->distance : distance;
}

void VehicleCamera::lateUpdate() {
    if (input().wasPressed(common::directKeys::vehicleView.key)) nextView();
    if (Switch > 0 && Switch <= cameraSwitchView.count()) {
        const Object& view = *cameraSwitchView[std::size_t(Switch - 1)];
        object().setPosition(view.position());
        object().setRotation(slerp(object().rotation(), view.rotation(), fixedViewTurn * time().delta()));
    } else if (target) {
        follow();
    }
}

void VehicleCamera::follow() {
    const float dt = time().delta();
    const Vec3 angles = object().euler(), aim = target->euler();
    // The two velocities carry the damping from frame to frame, so each axis needs its own. A
    // vehicle pitched by 5 degrees draws the camera toward 25.
    const float pitch = smoothDampAngle(angles.x, aim.x + Angle, xVelocity, smooth, dt);
    const float yaw = smoothDampAngle(angles.y, aim.y, yVelocity, smooth, dt);
    const Quat turned = fromEuler(pitch, yaw, 0);
    const Vec3 raised = target->position() + Vec3{0, height, 0}, back = turned * axis::back;
    object().setPose({raised + back * AdjustLineOfSight(raised, back), turned});
}

} // namespace korvanta::vehicles
