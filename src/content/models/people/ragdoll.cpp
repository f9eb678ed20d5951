/*
 * Puts bodies, capsule colliders and limited joints on bones that the model already has, from one
 * table of segments. Rows run from the hips outwards, and a new joint connects to the nearest body
 * above its bone, so a parent's row must come before those of its children. A limb has one row,
 * used once for each side.
 */
#include "content/models/people/ragdoll.h"

#include "content/models/people/human_skeleton.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"

namespace korvanta::content {

namespace {

using namespace bone;

/// A capsule along a bone, and how far the bone turns from rest.
struct Segment {
    Index bone;
    float mass, radius;
    float bottom, top; ///< Metres above the joint.
    Vec3 low, high;    ///< Of a limb, those of the right one.
};

// Trunk and head weigh 37 kg and the limb rows 16.5 kg, which count twice: 37 + 33 = 70.
constexpr Segment segments[]{
    {Hips, 14, 0.125f, -0.13f, 0.14f},
    {Chest, 18, 0.125f, -0.1f, 0.24f, {-15, -25, -15}, {40, 25, 15}},
    {Head, 5, 0.11f, -0.02f, 0.24f, {-30, -50, -25}, {40, 50, 25}},
    {LeftUpperArm, 2.5f, 0.045f, -0.25f, 0, {-110, -35, -5}, {40, 35, 80}},
    {LeftForearm, 2, 0.04f, -0.38f, 0, {-125, 0, 0}, {}},
    {LeftThigh, 7.5f, 0.07f, -0.41f, -0.02f, {-90, -20, -8}, {20, 20, 40}},
    {LeftShin, 4.5f, 0.055f, -0.48f, 0, {}, {125, 0, 0}},
};

void addSegment(Object& model, const Segment& segment, float side) {
    Object& part = *model.findBelow(name(onSide(segment.bone, side)));
    part.addWith<Body>([&](Body& body) {
        body.mass = segment.mass;
        body.angularDrag = 1.5f;
        body.kinematic = true;
        body.interpolated = false;
    });
    part.add<CapsuleCollider>(segment.radius, segment.top - segment.bottom,
                              Vec3{0, (segment.top + segment.bottom) / 2, 0})
        .setEnabled(false);
    // The hips are the root of the chain, with no body above to be joined to.
    if (segment.bone == Hips) return;
    // Negating the turns about y and z swaps their ends, hence the min and max: the upper arm's z
    // range of -5 to 80 becomes -80 to 5 on the left.
    const Vec3 mirror = side < 0 ? Vec3{1, -1, -1} : Vec3{1};
    Joint& joint = part.add<Joint>();
    joint.lowLimit = glm::min(segment.low * mirror, segment.high * mirror);
    joint.highLimit = glm::max(segment.low * mirror, segment.high * mirror);
    joint.connect(part.parent()->getInParents<Body>());
}

} // namespace

void addRagdoll(Object& model) {
    for (const Segment& segment : segments) {
        const bool paired = segment.bone > Head;
        addSegment(model, segment, paired ? -1 : 0);
        if (paired) addSegment(model, segment, 1);
    }
}

} // namespace korvanta::content
