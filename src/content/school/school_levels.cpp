/*
 * Holds the table of the school's levels and turns a level's route into the points of the lane
 * that the car keeps to. A route is a list of junctions on the town's grid, and the rest of a row
 * refers to it by number. Rules count junctions, so 1 is the second junction and the end of the
 * first leg, while the solid line and the gate count legs from 0. When a route is changed, those
 * numbers must be checked with it. The lane's points are worked out afresh on each call, as they
 * depend on the side of the road.
 */
#include "content/school/school_levels.h"

namespace korvanta::content::school {

namespace {

using C = Control;

// The first levels teach the belt, the engine and the blinkers; each group after them adds a rule, and the last
// ones put them all together on longer routes. Levels 14, 18, 24, 26, 28 and 29 cross the river on the bridge.
const std::array<SchoolLevel, schoolLevelCount> levels{{
    {"Fasten your belt, start the engine and signal left before you pull away. Turn left at the first junction.",
     {{2, 0}, {2, 1}, {1, 1}}},
    {"Signal before every turn: right at the first junction, left at the next.", {{1, 0}, {1, 1}, {2, 1}, {2, 2}}},
    {"Keep under the limit of 40 on the long road, then turn right.", {{0, 0}, {0, 2}, {1, 2}}, 40},
    {"Slow down at the give-way line before you cross the junction.",
     {{2, 0}, {2, 1}, {2, 2}, {3, 2}},
     0,
     {{1, C::GiveWay}}},
    {"Give way twice, and keep under 50.", {{1, 0}, {1, 3}, {2, 3}}, 50, {{1, C::GiveWay}, {2, C::GiveWay}}},
    {"Give way, then take two turns.", {{3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}}, 0, {{1, C::GiveWay}}},
    {"Stop at the stop line: brake until the car stands, then drive on.",
     {{2, 0}, {2, 1}, {2, 2}, {1, 2}},
     0,
     {{1, C::Stop}}},
    {"Stop, then give way.", {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}}, 0, {{1, C::Stop}, {3, C::GiveWay}}},
    {"Two stop lines and a limit of 60.", {{4, 0}, {4, 3}, {3, 3}}, 60, {{1, C::Stop}, {2, C::Stop}}},
    {"Stop at the traffic signal's line, then go on.", {{2, 0}, {2, 1}, {2, 2}, {3, 2}}, 0, {{1, C::Signal}}},
    {"Stop at the signal's line, then turn right.", {{1, 0}, {1, 1}, {1, 2}, {2, 2}}, 0, {{2, C::Signal}}},
    {"A signal and a stop line, under 50.", {{3, 0}, {3, 2}, {2, 2}, {2, 3}}, 50, {{1, C::Signal}, {2, C::Stop}}},
    {"Let the people cross before you drive over the crossing.",
     {{2, 0}, {2, 1}, {2, 2}, {1, 2}},
     0,
     {{1, C::Crossing}}},
    {"Cross the river on the bridge, minding the crossing.",
     {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}},
     60,
     {{1, C::Crossing}}},
    {"A crossing, two turns and a give-way line.",
     {{0, 0}, {0, 1}, {1, 1}, {1, 2}},
     0,
     {{1, C::Crossing}, {3, C::GiveWay}}},
    {"Keep to your side of the solid line.", {{2, 0}, {2, 2}, {3, 2}}, 0, {}, 0},
    {"A solid line, then a stop line.", {{1, 0}, {1, 1}, {1, 2}, {0, 2}}, 0, {{2, C::Stop}}, 0},
    {"Over the bridge, staying behind the solid line.", {{3, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}, 0, {}, 1},
    {"One-way streets: never turn into them against the arrows.", {{2, 0}, {2, 1}, {1, 1}, {1, 2}}, 0, {}, -1, true},
    {"One-way streets and a limit of 40.", {{0, 0}, {0, 1}, {1, 1}, {1, 3}}, 40, {}, -1, true},
    {"One-way streets, a signal and a crossing.",
     {{4, 0}, {4, 1}, {3, 1}, {3, 3}},
     0,
     {{1, C::Signal}, {3, C::Crossing}},
     -1,
     true},
    {"The barrier opens as you come near it.", {{2, 0}, {2, 1}, {3, 1}, {3, 2}}, 0, {}, -1, false, 1},
    {"A gate, a stop line and a turn.", {{1, 0}, {1, 2}, {2, 2}, {2, 3}}, 0, {{2, C::Stop}}, -1, false, 0},
    {"Through the gate and over the bridge.", {{1, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}, 50, {}, -1, false, 1},
    {"Gates, give-way lines and one-way streets.",
     {{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}},
     0,
     {{2, C::GiveWay}},
     -1,
     true,
     0},
    {"A signal and a crossing, then the bridge.",
     {{3, 1}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}},
     0,
     {{1, C::Signal}, {3, C::Crossing}}},
    {"A long way round the town, with every kind of junction.",
     {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {3, 3}, {3, 4}},
     50,
     {{1, C::Stop}, {2, C::GiveWay}, {4, C::Signal}},
     1},
    {"Over the bridge after a stop, a crossing and a solid line.",
     {{4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}},
     60,
     {{1, C::Stop}, {3, C::Crossing}},
     0},
    {"The whole town and the bridge: gates, signals, one-way streets.",
     {{0, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 4}, {2, 5}},
     0,
     {{1, C::Signal}, {3, C::GiveWay}},
     -1,
     true,
     1},
    {"Your driving test: every rule of the road, from one side of the town to the other.",
     {{4, 0}, {4, 1}, {3, 1}, {3, 2}, {1, 2}, {1, 4}, {0, 4}},
     50,
     {{1, C::Stop}, {3, C::Signal}, {4, C::Crossing}, {5, C::GiveWay}},
     4,
     true,
     2},
}};

// The vector must not be zero, so a route may not name the same junction twice in a row.
Vec2 unit(Vec2 v) { return v / length(v); }
/// The right of a heading on the ground: +X is right of +Z.
Vec2 rightOf(Vec2 heading) { return {heading.y, -heading.x}; }

} // namespace

