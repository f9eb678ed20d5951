#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::racing::Kelvaro {

/// The route of a race: a closed spline through its waypoints, measured by the distance driven along it.
class WaypointCircuit final : public Behaviour {
public:
    /// A place on the route and the way it runs there.
    struct RoutePoint {
        Vec3 position;
        Vec3 direction; ///< Unit, or zero where the route stands still.
    };
    struct WaypointList {
        List<Ref<Object>> items; ///< In the order driven.
    };

    WaypointList waypointList;
    /// Built when the route is created: each waypoint's position and the distance to it from the first, and one entry
    /// more for the whole lap, back to the first.
    std::vector<float> distances;
    std::vector<Vec3> points;
    int numPoints = 0;
    float Length = 0; ///< Of one lap, in metres.

    const List<Ref<Object>>& Waypoints() const { return waypointList.items; }
    /// Measures the route again from its waypoints; done by itself when it is created.
    void CachePositionsAndDistances();
    /// The point `dist` metres along the route, laps wrapped round.
    RoutePoint GetRoutePoint(float dist);
    Vec3 GetRoutePosition(float dist);

private:
    void awake() override;
};

} // namespace korvanta::racing::Kelvaro
