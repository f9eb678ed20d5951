/*
 * Turns the look axes into a heading and a pitch, then places the camera behind the player along
 * them. Callers only set targets for the offsets, the view and the upper pitch limit; update eases
 * the offsets and the view towards them, while the limit applies at once. awake fills the targets
 * from the public fields, so later changes to the offset fields take effect through
 * ResetTargetOffsets.
 */
#include "hero/flight/orbit_camera.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace korvanta::hero {

void ThirdPersonOrbitCamBasic::awake() {
    // The lens's own view becomes the one that ResetFOV returns to.
    if (const Ref<Camera> lens = get<Camera>()) defaultFOV = targetFOV = lens->fieldOfView;
    smoothPivotOffset = targetPivotOffset = pivotOffset;
    smoothCamOffset = targetCamOffset = camOffset;
    targetMaxVerticalAngle = maxVerticalAngle;
    if (player) angleH = player->euler().y;
}

void ThirdPersonOrbitCamBasic::start() {
    if (camOffset.y > 0) log::warning(offsetWarning);
}

void ThirdPersonOrbitCamBasic::SetTargetOffsets(Vec3 pivot, Vec3 camera) {
    targetPivotOffset = pivot;
    targetCamOffset = camera;
}

void ThirdPersonOrbitCamBasic::ResetTargetOffsets() {
    targetPivotOffset = pivotOffset;
    targetCamOffset = camOffset;
}

bool ThirdPersonOrbitCamBasic::clearView(Vec3 pivot, Vec3 at) const {
    for (const Hit& hit :
         Physics::of(world()).castRayThrough({pivot, at - pivot}, distance(pivot, at), {.triggers = Triggers::Ignore}))
        if (!player || !hit.object().isWithin(*player)) return false;
    return true;
}

void ThirdPersonOrbitCamBasic::update() {
    if (!player) return;
    const float step = time().delta();
    // At full deflection the default speed of 6 gives 360 degrees a second.
    angleH += clamp(input().axis(XAxis), -1, 1) * 60 * horizontalAimingSpeed * step;
    angleV += clamp(input().axis(YAxis), -1, 1) * 60 * verticalAimingSpeed * step;
    angleV = clamp(angleV, minVerticalAngle, targetMaxVerticalAngle);
    const Quat turn = fromEuler(0, angleH, 0), aim = fromEuler(-angleV, angleH, 0);
    object().setRotation(aim);
    // A frame of 0.02 s closes 2% of the gap: from 60 towards 100 degrees, the view widens by 0.8.
    if (const Ref<Camera> lens = get<Camera>()) lens->fieldOfView = lerp(lens->fieldOfView, targetFOV, clamp01(step));
    // Drawn in towards the pivot, a little at a time, until nothing stands between.
    const Vec3 pivot = player->position() + turn * targetPivotOffset;
    // The default offset is tested at 3 m, 2.8 m, 2.6 m and so on; below 0.2 m the camera goes to
    // the pivot itself.
    Vec3 clear = targetCamOffset;
    while (length(clear) >= 0.2f && !clearView(pivot, pivot + aim * clear)) clear -= normalized(clear) * 0.2f;
    if (length(clear) < 0.2f) clear = {};
    const float ease = clamp01(smooth * step);
    smoothPivotOffset = lerp(smoothPivotOffset, targetPivotOffset, ease);
    smoothCamOffset = lerp(smoothCamOffset, clear, ease);
    object().setPosition(player->position() + turn * smoothPivotOffset + aim * smoothCamOffset);
}

} // namespace korvanta::hero
