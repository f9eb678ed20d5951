#pragma once

#include "platform/core/math.h"

#include <cstddef>
#include <vector>

namespace korvanta::inline support {

/// How a driver takes a way.
struct RouteStyle {
    float fastest = 120;   ///< km/h, on a straight.
    float slowest = 18;    ///< km/h, through the tightest bend.
    float cornering = 5.5; ///< m/s², the sideways pull that it takes a bend at.
    float braking = 5;     ///< m/s², how hard it slows for a bend ahead.
    bool closed = false;   ///< The last point leads back to the first, lap after lap.
};

/// Where a point lies on the plan of the ground, which is where a way's points are.
inline Vec2 groundPoint(Vec3 point) { return {point.x, point.z}; }

/// What the driver does with the pedals and the wheel this frame.
struct Pedals {
    bool gas = false, brake = false, left = false, right = false;
};

/// A driver who keeps to a way of points on the ground: it steers for a point a little ahead on the way, takes each
/// bend at a speed that it can hold, brakes for it in time, and backs off whatever it is stuck against.
class RouteDriver {
public:
    RouteDriver(std::vector<Vec2> points, RouteStyle style);

    /// Decides the controls from where the car is, where it faces, its speed (km/h) and gear direction (-1 reverse),
    /// at game time `now`.
    Pedals drive(Vec3 at, Vec3 forward, float speed, int direction, float now);

    /// The way's point that the car has reached, counting laps: it only rises.
    std::size_t passed() const { return reached; }
    /// How often it has had to back off.
    int backOffs() const { return unsticks; }
    /// Whether the car has come to the end of an open way: within 4 m of its last point, or past it.
    bool finished() const { return atEnd; }

private:
    Vec2 point(std::size_t k) const;
    /// The speed it can take the way at, this far along from the car's place on the way.
    float safeSpeed(Vec2 here) const;

    std::vector<Vec2> points;
    RouteStyle style;
    std::size_t reached = 0; ///< The start of the segment that the car is on.
    int frame = 0;
    float lastHeading = 0, lastTime = -1;
    float stuckSince = -1, backingUntil = -1;
    int unsticks = 0;
    bool backLeft = false;
    bool atEnd = false;
};

} // namespace korvanta::inline support
