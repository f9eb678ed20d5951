/*
 * Moves a character through behaviours, one of which is current at a time. The manager reads the
 * stick and the sprint button in update, and hands the fixed and late steps to the current
 * behaviour, or to those overriding it while no lock is held. Behaviours find the manager on their
 * own object in awake, subscribe to it in start and go by a code made from their type. Flight
 * takes gravity off the body and pushes it along the camera's axes. The orbit camera eases towards
 * targets that the others set.
 */
#include "hero/flight/behaviours.h"

#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/joystick.h"

#include <typeinfo>

namespace korvanta::hero {

namespace {

/// How far below its feet the ground may lie for a character to stand on it, in metres.
constexpr float groundReach = 0.2f;
/// Seconds over which the animator's stick parameters follow the stick.
constexpr float stickDamping = 0.1f;

void show(const List<Ref<Object>>& objects, std::size_t count, bool shown) {
    for (std::size_t i = 0; i < count && i < objects.size(); ++i)
        if (objects[i]) objects[i]->setActive(shown);
}

} // namespace

// The manager

void BasicBehaviour::awake() {
    anim = get<Animator>();
    rBody = get<Body>();
    if (playerCamera && !camScript) camScript = playerCamera->get<ThirdPersonOrbitCamBasic>();
}

// The ray starts 0.1 m above the feet and is 0.3 m long, so ground up to 0.2 m below them counts.
// It looks through all hits, because the first may be the character's own collider.
bool BasicBehaviour::IsGrounded() const {
    const Vec3 feet = object().position() + axis::up * 0.1f;
    for (const Hit& hit :
         Physics::of(world()).castRayThrough({feet, -axis::up}, 0.1f + groundReach, {.triggers = Triggers::Ignore}))
        if (!hit.object().isWithin(object())) return true;
    return false;
}

bool BasicBehaviour::IsSprinting() const {
    if (!sprint || !IsMoving()) return false;
    for (const Ref<GenericBehaviour>& behaviour : behaviours)
        if (behaviour && behaviour->behaviourCode == currentBehaviour) return behaviour->canSprint;
    return true;
}

void BasicBehaviour::update() {
    h = input().axis(axes::horizontalJoystick);
    v = input().axis(axes::verticalJoystick);
    if (rBody) {
        // One axis must be pushed all the way: at v = 0.9 and h = 0 the body stays frozen, at v =
        // 1 it is let go.
        const bool flying = flyscript && flyscript->isFlying();
        // In the air it hangs where it is until the stick moves it; it never tips over.
        const bool holdsStill = flying && std::abs(v) < 1 && std::abs(h) < 1;
        rBody->frozenPosition = holdsStill ? allAxes : noAxes;
        rBody->frozenRotation = holdsStill ? noAxes : allAxes;
    }
    if (anim) {
        anim->setFloat("H", h, stickDamping, time().delta());
        anim->setFloat("V", v, stickDamping, time().delta());
    }
    sprint = input().isButtonHeld(sprintButton);
    if (camScript) {
        if (IsSprinting()) {
            changedFOV = true;
            camScript->SetFOV(sprintFOV);
        } else if (changedFOV) {
            // changedFOV makes the reset happen once after a sprint, so that a field of view set
            // by others is not overwritten each frame.
            camScript->ResetFOV();
            changedFOV = false;
        }
    }
    if (anim) anim->setBool("Grounded", IsGrounded());
}

void BasicBehaviour::fixedUpdate() {
    bool anyActive = false;
    if (behaviourLocked > 0 || overridingBehaviours.empty()) {
        // Runs over a copy, since a step may subscribe a behaviour or start or end an override,
        // which would spoil an iteration over the list itself.
        for (const Ref<GenericBehaviour>& behaviour : std::vector(behaviours.begin(), behaviours.end()))
            if (behaviour && behaviour->isEnabled() && behaviour->behaviourCode == currentBehaviour) {
                anyActive = true;
                behaviour->LocalFixedUpdate();
            }
    } else {
        for (const Ref<GenericBehaviour>& behaviour :
             std::vector(overridingBehaviours.begin(), overridingBehaviours.end()))
            if (behaviour) behaviour->LocalFixedUpdate();
    }
    // With nobody in charge the body must fall: if flight is disabled in the air, its toggle may
    // never give back the gravity it took, so the manager does.
    if (!anyActive && overridingBehaviours.empty() && rBody) rBody->useGravity = true;
}

void BasicBehaviour::lateUpdate() {
    if (behaviourLocked > 0 || overridingBehaviours.empty()) {
        for (const Ref<GenericBehaviour>& behaviour : std::vector(behaviours.begin(), behaviours.end()))
            if (behaviour && behaviour->isEnabled() && behaviour->behaviourCode == currentBehaviour)
                behaviour->LocalLateUpdate();
    } else {
        for (const Ref<GenericBehaviour>& behaviour :
             std::vector(overridingBehaviours.begin(), overridingBehaviours.end()))
            if (behaviour) behaviour->LocalLateUpdate();
    }
}

void BasicBehaviour::SubscribeBehaviour(GenericBehaviour& behaviour) {
    if (std::ranges::find(behaviours, Ref(behaviour)) == behaviours.end()) behaviours.push_back(behaviour);
}

void BasicBehaviour::RegisterDefaultBehaviour(std::size_t behaviourCode) {
    defaultBehaviour = currentBehaviour = behaviourCode;
}

// Control is taken only from the default behaviour: while flight is current, another one's request
// has no effect and is not remembered.
void BasicBehaviour::RegisterBehaviour(std::size_t behaviourCode) {
    if (currentBehaviour == defaultBehaviour) currentBehaviour = behaviourCode;
}

void BasicBehaviour::UnregisterBehaviour(std::size_t behaviourCode) {
    if (currentBehaviour == behaviourCode) currentBehaviour = defaultBehaviour;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour& behaviour) {
    if (std::ranges::find(overridingBehaviours, Ref(behaviour)) != overridingBehaviours.end()) return false;
    // Only the first override tells the current behaviour; by the time of later ones it has
    // already been set aside.
    if (overridingBehaviours.empty())
        for (const Ref<GenericBehaviour>& current : behaviours)
            if (current && current->isEnabled() && current->behaviourCode == currentBehaviour) current->OnOverride();
    overridingBehaviours.push_back(behaviour);
    return true;
}

bool BasicBehaviour::RevokeOverridingBehaviour(GenericBehaviour& behaviour) {
    const auto found = std::ranges::find(overridingBehaviours, Ref(behaviour));
    if (found == overridingBehaviours.end()) return false;
    overridingBehaviours.erase(found);
    return true;
}

bool BasicBehaviour::IsOverriding(const GenericBehaviour* behaviour) const {
    if (!behaviour) return !overridingBehaviours.empty();
    return std::ranges::any_of(overridingBehaviours,
                               [&](const Ref<GenericBehaviour>& one) { return one.get() == behaviour; });
}

// The behaviours

void GenericBehaviour::awake() {
    behaviourManager = get<BasicBehaviour>();
    // Inside awake, typeid gives the most derived class, so a behaviour gets its class's code
    // without setting one. The value may differ from one run of the program to the next and must
    // not be saved.
    behaviourCode = typeid(*this).hash_code();
}

void FlyBehaviour::start() {
    if (!col) col = get<CapsuleCollider>();
    if (behaviourManager) behaviourManager->SubscribeBehaviour(*this);
}

void FlyBehaviour::update() {
    if (!behaviourManager) return;
    if (input().wasButtonPressed(flyButton) && !behaviourManager->IsOverriding() &&
        !behaviourManager->GetTempLockStatus(behaviourCode))
        toggle(false);
    fly = fly && behaviourManager->IsCurrentBehaviour(behaviourCode);
    if (const Ref<Animator> anim = behaviourManager->GetAnim()) anim->setBool("Fly", fly);
}

void FlyBehaviour::flyin() {
    if (behaviourManager && !behaviourManager->IsOverriding() && !behaviourManager->GetTempLockStatus(behaviourCode))
        toggle(true);
}

// Callers check behaviourManager first, as it is used here untested. fly is flipped at the top
// because the gravity and the branch below go by its new value.
void FlyBehaviour::toggle(bool effects) {
    fly = !fly;
    behaviourManager->UnlockTempBehaviour(behaviourCode);
    if (const Ref<Body> body = behaviourManager->GetRigidBody()) body->useGravity = !fly;
    if (fly) {
        behaviourManager->RegisterBehaviour(behaviourCode);
        if (effects) show(flyeffect, 2, true);
        return;
    }
    OnOverride();
    behaviourManager->UnregisterBehaviour(behaviourCode);
    if (behaviourManager->camScript) behaviourManager->camScript->ResetTargetOffsets();
    // Take-off with effects shows the first two objects, while landing hides the whole list.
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
    // A stick tilt shorter than 0.001 ends here, which keeps a zero vector out of normalized
    // below.
    if (lengthSquared(way) < 1e-6f) return;
    const float speed = flySpeed * 100 * (manager.IsSprinting() ? sprintFactor : 1);
    body->addForce(way * speed, Push::Acceleration);
    // Each step turns him by delta / turnSmoothing of what is left: 0.02 s over 0.1 gives a fifth.
    // The floor of 1e-3 keeps a smoothing of 0 from dividing by zero.
    object().setRotation(lerp(object().rotation(), lookRotation(normalized(way)),
                              clamp01(time().delta() / std::max(manager.turnSmoothing, 1e-3f))));
}

// The camera

void ThirdPersonOrbitCamBasic::awake() {
    if (const Ref<Camera> lens = get<Camera>()) defaultFOV = targetFOV = lens->fieldOfView;
    // Eased and target offsets start out equal, and the yaw at the player's own, so the camera
    // does not swing into place at the start.
    smoothPivotOffset = targetPivotOffset = pivotOffset;
    smoothCamOffset = targetCamOffset = camOffset;
    targetMaxVerticalAngle = maxVerticalAngle;
    if (player) angleH = player->euler().y;
}

void ThirdPersonOrbitCamBasic::start() {
    if (camOffset.y > 0) log::warning(offsetWarning);
}

void ThirdPersonOrbitCamBasic::SetTargetOffsets(Vec3 pivot, Vec3 camera) {
    targetPivotOffset = pivot;
    targetCamOffset = camera;
}

void ThirdPersonOrbitCamBasic::ResetTargetOffsets() {
    targetPivotOffset = pivotOffset;
    targetCamOffset = camOffset;
}

// The ray stops at the camera's place, so things behind it do not count, nor does the player's own
// body. The two points must differ, or the ray has no direction; update only asks with at least
// 0.2 m between them.
bool ThirdPersonOrbitCamBasic::clearView(Vec3 pivot, Vec3 at) const {
    for (const Hit& hit :
         Physics::of(world()).castRayThrough({pivot, at - pivot}, distance(pivot, at), {.triggers = Triggers::Ignore}))
        if (!player || !hit.object().isWithin(*player)) return false;
    return true;
}

void ThirdPersonOrbitCamBasic::update() {
    if (!player) return;
    const float step = time().delta();
    angleH += clamp(input().axis(XAxis), -1, 1) * 60 * horizontalAimingSpeed * step;
    angleV += clamp(input().axis(YAxis), -1, 1) * 60 * verticalAimingSpeed * step;
    // The upper limit is one that a behaviour may change: flight sets its own on each fixed step.
    angleV = clamp(angleV, minVerticalAngle, targetMaxVerticalAngle);
    // turn has the yaw alone and carries the pivot, which so keeps its height when the view tilts;
    // aim has both angles and carries the camera.
    const Quat turn = fromEuler(0, angleH, 0), aim = fromEuler(-angleV, angleH, 0);
    object().setRotation(aim);
    if (const Ref<Camera> lens = get<Camera>()) lens->fieldOfView = lerp(lens->fieldOfView, targetFOV, clamp01(step));
    // Drawn in towards the pivot, a little at a time, until nothing stands between.
    const Vec3 pivot = player->position() + turn * targetPivotOffset;
    // An offset 1 m long with a wall 0.5 m from the pivot is tried at 1, 0.8, 0.6 and 0.4 m and
    // stays at 0.4. Under 0.2 m it collapses to zero, the pivot itself.
    Vec3 clear = targetCamOffset;
    while (length(clear) >= 0.2f && !clearView(pivot, pivot + aim * clear)) clear -= normalized(clear) * 0.2f;
    if (length(clear) < 0.2f) clear = {};
    // The clamp keeps a long frame from overshooting: smooth 10 covers a fifth of the remaining
    // way in 0.02 s, and all of it from 0.1 s up.
    const float ease = clamp01(smooth * step);
    smoothPivotOffset = lerp(smoothPivotOffset, targetPivotOffset, ease);
    smoothCamOffset = lerp(smoothCamOffset, clear, ease);
    object().setPosition(player->position() + turn * smoothPivotOffset + aim * smoothCamOffset);
}

} // namespace korvanta::hero
