#pragma once

#include "platform/core/math.h"

#include <array>
#include <string_view>
#include <vector>

/// The time challenges through the city's streets. Each starts a little past its marker, runs round blocks by the
/// grid's streets and ends short of the marker, so that the car does not roll back into its offer.
namespace korvanta::content::city {

struct TimeChallenge {
    int level;
    std::string_view marker; ///< The name of its marker's spot in the street plan.
    /// Grid corners (line along x, line along z), joined by straight streets; the first two give the street it starts
    /// on, the last two the street it ends on.
    std::vector<std::array<int, 2>> corners;
    float startShare, finishShare; ///< How far along the first and the last street.
    float seconds;                 ///< 0 for the first two, which always have a minute.
};

const std::vector<TimeChallenge>& timeChallenges();

/// A time challenge's way, on the inner lane of each street in its direction: the start, the mouths of the junctions
/// where it enters and leaves each, and the finish.
struct ChallengeWay {
    Vec3 start;
    float startYaw; ///< Degrees.
    std::vector<Vec2> points;
    /// A checkpoint across the whole road, on its centre line.
    struct Gate {
        Vec2 at;
        float yaw, width;
        int turn; ///< Where the way goes at the junction after it: -1 left, 1 right, 0 straight on.
    };
    /// Along the way; the last is the finish.
    std::vector<Gate> gates;
};
ChallengeWay challengeWay(const TimeChallenge& challenge);

} // namespace korvanta::content::city
