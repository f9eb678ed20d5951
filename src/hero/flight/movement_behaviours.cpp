/*
 * Reads the stick and sprint button once a frame and passes physics and late steps on to the
 * movement whose code is current. Movements list themselves through SubscribeBehaviour and claim
 * the place with RegisterBehaviour, which yields only the default's place. Overriding movements
 * run instead of the current one, unless a temporary lock is set, in which case the current one
 * keeps running. The codes come from GenericBehaviour::awake, so that has to run before a movement
 * subscribes or registers.
 */
#include "hero/flight/movement_behaviours.h"

#include "hero/flight/fly_behaviour.h"
#include "hero/flight/orbit_camera.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/joystick.h"

#include <typeinfo>

namespace korvanta::hero {

namespace {

/// How far below its feet the ground may lie for a character to stand on it, in metres.
constexpr float groundReach = 0.2f;
/// Seconds over which the animator's stick parameters follow the stick.
constexpr float stickDamping = 0.1f;

} // namespace

void BasicBehaviour::awake() {
    anim = get<Animator>();
    rBody = get<Body>();
    if (playerCamera && !camScript) camScript = playerCamera->get<ThirdPersonOrbitCamBasic>();
}

// The ray starts 0.1 m above the feet, so that it doesn't begin inside the floor, and is 0.3 m
// long, so ground up to 0.2 m below them counts. Hits on the character's own parts are passed
// over.
bool BasicBehaviour::IsGrounded() const {
    const Vec3 feet = object().position() + axis::up * 0.1f;
    for (const Hit& hit :
         Physics::of(world()).castRayThrough({feet, -axis::up}, 0.1f + groundReach, {.triggers = Triggers::Ignore}))
        if (!hit.object().isWithin(object())) return true;
    return false;
}

// The current movement's canSprint decides; when no listed movement has the current code,
// sprinting is allowed.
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
        const bool flying = flyscript && flyscript->isFlying();
        // In the air it hangs where it is until the stick moves it; it never tips over.
        const bool holdsStill = flying && std::abs(v) < 1 && std::abs(h) < 1;
        // An axis has to reach 1 in either direction to release the position: with v at 0.9 and h
        // at 0.5 he still hangs.
        rBody->frozenPosition = holdsStill ? allAxes : noAxes;
        rBody->frozenRotation = holdsStill ? noAxes : allAxes;
    }
    if (anim) {
        anim->setFloat("H", h, stickDamping, time().delta());
        anim->setFloat("V", v, stickDamping, time().delta());
    }
    // This and the stick must be read before IsSprinting is asked below, since it works from the
    // stored values.
    sprint = input().isButtonHeld(sprintButton);
    if (camScript) {
        if (IsSprinting()) {
            changedFOV = true;
            camScript->SetFOV(sprintFOV);
        } else if (changedFOV) {
            // The flag makes the reset happen once after a sprint, so a view set by other code
            // isn't overwritten on each frame.
            camScript->ResetFOV();
            changedFOV = false;
        }
    }
    if (anim) anim->setBool("Grounded", IsGrounded());
}

void BasicBehaviour::fixedUpdate() {
    bool anyActive = false;
    if (behaviourLocked > 0 || overridingBehaviours.empty()) {
        // The loop walks a copy, so a movement that changes the manager's lists during its step
        // doesn't invalidate the iteration.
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
    // Flight switches gravity off; if its movement is disabled or loses its place, this brings the
    // body down again.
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

// Replaces the current movement at once, even one that had registered itself.
void BasicBehaviour::RegisterDefaultBehaviour(std::size_t behaviourCode) {
    defaultBehaviour = currentBehaviour = behaviourCode;
}

// First come, first served: once a movement has replaced the default, another code is ignored
// until the first unregisters.
void BasicBehaviour::RegisterBehaviour(std::size_t behaviourCode) {
    if (currentBehaviour == defaultBehaviour) currentBehaviour = behaviourCode;
}

void BasicBehaviour::UnregisterBehaviour(std::size_t behaviourCode) {
    if (currentBehaviour == behaviourCode) currentBehaviour = defaultBehaviour;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour& behaviour) {
    if (std::ranges::find(overridingBehaviours, Ref(behaviour)) != overridingBehaviours.end()) return false;
    // Only the first override tells the current movement to tidy up; later ones find it already
    // set aside.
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

void GenericBehaviour::awake() {
    behaviourManager = get<BasicBehaviour>();
    // typeid sees the object's actual class, so each derived movement gets its own code without
    // further work, but two instances of one class share theirs.
    behaviourCode = typeid(*this).hash_code();
}

} // namespace korvanta::hero
