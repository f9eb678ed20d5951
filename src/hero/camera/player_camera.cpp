#include "hero/camera/player_camera.h"

#include "common/tags.h"
#include "hero/locomotion/third_person_character.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/joystick.h"
#include "vehicles/control/game_control.h"

namespace korvanta::hero {

using vehicles::ControlMode;
using vehicles::GameControl;

namespace {

constexpr float inputStep = 0.02f;     ///< The turn per unit of look input is scaled as for one physics step.
constexpr float fallingDistance = 4;   ///< Metres, while the hero falls.
constexpr float stickSmoothing = 0.1f; ///< Seconds.
constexpr float distanceSmoothing = 0.2f;
constexpr float sidewaysShift = 0.4f, verticalShift = 0.2f; ///< Metres, at most.
/// Metres from the pivot to a little above the top of his head.
constexpr float overHead = 0.5f;

/// In -180..180, as a pitch read back from 0..360 means.
float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

} // namespace

void PlayerCamera::start() {
    target = world().findByTag(tags::playerbot);
    device().display().setShowsCursor(visibleMouseCursor);
    x = object().euler().y;
    y = signedAngle(object().euler().x);
}

void PlayerCamera::lateUpdate() {
    if (!target) return;
    if (GameControl::manager && GameControl::manager->controlMode == ControlMode::touch)
        orbit(axes::cameraX, axes::cameraY, true);
    else if (GameControl::manager && GameControl::manager->controlMode == ControlMode::simple)
        orbit(axes::mouseX, axes::mouseY, false);
    follow();
}

void PlayerCamera::orbit(std::string_view horizontal, std::string_view vertical, bool spinsWhileFalling) {
    const float dt = time().delta(), across = input().axis(horizontal), upward = input().axis(vertical);
    if (spinsWhileFalling && ThirdPersonCharacter::instance && ThirdPersonCharacter::instance->falling) {
        x += ySpeed * inputStep;
        y += ySpeed * 1.5f * inputStep;
        cameraDistance = fallingDistance;
    } else {
        x += across * xSpeed * inputStep;
        y += upward * ySpeed * -inputStep;
    }
    xSmooth2 = smoothDamp(xSmooth2, across / 5, xSmooth2Velocity, stickSmoothing, dt);
    ySmooth2 = smoothDamp(ySmooth2, upward / 5, ySmooth2Velocity, stickSmoothing, dt);
}

void PlayerCamera::follow() {
    const float dt = time().delta();
    if (y < -360) y += 360;
    if (y > 360) y -= 360;
    y = clamp(y, yMinLimit, yMaxLimit);
    // Looking up from below brings the camera in, so that it stays off the ground.
    distance = smoothDamp(distance, cameraDistance + clamp(y / 30, -100, 0), distanceVelocity, distanceSmoothing, dt);
    xSmooth = smoothDamp(xSmooth, x, xVelocity, smoothTime, dt);
    ySmooth = smoothDamp(ySmooth, y, yVelocity, smoothTime, dt);
    zSmooth = smoothDamp(zSmooth, 0, zVelocity, smoothTime, dt);
    rotation = fromEuler(ySmooth, xSmooth, zSmooth);

    const Vec3 sideways = object().rotation() * Vec3{clamp(xSmooth2, -sidewaysShift, sidewaysShift), 0, 0};
    const Vec3 pivotShift = sideways + Vec3{0, targetOffset.y - clamp(ySmooth2, -verticalShift, verticalShift), 0};
    targetPos = smoothDamp(targetPos, pivotShift, posVelocity, smoothRotate, dt);

    const Vec3 back = rotation * Vec3{0, 0, -1};
    const Vec3 side = rotation * Vec3{targetOffset.x, 0, 0.1f};
    Vec3 pivot = target->position() + targetPos;
    const Ref<Camera> lens = get<Camera>();
    const float clearance = lens ? lens->nearPlaneReach() : 0;
    Vec3 place = pivot + side + back * lineOfSight(pivot, back, clearance, distance);
    // Pressed against him by a wall at his back, it rises over his head rather than look out from inside it.
    if (nearHim(place, clearance)) {
        pivot += axis::up * lineOfSight(pivot, axis::up, clearance, overHead + clearance);
        place = pivot + side + back * lineOfSight(pivot, back, clearance, distance);
    }
    object().setPose({place, rotation});
}

float PlayerCamera::lineOfSight(Vec3 from, Vec3 way, float clearance, float reach) const {
    // Trigger volumes, such as a car's door handles, are not in the way of the view. A ball as large as the near
    // plane's reach stops short of what is in the way, so that no wall or car cuts into the picture's edges.
    const auto blocked = Physics::of(world()).castSphere({from, way}, clearance, reach,
                                                         {.layers = lineOfSightMask, .triggers = Triggers::Ignore});
    return blocked ? blocked->distance : reach;
}

bool PlayerCamera::nearHim(Vec3 place, float clearance) const {
    const Ref<CapsuleCollider> body = target->get<CapsuleCollider>();
    if (!body) return false;
    // The capsule's axis, between the middles of its two round ends.
    const Vec3 middle = target->pointToWorld(body->center());
    const float half = std::max(body->height() / 2 - body->radius(), 0.f);
    const Vec3 low = middle - target->up() * half, high = middle + target->up() * half;
    const Vec3 along = high - low;
    const float t = lengthSquared(along) > 0 ? clamp01(dot(place - low, along) / lengthSquared(along)) : 0;
    return length(place - (low + along * t)) < body->radius() + clearance;
}

} // namespace korvanta::hero
