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
    /// A request outside the levels gives the nearest one. While the level is held, a request changes nothing.
    void setLevel(int level) {
        if (!held) current = std::clamp(level, 0, levelCount - 1);
    }
    /// Keeps the picture at `level` for the run, whatever the game asks for after: for comparing levels.
    void hold(int level) {
        setLevel(level);
        held = true;
    }
    void raise() { setLevel(current + 1); }
    void lower() { setLevel(current - 1); }

    /// The current level's values. The level keeps a change to them for the run.
    QualityLevel& settings() { return levels[current]; }
    const QualityLevel& settingsOf(int level) const { return levels[static_cast<std::size_t>(level)]; }

private:
    std::array<QualityLevel, levelCount> levels;
    int current = 1;
    bool held = false;
};

} // namespace korvanta::inline render
