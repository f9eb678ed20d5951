/*
 * Sensors that tell the wall climb which side a hookable wall is on, and return the side children
 * to their parents afterwards. The left and right sensors reach each other through their static
 * instances, so that a wall noted on one side clears the other.
 */
#include "hero/climbing/side_sensors.h"

#include "common/tags.h"
#include "hero/climbing/wall_climb.h"
#include "platform/physics/collider.h"

namespace korvanta::hero {

namespace {

void putBack(const Ref<Object>& child, const Ref<Object>& parent) {
    if (child && parent) child->setParent(parent);
}

// A missing script counts as off, so the child is still put back.
bool climbOff(const Ref<WallClimbScript>& script) { return !script || !script->isEnabled(); }

} // namespace

void checkwalltriggerleft::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::hookable)) return;
    leftbool = true;
    // Leaving the wall does not clear a side's flag; entering on the other side does.
    if (const Ref<checkwalltriggerright> right = checkwalltriggerright::instance) right->rightbool = false;
}

void checkwalltriggerleft::onTriggerExit(Collider&) {
    if (climbOff(script)) putBack(leftchild, parentleft);
}

void checkwalltriggerright::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::hookable)) return;
    rightbool = true;
    if (const Ref<checkwalltriggerleft> left = checkwalltriggerleft::instance) left->leftbool = false;
}

void checkwalltriggerright::onTriggerExit(Collider&) {
    if (climbOff(script)) putBack(rightchild, parentright);
}

void checkwalltrigger::onTriggerEnter(Collider& other) {
    if (!other.hasTag(tags::hookable)) return;
    const Ref<WallClimbScript> climb = WallClimbScript::instance;
    if (!climb) return;
    // With both flags set, the left child is the one that stays, as it is assigned last.
    if (rightbool) climb->rotateobj = rightchild;
    if (leftbool) climb->rotateobj = leftchild;
}

void checkwalltrigger::onTriggerExit(Collider&) {
    if (rightbool) putBack(rightchild, parentright);
    if (leftbool) putBack(leftchild, parentleft);
}

} // namespace korvanta::hero
