#pragma once

#include "platform/animation/clip.h"

namespace korvanta::content {

/// In degrees, and alike for both sides: the same numbers give the mirror image.
struct ArmPose {
    float swing = 0;   ///< Forwards and up: 90 points ahead, 180 overhead.
    float spread = 9;  ///< Away from the body.
    float bend = 12;   ///< Of the elbow.
    float twist = 0;   ///< Turns a bent forearm in, across the body.
    float grip = 0.2f; ///< 0 is a flat hand, 1 a fist.
    float palm = 0;    ///< From facing the body: 90 faces back, or down when the forearm points ahead.
    float wrist = 0;   ///< Bends the hand towards its palm.
};

/// Where a foot is. The leg finds its own way there, so a foot that keeps its numbers stays planted.
struct FootPose {
    Vec3 at;         ///< Metres from where it stands: outwards, up and forwards.
    float pitch = 0; ///< Degrees. Above 0 it rises onto its toes, below 0 it rocks onto its heel.
    float turn = 5;  ///< Degrees outwards. The knee follows.
};

/// A whole figure at one moment; the defaults stand at ease. Euler angles: pitch leans forwards, yaw turns right, roll
/// leans left.
struct HumanPose {
    Vec3 shift; ///< Of the hips, in metres, while the feet stay.
    Vec3 hips, spine, head;
    ArmPose leftArm, rightArm;
    FootPose leftFoot, rightFoot;
    Vec3 lift;   ///< Moves all of the figure, feet included.
    Vec3 tumble; ///< Turns all of it about the hips, through whole turns if need be: a flip, a fall.

    HumanPose mirrored() const;
};

HumanPose mix(const HumanPose& from, const HumanPose& to, float t);

enum class Playing { Once, Looped };

/// A clip that eases from pose to pose, and ends with the last.
///
///     poseClip("Wave", {{0, {}}, {0.3f, {.rightArm = {.spread = 120, .bend = 50}}}, {0.8f, {}}})
Clip poseClip(std::string name, const Keyframes<HumanPose>& poses, Playing playing = Playing::Once);
/// A clip from a formula, which is given the phase (0..1).
Clip poseClip(std::string name, float length, Playing playing, const std::function<HumanPose(float)>& poseAt);

} // namespace korvanta::content
