#pragma once

#include "platform/animation/skeleton.h"

namespace korvanta::content {

enum class Sex { Male, Female };

/// The bones that every person has, by their numbers in the skeleton. With no rotation a figure stands upright, facing
/// +Z, with its arms hanging and its palms turned in.
namespace bone {

enum Index {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftFingers,
    LeftFingertips,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightFingers,
    RightFingertips,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    Count
};

/// A bone of the left side, or for a `side` above 0 its twin on the right.
constexpr Index onSide(Index left, float side) { return side > 0 ? Index(left + RightUpperArm - LeftUpperArm) : left; }
const std::string& name(Index bone);
/// Everything from the chest up: the mask of a layer that leaves the legs walking.
std::vector<std::string> upperBody();

} // namespace bone

/// Metres from the soles to the crown.
inline constexpr float personHeight = 1.77f;

/// Where a bone begins in the standing figure. The bodies differ in their shoulders only, so that they share clips.
Vec3 jointOf(bone::Index bone, Sex sex = Sex::Male);
const SkeletonPtr& humanSkeleton(Sex sex);

} // namespace korvanta::content
