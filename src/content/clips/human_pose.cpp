/*
 * Turns poses given in degrees and metres into clips of bone rotations. Key poses are first
 * wrapped as a formula over the phase; the other poseClip() samples that formula at even steps and
 * passes each pose to rotationsOf(). Arms are set directly from their angles, while legs are
 * solved backwards from where the foot should be. Only the hips get positions, so every other bone
 * follows through its rotation.
 */
#include "content/clips/human_pose.h"

#include "content/models/people/human_skeleton.h"

namespace korvanta::content {

namespace {

using namespace bone;
using Rotations = std::array<Quat, Count>;

constexpr float keysPerSecond = 40;
constexpr float heelBehindAnkle = 0.05f;

// The values go by position, here and in the other two blends. A new field in a pose has to be
// added at its place, or blending would lose it.
ArmPose mix(const ArmPose& a, const ArmPose& b, float t) {
    return {lerp(a.swing, b.swing, t), lerp(a.spread, b.spread, t), lerp(a.bend, b.bend, t),  lerp(a.twist, b.twist, t),
            lerp(a.grip, b.grip, t),   lerp(a.palm, b.palm, t),     lerp(a.wrist, b.wrist, t)};
}

FootPose mix(const FootPose& a, const FootPose& b, float t) {
    return {lerp(a.at, b.at, t), lerp(a.pitch, b.pitch, t), lerp(a.turn, b.turn, t)};
}

// `side` is -1 for the left and 1 for the right. It flips yaw and roll but not pitch, which is
// what makes equal numbers mirror images. The palm's turn is shared out, 90 degrees giving 36 to
// the forearm and 54 to the hand.
void poseArm(Rotations& turns, const ArmPose& arm, float side) {
    const auto set = [&](Index left, Quat rotation) { turns[onSide(left, side)] = rotation; };
    set(LeftUpperArm, fromEuler(-arm.swing, 0, arm.spread * side) * fromEuler(0, -arm.twist * side, 0));
    set(LeftForearm, fromEuler(-arm.bend, 0, 0) * fromEuler(0, -arm.palm * side * 0.4f, 0));
    set(LeftHand, fromEuler(0, -arm.palm * side * 0.6f, -arm.wrist * side));
    set(LeftFingers, fromEuler(0, 0, -88 * arm.grip * side));
    set(LeftFingertips, fromEuler(0, 0, -105 * arm.grip * side));
}

// Needs turns[Hips] already set, and still without the tumble.
void poseLeg(Rotations& turns, const FootPose& foot, Vec3 shift, float side) {
    const auto joint = [&](Index left) { return jointOf(onSide(left, side)); };
    const Quat heading = fromEuler(0, foot.turn * side, 0), pitch = fromEuler(foot.pitch, 0, 0);
    // The foot rolls about its ball or its heel.
    const Vec3 pivot =
        foot.pitch > 0 ? joint(LeftToes) - joint(LeftFoot) : Vec3{0, -joint(LeftFoot).y, -heelBehindAnkle};
    // The last term moves the ankle so that the pivot stays where it is while the foot pitches; at
    // pitch 0 it vanishes.
    const Vec3 ankle = joint(LeftFoot) + foot.at * Vec3{side, 1, 1} + heading * (pivot - pitch * pivot);
    const Vec3 toAnkle = ankle - (jointOf(Hips) + shift + turns[Hips] * (joint(LeftThigh) - jointOf(Hips)));

    const float upper = distance(joint(LeftThigh), joint(LeftShin)), lower = distance(joint(LeftShin), joint(LeftFoot));
    // Law of cosines for the knee. With both bones 0.4 m, an ankle 0.8 m away gives 1, a straight
    // leg, and one 0.566 m away gives about 0, a right angle. The clamp below makes a foot out of
    // reach a straight leg pointing at it, where acos would otherwise have no answer.
    const float cosine = (lengthSquared(toAnkle) - square(upper) - square(lower)) / (2 * upper * lower);
    const Quat knee = turnAbout(axis::right, toDegrees(std::acos(clamp(cosine, -1, 1))));
    const Vec3 bent = axis::down * upper + knee * axis::down * lower;
    // Read from the right: bring the bent leg's hip-to-ankle line straight down, turn the knee to
    // the foot's heading, then swing the line onto the target.
    const Quat thigh = rotationBetween(axis::down, toAnkle) * heading * rotationBetween(bent, axis::down);

    // Each bone's rotation is relative to its parent, so the parent's is undone first. That keeps
    // the sole at its own heading and pitch however the leg bends.
    turns[onSide(LeftThigh, side)] = conjugate(turns[Hips]) * thigh;
    turns[onSide(LeftShin, side)] = knee;
    turns[onSide(LeftFoot, side)] = conjugate(thigh * knee) * heading * pitch;
    // The toes lie flat for as long as they are on the ground.
    turns[onSide(LeftToes, side)] = fromEuler(-std::max(foot.pitch, 0.f) * inverseLerp(0.08f, 0, foot.at.y), 0, 0);
}

Rotations rotationsOf(const HumanPose& pose) {
    Rotations turns;
    turns[Hips] = fromEuler(pose.hips);
    turns[Spine] = turns[Chest] = fromEuler(pose.spine / 2.f);
    turns[Neck] = fromEuler(pose.head * 0.4f);
    turns[Head] = fromEuler(pose.head * 0.6f);
    poseArm(turns, pose.leftArm, -1);
    poseArm(turns, pose.rightArm, 1);
    poseLeg(turns, pose.leftFoot, pose.shift, -1);
    poseLeg(turns, pose.rightFoot, pose.shift, 1);
    // Has to come after the legs. Before them, poseLeg() would cancel it and keep the feet planted
    // instead of turning them with the body.
    turns[Hips] = fromEuler(pose.tumble) * turns[Hips];
    return turns;
}

// One key says as much as many equal ones. An empty track stays empty.
template <class T> void dropIfConstant(Keyframes<T>& keys) {
    if (std::ranges::all_of(keys, [&](const Keyframe<T>& key) { return key.value == keys.front().value; }))
        keys.resize(std::min<std::size_t>(keys.size(), 1));
}

} // namespace

// Sideways positions, yaw and roll change sign and pitch does not: hips of {30, 10, 5} become {30,
// -10, -5}. Limbs just change sides, as their numbers count outwards.
HumanPose HumanPose::mirrored() const {
    constexpr Vec3 place{-1, 1, 1}, angles{1, -1, -1};
    return {shift * place, hips * angles, spine * angles, head * angles, rightArm,
            leftArm,       rightFoot,     leftFoot,       lift * place,  tumble * angles};
}

// Angles blend as plain numbers, not as rotations: halfway from a tumble of 120 to one of 250 is
// 185.
HumanPose mix(const HumanPose& from, const HumanPose& to, float t) {
    return {lerp(from.shift, to.shift, t),      lerp(from.hips, to.hips, t),
            lerp(from.spine, to.spine, t),      lerp(from.head, to.head, t),
            mix(from.leftArm, to.leftArm, t),   mix(from.rightArm, to.rightArm, t),
            mix(from.leftFoot, to.leftFoot, t), mix(from.rightFoot, to.rightFoot, t),
            lerp(from.lift, to.lift, t),        lerp(from.tumble, to.tumble, t)};
}

Clip poseClip(std::string name, float length, Playing playing, const std::function<HumanPose(float)>& poseAt) {
    Clip clip{std::move(name), length, playing == Playing::Looped};
    for (int i = 0; i < Count; ++i) clip.tracks.push_back({bone::name(Index(i))});
    // The step is stretched to end exactly on the length: 0.68 s gives 27 steps and 28 keys. A
    // looped formula has to give the same pose at phases 0 and 1, since both are stored.
    const int steps = std::max(roundToInt(length * keysPerSecond), 1);
    for (int step = 0; step <= steps; ++step) {
        const float phase = float(step) / float(steps);
        const HumanPose pose = poseAt(phase);
        const Rotations turns = rotationsOf(pose);
        clip.tracks[Hips].positions.push_back({phase * length, pose.shift + pose.lift});
        for (int i = 0; i < Count; ++i) clip.tracks[i].rotations.push_back({phase * length, turns[i]});
    }
    for (Track& track : clip.tracks) dropIfConstant(track.rotations);
    return clip;
}

Clip poseClip(std::string name, const Keyframes<HumanPose>& poses, Playing playing) {
    if (poses.empty()) fail("a clip without a pose");
    const float length = poses.back().time > 0 ? poses.back().time : 1;
    return poseClip(std::move(name), length, playing, [&](float phase) {
        // Finds the first key later than this moment, so the keys must be in order of time.
        // Between two keys the blend eases: a quarter of the way in time is about 0.16 of the way
        // in pose.
        const auto next = std::ranges::upper_bound(poses, phase * length, {}, &Keyframe<HumanPose>::time);
        if (next == poses.begin()) return next->value;
        const auto last = next - 1;
        if (next == poses.end()) return last->value;
        return mix(last->value, next->value, smoothStep(0, 1, inverseLerp(last->time, next->time, phase * length)));
    });
}

} // namespace korvanta::content
