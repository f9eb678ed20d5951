/*
 * Four separate behaviours: a hook that hauls an object to a stopping place, a steady pull on a
 * tagged object, flight by stick, and a rope on a spring. The thrown hook goes in stages:
 * fixedUpdate() picks the target, hooks() sends off a copy of the hook, update() flies the copy
 * and then drags the object, and unhook() gives walking back. The spring rope lasts as long as its
 * joint, which StartGrapple() adds and StopGrapple() destroys.
 */
#include "hero/hook/other_hooks.h"

#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/joystick.h"

namespace korvanta::hero {

namespace {

/// Squared metres within which a thing is at its goal.
constexpr float arrived = 1e-10f;
/// Seconds after the object arrives before he stands upright again.
constexpr float straighten = 0.5f;
/// Metres of the camera once he lets go.
constexpr float landedCameraDistance = 3;

} // namespace

void GrapplingHook1::start() {
    if (!charactorcontrol) charactorcontrol = get<ThirdPersonCharacter>();
    if (!usercontrol) usercontrol = get<ThirdPersonUserControl>();
}

void GrapplingHook1::fixedUpdate() {
    // While a hook is out the aim stays as it was at the throw, so that grapplePoint,
    // objectinscene and objectBody do not change under update().
    if (!mainCamera || firedHook_obj || isSecured_obj) return;
    const std::optional<Hit> hit =
        Physics::of(world()).castRay({mainCamera->position(), normalize(mainCamera->forward())}, maxDistance,
                                     {.layers = whatIsGrappleable, .triggers = Triggers::Ignore});
    // An object with nowhere to stop would hold him on the hook for ever, so it is no target.
    isTargeting = hit && stopposition && hit->collider->hasTag("Hookable_obj") &&
                  distance(hit->point, object().position()) > nearest;
    if (!isTargeting) return;
    grapplePoint = hit->point;
    objectinscene = hit->object();
    objectBody = hit->collider->body();
}

void GrapplingHook1::hooks() {
    if (!isTargeting || !hookObj) return;
    // With firedHook_obj set, fixedUpdate() no longer refreshes this flag; left true, it would
    // keep the button showing throughout the pull.
    isTargeting = false;
    firedHook_obj = true;
    walking(false);
    Object& hook = world().copy(*hookObj, {.position = hookObj->position()});
    hook.lookAt(grapplePoint);
    hookTmp = hook;
    if (lr) {
        lr->setEnabled(true);
        lr->points = {hookObj->position(), grapplePoint};
    }
}

void GrapplingHook1::update() {
    const float dt = time().delta();
    if (firedHook_obj || isSecured_obj) {
        // Speed builds up evenly, and the step is one frame's share of it. At speed 3, one second
        // into a stage, momentum is 3: an object is drawn at 3 m/s, while the hook, twenty times
        // faster, flies at 60 m/s.
        momentum += speed * dt;
        step = momentum * dt;
    }
    if (firedHook_obj && hookTmp) {
        if (lengthSquared(hookTmp->position() - grapplePoint) < arrived) {
            firedHook_obj = false;
            isSecured_obj = true;
            // Kinematic, so that gravity and collisions do not fight the positions set below;
            // unhook() returns the body to physics.
            if (objectBody) objectBody->kinematic = true;
            // The pull starts from rest instead of taking over the speed that the hook had
            // gathered.
            momentum = step = 0;
        } else {
            hookTmp->setPosition(moveTowards(hookTmp->position(), grapplePoint, step * hookSpeedFactor));
            if (mainCamera) object().setRotation(fromEuler(0, mainCamera->euler().y, 0));
        }
    }
    if (isSecured_obj && objectinscene && stopposition) {
        if (lr) lr->setEnabled(false);
        const Vec3 goal = stopposition->position();
        objectinscene->setPosition(moveTowards(objectinscene->position(), goal, step));
        if (lengthSquared(objectinscene->position() - goal) < arrived) unhook();
    }
    if (hookbtn) hookbtn->setActive(isTargeting);
}

void GrapplingHook1::lateUpdate() {
    // Only the hand's end of the rope follows him; the other end stays at grapplePoint from the
    // moment of the throw.
    if (firedHook_obj && lr && hookObj && !lr->points.empty()) lr->points[0] = hookObj->position();
}

void GrapplingHook1::unhook() {
    isSecured_obj = firedHook_obj = false;
    step = momentum = 0;
    walking(true);
    if (hookTmp) hookTmp->destroy();
    if (objectBody) objectBody->kinematic = false;
    if (aicamera) aicamera->cameraDistance = landedCameraDistance;
    if (lr) lr->setEnabled(false);
    callAfter("resetpos", straighten, &GrapplingHook1::resetpos);
}

void GrapplingHook1::resetpos() {
    // Clears the pitch alone; his bearing and roll stay as they are.
    const Vec3 angles = object().localEuler();
    object().setLocalEuler({0, angles.y, angles.z});
}

void GrapplingHook1::walking(bool on) {
    if (charactorcontrol) charactorcontrol->setEnabled(on);
    if (usercontrol) usercontrol->setEnabled(on);
}

void PullObject::update() {
    if (!mainCamera) return;
    const std::optional<Hit> hit = Physics::of(world()).castRay({mainCamera->position(), mainCamera->forward()},
                                                                maxDistance, {.layers = whatIsGrappleable});
    if (!hit) {
        targetObject = {};
        return;
    }
    // Something untagged in the way leaves targetObject as it was; only a ray that hits nothing
    // clears it.
    if (!hit->object().hasTag(targetTag)) return;
    targetObject = hit->object();
    if (const Ref<Body> body = hit->collider->body())
        body->addForce(normalized(object().position() - targetObject->position()) * pullSpeed);
}

void FlyingController::update() {
    if (!isFlying) return;
    const float step = time().delta();
    const float turn = input().axis(axes::horizontalJoystick) * rotationSpeed * step;
    // The turn comes before the move, so that this frame's step already follows the new heading.
    object().setRotation(fromEuler(0, turn, 0) * object().rotation());
    const Vec3 to =
        object().position() + object().forward() * (input().axis(axes::verticalJoystick) * flyingSpeed * step);
    if (rb)
        rb->moveTo(to);
    else
        object().setPosition(to);
    Vec3 angles = object().localEuler();
    // Angles above 180 are read as negative before the clamp: 350 becomes -10 and stays, 280
    // becomes -80 and is held at -60. Clamped raw, 350 would flip to 60.
    const float roll = angles.z > 180 ? angles.z - 360 : angles.z;
    angles.z = clamp(roll, -maxRotationAngle, maxRotationAngle);
    object().setLocalEuler(angles);
}

void GrapplingGun::awake() {
    if (!lr) lr = get<LineRenderer>();
}

void GrapplingGun::update() {
    if (input().wasPressed(Key::MouseLeft))
        StartGrapple();
    else if (input().wasReleased(Key::MouseLeft))
        StopGrapple();
}

void GrapplingGun::StartGrapple() {
    if (!camera || !player) return;
    const std::optional<Hit> hit = Physics::of(world()).castRay({camera->position(), camera->forward()}, maxDistance,
                                                                {.layers = whatIsGrappleable});
    if (!hit) return;
    grapplePoint = hit->point;
    SpringJoint& spring = player->add<SpringJoint>();
    spring.setConnectedAnchor(grapplePoint);
    // The spring's limits come from the distance at the moment of the shot. For a hit 20 m away
    // they are 16 and 5, so the rope is overstretched at once and starts to draw the player in.
    const float reach = distance(player->position(), grapplePoint);
    spring.maxDistance = reach * 0.8f;
    spring.minDistance = reach * 0.25f;
    spring.spring = 4.5f;
    spring.damper = 7;
    spring.massScale = 4.5f;
    joint = spring;
    if (lr) lr->points.resize(2);
    // The drawn end starts at the gun, and lateUpdate() then runs it out to the hit.
    currentGrapplePosition = gunTip ? gunTip->position() : player->position();
}

void GrapplingGun::StopGrapple() {
    if (lr) lr->points.clear();
    // There is no joint when the shot missed, yet the button's release still comes here.
    if (joint) joint->destroy();
    joint = {};
}

void GrapplingGun::lateUpdate() {
    if (!joint || !lr) return;
    // Covers a share of the remaining way each frame, about 0.13 at 60 frames a second. The cap
    // matters for frames longer than an eighth of a second, which would otherwise carry the end
    // past the hit.
    currentGrapplePosition = lerp(currentGrapplePosition, grapplePoint, std::min(8 * time().delta(), 1.f));
    lr->points = {gunTip ? gunTip->position() : object().position(), currentGrapplePosition};
}

} // namespace korvanta::hero
