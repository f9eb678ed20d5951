/*
 * Keeps an object on a named bone, either by making it the bone's child once at start or by
 * copying the bone's pose in each lateUpdate(), with a new search when the held bone is gone or
 * inactive.
 */
#include "platform/animation/bone_attachment.h"

#include "platform/animation/rig.h"
#include "platform/scene/object.h"

namespace korvanta::inline animation {

void BoneAttachment::start() {
    if (!figure) return;
    if (const Ref<Object> holder = figure->findBelow(bone)) object().setParent(holder, Keep::LocalPose);
}

void BoneFollower::lateUpdate() {
    if (!figure) return;
    if (!held || !held->isActive()) held = findShown(*figure, bone);
    if (held) object().setPose(held->pose());
}

} // namespace korvanta::inline animation
