#pragma once

#include "content/clips/human_pose.h"
#include "platform/animation/state_machine.h"

namespace korvanta::content {

/// A way of going on foot. Each planted foot moves back exactly as fast as the root moves on, so it does not slide.
struct Gait {
    float speed = 0;     ///< m/s
    float period = 1;    ///< Seconds for two steps, the left one first.
    float stance = 0.6f; ///< The share of the period for which a foot is on the ground.
    float stepHeight = 0.06f;
    float heelStrike = 0, toeOff = 0; ///< Degrees by which the foot rolls at the two ends of its stance.
    float bob = 0;                ///< Metres that the hips rise over the standing leg; below 0 they sink, as in a run.
    float armSwing = 0, sway = 0; ///< Degrees.
    float turnRate = 0;           ///< Degrees a second to the right.
    HumanPose carriage;           ///< The pose that all this is added to.
};

namespace gaits {
Gait walk();
Gait run();
Gait sneak();
} // namespace gaits

/// Looped, with root motion.
Clip gaitClip(std::string name, const Gait& gait);
Clip idleClip();
Clip crouchClip();
Clip jumpClip();
Clip fallClip();
/// Spread out on the air, from a great height.
Clip skydiveClip();
Clip landClip();

/// A new machine for a person on foot, for the caller to add to and then share.
///
/// Floats "Forward" (0.5 walks, 1 runs) and "Turn" (radians to the right); bools "Crouch", "OnGround" and
/// "fallinganim". Layer 0 has "Grounded", "Crouching", "Jump", "Fall", "Falling" and "Land". Layer 1, for the upper
/// body and the phone, and layer 2, for falling and climbing, start without weight in the empty states "Hands free" and
/// "Feet down".
StateMachine locomotionMachine();

} // namespace korvanta::content
