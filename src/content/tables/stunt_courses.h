#pragma once

#include "platform/core/math.h"

#include <algorithm>
#include <vector>

/// The sky stunt courses, by level from 0 to 7: each a row of pieces along +Z, the way the boost zones push, ending
/// at the top of the spiral that leads down into the park.
namespace korvanta::content::city {

enum class StuntPiece {
    Deck,       ///< Flat road with rails, `length` metres long.
    Jump,       ///< A ramp and a guided flight over a gap of `length` metres to the next deck.
    SpinJump,   ///< The same, turning the car over on the way.
    CameraJump, ///< The same, seen by the stunt camera.
    Boost,      ///< A deck whose start pushes the car on for four seconds.
    SlowJump,   ///< A ramp into slow motion, steered to the next deck.
    RollJump,   ///< The last jump: the car rolls in the air, and the course pays on landing.
    Finish,     ///< A deck whose end point completes the course.
    GuideJump,  ///< A ramp whose long guide carries the car over the gap at a quarter of its speed.
    CarryJump,  ///< A ramp whose guide carries the car over at a steady 50 m/s and sets it down on the next deck.
};

struct StuntStep {
    StuntPiece piece;
    float length;
};

/// The pieces of each course, by level.
const std::vector<std::vector<StuntStep>>& stuntCourses();

/// The spiral's middle, in the park's north-west lawn clear of its paths, and where every course ends and the spiral
/// down begins, facing +Z.
inline constexpr Vec3 spiralMiddle{-272, 0, 272};
inline constexpr float spiralRadius = 36;
inline constexpr Vec3 spiralTop{spiralMiddle.x - spiralRadius, 60, spiralMiddle.z};
/// The park keeps its trees this far from the spiral's middle line, and from its way out onto the lawn.
inline constexpr float spiralClearing = 9;
/// Radians that the spiral turns through from its top to the park.
inline constexpr float spiralTurn = 12.5f;

/// A point on the spiral's middle line, by the angle turned from its top; it runs out level on the lawn.
inline Vec3 spiralPoint(float angle) {
    const float drop = spiralTop.y * std::min(angle / spiralTurn, 1.f);
    return spiralMiddle + Vec3{-spiralRadius * std::cos(angle), spiralTop.y - drop, spiralRadius * std::sin(angle)};
}

} // namespace korvanta::content::city
