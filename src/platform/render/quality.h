#pragma once

#include "platform/scene/world.h"

namespace korvanta::inline render {

enum class SunShadows {
    None,
    Scenery, ///< Of static renderers only, so the map is drawn again only as the camera travels or the sun turns.
    Everything,
};

/// What one quality level spends.
struct QualityLevel {
    int detailReduction; ///< Levels of detail skipped by a mesh that has any, once it is some way off.
    float distanceScale; ///< Times every draw distance and level-of-detail distance.
    int pixelLights;
    bool pixelGloss;
    SunShadows shadows;
    int shadowMapSize;
    float shadowReach; ///< Metres from the middle of the map to its edge.
    int samples;       ///< For smooth edges; 0 is none.
};

/// The quality level of a world's picture: `world.system<Quality>()`.
class Quality final : public System {
public:
    static constexpr int levelCount = 4;

    explicit Quality(World& /*world*/) { setLevel(1); }

    int level() const { return current; }
    /// A request outside the levels gives the nearest one.
    void setLevel(int level);
    void raise() { setLevel(current + 1); }
    void lower() { setLevel(current - 1); }

    /// The level's values. A change holds until the level is next set.
    QualityLevel settings{};

private:
    int current = 0;
};

} // namespace korvanta::inline render
