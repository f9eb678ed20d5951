#include "platform/animation/bone_attachment.h"

#include "platform/scene/object.h"

namespace korvanta::inline animation {

namespace {

Ref<Object> findShown(const Object& parent, std::string_view name) {
    for (Object* child : parent.children()) {
        if (!child->isActiveSelf()) continue;
        if (child->name() == name) return child;
        if (const Ref<Object> found = findShown(*child, name)) return found;
    }
    return {};
}

} // namespace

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
