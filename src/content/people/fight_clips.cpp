/*
 * Builds the fighting animations of the hero and of the people on the street out of a few
 * full-body poses, nearly all of them variations on one guard. Small functions set the poses, clip
 * functions key them over time and attach the events that make a blow land or a kick sound, and a
 * helper wraps each clip in a state that returns to a resting state. The hero's states are
 * appended to a machine the caller already has, while the street machine is built whole, once, and
 * shared. The punches, the first kick, the hit reactions and the fall serve both machines under
 * different names, so a change to one of those poses or timings shows in both.
 */
#include "content/people/fight_clips.h"

#include "content/clips/human_pose.h"
#include "content/clips/locomotion.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/people/pedestrians.h"
#include "openworld/people/street_fighters.h"

namespace korvanta::content {

using hero::ThirdPersonCharacter;
using openworld::Pedestrian;
using openworld::PedestrianFighter;

namespace {

/// Fists up before the face, weight on the balls of the feet, the left foot forward.
HumanPose guard() {
    const ArmPose fist{.swing = 52, .spread = 16, .bend = 128, .twist = 42, .grip = 1, .palm = 40, .wrist = 5};
    return {.shift = {0, -0.05f, 0},
            .hips = {6, 10, 0},
            .spine = {8, -6, 0},
            .head = {-6, -4, 0},
            .leftArm = fist,
            .rightArm = fist,
            .leftFoot = {{0.04f, 0, 0.16f}, 0, 12},
            .rightFoot = {{0.06f, 0, -0.16f}, 12, 25}};
}

/// An arm thrown straight out from the guard.
ArmPose straightArm() { return {.swing = 97, .spread = 4, .bend = 8, .twist = 0, .grip = 1, .palm = 90}; }

// The spine turns positive for a blow of the left arm and negative for one of the right, which
// brings the striking shoulder forward; the small z shift carries the body into the punch.
HumanPose jabbed() {
    HumanPose pose = guard();
    pose.leftArm = straightArm();
    pose.spine = {10, 16, 0};
    pose.shift.z = 0.05f;
    return pose;
}

// Hips and spine turn together here: from the guard's 10 and -6 degrees to -18 and -26. Pitching
// the rear foot to 30 lifts its heel to go with the turn.
HumanPose crossed() {
    HumanPose pose = guard();
    pose.rightArm = straightArm();
    pose.hips = {8, -18, 0};
    pose.spine = {12, -26, 0};
    pose.rightFoot.pitch = 30;
    pose.shift.z = 0.08f;
    return pose;
}

// The elbow stays bent at 70 instead of straightening, so the reach comes from the turn of hips
// and spine, and the body sinks to -0.08 from the guard's -0.05.
HumanPose hooked() {
    HumanPose pose = guard();
    pose.leftArm = {.swing = 100, .spread = 30, .bend = 70, .twist = 30, .grip = 1, .palm = 60};
    pose.spine = {6, 30, -6};
    pose.hips = {6, 18, 0};
    pose.shift.y = -0.08f;
    return pose;
}

// The kicks keep the leg nearly straight and lean the body away from it, so that the thigh never comes up into the
// chest.

HumanPose frontKick() {
    HumanPose pose = guard();
    pose.hips = {-16, 0, 0};
    pose.spine = {-8, 0, 0};
    pose.rightFoot = {{0.05f, 0.75f, 0.76f}, -10, 0};
    pose.leftFoot.pitch = 12;
    return pose;
}

HumanPose sideKick() {
    HumanPose pose = guard();
    pose.hips = {0, 55, -12};
    pose.spine = {0, 20, -10};
    pose.leftFoot = {{0.15f, 0.85f, 0.74f}, 10, 60};
    pose.rightFoot.pitch = 25;
    return pose;
}

// The knee drawn up before and after a kick. `turn` is the yaw of the whole body in degrees, so a
// spinning kick can pass through this pose at several angles, while a straight one passes 0.
HumanPose chambered(float turn) {
    HumanPose pose = guard();
    pose.rightFoot = {{0.06f, 0.45f, 0.15f}, 20, 20};
    pose.tumble = {0, turn, 0};
    return pose;
}

HumanPose roundKick(float turn) {
    HumanPose pose = guard();
    pose.hips = {0, -40, 12};
    pose.spine = {0, -15, 10};
    pose.rightFoot = {{0.2f, 0.85f, 0.72f}, 15, 70};
    pose.leftFoot.pitch = 25;
    pose.tumble = {0, turn, 0};
    return pose;
}

/// A blow from `from` to `strike` and back: `at` is the moment that it lands.
Keyframes<HumanPose> blow(const HumanPose& strike, float at, float length) {
    // The strike is keyed twice, 0.08 apart, so the limb stays out for a moment instead of
    // bouncing straight back. With `at` 0.12 and `length` 0.42 the keys fall at 0, 0.12, 0.20 and
    // 0.42; `length` has to be greater than `at` + 0.08 to keep them in order.
    return {{0, guard()}, {at, strike}, {at + 0.08f, strike}, {length, guard()}};
}

/// Lands the blow on the hero's body and on a pedestrian's, whichever plays the clip.
Clip& landsAt(Clip& clip, float at) {
    clip.on(at, "HitBox", &ThirdPersonCharacter::HitBox);
    clip.on(at, "HitBox", &Pedestrian::HitBox);
    return clip;
}

// Bound for ThirdPersonCharacter alone, unlike the hit event, which is bound for Pedestrian as
// well.
Clip& whooshAt(Clip& clip, float at) { return clip.on(at, "kicksound", &ThirdPersonCharacter::kicksound); }

Clip punch1(std::string name) {
    // The moment given to the keys and the one given to landsAt must be the same, or the hit would
    // be tested while the arm is still on its way. This holds for every blow below.
    Clip clip = poseClip(std::move(name), blow(jabbed(), 0.12f, 0.42f));
    return landsAt(clip, 0.12f);
}

Clip punch2(std::string name) {
    Clip clip = poseClip(std::move(name), blow(crossed(), 0.15f, 0.5f));
    return landsAt(clip, 0.15f);
}

Clip punch3(std::string name) {
    // The part-way pose at 0.12 slows the start of the swing, so the hook winds up before it whips
    // round to land at 0.22.
    Clip clip = poseClip(
        std::move(name),
        {{0, guard()}, {0.12f, mix(guard(), hooked(), 0.4f)}, {0.22f, hooked()}, {0.32f, hooked()}, {0.62f, guard()}});
    return landsAt(clip, 0.22f);
}

Clip kick1(std::string name) {
    // The leg passes through the raised knee both going out and coming back, so the foot travels
    // forward from the knee instead of swinging up from the floor. The whoosh at 0.14 starts just
    // after the knee is up, 0.1 ahead of the hit.
    Clip clip = poseClip(std::move(name), {{0, guard()},
                                           {0.12f, chambered(0)},
                                           {0.24f, frontKick()},
                                           {0.34f, frontKick()},
                                           {0.5f, chambered(0)},
                                           {0.68f, guard()}});
    whooshAt(clip, 0.14f);
    return landsAt(clip, 0.24f);
}

Clip kick2(std::string name) {
    Clip clip = poseClip(std::move(name), blow(sideKick(), 0.26f, 0.72f));
    whooshAt(clip, 0.16f);
    return landsAt(clip, 0.26f);
}

/// A whole turn on the standing foot, the kick landing as he comes round to face ahead again.
Clip mmaKick() {
    HumanPose finished = guard();
    // The turn ends at -360, not 0: the same facing, but a last key of 0 would make the body spin
    // all the way back between 0.68 and 0.86.
    finished.tumble = {0, -360, 0};
    Clip clip = poseClip("Mma Kick", {{0, guard()},
                                      {0.14f, chambered(-100)},
                                      {0.28f, chambered(-260)},
                                      {0.4f, roundKick(-360)},
                                      {0.5f, roundKick(-360)},
                                      {0.68f, chambered(-360)},
                                      {0.86f, finished}});
    whooshAt(clip, 0.26f);
    return landsAt(clip, 0.4f);
}

/// The head snaps back from a blow to the face.
Clip headHit(std::string name) {
    // Reaches its extreme within 0.08 and takes 0.35 to recover, so the blow reads as sudden. The
    // arms spread unequally to break the symmetry of the guard.
    HumanPose struck = guard();
    struck.spine = {-16, 12, 4};
    struck.head = {-28, 18, 6};
    struck.shift = {0, -0.04f, -0.1f};
    struck.leftArm.spread = 30;
    struck.rightArm.spread = 36;
    return poseClip(std::move(name), {{0, guard()}, {0.08f, struck}, {0.2f, struck}, {0.55f, guard()}});
}

/// Doubled over from a blow to the body.
Clip bodyHit(std::string name) {
    HumanPose struck = guard();
    struck.spine = {34, 0, 0};
    struck.head = {10, 0, 0};
    struck.hips = {12, 0, 0};
    struck.shift = {0, -0.14f, -0.12f};
    struck.leftArm = struck.rightArm = {.swing = 30, .spread = 10, .bend = 100, .twist = 60, .grip = 0.8f};
    return poseClip(std::move(name), {{0, guard()}, {0.1f, struck}, {0.35f, struck}, {0.7f, guard()}});
}

/// Knocked off the feet onto the back, where it stays.
Clip deathClip() {
    // The clip starts from the default pose rather than the guard, since the fall can come to
    // someone who is not fighting.
    HumanPose buckle;
    buckle.spine = {-20, 0, 0};
    buckle.head = {-30, 0, 0};
    buckle.leftArm = {.swing = 40, .spread = 40, .bend = 30};
    buckle.rightArm = {.swing = 50, .spread = 30, .bend = 35};
    buckle.leftFoot = {{0.05f, 0.12f, 0.15f}, 20};
    buckle.tumble = {-25, 0, 0};
    HumanPose down;
    down.head = {-10, 25, 0};
    down.spine = {-4, 0, 0};
    down.leftArm = {.swing = 100, .spread = 60, .bend = 25, .grip = 0.3f};
    down.rightArm = {.swing = 70, .spread = 75, .bend = 40, .grip = 0.3f};
    down.leftFoot = {{0.12f, 0, 0.05f}, 0, 25};
    down.rightFoot = {{0.05f, 0.25f, 0.2f}, 0, 15};
    down.tumble = {-88, 0, 0};
    // The tumble lays the body almost flat and the lift brings it down to the ground; the two have
    // to be tuned together, or the body hovers or sinks in.
    down.lift = {0, -0.84f, 0};
    HumanPose thud = down;
    // A small rebound: at 0.7 the body is 0.04 higher than at 0.6, and by 0.85 it has settled
    // again.
    thud.lift.y = -0.8f;
    return poseClip("Enemy1_Death", {{0, {}}, {0.25f, buckle}, {0.6f, down}, {0.7f, thud}, {0.85f, down}});
}

/// A jump to the right, out of a car's way, onto the hands and up again.
Clip diveClip() {
    HumanPose crouch;
    crouch.shift = {0.05f, -0.3f, 0};
    crouch.hips = {20, 0, 0};
    crouch.spine = {20, 0, 0};
    crouch.leftFoot = crouch.rightFoot = {{0.05f, 0, 0}, 10, 15};
    HumanPose flying;
    flying.leftArm = flying.rightArm = {.swing = 20, .spread = 150, .bend = 15, .grip = 0.2f};
    flying.leftFoot = {{0.1f, 0.1f, -0.1f}, 30, 10};
    flying.rightFoot = {{0.05f, 0.2f, 0}, 30, 10};
    flying.head = {0, 0, 25};
    flying.tumble = {0, 0, -62};
    flying.lift = {0, 0.1f, 0};
    HumanPose landed = mix(crouch, flying, 0.3f);
    // Replaces the blended tumble outright, so the body is still tilted by 15 degrees as it lands
    // and comes upright only by the last key.
    landed.tumble = {0, 0, -15};
    Clip clip = poseClip("diveright", {{0, {}}, {0.12f, crouch}, {0.35f, flying}, {0.55f, landed}, {0.95f, {}}});
    // Fires on the last key, when the body is back in the default pose; an earlier moment would
    // call the handler in the middle of the jump.
    clip.on(0.95f, "delaypostionset", &PedestrianFighter::delaypostionset);
    return clip;
}

Clip guardClip() {
    return poseClip("Fight stance", 1.1f, Playing::Looped, [](float phase) {
        HumanPose pose = guard();
        // The bounce runs two whole cycles per loop and the head's sway one, so both are back at
        // their start when the loop closes; a fractional count would make it jerk. At phase 0.125
        // the bounce is 1, which gives a height of -0.025 and a left arm swing of 56.
        const float bounce = std::sin(2 * pi * 2 * phase);
        pose.shift.y += 0.025f * bounce;
        pose.head.y += 4 * std::sin(2 * pi * phase);
        pose.leftArm.swing += 4 * bounce;
        return pose;
    });
}

// The one transition out has an empty condition list, so no parameter need be set for the machine
// to go back to `to`. `fade` belongs to the new state itself; the heroes' attacks pass a shorter
// one so that they start more promptly.
StateMachine::State backTo(std::string to, std::string name, Clip clip, float fade = 0.12f) {
    return {std::move(name), share(std::move(clip)), {{std::move(to), {}, 0.2f, 1}}, 1, fade};
}

} // namespace

// The machine must already hold the state "Backflip" with a clip in it, as that clip is read
// below.
void addHeroFight(StateMachine& machine) {
    std::vector<StateMachine::State>& base = machine.layers[ThirdPersonCharacter::baseLayer].states;
    base.push_back(backTo("Grounded", "Punch1", punch1("Punch1"), 0.08f));
    base.push_back(backTo("Grounded", "Punch2", punch2("Punch2"), 0.08f));
    base.push_back(backTo("Grounded", "Punch3", punch3("Punch3"), 0.08f));
    base.push_back(backTo("Grounded", "Kick1", kick1("Kick1"), 0.08f));
    base.push_back(backTo("Grounded", "Kick2", kick2("Kick2"), 0.08f));
    base.push_back(backTo("Grounded", "Mma Kick", mmaKick(), 0.08f));
    base.push_back(backTo("Grounded", "player_hit1", headHit("player_hit1")));
    base.push_back(backTo("Grounded", "player_hit2", bodyHit("player_hit2")));
    // With no transitions out, the fall holds its last pose until something outside the machine
    // changes the state.
    base.push_back({"Enemy1_Death", share(deathClip()), {}, 1, 0.1f});
    // The flip kicks with its feet as they pass over the head.
    StateMachine::State& flip = machine.state("Backflip");
    // The clip is shared, so the hit is added to a copy and only this state is pointed at it;
    // anything else holding the first clip plays it unchanged.
    Clip kicking = *flip.motion.clip;
    landsAt(kicking, 0.5f);
    flip.motion.clip = share(std::move(kicking));
}

const StateMachinePtr& streetMachine() {
    // Built on the first call and kept for the rest of the run, so all callers get the same
    // machine.
    static const StateMachinePtr machine = [] {
        StateMachine street = locomotionMachine();
        street.parameters.push_back({"fight"});
        street.state("Grounded").transitions.push_back({"Fight stance", {when::set("fight")}, 0.2f});
        std::vector<StateMachine::State>& base = street.layers[ThirdPersonCharacter::baseLayer].states;
        base.push_back({"Fight stance", share(guardClip()), {{"Grounded", {when::clear("fight")}, 0.25f}}});
        // Attacks return to the stance, but the reactions below return to "Grounded". While
        // "fight" is still set, the transition added above then leads from there back into the
        // stance.
        base.push_back(backTo("Fight stance", "Enemy1_Attack1", punch2("Enemy1_Attack1")));
        base.push_back(backTo("Fight stance", "Enemy1_Attack2", punch3("Enemy1_Attack2")));
        base.push_back(backTo("Fight stance", "Enemy1_Attack3", kick1("Enemy1_Attack3")));
        base.push_back(backTo("Grounded", "Enemy1_Hit1", headHit("Enemy1_Hit1")));
        base.push_back(backTo("Grounded", "Enemy1_Hit2", bodyHit("Enemy1_Hit2")));
        base.push_back({"Enemy1_Death", share(deathClip()), {}, 1, 0.1f});
        base.push_back(backTo("Grounded", "diveright", diveClip(), 0.1f));
        return share(std::move(street));
    }();
    return machine;
}

} // namespace korvanta::content
