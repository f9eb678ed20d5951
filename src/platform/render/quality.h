#pragma once

#include "platform/scene/world.h"

#include <array>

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
    float pixelGlossDistance; ///< Farther off, gloss is worked out at the vertices.
    SunShadows shadows;
    int shadowMapSize;
    float shadowReach; ///< Metres from the middle of the map to its edge.
    int samples;       ///< For smooth edges; 0 is none.
};

/// The quality level of a world's picture: `world.system<Quality>()`.
class Quality final : public System {
public:
    static constexpr int levelCount = 4;

    explicit Quality(World& world);

    int level() const { return current; }
    /// A request outside the levels gives the nearest one.
    void setLevel(int level) { current = std::clamp(level, 0, levelCount - 1); }
    void raise() { setLevel(current + 1); }
    void lower() { setLevel(current - 1); }

    /// The current level's values. The level keeps a change to them for the run.
    QualityLevel& settings() { return levels[current]; }

private:
    std::array<QualityLevel, levelCount> levels;
    int current = 1;
};

} // namespace korvanta::inline render
