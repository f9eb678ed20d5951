#pragma once

#include "platform/scene/world.h"

#include <optional>

namespace korvanta::inline navigation {

class NavigationAgent;
class NavigationObstacle;
class WalkMap;

/// What is baked, for whom, and how finely. Lengths in metres.
struct BakeSettings {
    LayerMask layers = allLayers;
    Bounds region; ///< Empty for everything. The time taken grows with its area.
    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float steepestSlope = 45; ///< Degrees.
    float cellSize = 0.4f;
    /// Ground cut off from the rest is dropped when it is below this share of the largest piece: roofs, sealed rooms.
    float smallestIsland = 0.2f;
};

/// Gives its scene ground to find ways on: the solid colliders without a body, as they stand when it starts or is
/// first asked. Only the first one that is switched on is used.
class NavigationMesh final : public Component {
public:
    BakeSettings settings;

private:
    friend class Navigation;

    void start() override { map(); }
    const std::shared_ptr<WalkMap>& map();

    Uncopied<std::shared_ptr<WalkMap>> baked;
};

/// Answers questions about the navigation mesh, and walks the agents once a frame, after the updates.
class Navigation final : public System {
public:
    explicit Navigation(World& owner) : world(owner) {}

    static Navigation& of(World& world) { return world.system<Navigation>(); }

    std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance);
    /// Round all corners of the mesh. Empty when there is none.
    Bounds bounds();

private:
    friend class NavigationAgent;
    friend class NavigationObstacle;

    void animate() override;
    /// Null without a mesh.
    std::shared_ptr<WalkMap> map();

    World& world;
    std::vector<NavigationAgent*> agents;
    std::vector<NavigationObstacle*> obstacles;
    std::size_t firstToPlan = 0;
};

} // namespace korvanta::inline navigation
