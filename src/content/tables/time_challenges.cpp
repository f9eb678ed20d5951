#include "content/tables/time_challenges.h"

#include "content/tables/street_plan.h"
#include "platform/core/fault.h"

namespace korvanta::content::city {

namespace {

/// The grid's lines, as the street plan lays them: 110 m apart from -440.
Vec2 gridPoint(std::array<int, 2> corner) { return {-440 + 110.f * float(corner[0]), -440 + 110.f * float(corner[1])}; }

float yawOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

} // namespace

const std::vector<TimeChallenge>& timeChallenges() {
    // A steady drive at about 50 km/h on the straights, slowing for every corner, takes some 50 s round each of the
    // first two, which always have a minute, and 70 and 90 s round the others.
    static const std::vector<TimeChallenge> table{
        {1, "Time: Oak Street", {{5, 2}, {5, 5}, {6, 5}, {6, 3}, {5, 3}}, 0.7f, 0.75f, 0},
        {2, "Time: Elm Street", {{3, 6}, {3, 4}, {4, 4}, {4, 7}, {3, 7}}, 0.6f, 0.6f, 0},
        {3, "Time: Station Street", {{1, 3}, {4, 3}, {4, 5}, {1, 5}, {1, 3}}, 0.6f, 0.5f, 80},
        {4, "Time: Garden Street", {{6, 6}, {8, 6}, {8, 2}, {6, 2}, {6, 6}}, 0.7f, 0.5f, 100},
    };
    return table;
}

ChallengeWay challengeWay(const TimeChallenge& challenge) {
    const StreetPlan& plan = cityPlan();
    const auto junctionAt = [&](Vec2 at) {
        for (int j = 0; j < int(plan.junctions.size()); ++j)
            if (distance(plan.junctions[j].at, at) < 1) return j;
        fail("a time challenge's corner off the grid");
    };
    // Every junction along the way, in order.
    std::vector<int> junctions{junctionAt(gridPoint(challenge.corners.front()))};
    for (std::size_t c = 1; c < challenge.corners.size(); ++c) {
        std::array<int, 2> at = challenge.corners[c - 1];
        const std::array<int, 2> to = challenge.corners[c];
        while (at != to) {
            for (int axis = 0; axis < 2; ++axis) at[axis] += (to[axis] > at[axis]) - (to[axis] < at[axis]);
            junctions.push_back(junctionAt(gridPoint(at)));
        }
    }
    // The inner lane of each street between them, in the direction driven.
    struct Leg {
        Vec2 start, end;
        float toCentre, width; ///< From the lane to the road's centre line, leftward; and the road's width.
    };
    std::vector<Leg> legs;
    for (std::size_t k = 1; k < junctions.size(); ++k) {
        const int s = *plan.segmentBetween(junctions[k - 1], junctions[k]);
        const Segment& segment = plan.segments[std::size_t(s)];
        const bool forward = segment.from == junctions[k - 1];
        for (const Lane& lane : plan.lanes)
            if (lane.segment == s && lane.forward == forward && lane.index == 0) {
                const RoadSpec& spec = specOf(segment.kind);
                legs.push_back({lane.start, lane.end, spec.median / 2 + spec.laneWidth / 2, spec.width()});
            }
    }
    const auto along = [](const Leg& leg, float share) { return leg.start + (leg.end - leg.start) * share; };
    const auto gateAt = [&](std::size_t k, float share) {
        const Leg& leg = legs[k];
        const Vec2 direction = normalize(leg.end - leg.start), left{-direction.y, direction.x};
        int turn = 0;
        if (k + 1 < legs.size()) {
            const Vec2 after = normalize(legs[k + 1].end - legs[k + 1].start);
            const float cross = direction.x * after.y - direction.y * after.x;
            turn = cross < -0.5f ? 1 : cross > 0.5f ? -1 : 0;
        }
        return ChallengeWay::Gate{along(leg, share) + left * leg.toCentre, yawOf(direction), leg.width, turn};
    };
    ChallengeWay way;
    const Vec2 first = along(legs.front(), challenge.startShare), last = along(legs.back(), challenge.finishShare);
    way.start = {first.x, 0, first.y};
    way.startYaw = yawOf(legs.front().end - legs.front().start);
    way.points.push_back(first);
    for (std::size_t k = 0; k < legs.size(); ++k) {
        const Leg& leg = legs[k];
        if (k > 0) way.points.push_back(leg.start);
        if (k + 1 == legs.size()) {
            way.points.push_back(last);
            way.gates.push_back(gateAt(k, challenge.finishShare));
            break;
        }
        way.points.push_back(leg.end);
        // None on the street it starts on, which it is already part way along.
        if (k > 0) way.gates.push_back(gateAt(k, 0.5f));
    }
    return way;
}

} // namespace korvanta::content::city
