#pragma once

#include "platform/render/lighting.h"
#include "platform/render/vertex.h"

namespace korvanta::inline render {

/// A sky as coloured triangles round the origin, which cost far less than a painted one.
struct SkyGeometry {
    /// `toSun` is zero without a sun. The clouds drift with `seconds`.
    SkyGeometry(const SkyLook& look, const Fog& fog, Vec3 toSun, float seconds);

    Geometry dome;    ///< Opaque.
    Geometry details; ///< Blended over the dome in this order: stars, sun, clouds.
};

} // namespace korvanta::inline render
