/*
 * Turns bones in world space from their present pose towards goals. `reach` blends the goal's
 * position with where the limb's end is now, has `bendTo` solve the two joints above it, and then
 * turns the end itself. `look` splits one limited turn between the neck and the head.
 */
#include "platform/animation/inverse_kinematics.h"

namespace korvanta::inline animation {

namespace {

constexpr float widestLook = 70; ///< Degrees from where the neck faces.
constexpr float neckShare = 0.35f;

void turn(Object& bone, Quat by) { bone.setRotation(by * bone.rotation()); }

void bendTo(Object& end, Vec3 hinge, Vec3 target) {
    Object &middle = *end.parent(), &top = *middle.parent();
    const Vec3 upper = middle.position() - top.position(), lower = end.position() - middle.position();
    const float product = 2 * length(upper) * length(lower);
    // A bone without length has no direction, and would divide by zero below.
    if (product == 0) return;
    // The law of cosines, for the angle by which the joint departs from straight.
    const float cosine =
        (lengthSquared(target - top.position()) - lengthSquared(upper) - lengthSquared(lower)) / product;
    // With both bones 1 long and the target √2 away, the cosine is (2 - 1 - 1) / 2 = 0, a bend of
    // 90 degrees. At a distance of 3 it is 3.5, which is clamped to 1 and straightens the limb.
    const Vec3 about = middle.directionToWorld(hinge);
    // The bend that is already there is subtracted, so only the difference is turned.
    turn(middle, turnAbout(about, toDegrees(std::acos(clamp(cosine, -1, 1))) - signedAngle(upper, lower, about)));
    // Reads the end's position again, since bending the middle joint has moved it.
    turn(top, rotationBetween(end.position() - top.position(), target - top.position()));
}

} // namespace

void reach(Object& end, const Skeleton::LimbEnd& limb, const LimbGoal& goal) {
    if (goal.positionWeight > 0) bendTo(end, limb.hinge, lerp(end.position(), goal.position, goal.positionWeight));
    // Comes after the bending, which carries the end round with its parents.
    if (goal.rotationWeight > 0)
        end.setRotation(slerp(end.rotation(), goal.rotation * limb.levelled, goal.rotationWeight));
}

void look(Object& head, const LookGoal& goal) {
    const Vec3 wanted = normalized(goal.position - head.position());
    if (goal.weight <= 0 || wanted == Vec3{}) return;
    Object& neck = *head.parent();
    const Quat allowed = rotateTowards(neck.rotation(), lookRotation(wanted, neck.up()), widestLook);
    // Worked out before the neck turns, because that carries the head along; the head is then set
    // to it last.
    const Quat facing = slerp(head.rotation(), allowed, goal.weight);
    neck.setRotation(slerp(neck.rotation(), allowed, goal.weight * neckShare));
    head.setRotation(facing);
}

} // namespace korvanta::inline animation
