/*
 * Treats the local pose and size as the source and derives world placement from them on demand.
 * Setters write local values and call markMoved, which flags the tree below as stale and notifies
 * watching components; placed() recomputes a stale object, and its stale ancestors with it.
 * World-space setters convert into the parent's space and end in setLocalPose, so its finite check
 * covers them too.
 */
#include "platform/scene/object.h"

namespace korvanta::inline scene {

void Object::markMoved(Object& written) {
    // Everything below a stale object is stale already, so only watchers are a reason to go on.
    if (std::exchange(stale, true) && watchers == 0) return;
    // The stale flag is already set, so a component that reads the pose inside onMoved gets the
    // new one.
    if (watchers > 0)
        for (const auto& part : parts)
            if (part->watching) part->onMoved(written);
    for (Object* child : below) child->markMoved(written);
}

void Object::updatePlacement() const {
    placement = {composeMatrix(local.position, local.rotation, size), local.rotation, size};
    if (above) {
        const Placement& parent = above->placed();
        // Rotation and scale are multiplied separately rather than extracted from the matrix:
        // parent scale 2 and size 3 give 6, whatever the rotations.
        placement = {parent.matrix * placement.matrix, parent.rotation * local.rotation, parent.scale * size};
    }
    stale = false;
}

Object& Object::setLocalPose(const Pose& pose) {
    if (!isFinite(pose.position) || !isFinite(pose.rotation)) fail("a pose that is not finite for \"" + label + '"');
    local = pose;
    // Rotations within the tolerance are stored untouched, so setting the same one repeatedly does
    // not alter it.
    if (std::abs(dot(local.rotation, local.rotation) - 1) > 1e-6f) local.rotation = normalize(local.rotation);
    markMoved(*this);
    return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
    if (!isFinite(scale)) fail("a scale that is not finite for \"" + label + '"');
    if (std::exchange(size, scale) != scale) markMoved(*this);
    return *this;
}

Object& Object::setPosition(Vec3 position) {
    return setLocalPosition(above ? above->pointToLocal(position) : position);
}

Object& Object::setRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, which cancels the parent's rotation.
    return setLocalRotation(above ? conjugate(above->rotation()) * rotation : rotation);
}

Object& Object::setPose(const Pose& pose) {
    if (!above) return setLocalPose(pose);
    return setLocalPose({above->pointToLocal(pose.position), conjugate(above->rotation()) * pose.rotation});
}

Vec3 Object::pointToLocal(Vec3 point) const {
    // Undoes position, then rotation, then scale. With position x 1, no rotation and size 2, a
    // point at x 5 becomes (5 - 1) / 2 = 2.
    const Vec3 scaled = ((above ? above->pointToLocal(point) : point) - local.position) * local.rotation;
    // An axis scaled to nothing has lost its coordinate.
    const auto unscale = [](float value, float scale) { return scale == 0 ? 0 : value / scale; };
    return {unscale(scaled.x, size.x), unscale(scaled.y, size.y), unscale(scaled.z, size.z)};
}

Object& Object::translate(Vec3 offset, Space space) {
    return setPosition(position() + (space == Space::Self ? directionToWorld(offset) : offset));
}

Object& Object::rotate(Vec3 angles, Space space) {
    return space == Space::Self ? setLocalRotation(local.rotation * fromEuler(angles))
                                : setRotation(fromEuler(angles) * rotation());
}

Object& Object::rotateAround(Vec3 point, Vec3 about, float angle) {
    const Quat turn = turnAbout(about, angle);
    return setPose({point + turn * (position() - point), turn * rotation()});
}

Object& Object::lookAt(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = normalized(point - position());
    return direction == Vec3{} ? *this : setRotation(lookRotation(direction, worldUp));
}

} // namespace korvanta::inline scene
