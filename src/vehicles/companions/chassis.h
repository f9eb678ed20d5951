#pragma once

#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// Leans the car's body into turns and under braking, as a sprung body would.
class Zelt_Chassis final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> carController;
    Ref<Body> rigid;
    float chassisVerticalLean = 4, chassisHorizontalLean = 4; ///< Copied from the controller.
    float horizontalLean = 0, verticalLean = 0;               ///< Degrees now.

private:
    void start() override;
    void update() override;
    void fixedUpdate() override;
};

} // namespace korvanta::vehicles
