#pragma once

#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// Leans the car's body into turns and under braking, as a sprung body would: by hand, or hung on a sprung joint.
class Zelt_Chassis final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> carController;
    Ref<Body> rigid;
    float chassisVerticalLean = 4, chassisHorizontalLean = 4; ///< Copied from the controller.
    float horizontalLean = 0, verticalLean = 0;               ///< Degrees now.
    Ref<Body> jointBody; ///< In joint mode, the light body that carries the car's looks.

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;

    /// Hangs the body on a copy of the settings' joint, tied to the car, and leaves the colliders on the car.
    void buildJoint();
    /// A body that has just been placed would glide from where it was: it jumps once, then glides again.
    Routine settlingJoint();
};

} // namespace korvanta::vehicles
