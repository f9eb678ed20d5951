#pragma once

#include "platform/navigation/navigation.h"

#include <span>

namespace korvanta::inline navigation {

class Route;

/// A round thing that agents walk round. It leaves the mesh as it is, so it may move freely.
class NavigationObstacle final : public Component {
public:
    float radius = 0.5f;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Walks its object over the navigation mesh to a destination, round obstacles and other agents.
/// Others may move the object too: it goes on from wherever it finds itself. A body on the object keeps its own height.
class NavigationAgent final : public Component {
public:
    float radius = 0.5f;
    float speed = 3.5f;       ///< m/s
    float acceleration = 8;   ///< m/s²
    float angularSpeed = 120; ///< Degrees a second.
    float stoppingDistance = 0;
    bool movesObject = true;
    bool turnsObject = true;

    /// Heads for the nearest point that can be reached. The old way is followed until the new one has been found.
    void setDestination(Vec3 point);
    Vec3 destination() const { return state->destination.value_or(object().position()); }
    bool isPathPending() const { return state->pending; }
    bool isOnMesh() const { return state->route != nullptr; }
    /// Along the way; 0 without one.
    float remainingDistance() const;
    /// Level, with avoidance, before the limit on acceleration.
    Vec3 desiredVelocity() const { return state->desired; }
    Vec3 velocity() const { return state->velocity; }

private:
    friend class Navigation;

    /// Something to keep clear of.
    struct Disc {
        const Object* object;
        Vec3 center;
        float radius;
    };
    struct State {
        std::shared_ptr<Route> route; ///< Null while off the mesh.
        std::optional<Vec3> destination;
        bool pending = false;
        Vec3 desired, velocity;
    };

    void onEnable() override;
    void onDisable() override;
    void findFooting(const std::shared_ptr<WalkMap>& ground);
    /// True if there was a way to find.
    bool plan();
    void walk(std::span<const Disc> discs, float seconds);
    Vec3 avoiding(std::span<const Disc> discs, Vec3 heading) const;

    Uncopied<State> state;
};

} // namespace korvanta::inline navigation
