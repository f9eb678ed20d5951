/*
 * Turns flight on and off and pushes the character through the air. A button press in update or a
 * call to flyin ends in toggle, which sets the flag, the body's gravity and the place this
 * behaviour holds in its manager. The manager then calls LocalFixedUpdate for as long as that
 * place is kept, and update clears the flag once it is lost.
 */
#include "hero/flight/fly_behaviour.h"

#include "hero/flight/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace korvanta::hero {

namespace {

void show(const List<Ref<Object>>& objects, std::size_t count, bool shown) {
    for (std::size_t i = 0; i < count && i < objects.size(); ++i)
        if (objects[i]) objects[i]->setActive(shown);
}

} // namespace

void FlyBehaviour::start() {
    if (!col) col = get<CapsuleCollider>();
    if (behaviourManager) behaviourManager->SubscribeBehaviour(*this);
}

void FlyBehaviour::update() {
    if (!behaviourManager) return;
    if (input().wasButtonPressed(flyButton) && !behaviourManager->IsOverriding() &&
        !behaviourManager->GetTempLockStatus(behaviourCode))
        toggle(false);
    // The manager may have refused the place because another movement holds it, so the flag lasts
    // only while this one is current.
    fly = fly && behaviourManager->IsCurrentBehaviour(behaviourCode);
    if (const Ref<Animator> anim = behaviourManager->GetAnim()) anim->setBool("Fly", fly);
}

void FlyBehaviour::flyin() {
    if (behaviourManager && !behaviourManager->IsOverriding() && !behaviourManager->GetTempLockStatus(behaviourCode))
        toggle(true);
}

void FlyBehaviour::toggle(bool effects) {
    fly = !fly;
    behaviourManager->UnlockTempBehaviour(behaviourCode);
    if (const Ref<Body> body = behaviourManager->GetRigidBody()) body->useGravity = !fly;
    if (fly) {
        behaviourManager->RegisterBehaviour(behaviourCode);
        // Taking off shows at most the first two effects, while landing hides the whole list.
        if (effects) show(flyeffect, 2, true);
        return;
    }
    OnOverride();
    behaviourManager->UnregisterBehaviour(behaviourCode);
    if (behaviourManager->camScript) behaviourManager->camScript->ResetTargetOffsets();
    if (effects) show(flyeffect, flyeffect.size(), false);
}

void FlyBehaviour::OnOverride() {
    // Upright again, keeping its heading.
    object().setRotation(fromEuler(0, object().euler().y, 0));
}

void FlyBehaviour::LocalFixedUpdate() {
    BasicBehaviour& manager = *behaviourManager;
    if (manager.camScript) manager.camScript->SetMaxVerticalAngle(flyMaxVerticalAngle);
    const Ref<Body> body = manager.GetRigidBody();
    if (!body) return;
    const Object* view = manager.playerCamera.get();
    const Vec3 forward = view ? view->forward() : object().forward(), right = view ? view->right() : object().right();
    const Vec3 way = forward * manager.v + right * manager.h;
    // Without a direction there is nothing to normalize below, so he keeps his heading.
    if (lengthSquared(way) < 1e-6f) return;
    // With the defaults, a stick vector of length 1 gives an acceleration of 400, or 800 in a
    // sprint.
    const float speed = flySpeed * 100 * (manager.IsSprinting() ? sprintFactor : 1);
    body->addForce(way * speed, Push::Acceleration);
    // A step of 0.02 s over a smoothing of 0.06 s covers a third of the remaining turn; the floor
    // of 1e-3 keeps a zero smoothing from dividing by zero.
    object().setRotation(lerp(object().rotation(), lookRotation(normalized(way)),
                              clamp01(time().delta() / std::max(manager.turnSmoothing, 1e-3f))));
}
} // namespace korvanta::hero
