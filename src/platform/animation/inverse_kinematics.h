#pragma once

#include "platform/animation/skeleton.h"

namespace korvanta::inline animation {

/// Where a hand or a foot should be, in the world. A weight of 0 leaves it to the clips.
struct LimbGoal {
    Vec3 position;
    Quat rotation; ///< +Z along the fingers or toes, +Y out of the back of the hand or the top of the foot.
    float positionWeight = 0, rotationWeight = 0;
};

/// What the head turns to, in the world.
struct LookGoal {
    Vec3 position;
    float weight = 0;
};

/// Bends the two joints above `end` so that it meets the goal, or points at one that is out of reach.
void reach(Object& end, const Skeleton::LimbEnd& limb, const LimbGoal& goal);
/// Turns the head, and the neck that is its parent, no further than a neck allows.
void look(Object& head, const LookGoal& goal);

} // namespace korvanta::inline animation
