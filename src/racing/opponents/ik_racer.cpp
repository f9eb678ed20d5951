/*
 * Poses a driver or rider on a race vehicle. Each frame, update pins the model to its seat and
 * slides the look target sideways with the steering, then lateUpdate copies the finger rotations
 * of the reference hands. The limb and gaze goals are written in placeLimbs, which the animator's
 * inverse kinematics signal calls and which is connected only between onEnable and onDisable.
 * Animator, controllers and the look target's resting x are read once in awake.
 */
#include "racing/opponents/ik_racer.h"

#include "platform/animation/animator.h"
#include "racing/opponents/kit_vehicle.h"

namespace korvanta::racing::Kelvaro {

namespace {

/// Every transform below `root`, in hierarchy order, `root` first.
void below(Object& root, std::vector<Object*>& into) {
    into.push_back(&root);
    for (Object* child : root.children()) below(*child, into);
}

} // namespace

void IKRacer::awake() {
    animator = object().get<Animator>();
    car_controller = object().root().get<Car_Controller>();
    bike_controller = object().root().get<Motorbike_Controller>();
    if (driverLookTarget) initialDriverLookX = driverLookTarget->localPosition().x;
}

void IKRacer::onEnable() {
    if (animator) animator->onInverseKinematics.connect(*this, &IKRacer::placeLimbs);
}

void IKRacer::onDisable() {
    if (animator) animator->onInverseKinematics.disconnect(*this);
}

void IKRacer::update() {
    object().setLocalPosition(seatPosition);
    HeadLook();
}

void IKRacer::HeadLook() {
    // The car comes first, then the motorbike; with neither, the head turns back to the middle.
    steer = car_controller ? car_controller->steerInput : bike_controller ? bike_controller->steerInput : 0;
    if (!driverLookTarget) return;
    const Vec3 at = driverLookTarget->localPosition();
    // The offset is taken from the resting x, so it can't build up over frames. A frame of 0.02 s
    // covers 6% of the remaining way, and the clamp keeps a frame longer than a third of a second
    // from overshooting.
    const float x = lerp(at.x, initialDriverLookX + steer, std::clamp(3 * time().delta(), 0.f, 1.f));
    driverLookTarget->setLocalPosition({x, at.y, at.z});
}

void IKRacer::lateUpdate() {
    if (!leftHandRef || !rightHandRef || !animator || !animator->skeleton()) return;
    const Skeleton& skeleton = *animator->skeleton();
    for (const auto& [limb, reference] :
         {std::pair{Limb::LeftHand, leftHandRef}, std::pair{Limb::RightHand, rightHandRef}}) {
        const int index = skeleton.limbs[std::size_t(limb)].bone;
        if (index < 0) continue;
        const Ref<Object> hand = animator->bone(skeleton.bones[std::size_t(index)].name);
        if (!hand) continue;
        std::vector<Object*> fingers, held;
        below(*hand, fingers);
        below(*reference, held);
        // Entry 0 is the hand itself and keeps its rotation. Bones are paired by their place in
        // the hierarchy, not by name, so both hands need the same bone order.
        for (std::size_t i = 1; i < fingers.size() && i < held.size(); ++i)
            fingers[i]->setLocalRotation(held[i]->localRotation());
    }
}

void IKRacer::placeLimbs() {
    if (!enableIK) {
        LimbGoal& right = animator->goal(Limb::RightHand);
        right.positionWeight = right.rotationWeight = 0;
        animator->lookGoal.weight = 0;
        return;
    }
    if (driverLookTarget) animator->lookGoal = {driverLookTarget->position(), 1};
    const auto place = [this](Limb limb, const Ref<Object>& target) {
        animator->goal(limb) = {target->position(), target->rotation(), 1, 1};
    };
    // Hands, like feet below, are placed in pairs: with one target unset, neither goal of the pair
    // is written.
    if (rightHandTarget && leftHandTarget) {
        place(Limb::RightHand, rightHandTarget);
        place(Limb::LeftHand, leftHandTarget);
    }
    if (leftFootTarget && rightFootTarget) {
        place(Limb::LeftFoot, leftFootTarget);
        place(Limb::RightFoot, rightFootTarget);
    }
}

} // namespace korvanta::racing::Kelvaro
