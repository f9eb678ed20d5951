#include "platform/animation/bone_attachment.h"

#include "platform/scene/object.h"

namespace korvanta::inline animation {

void BoneAttachment::start() {
    if (!figure) return;
    if (const Ref<Object> holder = figure->findBelow(bone)) object().setParent(holder, Keep::LocalPose);
}

} // namespace korvanta::inline animation
