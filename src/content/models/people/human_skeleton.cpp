/*
 * Builds the male and female skeletons from one table that holds the spine and a single side. A
 * bone's number gives its side and its row, and jointOf mirrors and narrows the row's position
 * into a place on the standing figure. makeSkeleton turns those places into offsets from each
 * parent, in the order of the enum, so that a bone's number is also its index in the skeleton.
 */
#include "content/models/people/human_skeleton.h"

namespace korvanta::content {

namespace {

using namespace bone;

struct Joint {
    const char* name;
    int parent;
    Vec3 position;
};

constexpr float shoulderX = 0.186f, hipX = 0.088f, femaleNarrowing = 0.027f;
constexpr float restingSpread = 9; ///< Degrees that keep the hands clear of the hips.

/// The spine, and then one side, with X outwards.
constexpr Joint joints[]{
    {"Hips", -1, {0, 0.95f, 0}},
    {"Spine", Hips, {0, 1.04f, 0}},
    {"Chest", Spine, {0, 1.21f, 0}},
    {"Neck", Chest, {0, 1.45f, -0.005f}},
    {"Head", Neck, {0, 1.53f, 0}},
    {"UpperArm", Chest, {shoulderX, 1.37f, 0}},
    {"Forearm", LeftUpperArm, {shoulderX, 1.12f, 0}},
    {"Hand", LeftForearm, {shoulderX, 0.885f, 0}},
    {"Fingers", LeftHand, {shoulderX, 0.795f, 0}},
    {"Fingertips", LeftFingers, {shoulderX, 0.755f, 0}},
    {"Thigh", Hips, {hipX, 0.9f, 0}},
    {"Shin", LeftThigh, {hipX, 0.49f, 0}},
    {"Foot", LeftShin, {hipX, 0.085f, 0}},
    {"Toes", LeftFoot, {hipX, 0.02f, 0.115f}},
};

float sideOf(int index) { return index >= RightUpperArm ? 1.f : index >= LeftUpperArm ? -1.f : 0.f; }
// Right-hand bones are 9 above their twins, so RightHand, 16, uses row 7. The rows must therefore
// keep the order of the enum.
int rowOf(int index) { return index >= RightUpperArm ? index - (RightUpperArm - LeftUpperArm) : index; }
bool isArm(int index) { return rowOf(index) >= LeftUpperArm && rowOf(index) <= LeftFingertips; }

SkeletonPtr makeSkeleton(Sex sex) {
    Skeleton skeleton{.head = Head};
    for (int i = 0; i < Count; ++i) {
        int parent = joints[rowOf(i)].parent;
        // The table names parents on the left. RightForearm finds LeftUpperArm there and is moved
        // to RightUpperArm, while the chest and hips serve both sides.
        if (parent >= LeftUpperArm) parent = onSide(Index(parent), sideOf(i));
        const Vec3 offset = jointOf(Index(i), sex) - (parent < 0 ? Vec3{} : jointOf(Index(parent), sex));
        // Only the upper arm turns, and the rest of the arm swings outwards with it. jointOf
        // leaves this out and gives the arm hanging straight.
        const float roll = rowOf(i) == LeftUpperArm ? restingSpread * sideOf(i) : 0;
        skeleton.bones.push_back({name(Index(i)), parent, {offset, fromEuler(0, 0, roll)}});
    }
    skeleton.limbs = {{{LeftHand, axis::left, lookRotation(axis::right, axis::back)},
                       {RightHand, axis::left, lookRotation(axis::left, axis::back)},
                       {LeftFoot, axis::right},
                       {RightFoot, axis::right}}};
    return std::make_shared<const Skeleton>(std::move(skeleton));
}

} // namespace

const std::string& bone::name(Index bone) {
    static const List<std::string> names = [] {
        List<std::string> all;
        for (int i = 0; i < Count; ++i)
            all.push_back(std::string(sideOf(i) > 0 ? "Right" : sideOf(i) < 0 ? "Left" : "") + joints[rowOf(i)].name);
        return all;
    }();
    return names[bone];
}

std::vector<std::string> bone::upperBody() {
    std::vector<std::string> names;
    // Takes the chest, neck, head and both arms, and passes over the legs that lie between the
    // arms in the enum.
    for (int i = Chest; i < Count; ++i)
        if (i <= Head || isArm(i)) names.push_back(name(Index(i)));
    return names;
}

Vec3 jointOf(Index bone, Sex sex) {
    Vec3 position = joints[rowOf(bone)].position;
    // The whole arm shifts, so a female hand is at 0.186 - 0.027 = 0.159 and only the upper arm's
    // offset from its parent changes.
    if (sex == Sex::Female && isArm(bone)) position.x -= femaleNarrowing;
    return position * Vec3{sideOf(bone), 1, 1};
}

const SkeletonPtr& humanSkeleton(Sex sex) {
    static const SkeletonPtr male = makeSkeleton(Sex::Male), female = makeSkeleton(Sex::Female);
    return sex == Sex::Male ? male : female;
}

} // namespace korvanta::content
