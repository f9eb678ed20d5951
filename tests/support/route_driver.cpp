#include "support/route_driver.h"

#include <algorithm>
#include <cmath>

namespace korvanta::inline support {

namespace {

constexpr float kmh = 3.6f;
/// How far ahead of the car, on the way, it looks for its next bend.
constexpr float planning = 160;
/// Slower than this with the gas down for this long, it is stuck; then it backs off for so long.
constexpr float stuckSpeed = 3, stuckFor = 1.5f, backingFor = 1.6f;
/// Seconds of the car's own turning that the wheel allows for.
constexpr float swingLead = 0.3f;

Vec3 onGround(Vec2 point) { return {point.x, 0, point.y}; }

} // namespace

RouteDriver::RouteDriver(std::vector<Vec2> points, RouteStyle style) : points(std::move(points)), style(style) {}

Vec2 RouteDriver::point(std::size_t k) const {
    return style.closed ? points[k % points.size()] : points[std::min(k, points.size() - 1)];
}

float RouteDriver::safeSpeed(Vec2 here) const {
    float wanted = style.fastest / kmh, ahead = distance(here, point(reached + 1));
    // A bend is a run of corners of the way; it is taken on the arc that turns through all of them over their span.
    // A lone corner between long sides is a gentle bend over the shorter of them.
    float bendStart = 0, bendTurn = 0, bendSpan = 0, bendSide = 0;
    const auto takeBend = [&] {
        if (bendTurn <= 0) return;
        const float radius = std::max({bendSpan, bendSide, 6.f}) / bendTurn;
        const float through = std::max(style.slowest / kmh, std::sqrt(style.cornering * radius));
        wanted = std::min(wanted, std::sqrt(through * through + 2 * style.braking * bendStart));
        bendTurn = bendSpan = bendSide = 0;
    };
    for (std::size_t k = reached + 1; ahead < planning; ++k) {
        if (!style.closed && k + 1 >= points.size()) break;
        const Vec2 in = point(k) - point(k - 1), out = point(k + 1) - point(k);
        const float inLength = length(in), outLength = length(out);
        const float turn = inLength > 0.01f && outLength > 0.01f
                               ? std::acos(std::clamp(dot(in / inLength, out / outLength), -1.f, 1.f))
                               : 0;
        if (turn > 0.05f) {
            if (bendTurn == 0) {
                bendStart = ahead;
                bendSide = std::min(inLength, outLength);
            } else {
                bendSpan += inLength;
                bendSide = 0;
            }
            bendTurn += turn;
        } else {
            takeBend();
        }
        ahead += outLength;
    }
    takeBend();
    return std::max(wanted * kmh, style.slowest);
}

Pedals RouteDriver::drive(Vec3 at, Vec3 forward, float speed, int direction, float now) {
    const Vec2 here{at.x, at.z};
    // Onto the segment that the car is on: past the end of one, or near the start of the next.
    for (std::size_t tries = 0; tries < points.size() && (style.closed || reached + 2 < points.size()); ++tries) {
        const Vec2 from = point(reached), to = point(reached + 1);
        const float run = distance(from, to);
        if (dot(here - from, (to - from) / std::max(run, 0.01f)) < run && distance(here, to) > 4) break;
        ++reached;
    }
    const Vec2 from = point(reached), to = point(reached + 1);
    const float run = std::max(distance(from, to), 0.01f);
    const Vec2 line = (to - from) / run;
    // The end of an open way, for a driver who stops there.
    atEnd = atEnd ||
            (!style.closed && reached + 2 >= points.size() && (distance(here, to) < 4 || dot(here - from, line) > run));

    // The point to steer for, a little ahead on the way: further the faster it goes.
    float left = std::max(0.f, dot(here - from, line)) + 9 + 0.12f * std::abs(speed);
    std::size_t k = reached;
    while (left > distance(point(k), point(k + 1)) && (style.closed || k + 2 < points.size())) {
        left -= distance(point(k), point(k + 1));
        ++k;
    }
    const Vec2 a = point(k), b = point(k + 1);
    const Vec2 aim = a + normalize(b - a) * std::min(left, distance(a, b));
    const float turn = turnOnGround(forward, onGround(aim) - Vec3{at.x, 0, at.z});
    // How fast the car is turning already: the wheel comes back before the nose reaches the line, or it swings past.
    const float heading = toDegrees(std::atan2(forward.x, forward.z));
    const float dt = now - lastTime;
    const float swing = lastTime >= 0 && dt > 0 ? deltaAngle(lastHeading, heading) / dt : 0;
    lastHeading = heading;
    lastTime = now;
    const float steerFor = turn - swingLead * swing;

    Pedals pedals;
    if (now < backingUntil) {
        // Backing away from what it ran into, the wheel turned so that the nose swings towards the way.
        pedals.brake = true;
        pedals.left = backLeft;
        pedals.right = !backLeft;
        stuckSince = -1;
        return pedals;
    }

    // Small corrections in taps, as a driver does at speed; a bend with the wheel held.
    const bool tapNow = ++frame % 2 == 0 || std::abs(steerFor) > 6;
    pedals.right = steerFor > 1.5f && tapNow;
    pedals.left = steerFor < -1.5f && tapNow;

    float wanted = safeSpeed(here);
    // Well off its line it slows until it faces the way again.
    if (std::abs(turn) > 25) wanted = std::min(wanted, std::max(style.slowest, 50.f));
    if (std::abs(turn) > 50) wanted = style.slowest;
    pedals.gas = speed < wanted;
    // Never so long that the gearbox goes into reverse.
    pedals.brake = speed > wanted + 5 && direction == 1;

    if (pedals.gas && std::abs(speed) < stuckSpeed) {
        if (stuckSince < 0) stuckSince = now;
        if (now - stuckSince > stuckFor) {
            backingUntil = now + backingFor;
            backLeft = turn > 0;
            stuckSince = -1;
            ++unsticks;
        }
    } else {
        stuckSince = -1;
    }
    return pedals;
}

} // namespace korvanta::inline support
