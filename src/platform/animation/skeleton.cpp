/*
 * Creates a skeleton's bones as objects in list order, hanging each on the one already made for
 * its parent. A parent listed after its child would not exist yet when it is looked up.
 */
#include "platform/animation/skeleton.h"

namespace korvanta::inline animation {

List<Ref<Object>> Skeleton::build(Object& parent) const {
    List<Ref<Object>> made;
    for (const Bone& bone : bones) {
        Object& above = bone.parent < 0 ? parent : *made[bone.parent];
        made.push_back(above.addChild(bone.name, bone.rest.position, bone.rest.rotation));
    }
    return made;
}

} // namespace korvanta::inline animation
