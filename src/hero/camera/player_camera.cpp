#include "hero/camera/player_camera.h"

#include "common/tags.h"
#include "hero/locomotion/third_person_character.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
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

    const Vec3 back = rotation * Vec3{0, 0, -1}, pivot = target->position() + targetPos;
    // Trigger volumes, such as a car's door handles, are not in the way of the view.
    const auto blocked = Physics::of(world()).castRay({pivot, back}, distance,
                                                      {.layers = lineOfSightMask, .triggers = Triggers::Ignore});
    const float reach = blocked ? blocked->distance : distance;
    object().setPose({pivot + rotation * Vec3{targetOffset.x, 0, 0.1f} + back * reach, rotation});
}

} // namespace korvanta::hero
