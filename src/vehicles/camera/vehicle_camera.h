#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// The open world's follow camera of the motorbike and of cars taken in the plain way, on the main camera's object.
class VehicleCamera final : public Behaviour {
public:
    Ref<Object> target;  ///< What it follows.
    float smooth = 0.3f; ///< Seconds.
    float distance = 3, height = 1;
    float Angle = 20; ///< Degrees of pitch over the target's.
};

} // namespace korvanta::vehicles