// Gives the table itself and no copy. After the text and route a row holds the speed limit, where
// 0 means none, then the rules, the solid line's leg, whether wrong ways are marked, and the
// gate's leg; -1 means no line or gate.
const std::array<SchoolLevel, schoolLevelCount>& schoolLevels() { return levels; }

// Gives one point for each junction, in the route's order. An empty route gives an empty list, and
// a single junction gives its middle, as it has no heading to shift it by.
std::vector<Vec2> laneRoute(const SchoolLevel& level, bool keepLeft) {
    // A negative offset along the right-hand direction is an offset to the left, so the rest of
    // the method need not ask which side is kept.
    const float side = keepLeft ? -town::laneOffset : town::laneOffset;
    std::vector<Vec2> points;
    const std::size_t n = level.route.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Vec2 at = town::junctionAt(level.route[k]);
        // The last junction has no way out, so it gets a zero vector here, which `onward` replaces
        // below.
        const Vec2 out = k + 1 < n ? unit(town::junctionAt(level.route[k + 1]) - at) : Vec2{};
        // The first junction has no way in and borrows the way out, so it counts as straight on
        // and is shifted once.
        const Vec2 in = k > 0 ? unit(at - town::junctionAt(level.route[k - 1])) : out;
        // At the last junction the heading in is carried on, which makes the end of the route a
        // straight piece too.
        const Vec2 onward = k + 1 < n ? out : in;
        // At a corner the lane's point is where the lanes of the two roads cross.
        points.push_back(in == onward ? at + rightOf(in) * side : at + (rightOf(in) + rightOf(onward)) * side);
    }
    // Corner example with offset 3, keeping right: coming in along {0, 1} and leaving along {1,
    // 0}, the rights are {1, 0} and {0, -1}, so the point is the junction plus {3, -3}. Straight
    // on, both rights are the same, and adding the two would shift the point by 6 and not 3, hence
    // the separate case.
    return points;
}

} // namespace korvanta::content::school
