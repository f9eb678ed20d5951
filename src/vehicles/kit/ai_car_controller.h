#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/signals.h"

namespace korvanta {
inline namespace navigation {
class NavigationAgent;
}
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// The way that computer-driven cars follow: its points in order, or an object to chase.
class Zelt_AIWaypointsContainer final : public Behaviour {
public:
    enum class Type { FollowWaypoints, ChaseThisObject };

    Type type = Type::FollowWaypoints;
    List<Ref<Object>> waypoints;
    Ref<Object> target;
};

/// A stretch, given by its trigger volume, that computer-driven cars take at no more than `targetSpeed`.
class Zelt_AIBrakeZone final : public Behaviour {
public:
    float targetSpeed = 50; ///< km/h.
};

/// Holds the brake zones of a way.
class Zelt_AIBrakeZonesContainer final : public Behaviour {
public:
    List<Ref<Zelt_AIBrakeZone>> brakeZones;
};

/// Drives the car controller beside it: toward its waypoints or after the nearest car of the player, steering round
/// what its six rays see, slowing into brake zones and corners, and backing off when it is stuck.
class Zelt_AICarController final : public Behaviour {
public:
    enum class AIType { FollowWaypoints, ChaseTarget };

    static constexpr std::string_view noContainerMessage = "Waypoints Container Couldn't Found!";
    static constexpr std::string_view noWaypointsMessage = "Waypoints Container Doesn't Have Any Waypoints!";
    /// Seconds stuck after which it backs off, and after which it drives on again; km/h that ends the backing off.
    static constexpr float backOffAfter = 2, driveOnAfter = 4, drivesOnAt = 25;

    static inline Signal<Zelt_AICarController&> OnZeltAISpawned, OnZeltAIDestroyed;

    Ref<Zelt_CarControllerV3> carController;
    Ref<Body> rigid;
    Ref<Zelt_AIWaypointsContainer> waypointsContainer;
    int currentWaypoint = 0;
    Ref<Object> targetChase;
    std::string targetTag{"Player"};
    AIType _AIType = AIType::FollowWaypoints; // NOLINT(bugprone-reserved-identifier): the name scene data knows

    // Obstacle rays
    float wideRayLength = 20, tightRayLength = 20, sideRayLength = 3; ///< Metres.
    LayerMask obstacleLayers = allLayers;
    float rayInput = 0;
    bool raycasting = false;
    float resetTime = 0; ///< Seconds spent stuck.

    // What it feeds the car
    float steerInput = 0, gasInput = 0, brakeInput = 0;
    bool limitSpeed = false;
    float maximumSpeed = 100; ///< km/h.
    bool smoothedSteer = true;

    // Brake zones and waypoints
    float maximumSpeedInBrakeZone = 0; ///< km/h.
    bool inBrakeZone = false;
    int lap = 0, totalWaypointPassed = 0;
    int nextWaypointPassRadius = 40; ///< Metres.
    bool ignoreWaypointNow = false;

    // Chasing
    Ref<NavigationAgent> navigator;
    Ref<Object> detector;
    float detectorRadius = 100; ///< Metres.
    List<Ref<Zelt_CarControllerV3>> targetsInZone;

    /// Stands the car still: no steering and no gas, the brake full on.
    void Stop();
    /// The detector has met `other`: a car of the player joins the targets.
    void detected(Collider& other);

private:
    void awake() override;
    void onDestroy() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Where the rays start and the navigator stands: the middle of the front axle.
    Vec3 frontAxle() const;
    void dropLostTargets();
    void navigate();
    /// Heads for `point`; false when there is nowhere to head for.
    bool headFor(Vec3 point);
    /// The unit direction in which the navigator would go.
    Vec3 wished(Vec3 point) const;
    void castRays();
    void feedCar();
    void checkStuck();
    void standWithTheBrakeOn(std::string_view why);

    bool warned = false; ///< The waypoint message has been logged for the present lack.
};

} // namespace korvanta::vehicles
