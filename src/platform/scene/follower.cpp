/*
 * Sets the position anew in each late update while there is a target.
 */
#include "platform/scene/follower.h"

namespace korvanta::inline scene {

void Follower::lateUpdate() {
    if (target) object().setPosition(target->position() + offset);
}

} // namespace korvanta::inline scene
