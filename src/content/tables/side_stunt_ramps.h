#pragma once

#include "platform/core/math.h"

#include <array>

/// The roadside ramps: on the verge beyond the ring road and on the quay, where a car can leave the road and land
/// back on it. The city keeps its verge trees clear of them.
namespace korvanta::content::city {

/// A ramp, where it stands and which way it rises.
struct RampPlace {
    Vec2 at;
    float yaw;
    float width, length, height;
};

inline constexpr std::array<RampPlace, 6> sideStuntRamps{{
    {{-300, 458}, 90, 6, 14, 2.6f},
    {{250, 458}, -90, 6, 14, 2.6f},
    {{458, 120}, 180, 6, 16, 3.2f},
    {{-458, -150}, 0, 6, 16, 3.2f},
    {{-300, -461}, 90, 8, 18, 3.6f},
    {{-120, -461}, -90, 8, 18, 3.6f},
}};

/// Metres round a ramp, along its run-up and its landing, in which no tree stands.
inline constexpr float rampClearing = 60;

} // namespace korvanta::content::city
