#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/controls.h"
#include "platform/ui/joystick.h"

namespace korvanta::vehicles {

/// One held control of the driving screen: its input rises while pressed and falls when let go.
class Zelt_UIController final : public Behaviour {
public:
    Ref<ui::Button> button;
    Ref<ui::Slider> slider;
    float input = 0; ///< 0..1.
    bool pressing = false;

    void OnPress(bool pressed) { pressing = pressed; }

private:
    void awake() override;
    void onDisable() override;
    void update() override;
};

/// The on-screen steering wheel: turned by a finger round its middle, and back to the centre when let go.
class Zelt_UISteeringWheelController final : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<Object> steeringWheelTexture;
    float input = 0; ///< -1..1, in hundredths.
    float steeringWheelAngle = 0;
    float steeringWheelMaximumsteerAngle = 270, steeringWheelResetPosSpeed = 20, steeringWheelCenterDeadZoneRadius = 5;
    float steeringWheelTempAngle = 0, steeringWheelNewAngle = 0;
    bool steeringWheelPressed = false;
    Vec2 steeringWheelCenter, steeringWheelTouchPos;

    void onPointerDown(const ui::PointerEvent& event) override;
    void onPointerUp(const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;

private:
    void onDisable() override;
    void update() override;
    float touchAngle(Vec2 point) const;
};

/// The driving screen's stick, read for steering.
class Zelt_UIJoystick final : public Behaviour {
public:
    Ref<ui::Joystick> stick;
    Vec2 inputVector; ///< Each -1..1.

private:
    void awake() override;
    void update() override;
};

/// The empty part of the driving screen: a finger dragged over it turns the follow camera round the car.
class Zelt_UIDrag final : public Behaviour, public ui::DragHandler {
public:
    bool isPressing = false;

    void onDrag(const ui::PointerEvent& event) override;
    void onEndDrag(const ui::PointerEvent& event) override;
};

/// The on-screen driving controls in one of four steering modes; they feed the player's car.
class Zelt_MobileButtons final : public Behaviour {
public:
    static inline Ref<Zelt_MobileButtons> instance;

    Ref<Zelt_UIController> gasButton, gradualGasButton, brakeButton, leftButton, rightButton, handbrakeButton,
        NOSButton, NOSButtonSteeringWheel;
    Ref<Zelt_UISteeringWheelController> steeringWheel;
    Ref<Zelt_UIDrag> drag;
    Ref<Object> gearButton;
    Ref<Zelt_UIJoystick> joystick;
    float gasInput = 0, brakeInput = 0, leftInput = 0, rightInput = 0, steeringWheelInput = 0, handbrakeInput = 0;
    float NOSInput = 1, gyroInput = 0, joystickInput = 0;
    bool canUseNos = false;
    Vec3 orgBrakeButtonPos;

    /// 0 to 3: buttons, tilt, wheel or stick. Other values are ignored.
    void SetMobileController(int mode);
    void SetQuality(int level);
    /// The camera button.
    void ChangeCamera();
    static float GetInput(const Ref<Zelt_UIController>& button) { return button ? button->input : 0; }

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void layOut();
};

} // namespace korvanta::vehicles
