/*
 * Turns touches on the driving screen into the numbers that steer the player's car. Each control
 * keeps its own value from its touch events and its update, and Zelt_MobileButtons reads those
 * values every frame, after layOut has shown the controls that fit the steering mode. The mode
 * sits in the shared settings, where the wheel reads it as well. The result is written to the
 * scene manager's active vehicle, unless that car refuses control or is driven by something else.
 */
#include "vehicles/dashboard/mobile_buttons.h"

#include "common/scene_numbers.h"
#include "platform/input/input.h"
#include "platform/render/quality.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/element.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/keys.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {

using Mode = Zelt_Settings::MobileController;

void Zelt_UIController::awake() {
    if (!button) button = object().get<ui::Button>();
    if (!slider) slider = object().get<ui::Slider>();
    // Without a button there are no touch events to follow, and a press can then come in only
    // through OnPress.
    if (!button) return;
    button->onPress.connect(*this, [this] { pressing = true; });
    button->onRelease.connect(*this, [this] { pressing = false; });
}

// Zelt_MobileButtons reads `input` even from a hidden control, and a hidden one no longer runs its
// update. Without this reset a pedal hidden while held would stay pressed.
void Zelt_UIController::onDisable() {
    input = 0;
    pressing = false;
}

void Zelt_UIController::update() {
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    if (scenes().active().number() == sceneNumbers::oneTap && object().name() == "Steering Wheel" && !pressing &&
        prefs().getInt(keys::HTD) == 0)
        time().setScale(1);
    // A button that is switched off drops to 0 at once instead of easing down by the gravity
    // below.
    if (button && !button->isInteractable()) {
        pressing = false;
        input = 0;
        return;
    }
    // A slider gives its own position while held and springs back to 0 when let go. The reset is
    // silent, so that it does not reach the slider's listeners.
    if (slider) {
        if (!slider->isInteractable()) {
            pressing = false;
            input = 0;
            slider->setValue(0, ui::Notify::No);
            return;
        }
        input = pressing ? slider->value() : 0;
        if (!pressing) slider->setValue(0, ui::Notify::No);
        return;
    }
    // Both settings are rates per second: a sensitivity of 5 would fill the input from 0 to 1 in
    // 0.2 seconds. clamp01 stops it at either end.
    const float change = pressing ? settings.UIButtonSensitivity : -settings.UIButtonGravity;
    input = clamp01(input + time().delta() * change);
}

// The press only records where the finger starts. Turning is measured from that angle, so the
// wheel does not jump to the finger.
void Zelt_UISteeringWheelController::onPointerDown(const ui::PointerEvent& event) {
    steeringWheelPressed = true;
    const auto area = object().get<ui::Element>();
    steeringWheelCenter = area ? area->screenRect().center() : Vec2(object().position());
    steeringWheelTouchPos = event.position;
    steeringWheelTempAngle = touchAngle(event.position);
}

void Zelt_UISteeringWheelController::onPointerUp(const ui::PointerEvent&) { steeringWheelPressed = false; }

void Zelt_UISteeringWheelController::onDrag(const ui::PointerEvent& event) {
    steeringWheelTouchPos = event.position;
    // Close to the centre a tiny movement swings the angle widely, so it is ignored. The last
    // angle taken outside stays the reference for the next drag.
    if (distance(event.position, steeringWheelCenter) <= steeringWheelCenterDeadZoneRadius) return;
    steeringWheelNewAngle = touchAngle(event.position);
    // Clockwise on the screen turns right.
    steeringWheelAngle += deltaAngle(steeringWheelNewAngle, steeringWheelTempAngle);
    // The reference angle below moves on even when the wheel is held at its limit, so turning back
    // takes effect at once.
    steeringWheelAngle = clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    steeringWheelTempAngle = steeringWheelNewAngle;
}

// Lies between -180 and 180 degrees and jumps where the two meet; onDrag takes differences with
// deltaAngle, which goes the short way across that jump.
float Zelt_UISteeringWheelController::touchAngle(Vec2 point) const {
    const Vec2 from = point - steeringWheelCenter;
    return toDegrees(std::atan2(from.y, from.x));
}

void Zelt_UISteeringWheelController::onDisable() {
    steeringWheelPressed = false;
    steeringWheelAngle = input = 0;
}

void Zelt_UISteeringWheelController::update() {
    if (Zelt_Settings::Instance(resources()).mobileController != Mode::SteeringWheel) return;
    if (!steeringWheelPressed) {
        // At the default 20 this is 1200 degrees a second, so a full 270 degrees unwinds in 0.225
        // seconds. A remainder smaller than one step becomes 0, or the wheel would swing to and
        // fro about its centre.
        const float back = steeringWheelResetPosSpeed * 60 * time().delta();
        steeringWheelAngle =
            std::abs(steeringWheelAngle) <= back ? 0 : steeringWheelAngle - signOf(steeringWheelAngle) * back;
    }
    if (steeringWheelTexture) steeringWheelTexture->setLocalEuler({0, 0, steeringWheelAngle});
    // In hundredths, so that a wheel at rest reads exactly nothing.
    input = std::round(steeringWheelAngle / steeringWheelMaximumsteerAngle * 100) / 100;
}

