/*
 * Poses the rider from the motorbike's state each frame. The update seats him, turns speed,
 * steering and ground contact into animation parameters and decides whether his limbs may reach;
 * the animator's inverse kinematics pass then calls back to place hands and feet from those
 * results. A crash stops the re-seating, and a disabled animator stops the rest.
 */
#include "vehicles/bike/bike_animation.h"

#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "vehicles/bike/bike_control.h"

namespace korvanta::vehicles {

namespace {

/// The hero's animation parameters that follow the motorbike.
constexpr std::string_view groundedParameter = "grounded", speedParameter = "speed", rightParameter = "right";

} // namespace

void BikeAnimation::start() {
    if (myBike && !BikeScript) BikeScript = myBike->get<BikeControl>();
    if (BikeScript) bikeRigidbody = BikeScript->get<Body>();
    if (!animator) animator = get<Animator>();
    // His seat is wherever he stands under his parent at this moment; `update` puts him back to
    // this pose, so it must be read before he is moved.
    myPosition = object().localPosition();
    myRotation = object().localRotation();
    DisableRagdoll(true);
}

void BikeAnimation::onEnable() {
    if (!animator) animator = get<Animator>();
    // The lookup is repeated here so that the connection does not depend on `start` having run.
    if (animator) animator->onInverseKinematics.connect(*this, &BikeAnimation::placeLimbs);
}

void BikeAnimation::onDisable() {
    if (!animator) return;
    animator->onInverseKinematics.disconnect(*this);
    // The weights stay on the animator after the callback is gone, so they are cleared here to
    // stop his limbs reaching for the motorbike.
    for (const Limb limb : {Limb::RightHand, Limb::LeftHand, Limb::RightFoot, Limb::LeftFoot})
        animator->goal(limb).positionWeight = animator->goal(limb).rotationWeight = 0;
}

void BikeAnimation::DisableRagdoll(bool active) {
    // The parts of his body below him; his own body and capsule are his walking parts, which the way on and off
    // the motorbike switches.
    for (Object* part : object().children()) {
        // A kinematic body is moved by the animation and not by forces, hence the opposite sign to
        // the colliders below.
        for (const Ref<Body>& bone : part->getAllInChildren<Body>(Search::IncludeInactive)) bone->kinematic = !active;
        for (const Ref<Collider>& bone : part->getAllInChildren<Collider>(Search::IncludeInactive))
            bone->setEnabled(active);
    }
}

void BikeAnimation::update() {
    const float dt = time().delta();
    timer = moveTowards(timer, 0, dt);
    if (!BikeScript || !animator) return;
    const BikeControl& bike = *BikeScript;
    if (!bike.crash) {
        animator->setEnabled(true);
        DisableRagdoll(false);
        if (!openWorldPlayer && bike.bikeSetting.MainBody) {
            object().setParent(bike.bikeSetting.MainBody, Keep::LocalPose);
            object().setLocalPose({myPosition, myRotation});
        }
    }
    if (!animator->isEnabled()) return;
    // At a speed of 50 or less, or in the air, the lean returns to the middle by 10 a second
    // instead of jumping there.
    steer = bike.speed > steerFollowSpeed && bike.grounded ? bike.steer : moveTowards(steer, 0, 10 * dt);
    if (bike.grounded) {
        ikActive = grounded = true;
        groundedTime = groundedHold;
    } else {
        // The hold of 2 runs down by 10 a second, so he takes the airborne pose after about 0.2
        // seconds and short bumps do not show.
        groundedTime = moveTowards(groundedTime, 0, 10 * dt);
        if (groundedTime <= 0) ikActive = grounded = false;
    }
    animator->setBool(groundedParameter, grounded);
    // Made negative in reverse, so that both the animation and `placeLimbs` can tell the
    // direction: 5 becomes -5.
    speed = bike.currentGear <= 0 && bike.Backward ? -bike.speed : bike.speed;
    animator->setFloat(speedParameter, speed);
    animator->setFloat(rightParameter, steer);
}

void BikeAnimation::placeLimbs() {
    // A limb that is not placed this pass is left to his clip, rather than reaching for where its point was.
    for (const Limb limb : {Limb::RightHand, Limb::LeftHand, Limb::RightFoot, Limb::LeftFoot})
        animator->goal(limb).positionWeight = animator->goal(limb).rotationWeight = 0;
    if (!ikActive || !BikeScript) return;
    const auto place = [this](Limb limb, const Ref<Object>& point) {
        if (point) animator->goal(limb) = {point->position(), point->rotation(), 1, 1};
    };
    place(Limb::LeftHand, IKPoints.leftHand);
    // In reverse, from -1 down, just the left hand is held; the other limbs follow his clip.
    if (speed <= -1) return;
    place(Limb::RightHand, IKPoints.rightHand);
    place(Limb::RightFoot, IKPoints.rightFoot);
    if (BikeScript->speed > leftFootSpeed) place(Limb::LeftFoot, IKPoints.leftFoot);
}

} // namespace korvanta::vehicles
