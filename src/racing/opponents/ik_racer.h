#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
} // namespace korvanta

namespace korvanta::racing::Kelvaro {

class Car_Controller;
class Motorbike_Controller;

/// Seats the driver or rider of a race vehicle: hands and feet on their targets, fingers as the reference hands hold
/// them, and the head turned with the steering.
class IKRacer final : public Behaviour {
public:
    Ref<Animator> animator;
    bool enableIK = true;
    Ref<Car_Controller> car_controller;
    Ref<Motorbike_Controller> bike_controller;
    Ref<Object> rightHandTarget, leftHandTarget, leftFootTarget, rightFootTarget, driverLookTarget;
    Vec3 seatPosition; ///< The model's local position.
    Ref<Object> leftHandRef, rightHandRef;
    float initialDriverLookX = 0;
    float steer = 0;

    void HeadLook();

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void lateUpdate() override;
    void placeLimbs();
};

} // namespace korvanta::racing::Kelvaro