void Zelt_UIJoystick::awake() {
    if (!stick) stick = object().get<ui::Joystick>();
}

void Zelt_UIJoystick::update() { inputVector = stick ? stick->value() : Vec2{}; }

void Zelt_UIDrag::onDrag(const ui::PointerEvent& event) {
    isPressing = true;
    if (const auto manager = Zelt_SceneManager::instance; manager && manager->activePlayerCamera)
        manager->activePlayerCamera->OnDrag(event.delta);
}

void Zelt_UIDrag::onEndDrag(const ui::PointerEvent&) { isPressing = false; }

// With another controller type the whole set is hidden and this component turns itself off; its
// update would otherwise overwrite the car's inputs every frame.
void Zelt_MobileButtons::awake() {
    instance = this;
    if (Zelt_Settings::Instance(resources()).controllerType == Zelt_Settings::ControllerType::Mobile) {
        if (brakeButton) orgBrakeButtonPos = brakeButton->object().localPosition();
        return;
    }
    for (const auto& button : {gasButton, gradualGasButton, brakeButton, leftButton, rightButton, handbrakeButton,
                               NOSButton, NOSButtonSteeringWheel})
        if (button) button->object().setActive(false);
    if (steeringWheel) steeringWheel->object().setActive(false);
    if (joystick) joystick->object().setActive(false);
    setEnabled(false);
}

// The road style shows one of the two layouts: whatever presses the controls for the player, as the race finish
// holds the brake, finds the one on the screen.
void Zelt_MobileButtons::onEnable() { instance = this; }

// If the other layout has already taken over `instance`, it is left alone. Otherwise a layout that
// is still running gets it, or it stays empty.
void Zelt_MobileButtons::onDisable() {
    if (instance != this) return;
    instance = nullptr;
    for (const Ref<Zelt_MobileButtons>& other : world().findAll<Zelt_MobileButtons>())
        if (other != this && other->isRunning()) instance = other;
}

// The number is cast straight to the mode, so the order of the enum's values must match the
// numbers that callers send.
void Zelt_MobileButtons::SetMobileController(int mode) {
    if (mode < 0 || mode > 3) return;
    Zelt_Settings::Instance(resources()).mobileController = Mode(mode);
}

void Zelt_MobileButtons::SetQuality(int level) { world().system<Quality>().setLevel(level); }

void Zelt_MobileButtons::ChangeCamera() {
    if (const auto manager = Zelt_SceneManager::instance; manager && manager->activePlayerCamera)
        manager->activePlayerCamera->ChangeCamera();
}

void Zelt_MobileButtons::layOut() {
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    const Mode mode = settings.mobileController;
    const auto show = [](const auto& part, bool shown) {
        if (part && part->object().isActiveSelf() != shown) part->object().setActive(shown);
    };
    show(leftButton, mode == Mode::TouchScreen);
    show(rightButton, mode == Mode::TouchScreen);
    show(steeringWheel, mode == Mode::SteeringWheel);
    show(joystick, mode == Mode::Joystick);
    // `canUseNos` is set further down in update, after this call, so a change of car shows here
    // one frame later.
    show(NOSButton, mode != Mode::SteeringWheel && canUseNos);
    show(NOSButtonSteeringWheel, mode == Mode::SteeringWheel && canUseNos);
    if (mode != Mode::Gyro && brakeButton && brakeButton->object().localPosition() != orgBrakeButtonPos)
        brakeButton->object().setLocalPosition(orgBrakeButtonPos);
    // Must be 0 outside tilt mode, because update adds it to the steering whatever the mode.
    gyroInput = mode == Mode::Gyro ? input().tilt().x * settings.gyroSensitivity : 0;
}

void Zelt_MobileButtons::update() {
    layOut();
    gasInput = GetInput(gasButton) + GetInput(gradualGasButton);
    brakeInput = GetInput(brakeButton);
    leftInput = GetInput(leftButton);
    rightInput = GetInput(rightButton);
    handbrakeInput = GetInput(handbrakeButton);
    // At rest this is 1, not 0. Half a press gives 0.5 * 2.5 = 1.25 and a full one 2.5; a press
    // below 0.4 still reads 1.
    NOSInput = clamp((GetInput(NOSButton) + GetInput(NOSButtonSteeringWheel)) * 2.5f, 1, 2.5f);
    steeringWheelInput = steeringWheel ? steeringWheel->input : 0;
    joystickInput = joystick ? joystick->inputVector.x : 0;
    const auto manager = Zelt_SceneManager::instance;
    if (!manager || !manager->activePlayerVehicle) return;
    Zelt_CarControllerV3& car = *manager->activePlayerVehicle;
    canUseNos = car.useNOS;
    if (!car.canControl || car.externalController) return;
    car.gasInput = gasInput;
    car.brakeInput = brakeInput;
    // Left and right held together cancel out: -1 + 1 = 0.
    car.steerInput = -leftInput + rightInput + steeringWheelInput + gyroInput + joystickInput;
    car.handbrakeInput = handbrakeInput;
    car.boostInput = NOSInput;
}

} // namespace korvanta::vehicles
