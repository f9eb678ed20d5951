#pragma once

#include "platform/render/lighting.h"

namespace korvanta::content {

/// One look of the city's sky: the skybox, the ambient light and haze, the sun, and how much the windows glow.
struct CitySky {
    MaterialPtr skybox;
    Color ambient;
    Fog fog;
    Color sunColor;
    float sunIntensity;
    Vec3 sunAngles; ///< Degrees: pitch, yaw, roll.
    float glow;     ///< 0 by day, 1 at night: windows, lamps and signs.
};

const CitySky& daySky();
const CitySky& eveningSky();
const CitySky& nightSky();

/// Gives the world that sky, and the city its glow and its pools of lamp light. `sun` may be empty.
void applySky(World& world, const CitySky& sky, Ref<Object> sun = {});

} // namespace korvanta::content
