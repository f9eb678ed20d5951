/*
 * Turns a ring of waypoints into a table of running distances, then uses that table to find a
 * place on a smooth curve through them. CachePositionsAndDistances must run first and again after
 * waypoints move, since lookups read only the cached copies. Distances are measured along straight
 * lines between waypoints, not along the curve.
 */
#include "racing/waypoint_circuit.h"

#include <algorithm>
#include <cmath>

namespace korvanta::racing::Kelvaro {

void WaypointCircuit::awake() { CachePositionsAndDistances(); }

void WaypointCircuit::CachePositionsAndDistances() {
    const List<Ref<Object>>& items = waypointList.items;
    const int n = int(items.size());
    numPoints = n;
    points.clear();
    distances.clear();
    Length = 0;
    if (n < 2) return;
    float accumulated = 0;
    // Runs to n inclusive to close the lap: a square with sides of 10 gives distances 0, 10, 20,
    // 30, 40 and a Length of 40.
    for (int k = 0; k <= n; ++k) {
        const Object& from = *items.at(std::size_t(k % n));
        const Object& to = *items.at(std::size_t((k + 1) % n));
        points.push_back(from.position());
        distances.push_back(accumulated);
        accumulated += distance(from.position(), to.position());
    }
    Length = distances.back();
}

Vec3 WaypointCircuit::GetRoutePosition(float dist) {
    if (numPoints < 2 || distances.empty()) return {};
    if (Length == 0) Length = distances.back();
    // Floor wraps negative distances too: on a lap of 40, 45 becomes 5 and -5 becomes 35. The
    // clamp catches rounding at the ends.
    dist = std::clamp(dist - std::floor(dist / Length) * Length, 0.f, Length);
    int point = 0;
    while (point < int(distances.size()) - 1 && distances[std::size_t(point)] < dist) ++point;
    // On that square, 15 stops at point 2, so the span runs from 10 to 20 and i is 0.5. At 0 the
    // span is the last side, where i comes out as 1 and yields the first waypoint.
    const int p1n = (point - 1 + numPoints) % numPoints;
    const float from = distances[std::size_t(p1n)], to = distances[std::size_t(point)];
    const float i = from == to ? 0 : std::clamp((dist - from) / (to - from), 0.f, 1.f);
    const auto at = [&](int index) { return points[std::size_t(index)]; };
    const Vec3 P0 = at((point - 2 + numPoints) % numPoints), P1 = at(p1n), P2 = at(point % numPoints),
               P3 = at((point + 1) % numPoints);
    // The uniform Catmull-Rom spline between P1 and P2.
    return 0.5f * (2.f * P1 + (P2 - P0) * i + (2.f * P0 - 5.f * P1 + 4.f * P2 - P3) * (i * i) +
                   (3.f * P1 - P0 - 3.f * P2 + P3) * (i * i * i));
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float dist) {
    const Vec3 position = GetRoutePosition(dist);
    // The direction comes from a second sample 0.1 further on.
    const Vec3 delta = GetRoutePosition(dist + 0.1f) - position;
    return {position, length(delta) > 1e-5f ? normalize(delta) : Vec3{}};
}

} // namespace korvanta::racing::Kelvaro
