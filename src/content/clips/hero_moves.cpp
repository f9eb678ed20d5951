/*
 * Makes the hero's own clips and fits them into a copy of the locomotion machine. Each clip comes
 * from key poses or from a formula over the phase, and heroMachine() then swaps the motions of a
 * few existing states and appends new states to three layers. States refer to each other by name,
 * so a renamed state has to be renamed in the transitions that lead to it. The car, bike, fight
 * and climbing moves are added last, on top of the finished machine.
 */
#include "content/clips/hero_moves.h"

#include "content/clips/bike_riding.h"
#include "content/clips/car_entry.h"
#include "content/clips/locomotion.h"
#include "content/models/people/human_skeleton.h"
#include "content/people/fight_clips.h"
#include "content/spider/climb_clips.h"
#include "hero/locomotion/third_person_character.h"

namespace korvanta::content {

using hero::ThirdPersonCharacter;

namespace {

// Takes whole turns, not radians: wave(0.25f) is 1, and any whole number gives 0.
float wave(float turns) { return std::sin(2 * pi * turns); }

// `depth` is a scale with no upper limit: 1 lowers the hips by 0.4 m, and the 1.35 of pickUpClip()
// by 0.54 m. At 0 the arms still bend by 30 degrees, so it is not quite the default pose.
HumanPose squat(float depth) {
    const FootPose foot{{0.03f, 0, 0}, 0, 10};
    const ArmPose arm{.swing = 20 * depth, .spread = 14, .bend = 30 + 30 * depth, .twist = 10, .grip = 0.5f};
    return {.shift = {0, -0.4f * depth, -0.12f * depth},
            .hips = {30 * depth, 0, 0},
            .spine = {20 * depth, 0, 0},
            .head = {-25 * depth, 0, 0},
            .leftArm = arm,
            .rightArm = arm,
            .leftFoot = foot,
            .rightFoot = foot};
}

/// Knees to the chest and hands on the shins, turned `turn` degrees forward about the hips, `height` off the ground.
HumanPose tucked(float turn, float height) {
    const ArmPose arm{.swing = 62, .spread = 18, .bend = 70, .twist = 18, .grip = 0.8f};
    const FootPose foot{{0.02f, 0.5f, 0.12f}, 30, 8};
    return {.hips = {-20, 0, 0},
            .spine = {38, 0, 0},
            .head = {20, 0, 0},
            .leftArm = arm,
            .rightArm = arm,
            .leftFoot = foot,
            .rightFoot = foot,
            .lift = {0, height, 0},
            .tumble = {turn, 0, 0}};
}

/// Both hands hold the phone before the chest, the head bent over it.
HumanPose phoneInHands() {
    return {.spine = {4, 0, 0},
            .head = {24, 0, 0},
            .leftArm = {.swing = 20, .spread = 12, .bend = 98, .twist = 34, .grip = 0.35f, .palm = -30, .wrist = 10},
            .rightArm = {.swing = 24, .spread = 10, .bend = 104, .twist = 30, .grip = 0.3f, .palm = -40, .wrist = 12}};
}

/// The right hand at the hip pocket.
HumanPose handAtPocket() {
    HumanPose pose;
    pose.rightArm = {.swing = -12, .spread = 18, .bend = 34, .twist = 10, .grip = 0.5f, .palm = 60};
    pose.head = {10, 8, 0};
    return pose;
}

// The way to "Grounded" needs ground under him; the one to "Fall" has no condition and has to stay
// second, as what is left when the first does not hold.
StateMachine::State returnsToGround(std::string name, Clip clip, float fade = 0.25f) {
    return {std::move(name),
            share(std::move(clip)),
            {{"Grounded", {when::set("OnGround")}, fade, 1}, {"Fall", {}, 0.3f, 1}}};
}

} // namespace

Clip rollClip() {
    HumanPose land = squat(0.7f);
    // A squat of 0.7 would swing the arms only 14 degrees; 50 holds them out ahead of him.
    land.leftArm.swing = land.rightArm.swing = 50;
    return poseClip("rollfront", {{0, squat(0.5f)},
                                  {0.14f, tucked(0, 0.1f)},
                                  {0.3f, tucked(120, 0.35f)},
                                  {0.46f, tucked(250, 0.35f)},
                                  {0.6f, tucked(360, 0.15f)},
                                  {0.72f, land},
                                  {1.05f, {}}});
}

Clip danceClip() {
    return poseClip("DANCE", 2, Playing::Looped, [](float phase) {
        // Four beats: step right, pump, step left, pump; the arms wave over the head on the off beats.
        const float beat = wave(4 * phase), side = wave(phase), bounce = 0.5f + 0.5f * std::cos(2 * pi * 4 * phase);
        // Peaks at phases 0 and 0.5 and is cut to 0 in between. The arms trade places on it: at 1
        // the left swings to 160 and the right to 40, at 0 the left is at 40 and the right at 160.
        const float lifted = std::max(0.f, wave(phase * 2 + 0.25f));
        HumanPose pose;
        // Every wave here makes a whole number of turns per pass, which lets the end of the loop
        // meet its start. Keep that for any wave added.
        pose.shift = {0.07f * side, -0.07f * bounce, 0};
        pose.hips = {6 * bounce, 12 * side, -6 * side};
        pose.spine = {4 * bounce, -14 * side, 8 * side};
        pose.head = {-6 + 8 * bounce, 10 * side, -6 * side};
        pose.leftArm = {.swing = 40 + 120 * lifted,
                        .spread = 30 + 20 * beat,
                        .bend = 70 - 40 * lifted,
                        .twist = 10,
                        .grip = 0.7f,
                        .palm = 40};
        pose.rightArm = {.swing = 160 - 120 * lifted,
                         .spread = 30 - 20 * beat,
                         .bend = 30 + 40 * lifted,
                         .twist = 10,
                         .grip = 0.7f,
                         .palm = 40};
        // The sign of `beat` picks the foot that lifts, left above 0 and right below, so the two
        // never leave the ground together. The sign of `side` likewise sends out the foot on the
        // side that the hips move to.
        pose.leftFoot = {
            {0.05f + 0.06f * std::max(0.f, -side), 0.05f * std::max(0.f, beat), 0}, 20 * std::max(0.f, beat), 15};
        pose.rightFoot = {
            {0.05f + 0.06f * std::max(0.f, side), 0.05f * std::max(0.f, -beat), 0}, 20 * std::max(0.f, -beat), 15};
        return pose;
    });
}

Clip backflipClip() {
    HumanPose reach;
    // The arms are almost overhead and the body is already 0.3 m up at this key, so the leap is
    // under way before he tucks. The tucked poses that follow take negative angles, which turn him
    // backwards where the roll turns forwards.
    reach.leftArm = reach.rightArm = {.swing = 170, .spread = 14, .bend = 10, .grip = 0.2f};
    reach.spine = {-12, 0, 0};
    reach.head = {-25, 0, 0};
    reach.lift = {0, 0.3f, 0};
    reach.leftFoot = reach.rightFoot = {{0, 0, -0.04f}, 40, 5};
    HumanPose land = squat(0.6f);
    land.leftArm.swing = land.rightArm.swing = 70;
    return poseClip("Backflip", {{0, {}},
                                 {0.18f, squat(0.65f)},
                                 {0.32f, reach},
                                 {0.46f, tucked(-110, 1.1f)},
                                 {0.62f, tucked(-250, 1.1f)},
                                 {0.78f, tucked(-360, 0.4f)},
                                 {0.9f, land},
                                 {1.25f, {}}});
}

Clip pickUpClip() {
    HumanPose reach = squat(1.35f);
    // From here on only the hips and feet of the squat remain; spine, head and arms are set anew.
    reach.spine = {30, 0, 0};
    reach.head = {-10, 0, 0};
    reach.leftArm = reach.rightArm = {.swing = 78, .spread = 14, .bend = 8, .twist = 20, .grip = 0.3f, .palm = 30};
    HumanPose lift = reach;
    // The grip alone differs from `reach`, so from 0.5 to 0.8 s the body keeps still while the
    // fingers close.
    lift.leftArm.grip = lift.rightArm.grip = 0.7f;
    HumanPose carry;
    carry.spine = {-4, 0, 0};
    carry.leftArm = carry.rightArm = {.swing = 38, .spread = 14, .bend = 95, .twist = 42, .grip = 0.6f, .palm = -60};
    return poseClip("down", {{0, {}}, {0.5f, reach}, {0.8f, lift}, {1.4f, carry}, {1.8f, carry}});
}

Clip phonePulloutClip() {
    HumanPose lifting = mix(handAtPocket(), phoneInHands(), 0.5f);
    // Halfway from the pocket would also put the left arm halfway to the phone. Taking it at 0.3
    // instead makes it trail the right: its swing is 6 of the final 20 degrees.
    lifting.leftArm = mix({}, phoneInHands(), 0.3f).leftArm;
    return poseClip("Keslan_Phone_Pullout",
                    {{0, {}}, {0.3f, handAtPocket()}, {0.55f, lifting}, {0.85f, phoneInHands()}});
}

Clip phoneHeldClip() {
    return poseClip("Phone held", 3, Playing::Looped, [](float phase) {
        HumanPose pose = phoneInHands();
        // All three waves are 0 at phase 0, so the loop starts on phoneInHands(), the pose in
        // which the pull-out ends and the put-back begins.
        pose.head.y += 3 * wave(phase);
        pose.rightArm.wrist += 4 * wave(2 * phase);
        pose.spine.x += 1.5f * wave(2 * phase);
        return pose;
    });
}

Clip phoneTapClip() {
    return poseClip("Keslan_Phone_Tap", 0.8f, Playing::Once, [](float phase) {
        HumanPose pose = phoneInHands();
        // The thumb of the right hand taps three times.
        const float tap = std::max(0.f, wave(3 * phase));
        // `tap` rises in the first half of each third of the clip and rests at 0 in the second
        // half, so the wrist and grip return to the held pose between taps.
        pose.rightArm.wrist += 14 * tap;
        pose.rightArm.grip += 0.2f * tap;
        pose.head.x += 4;
        return pose;
    });
}

Clip phoneTalkClip() {
    HumanPose talk = phoneInHands();
    talk.rightArm = {.swing = 30, .spread = 60, .bend = 155, .twist = -45, .grip = 0.55f, .palm = -10, .wrist = 10};
    talk.leftArm = {};
    // Roll above 0 leans left, so -10 tips the head to the right, towards the hand with the phone.
    talk.head = {-2, 0, -10};
    HumanPose nod = talk;
    nod.head = {6, 8, -10};
    return poseClip("Keslan_Phone_Talk", {{0, phoneInHands()}, {0.35f, talk}, {1.2f, nod}, {2, talk}});
}

Clip phonePutbackClip() {
    return poseClip(
        "Keslan_Phone_Putback",
        {{0, phoneInHands()}, {0.35f, mix(phoneInHands(), handAtPocket(), 0.6f)}, {0.6f, handAtPocket()}, {0.9f, {}}});
}

StateMachine heroMachine() {
    // locomotionMachine() returns a copy, so nothing changed below reaches other users of that
    // machine.
    StateMachine machine = locomotionMachine();

    // Dust where he lands; speed lines and a cry on a long fall.
    Clip land = landClip();
    land.on(0.02f, "impactland", &ThirdPersonCharacter::impactland);
    // Only the motion is replaced; the state keeps the transitions it got in locomotion.cpp.
    machine.state("Land").motion = share(std::move(land));
    Clip plunge = skydiveClip();
    plunge.on(0.3f, "speedsteak", &ThirdPersonCharacter::speedsteak);
    plunge.events.push_back({0.05f, [](Object& hero) {
                                 // The handler gets a plain object, which may have no such
                                 // character or no sound set, so both are checked before use.
                                 if (const Ref<ThirdPersonCharacter> body = hero.get<ThirdPersonCharacter>();
                                     body && body->screemsound)
                                     body->screemsound->setActive(true);
                             }});
    machine.state("Falling").motion = share(std::move(plunge));
    // Off a roof he goes straight into the long fall.
    machine.state("Jump").transitions.insert(machine.state("Jump").transitions.begin(),
                                             {"Falling", {when::clear("OnGround"), when::set("fallinganim")}, 0.4f});

    // Crouched, he turns on the spot and bends his way as he sneaks.
    Gait sneak = gaits::sneak(), shuffle = sneak;
    // With no speed, stepOf() moves the feet by the turn alone, so he steps round where he stands.
    shuffle.speed = 0;
    shuffle.period = 0.9f;
    shuffle.armSwing = 4;
    // `rate` is in degrees per second and `way` is -1 or 1. Turning on the spot at 110 for a 0.9 s
    // period makes 99 degrees per pass.
    const auto turning = [](std::string name, const Gait& gait, float rate) {
        const auto side = [&](float way) {
            Gait curving = gait;
            curving.turnRate = rate * way;
            curving.carriage.head.y += 20 * way;
            return share(gaitClip(name + (way > 0 ? " right" : " left"), curving));
        };
        // A gait without speed would still lift its feet, so the still crouch is used when he is
        // not turning.
        const ClipPtr straight = share(gait.speed > 0 ? gaitClip(name, gait) : crouchClip());
        return Motion("Turn", {{-pi / 2, side(-1)}, {0, straight}, {pi / 2, side(1)}});
    };
    machine.state("Crouching").motion =
        Motion("Forward", {{0, turning("Crouch turn", shuffle, 110)}, {1, turning("Sneak", sneak, 45)}});

    // The dance loops and has no last pose to leave from, so these two conditions are its ways
    // out.
    const StateMachine::Transition movesOff{"Grounded", {when::above("Forward", 0.2f)}, 0.3f};
    const StateMachine::Transition liftedOff{"Fall", {when::clear("OnGround")}, 0.3f};
    // This reference, like `hands` and `aloft` below, points into an element of `machine.layers`.
    // Adding states through it is fine, but a layer added while it is in use could leave it
    // dangling.
    std::vector<StateMachine::State>& base = machine.layers[ThirdPersonCharacter::baseLayer].states;
    base.push_back(returnsToGround("rollfront", rollClip(), 0.2f));
    base.push_back({"DANCE", share(danceClip()), {movesOff, liftedOff}, 1, 0.3f});
    base.push_back({"Backflip", share(backflipClip()), {{"Grounded", {}, 0.2f, 1}}, 1, 0.1f});
    base.push_back({"down", share(pickUpClip()), {{"Grounded", {}, 0.3f, 1}}, 1, 0.2f});

    // The pull-out, the tap and the talk all lead here without a condition.
    const StateMachine::Transition held{"Phone held", {}, 0.2f, 1};
    std::vector<StateMachine::State>& hands = machine.layers[ThirdPersonCharacter::phoneLayer].states;
    hands.push_back({"Keslan_Phone_Pullout", share(phonePulloutClip()), {held}, 1, 0.15f});
    // It has no transitions of its own, so the machine stays in it until something outside starts
    // another phone state.
    hands.push_back({"Phone held", share(phoneHeldClip())});
    hands.push_back({"Keslan_Phone_Tap", share(phoneTapClip()), {held}, 1, 0.1f});
    hands.push_back({"Keslan_Phone_Talk", share(phoneTalkClip()), {held}, 1, 0.2f});
    hands.push_back({"Keslan_Phone_Putback", share(phonePutbackClip()), {{"Hands free", {}, 0.2f, 1}}, 1, 0.15f});

    std::vector<StateMachine::State>& aloft = machine.layers[ThirdPersonCharacter::fallingLayer].states;
    // The first state of this layer is "Feet down". The same parameter leads out when set and back
    // when cleared.
    aloft.front().transitions.push_back({"Free fall", {when::set("fallinganim")}, 0.4f});
    aloft.push_back({"Free fall", share(fallClip()), {{"Feet down", {when::clear("fallinganim")}, 0.3f}}});
    // These come after the locomotion states because the car and the bike both lead back to
    // "Grounded". addBikeRiding() skips parameters that exist, while addCarEntry() adds its own
    // without looking.
    addCarEntry(machine);
    addBikeRiding(machine);
    addHeroFight(machine);
    addClimbing(machine);
    return machine;
}

} // namespace korvanta::content
