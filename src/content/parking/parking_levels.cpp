#include "content/parking/parking_levels.h"

#include <algorithm>
#include <cmath>

namespace korvanta::content::parking {

namespace {

constexpr Into F = Into::Forward, R = Into::Reversing;

// lane, bend radius, bay width, way in, barriers, legs. The lanes narrow and the bends tighten level by level; every
// fourth parking level up to the thirty-sixth is backed down into its bay, and the last is the narrowest forward run.
const std::vector<ParkingLevel> parkingRows{
    {7.0f, 10, 3.4f, F, false, {{30}}},
    {6.8f, 10, 3.4f, F, false, {{18, 45}, {14}}},
    {6.6f, 10, 3.3f, F, false, {{16, -60}, {16}}},
    {6.5f, 12, 3.3f, R, false, {{24}}},
    {6.4f, 9, 3.3f, F, false, {{16, 90}, {14}}},
    {6.3f, 9, 3.2f, F, false, {{14, -90}, {18}}},
    {6.2f, 9, 3.2f, F, true, {{20, 45}, {10, -45}, {12}}},
    {6.2f, 14, 3.2f, R, false, {{14, 20}, {14}}},
    {6.0f, 8.5f, 3.2f, F, false, {{12, 90}, {10, -90}, {12}}},
    {6.0f, 8.5f, 3.1f, F, true, {{14, -90}, {10, 90}, {10}}},
    {5.9f, 8.5f, 3.1f, F, false, {{10, 60}, {12, -120}, {10, 60}, {10}}},
    {6.0f, 14, 3.1f, R, false, {{12, -25}, {16}}},
    {5.8f, 8, 3.1f, F, true, {{16, 90}, {8, 90}, {14}}},
    {5.7f, 8, 3.0f, F, false, {{10, -90}, {12, 90}, {12, 90}, {10}}},
    {5.6f, 8, 3.0f, F, false, {{12, 45}, {8, -90}, {8, 90}, {8, -45}, {10}}},
    {5.8f, 14, 3.0f, R, true, {{12, 30}, {10, -30}, {10}}},
    {5.5f, 7.5f, 3.0f, F, false, {{14, 90}, {6, -90}, {6, -90}, {6, 90}, {10}}},
    {5.4f, 7.5f, 3.0f, F, true, {{10, -120}, {12, 120}, {12}}},
    {5.3f, 7.5f, 2.9f, F, false, {{8, 90}, {10, 90}, {16, -90}, {10}}},
    {5.6f, 14, 2.9f, R, false, {{10, -30}, {8, 30}, {10}}},
    {5.2f, 7, 2.9f, F, false, {{10, 90}, {8, -90}, {8, -90}, {8, 90}, {8}}},
    {5.1f, 7, 2.9f, F, true, {{12, -60}, {6, 120}, {6, -60}, {10}}},
    {5.0f, 7, 2.9f, F, false, {{8, 90}, {6, 90}, {10, -90}, {6, -90}, {10}}},
    {5.4f, 13, 2.8f, R, false, {{8, 35}, {10, -35}, {10}}},
    {5.0f, 7, 2.8f, F, false, {{10, -90}, {6, 90}, {6, 90}, {6, -90}, {8}}},
    {5.0f, 7, 2.8f, F, true, {{8, 135}, {10, -135}, {10}}},
    {5.0f, 7, 2.8f, F, false, {{6, 90}, {6, -90}, {6, 90}, {6, -90}, {10}}},
    {5.2f, 12, 2.8f, R, true, {{8, -30}, {8, 30}, {8, -20}, {10}}},
    {5.0f, 7, 2.8f, F, false, {{10, 90}, {6, 90}, {14, -90}, {6, -90}, {10}}},
    {5.0f, 7, 2.7f, F, true, {{8, -90}, {6, -90}, {12, 90}, {6, 90}, {8}}},
    {5.0f, 7, 2.7f, F, false, {{6, 60}, {6, -120}, {6, 120}, {6, -60}, {10}}},
    {5.0f, 12, 2.7f, R, false, {{8, 30}, {8, -40}, {10, 10}, {10}}},
    {5.0f, 7, 2.7f, F, true, {{8, 90}, {6, 90}, {8, -90}, {6, -90}, {8, 90}, {8}}},
    {5.0f, 7, 2.7f, F, false, {{6, -135}, {8, 135}, {6, -90}, {10}}},
    {5.0f, 7, 2.7f, F, false, {{6, 90}, {6, -90}, {6, -90}, {6, 90}, {6, 90}, {8}}},
    {5.0f, 11, 2.6f, R, true, {{8, -35}, {8, 35}, {8, -20}, {10}}},
    {5.0f, 7, 2.6f, F, false, {{8, 90}, {6, -90}, {6, -90}, {6, 90}, {6, 90}, {6, -90}, {8}}},
    {5.0f, 7, 2.6f, F, true, {{6, -90}, {6, 180}, {6, -90}, {10}}},
    {5.0f, 7, 2.6f, F, false, {{6, 120}, {6, -120}, {6, 120}, {6, -120}, {10}}},
    {5.0f, 7, 2.6f, F, true, {{6, 90}, {6, -90}, {6, -90}, {6, 90}, {6, 90}, {6, -90}, {10}}},
};

const std::vector<ParkingLevel> oneTapRows{
    {7.0f, 10, 3.4f, F, false, {{30}}},
    {6.8f, 10, 3.4f, F, false, {{16, 45}, {14}}},
    {6.6f, 9, 3.3f, F, false, {{14, -90}, {14}}},
    {6.4f, 9, 3.3f, F, true, {{14, 90}, {12}}},
    {6.2f, 9, 3.2f, F, false, {{12, 60}, {10, -60}, {12}}},
    {6.0f, 8.5f, 3.2f, F, false, {{12, -90}, {10, 90}, {10}}},
    {5.9f, 8.5f, 3.2f, F, true, {{10, 90}, {8, 90}, {12}}},
    {5.8f, 8, 3.1f, F, false, {{10, 45}, {8, -90}, {8, 45}, {10}}},
    {5.6f, 8, 3.1f, F, false, {{10, -90}, {8, -90}, {8, 90}, {10}}},
    {5.5f, 8, 3.0f, F, true, {{8, 90}, {8, -90}, {8, -90}, {10}}},
    {5.4f, 7.5f, 3.0f, F, false, {{10, 120}, {10, -120}, {10}}},
    {5.3f, 7.5f, 3.0f, F, false, {{8, -60}, {6, 120}, {6, -60}, {10}}},
    {5.2f, 7.5f, 2.9f, F, true, {{8, 90}, {6, 90}, {12, -90}, {8}}},
    {5.1f, 7, 2.9f, F, false, {{6, -90}, {6, 90}, {6, 90}, {6, -90}, {10}}},
    {5.0f, 7, 2.9f, F, false, {{8, 135}, {10, -135}, {10}}},
    {5.0f, 7, 2.8f, F, true, {{6, 90}, {6, -90}, {6, 90}, {6, -90}, {10}}},
    {5.0f, 7, 2.8f, F, false, {{8, -90}, {6, -90}, {10, 90}, {6, 90}, {8}}},
    {5.0f, 7, 2.8f, F, true, {{6, 60}, {6, -120}, {6, 120}, {6, -60}, {10}}},
    {5.0f, 7, 2.7f, F, false, {{6, 90}, {6, -90}, {6, -90}, {6, 90}, {6, 90}, {8}}},
    {5.0f, 7, 2.7f, F, true, {{6, -90}, {6, 90}, {6, 90}, {6, -90}, {6, -90}, {6, 90}, {10}}},
};

/// Room behind the car at the start.
constexpr float startRoom = 4;
/// Points of the lane (about a metre each) either side of a barrier that must be straight.
constexpr std::size_t bendClearance = 5;

Vec2 ahead(float yaw) { return {std::sin(toRadians(yaw)), std::cos(toRadians(yaw))}; }
Vec2 rightOf(float yaw) { return {std::cos(toRadians(yaw)), -std::sin(toRadians(yaw))}; }

/// The lane's middle as it runs: points a metre or so apart, each with the heading there.
struct Trace {
    std::vector<Vec2> points;
    std::vector<float> headings;
    std::vector<bool> straight; ///< Whether the stretch that ends at the point is straight.

