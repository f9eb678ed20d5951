#include "hero/hook/other_hooks.h"

#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/joystick.h"

namespace korvanta::hero {

void PullObject::update() {
    if (!mainCamera) return;
    const std::optional<Hit> hit = Physics::of(world()).castRay({mainCamera->position(), mainCamera->forward()},
                                                                maxDistance, {.layers = whatIsGrappleable});
    if (!hit) {
        targetObject = {};
        return;
    }
    if (!hit->object().hasTag(targetTag)) return;
    targetObject = hit->object();
    if (const Ref<Body> body = hit->collider->body())
        body->addForce(normalized(object().position() - targetObject->position()) * pullSpeed);
}

void FlyingController::update() {
    if (!isFlying) return;
    const float step = time().delta();
    const float turn = input().axis(axes::horizontalJoystick) * rotationSpeed * step;
    object().setRotation(fromEuler(0, turn, 0) * object().rotation());
    const Vec3 to =
        object().position() + object().forward() * (input().axis(axes::verticalJoystick) * flyingSpeed * step);
    if (rb)
        rb->moveTo(to);
    else
        object().setPosition(to);
    Vec3 angles = object().localEuler();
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
    const float reach = distance(player->position(), grapplePoint);
    spring.maxDistance = reach * 0.8f;
    spring.minDistance = reach * 0.25f;
    spring.spring = 4.5f;
    spring.damper = 7;
    spring.massScale = 4.5f;
    joint = spring;
    if (lr) lr->points.resize(2);
    currentGrapplePosition = gunTip ? gunTip->position() : player->position();
}

void GrapplingGun::StopGrapple() {
    if (lr) lr->points.clear();
    if (joint) joint->destroy();
    joint = {};
}

void GrapplingGun::lateUpdate() {
    if (!joint || !lr) return;
    currentGrapplePosition = lerp(currentGrapplePosition, grapplePoint, std::min(8 * time().delta(), 1.f));
    lr->points = {gunTip ? gunTip->position() : object().position(), currentGrapplePosition};
}

} // namespace korvanta::hero
