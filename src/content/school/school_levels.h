#pragma once

#include "platform/core/math.h"

#include <array>
#include <string_view>
#include <vector>

// The driving school's thirty levels: routes through the school town, and what stands along them.
namespace korvanta::content::school {

/// A junction of the town's grid: column and row, 0 to 4; row 5 is the north bank, over the river.
using Junction = Int2;

/// What the driver meets on the way into a junction of the route.
enum class Control { GiveWay, Stop, Signal, Crossing };

struct JunctionRule {
    int routeIndex; ///< The junction of the route that the rule guards, from the second on.
    Control control;
};

/// One level. Turns are judged at every junction where the route changes direction.
struct SchoolLevel {
    std::string_view briefing;
    std::vector<Junction> route;
    int speedLimit = 0; ///< On the route's longest straight; 0 for none.
    std::vector<JunctionRule> rules;
    int solidLine = -1;    ///< The leg of the route, from 0, with a solid centre line; -1 for none.
    bool wrongWay = false; ///< The streets that the route passes by at its turns are one-way against it.
    int gate = -1;         ///< The leg with a barrier gate across it; -1 for none.
};

inline constexpr int schoolLevelCount = 30;
const std::array<SchoolLevel, schoolLevelCount>& schoolLevels();

/// The grid's geometry, in metres.
namespace town {
inline constexpr float pitch = 90; ///< Between two junctions.
inline constexpr float roadWidth = 12;
inline constexpr float laneOffset = 3;  ///< From the centre line to the middle of a lane.
inline constexpr int lines = 5;         ///< Roads each way.
inline constexpr float northBank = 330; ///< The z of the junction over the river.
inline constexpr float riverFrom = 215, riverTo = 295;

inline Vec2 junctionAt(Junction j) {
    return {(float(j.x) - 2) * pitch, j.y > 4 ? northBank : (float(j.y) - 2) * pitch};
}
} // namespace town

/// The route laid in the lane of the road style: on the left for the Pakistani style, on the right otherwise.
std::vector<Vec2> laneRoute(const SchoolLevel& level, bool keepLeft);

} // namespace korvanta::content::school