    void add(Vec2 point, float heading, bool onStraight) {
        points.push_back(point);
        headings.push_back(heading);
        straight.push_back(onStraight);
    }
};

Trace trace(const ParkingLevel& level) {
    Trace way;
    Vec2 at{0, 0};
    float heading = 0;
    way.add(at, heading, true);
    for (const Leg& leg : level.legs) {
        const int steps = std::max(1, int(std::ceil(leg.length)));
        for (int k = 1; k <= steps; ++k)
            way.add(at + ahead(heading) * (leg.length * float(k) / float(steps)), heading, true);
        at = way.points.back();
        if (leg.turn == 0) continue;
        // Round the bend's centre, which lies to the side it turns to.
        const float side = leg.turn > 0 ? 1.f : -1.f;
        const Vec2 centre = at + rightOf(heading) * (side * level.radius);
        const float arc = toRadians(std::abs(leg.turn)) * level.radius;
        const int arcSteps = std::max(2, int(std::ceil(arc)));
        const float from = heading;
        for (int k = 1; k <= arcSteps; ++k) {
            const float h = from + leg.turn * float(k) / float(arcSteps);
            way.add(centre - rightOf(h) * (side * level.radius), h, false);
        }
        at = way.points.back();
        heading = from + leg.turn;
    }
    return way;
}

float distanceToWay(Vec2 point, const std::vector<Vec2>& way) {
    float nearest = INFINITY;
    for (std::size_t k = 1; k < way.size(); ++k) {
        const Vec2& a = way[k - 1];
        const Vec2 ab = way[k] - a;
        const float t = clamp01(dot(point - a, ab) / std::max(dot(ab, ab), 1e-6f));
        nearest = std::min(nearest, distance(point, a + ab * t));
    }
    return nearest;
}

Vec2 turned(Vec2 point, float degrees) {
    const float c = std::cos(toRadians(degrees)), s = std::sin(toRadians(degrees));
    // A turn of the heading by `degrees` to the right: +Z towards +X.
    return {point.x * c + point.y * s, -point.x * s + point.y * c};
}

} // namespace

std::span<const ParkingLevel> parkingLevels() { return parkingRows; }
std::span<const ParkingLevel> oneTapLevels() { return oneTapRows; }

namespace {

/// Cones a spacing apart along both sides, and barriers along the straights of a level that has them; none where it
/// would stand in the lane, as on the inside of a bend where the lane comes back near itself.
void lineTheLane(LevelLayout& layout, const ParkingLevel& level, const Trace& lane) {
    const float half = level.lane / 2, clearance = half - 0.3f;
    const auto keep = [&](Vec2 point) { return distanceToWay(point, lane.points) >= clearance; };
    float sinceCone = coneSpacing, sinceBarrier = barrierLength + 0.5f;
    for (std::size_t k = 0; k < lane.points.size(); ++k) {
        const float step = k == 0 ? 0 : distance(lane.points[k], lane.points[k - 1]);
        sinceCone += step;
        sinceBarrier += step;
        const float heading = lane.headings[k];
        // Barriers stand only where the lane runs straight for some way either side, clear of the corners that a
        // car cuts on its way into a bend.
        const auto straightAround = [&](std::size_t at) {
            for (std::size_t j = at > bendClearance ? at - bendClearance : 0;
                 j <= std::min(lane.points.size() - 1, at + bendClearance); ++j)
                if (!lane.straight[j]) return false;
            return true;
        };
        const bool barrierHere = level.barriers && k > 0 && straightAround(k);
        if (barrierHere && sinceBarrier >= barrierLength + 0.5f) {
            for (const float side : {-1.f, 1.f}) {
                const Vec2 at =
                    lane.points[k] - ahead(heading) * (barrierLength / 2) + rightOf(heading) * (side * (half + 0.2f));
                if (keep(at)) layout.barriers.push_back({at, heading});
            }
            sinceBarrier = 0;
            sinceCone = 0;
        } else if (!barrierHere && sinceCone >= coneSpacing) {
            for (const float side : {-1.f, 1.f})
                if (const Vec2 at = lane.points[k] + rightOf(heading) * (side * half); keep(at))
                    layout.cones.push_back(at);
            sinceCone = 0;
        }
    }
}

/// Turns a level that the car backs into so that the car backs in heading east and faces west in the bay, then
/// centres the whole on the lot and brings its headings into 0..360.
void turnAndCentre(LevelLayout& layout, float inward, bool reversing) {
    if (reversing) {
        const float by = 90 - inward;
        for (Vec2& point : layout.way) point = turned(point, by);
        for (Vec2& cone : layout.cones) cone = turned(cone, by);
        for (LevelLayout::Barrier& barrier : layout.barriers) barrier = {turned(barrier.at, by), barrier.yaw + by};
        layout.bayMiddle = turned(layout.bayMiddle, by);
        layout.bayYaw += by;
        layout.startYaw += by;
    }
    Vec2 low{INFINITY}, high{-INFINITY};
    for (const Vec2& point : layout.way) low = min(low, point), high = max(high, point);
    const Vec2 shift = -(low + high) / 2.f;
    for (Vec2& point : layout.way) point += shift;
    for (Vec2& cone : layout.cones) cone += shift;
    for (LevelLayout::Barrier& barrier : layout.barriers) barrier.at += shift;
    layout.bayMiddle += shift;
    layout.start = {shift.x, 0, shift.y};
    const auto wrapped = [](float yaw) { return std::fmod(std::fmod(yaw, 360.f) + 360.f, 360.f); };
    layout.startYaw = wrapped(layout.startYaw);
    layout.bayYaw = wrapped(layout.bayYaw);
}

} // namespace

LevelLayout layOut(const ParkingLevel& level) {
    const Trace lane = trace(level);
    const Vec2 mouth = lane.points.back();
    const float inward = lane.headings.back();
    LevelLayout layout;
    layout.bayWidth = level.bay;
    layout.bayLength = bayDepth;
    layout.bayYaw = inward;
    layout.bayMiddle = mouth + ahead(inward) * (bayDepth / 2);
    layout.tightestBend = INFINITY;
    for (const Leg& leg : level.legs)
        if (leg.turn != 0) layout.tightestBend = level.radius;

    // The way: from the start, along the lane and on to where the car stands in the middle of the bay.
    layout.way = lane.points;
    for (float in = 1; in < bayDepth / 2; in += 1) layout.way.push_back(mouth + ahead(inward) * in);
    layout.way.push_back(layout.bayMiddle);

    lineTheLane(layout, level, lane);
    // Across the lane behind the start, and round the bay: along its sides and across its back.
    const float half = level.lane / 2;
    for (float across = -half; across <= half + 1e-3f; across += coneSpacing * 0.6f)
        layout.cones.push_back(-ahead(0) * (startRoom + 0.5f) + rightOf(0) * across);
    for (float along = 0.5f; along <= bayDepth; along += 1.6f)
        for (const float side : {-1.f, 1.f})
            layout.cones.push_back(mouth + ahead(inward) * along + rightOf(inward) * (side * (level.bay / 2 + 0.45f)));
    layout.barriers.push_back({mouth + ahead(inward) * (bayDepth + 0.6f), inward + 90});

    const bool reversing = level.into == Into::Reversing;
    layout.start = {0, 0, 0};
    layout.startYaw = reversing ? 180.f : 0.f;
    turnAndCentre(layout, inward, reversing);
    return layout;
}

} // namespace korvanta::content::parking
