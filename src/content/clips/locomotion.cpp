/*
 * Makes the clips for moving on foot and the state machine that plays them. A gait is a handful of
 * numbers: gaitClip() samples poseOf(), which places each foot with stepOf() and sways the body to
 * match. Idling is a formula of slow waves, and the crouch, jump, fall and landing are eased
 * between key poses. baseLayer() blends the clips by "Forward" and "Turn" and links the states,
 * and locomotionMachine() adds two more layers with one state each.
 */
#include "content/clips/locomotion.h"

#include "content/models/people/human_skeleton.h"

namespace korvanta::content {

namespace {

float wave(float turns) { return std::sin(2 * pi * turns); }
float cosine(float turns) { return std::cos(2 * pi * turns); }
// `from` may be the larger: ramp(0.25f, 0, t) falls from 1 to 0 as t goes from 0 to 0.25.
float ramp(float from, float to, float value) { return smoothStep(0, 1, inverseLerp(from, to, value)); }

/// `phase` is 0 when the foot comes down.
FootPose stepOf(const Gait& gait, FootPose foot, float phase, float side) {
    // How many seconds' travel the foot is ahead of the body.
    const float reach = gait.period * gait.stance / 2;
    // Counted in seconds of travel so that distance and turn can both be taken from it. For the
    // walk `reach` is 0.29 s, so the foot lands 0.39 m in front at 1.35 m/s and leaves as far
    // behind.
    float ahead;
    if (phase < gait.stance) {
        const float t = phase / gait.stance;
        // Has to be linear: over the stance the foot falls back by just the seconds that pass,
        // which cancels the body's travel and keeps it from sliding.
        ahead = lerp(reach, -reach, t);
        foot.pitch += gait.toeOff * square(inverseLerp(0.5f, 1, t)) - gait.heelStrike * ramp(0.25f, 0, t);
    } else {
        const float t = inverseLerp(gait.stance, 1, phase);
        // It leaves and meets the ground still moving backwards, as it did while planted.
        const float followThrough = gait.period * (1 - gait.stance) * 0.6f * t * (1 - t) * (2 * t - 1);
        // The added term is 0 at both ends, so it does not move the places where the foot leaves
        // and lands. The smooth step alone would be at rest there; the term gives it a backward
        // rate of 0.6, against the 1 of a planted foot.
        ahead = smoothStep(-reach, reach, t) + followThrough;
        // The power brings the highest point forward, to about 0.42 of the swing.
        foot.at.y += gait.stepHeight * std::sin(pi * std::pow(t, 0.8f));
        // Meets the stance at both ends: a walking foot leaves at 36 degrees, as the stance ended,
        // and comes down at -18, as the next one begins.
        foot.pitch += gait.toeOff * (ramp(0.85f, 0.15f, t) + 0.5f * std::sin(pi * clamp01(t * 2))) -
                      gait.heelStrike * ramp(0.6f, 1, t);
    }
    // Measured outwards from the middle of the body, alike for both feet. While he turns, the
    // planted foot moves on an arc about that middle, and `side` reverses the arc for the left
    // foot because its numbers count outwards too.
    const Vec3 home{jointOf(bone::RightFoot).x + foot.at.x, 0, foot.at.z};
    const float yaw = gait.turnRate * ahead * side;
    foot.at += fromEuler(0, yaw, 0) * home - home + axis::forward * (gait.speed * ahead);
    foot.turn += yaw;
    return foot;
}

// The elbow closes by half of a forward swing and opens by a fifth of a backward one: 22 degrees
// forwards add 11 to the bend, 22 backwards take off 4.4.
ArmPose swung(ArmPose arm, float degrees) {
    arm.swing += degrees;
    arm.bend += degrees * (degrees > 0 ? 0.5f : 0.2f);
    return arm;
}

HumanPose poseOf(const Gait& gait, float phase) {
    HumanPose pose = gait.carriage;
    pose.leftFoot = stepOf(gait, pose.leftFoot, phase, -1);
    // The right foot is half a cycle behind the left, wrapped back into the range of a phase.
    pose.rightFoot = stepOf(gait, pose.rightFoot, wrap(phase + 0.5f, 1), 1);
    // `onLeft` peaks halfway through the left foot's stance. `leftLeads` peaks 0.28 of a cycle
    // before that, which for the walk is just after the left foot lands.
    const float leftLeads = cosine(phase + 0.5f - gait.stance / 2 - 0.22f), onLeft = cosine(phase - gait.stance / 2);
    // The hips move over the foot that carries him and bob twice a cycle, with the peak in the
    // middle of each stance. A positive bob is therefore highest over the planted foot, as in the
    // walk, and a negative one lowest there, as in the run.
    pose.shift += Vec3{-0.0025f * gait.sway * onLeft, gait.bob * cosine(2 * phase - gait.stance), 0};
    pose.hips += gait.sway * Vec3{0, leftLeads, -0.4f * onLeft};
    // The shares of hips, spine and head add up to 0, in yaw 1 - 2 + 1 and in roll -0.4 + 0.55 -
    // 0.15, so the head stays about level and facing ahead. Change one and another has to make up
    // for it.
    pose.spine += gait.sway * Vec3{0, -2 * leftLeads, 0.55f * onLeft};
    pose.head += gait.sway * Vec3{0, leftLeads, -0.15f * onLeft};
    // Each arm goes back as the leg on its side goes forwards.
    pose.leftArm = swung(pose.leftArm, -gait.armSwing * leftLeads);
    pose.rightArm = swung(pose.rightArm, gait.armSwing * leftLeads);
    return pose;
}

HumanPose crouched() {
    constexpr ArmPose arm{.swing = 38, .spread = 16, .bend = 62, .twist = 15, .grip = 0.4f};
    constexpr FootPose foot{{0.04f, 0, 0}, 0, 12};
    return {{0, -0.42f, -0.16f}, {28, 0, 0}, {26, 0, 0}, {-42, 0, 0}, arm, arm, foot, foot};
}

/// The gait straight on, and bending to either side as the "Turn" parameter reaches `fullTurn`.
Motion steered(const std::string& name, const Gait& gait, float turnRate, float lean) {
    constexpr float fullTurn = pi / 2;
    const auto curve = [&](float side) {
        Gait curving = gait;
        curving.turnRate = turnRate * side;
        // Roll above 0 leans left, so a right turn subtracts: he leans into the curve and looks
        // the way he turns.
        curving.carriage.hips.z -= lean * side;
        curving.carriage.head.y += 22 * side;
        return share(gaitClip(name + (side > 0 ? "Right" : "Left"), curving));
    };
    // Without speed there is no gait to play straight on, so he idles and steps only while
    // turning.
    const ClipPtr straight = share(gait.speed > 0 ? gaitClip(name, gait) : idleClip());
    return {"Turn", {{-fullTurn, curve(-1)}, {0, straight}, {fullTurn, curve(1)}}};
}

StateMachine::Layer baseLayer() {
    const Gait stepRound{
        .period = 0.8f, .stance = 0.55f, .armSwing = 4, .sway = 3, .carriage = {.shift = {0, -0.02f, 0}}};
    // A blend of blends: "Forward" chooses between standing, walking and running, and within each
    // "Turn" chooses the curve.
    const Motion grounded("Forward", {{0, steered("Turn", stepRound, 120, 0)},
                                      {0.5f, steered("Walk", gaits::walk(), 45, 3)},
                                      {1, steered("Run", gaits::run(), 60, 10)}});
    const Motion crouching("Forward", {{0, share(crouchClip())}, {1, share(gaitClip("Sneak", gaits::sneak()))}});

    const Condition down = when::set("OnGround"), aloft = when::clear("OnGround");
    const StateMachine::Transition plunge{"Falling", {aloft, when::set("fallinganim")}, 0.5f};
    // Whenever `runOn` holds, `land` holds too, so `runOn` stands before it in the lists below.
    // "Falling" leaves `runOn` out, so after a long fall he lands even while "Forward" is high.
    const StateMachine::Transition runOn{"Grounded", {down, when::above("Forward", 0.3f)}}, land{"Land", {down}, 0.06f};
    return {{
        {"Grounded", grounded, {{"Jump", {aloft}, 0.12f}, {"Crouching", {when::set("Crouch")}, 0.2f}}, 1, 0.15f},
        {"Crouching", crouching, {{"Fall", {aloft}, 0.25f}, {"Grounded", {when::clear("Crouch")}, 0.2f}}},
        {"Jump", share(jumpClip()), {runOn, land, {"Fall", {}, 0.3f, 1}}},
        {"Fall", share(fallClip()), {runOn, land, plunge}},
        {"Falling", share(skydiveClip()), {land, {"Fall", {when::clear("fallinganim")}, 0.25f}}},
        {"Land", share(landClip()), {runOn, {"Grounded", {}, 0.2f, 0.55f}}},
    }};
}

} // namespace

// A stance above half the cycle means that both feet are down for a while: here 0.08 of a cycle,
// twice.
Gait gaits::walk() {
    return {.speed = 1.35f,
            .period = 1,
            .stance = 0.58f,
            .stepHeight = 0.045f,
            .heelStrike = 18,
            .toeOff = 36,
            .bob = 0.019f,
            .armSwing = 22,
            .sway = 5,
            .carriage = {.shift = {0, -0.021f, 0.065f},
                         .spine = {3, 0, 0},
                         .head = {-3, 0, 0},
                         .leftArm = {.swing = -2, .bend = 16},
                         .rightArm = {.swing = -2, .bend = 16},
                         .leftFoot = {{-0.012f, 0, 0}},
                         .rightFoot = {{-0.012f, 0, 0}}}};
}

// With a stance of 0.3 neither foot touches the ground from 0.3 to 0.5 and from 0.8 to 1 of the
// cycle, which makes it a run.
Gait gaits::run() {
    constexpr ArmPose arm{.swing = -6, .spread = 13, .bend = 82, .twist = 14, .grip = 0.8f};
    constexpr FootPose foot{{-0.025f, 0, -0.08f}, 0, 2};
    return {.speed = 4,
            .period = 0.68f,
            .stance = 0.3f,
            .stepHeight = 0.27f,
            .heelStrike = 8,
            .toeOff = 50,
            .bob = -0.028f,
            .armSwing = 42,
            .sway = 7,
            .carriage = {{0, -0.052f, 0.02f}, {7, 0, 0}, {7, 0, 0}, {-10, 0, 0}, arm, arm, foot, foot}};
}

Gait gaits::sneak() {
    HumanPose low = crouched();
    // Carries the hips 6 cm higher and 8 cm less far back than the still crouch.
    low.shift = {0, -0.36f, -0.08f};
    return {.speed = 1,
            .period = 0.95f,
            .stance = 0.6f,
            .stepHeight = 0.06f,
            .heelStrike = 10,
            .toeOff = 30,
            .bob = 0.008f,
            .armSwing = 12,
            .sway = 4,
            .carriage = low};
}

Clip gaitClip(std::string name, const Gait& gait) {
    Clip clip =
        poseClip(std::move(name), gait.period, Playing::Looped, [&](float phase) { return poseOf(gait, phase); });
    // The pose only steps on the spot, and this moves the body, 2.72 m per cycle for the run.
    // Distance and yaw come from the same speed and turn rate as in stepOf(), or the feet would
    // slide.
    clip.travel = {{0, {}}, {gait.period, axis::forward * (gait.speed * gait.period)}};
    clip.yawPerPass = gait.turnRate * gait.period;
    return clip;
}

Clip idleClip() {
    return poseClip("Idle", 5, Playing::Looped, [](float phase) {
        // Two breaths and one shift of weight in five seconds, both whole turns, so the loop
        // closes. The feet keep their numbers and stay planted while the hips move over them.
        const float breath = wave(2 * phase), weight = wave(phase);
        const ArmPose arm{
            .swing = -2 + breath, .spread = 9.5f + 0.6f * breath, .bend = 16, .twist = 10, .grip = 0.28f, .palm = 22};
        constexpr FootPose foot{{0.022f, 0, 0}, 0, 9};
        return HumanPose{{0.014f * weight, -0.006f, 0.005f},
                         {0, 0, 1.5f * weight},
                         {-breath, 0, -2 * weight},
                         {0.8f * breath, 5 * wave(phase + 0.9f), 0.5f * weight},
                         arm,
                         arm,
                         foot,
                         foot};
    });
}

Clip crouchClip() {
    HumanPose breathing = crouched();
    breathing.shift.y += 0.012f;
    breathing.spine.x -= 3;
    // The first and last keys are the same pose, as a looped clip needs.
    return poseClip("Crouch", {{0, crouched()}, {1.2f, breathing}, {2.4f, crouched()}}, Playing::Looped);
}

Clip jumpClip() {
    // Starts in the push-off rather than at ease, and the arms go opposite ways. The bare lists
    // are swing, spread, bend, twist and grip, in that order.
    const HumanPose push{.spine = {-4, 0, 0},
                         .leftArm = {-25, 18, 40},
                         .rightArm = {55, 14, 60},
                         .leftFoot = {{0, 0.06f, 0.1f}, 25},
                         .rightFoot = {{0, 0, -0.14f}, 45}};
    const HumanPose peak{.spine = {8, -8, 0},
                         .head = {-6, 8, 0},
                         .leftArm = {-35, 32, 55, 0, 0.7f},
                         .rightArm = {70, 38, 60, -25, 0.7f},
                         .leftFoot = {{0, 0.36f, 0.2f}, 20},
                         .rightFoot = {{0, 0.16f, -0.28f}, 55}};
    return poseClip("Jump", {{0, push}, {0.3f, peak}, {0.5f, peak}});
}

Clip fallClip() {
    const HumanPose pose{.spine = {8, 0, 2},
                         .head = {10, 0, 0},
                         .leftArm = {20, 68, 35},
                         .rightArm = {5, 56, 42},
                         .leftFoot = {{0.03f, 0.16f, 0.12f}, 18},
                         .rightFoot = {{0.03f, 0.07f, -0.08f}, 28}};
    // The mirror image halfway makes the limbs paddle from side to side, so one pose is enough for
    // the loop.
    return poseClip("Fall", {{0, pose}, {0.5f, pose.mirrored()}, {1, pose}}, Playing::Looped);
}

// The tumble of 72 degrees pitches him forwards until he is nearly flat, face down.
Clip skydiveClip() {
    const HumanPose pose{.spine = {-18, 0, 3},
                         .head = {-35, 0, 0},
                         .leftArm = {0, 88, 62, -80, 0},
                         .rightArm = {0, 76, 74, -80, 0},
                         .leftFoot = {{0.18f, 0.2f, -0.42f}, 80, 15},
                         .rightFoot = {{0.18f, 0.1f, -0.3f}, 65, 15},
                         .tumble = {72, 0, 4}};
    return poseClip("Skydive", {{0, pose}, {0.6f, pose.mirrored()}, {1.2f, pose}}, Playing::Looped);
}

Clip landClip() {
    // About two thirds of a crouch, 0.27 m down. The clip opens at 0.3 of that, so he is already
    // giving at the knees as he touches, is lowest at 0.1 s and stands at 0.4 s.
    HumanPose squat = mix({}, crouched(), 0.65f);
    squat.leftArm.spread = squat.rightArm.spread = 34;
    return poseClip("Land", {{0, mix({}, squat, 0.3f)}, {0.1f, squat}, {0.4f, {}}});
}

StateMachine locomotionMachine() {
    using Kind = StateMachine::Kind;
    // Built once; each caller gets a copy that it may change. heroMachine() picks the layers by
    // index, so their order matters. "OnGround" starts at 1, as otherwise the first state would
    // leave for "Jump" at once.
    static const StateMachine machine{
        {{"Forward", Kind::Float}, {"Turn", Kind::Float}, {"Crouch"}, {"OnGround", Kind::Bool, 1}, {"fallinganim"}},
        {baseLayer(), {{{"Hands free"}}, 0, bone::upperBody()}, {{{"Feet down"}}, 0}}};
    return machine;
}

} // namespace korvanta::content
