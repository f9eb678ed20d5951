#pragma once

#include "platform/core/math.h"

#include <span>
#include <vector>

// The levels of the parking lot: lanes of cones and barriers that lead to a marked bay, as rows of a table each, and
// the one way in which every row is laid out on the ground.
namespace korvanta::content::parking {

/// A stretch of lane: straight for `length` metres, then a bend of `turn` degrees (right where positive).
struct Leg {
    float length;
    float turn = 0;
};

/// How the car goes into the bay.
enum class Into { Forward, Reversing };

/// One level: the lane from the start to the bay, how wide it is and how tightly it bends.
struct ParkingLevel {
    float lane;   ///< Metres between the cones on either side.
    float radius; ///< Of the lane's bends, at its middle, in metres.
    float bay;    ///< Width of the bay between its lines.
    Into into = Into::Forward;
    bool barriers = false; ///< Striped barriers rather than cones along the straights.
    std::vector<Leg> legs;
};

/// Rows of the parking levels, in level order.
std::span<const ParkingLevel> parkingLevels();
/// Rows of the one-tap levels, in level order: the car only goes forward, and stops when the pedal is let go.
std::span<const ParkingLevel> oneTapLevels();

/// What a level puts on the ground, in the lot's own metres.
struct LevelLayout {
    /// The middle of the lane, a point every metre or so, from the start to the bay's back.
    std::vector<Vec2> way;
    std::vector<Vec2> cones;
    /// Each barrier stands at `at`, its length along the lane of yaw `yaw`.
    struct Barrier {
        Vec2 at;
        float yaw;
    };
    std::vector<Barrier> barriers;
    Vec3 start;     ///< Where the car stands, on the ground.
    float startYaw; ///< Which way it faces.
    Vec2 bayMiddle; ///< The middle of the bay.
    float bayYaw;   ///< The way into the bay, from its mouth to its back.
    float bayWidth;
    float bayLength;
    /// The smallest radius that the lane bends at along its middle.
    float tightestBend;
};

/// The length of a striped barrier, and the room between two cones on a lane's side.
inline constexpr float barrierLength = 3, coneSpacing = 2.2f;
/// The depth of a bay from its mouth to its back.
inline constexpr float bayDepth = 6.5f;

/// Lays a row out: cones along both sides of its lane, and barriers where it has them, but none of them in the way;
/// the bay at the lane's end. A reversing level is turned so that the car backs into its bay heading east.
LevelLayout layOut(const ParkingLevel& level);

} // namespace korvanta::content::parking
