/*
 * Moves a character by his animation: Move() turns a wished direction into turn and forward
 * amounts, looks for ground, handles jump, fall and crouch, and feeds the animator, whose root
 * motion followRootMotion() turns into the body's velocity. In between, update() settles the
 * falling state, death and fighting. The steps of Move() share m_IsGrounded, m_GroundNormal and
 * m_Crouching, so their order matters.
 */
#include "hero/locomotion/third_person_character.h"

#include "common/tags.h"
#include "hero/combat/health.h"
#include "hero/hook/grappling_hook.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "vehicles/control/game_control.h"

namespace korvanta::hero {

namespace {

constexpr float groundRayRise = 0.1f; ///< Metres above the soles at which the ground ray starts.
constexpr float smallestNormal = 1e-6f;
constexpr float parameterDamping = 0.1f; ///< Seconds.

} // namespace

void ThirdPersonCharacter::start() {
    isPlayer = hasTag(tags::playerbot);
    // Only the hero is "the hero": the people who share this body must not take his place.
    if (isPlayer) instance = this;
    m_Animator = get<Animator>();
    m_Rigidbody = get<Body>();
    m_Capsule = get<CapsuleCollider>();
    m_AudioSource = get<AudioSource>();
    health = get<Health>();
    // The standing size, kept because crouching changes the capsule and fitCapsule() restores it
    // from here.
    m_CapsuleHeight = m_Capsule->height();
    m_CapsuleCenter = m_Capsule->center();
    m_Rigidbody->frozenRotation = allAxes;
    m_OrigGroundCheckDistance = m_GroundCheckDistance;
    m_Animator->appliesRootMotion = false;
    m_Animator->onRootMotion.connect(*this, &ThirdPersonCharacter::followRootMotion);
}

Animator& ThirdPersonCharacter::animator() {
    if (!m_Animator) m_Animator = get<Animator>();
    return *m_Animator;
}

void ThirdPersonCharacter::Move(Vec3 move, bool crouch, bool jump) {
    // Only longer input is cut to 1; shorter input stays short, so a half-pushed stick gives a
    // slower walk.
    if (lengthSquared(move) > 1) move = normalize(move);
    move = object().directionToLocal(move);
    checkGround();
    // Lays the move along the slope, using the normal that checkGround() has just set. With a
    // local normal of (0, 0.8, 0.6), a move of (0, 0, 1) becomes (0, -0.48, 0.64), so the forward
    // amount is 0.64. A near-zero normal is skipped, as it would be divided by.
    if (const Vec3 normal = object().directionToLocal(m_GroundNormal); length(normal) >= smallestNormal)
        move -= normal * dot(move, normal) / lengthSquared(normal);
    // Radians from straight ahead: 0 for forward, about 1.57 for hard right, and 0 for no move at
    // all.
    m_TurnAmount = std::atan2(move.x, move.z);
    m_ForwardAmount = move.z;
    turnExtra();
    if (m_IsGrounded)
        jumpIfAsked(crouch, jump);
    else
        fallFaster();
    fitCapsule(crouch);
    keepLowUnderCover();
    if (!onTheRope()) animate(move);
}

bool ThirdPersonCharacter::onTheRope() const {
    // Only the hero carries a hook; anyone else is never held by one.
    const Ref<GrapplingHook> hook = get<GrapplingHook>();
    // Counts only a hook that holds on a wall; pulling an object sets isSecured_obj and leaves him
    // walking.
    return hook && hook->isSecured;
}

void ThirdPersonCharacter::checkGround() {
    const Ray down{object().position() + axis::up * groundRayRise, axis::down};
    // The ray starts 0.1 above the soles, so a check distance of 0.5 reaches 0.4 below them. At
    // the 0.01 set for a jump it ends 0.09 above them and misses the floor he is leaving.
    if (const auto hit = Physics::of(world()).castRay(down, m_GroundCheckDistance, {.triggers = Triggers::Ignore})) {
        m_GroundNormal = hit->normal;
        m_IsGrounded = g_ground = true;
        animator().appliesRootMotion = true;
    } else {
        m_IsGrounded = false;
        m_GroundNormal = axis::up;
        animator().appliesRootMotion = false;
    }
}

void ThirdPersonCharacter::turnExtra() {
    const float turnSpeed = lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    object().rotate({0, m_TurnAmount * turnSpeed * time().delta(), 0});
}

void ThirdPersonCharacter::jumpIfAsked(bool crouch, bool jump) {
    // The animator must be in its "Grounded" state, so a jump held down cannot fire again before
    // the landing has played out.
    if (!jump || crouch || animator().currentState(baseLayer) != "Grounded") return;
    const Vec3 velocity = m_Rigidbody->velocity();
    m_Rigidbody->setVelocity({velocity.x, m_JumpPower, velocity.z});
    m_IsGrounded = false;
    animator().appliesRootMotion = false;
    // Half a metre would find the ground again in the next step, while he is a hand's breadth up, and land him at
    // once; he looks only a centimetre down until he comes down again.
    m_GroundCheckDistance = 0.01f;
}

void ThirdPersonCharacter::fallFaster() {
    // Gravity is made stronger, the same for any mass, so that a jump is brisk.
    m_Rigidbody->addForce(gravity * m_GravityMultiplier - gravity, Push::Acceleration);
    // The long ray returns only once he is on his way down.
    m_GroundCheckDistance = m_Rigidbody->velocity().y < 0 ? m_OrigGroundCheckDistance : 0.01f;
}

// Sweeps a sphere up until its centre is at the standing height, not the present one, so a
// crouched character learns whether he could stand up.
bool ThirdPersonCharacter::headroomBlocked() const {
    const float radius = m_Capsule->radius() * k_Half;
    const Ray up{object().position() + axis::up * radius, axis::up};
    return Physics::of(world())
        .castSphere(up, radius, m_CapsuleHeight - radius, {.layers = allLayers, .triggers = Triggers::Ignore})
        .has_value();
}

void ThirdPersonCharacter::fitCapsule(bool crouch) {
    if (m_IsGrounded && crouch) {
        // Halving happens once per crouch; repeated every step, a height of 1.8 would go to 0.9,
        // then 0.45. The centre is halved too, which keeps the capsule's foot on the floor.
        if (m_Crouching) return;
        m_Capsule->setHeight(m_Capsule->height() / 2).setCenter(m_Capsule->center() / 2.f);
        m_Crouching = true;
        return;
    }
    if (!m_Capsule) {
        m_Capsule = get<CapsuleCollider>();
        m_CapsuleHeight = m_Capsule->height();
        m_CapsuleCenter = m_Capsule->center();
        return;
    }
    // Letting go of crouch under a low ceiling keeps him down until there is room.
    if (headroomBlocked()) {
        m_Crouching = true;
        return;
    }
    m_Capsule->setHeight(m_CapsuleHeight).setCenter(m_CapsuleCenter);
    m_Crouching = false;
}

void ThirdPersonCharacter::keepLowUnderCover() {
    if (!m_Crouching && headroomBlocked()) m_Crouching = true;
}

void ThirdPersonCharacter::animate(Vec3 move) {
    Animator& machine = animator();
    const float dt = time().delta();
    machine.setFloat("Forward", m_ForwardAmount, parameterDamping, dt);
    machine.setFloat("Turn", m_TurnAmount, parameterDamping, dt);
    machine.setBool("Crouch", m_Crouching);
    machine.setBool("OnGround", m_IsGrounded);
    if (!m_Crouching) stepOn(length(move));
    machine.speed = m_AnimSpeedMultiplier;
}

void ThirdPersonCharacter::followRootMotion() {
    const float dt = time().delta();
    // The division below needs a positive dt. Off the ground the body keeps its own velocity, so
    // that a jump is not overwritten.
    if (!animator().appliesRootMotion || !m_IsGrounded || dt <= 0) return;
    // Distance over time: 0.05 m of animation in 0.02 s gives 2.5 m/s at a multiplier of 1. The
    // vertical part stays the body's own, leaving gravity in charge.
    Vec3 velocity = m_Animator->deltaPosition() * m_MoveSpeedMultiplier / dt;
    velocity.y = m_Rigidbody->velocity().y;
    m_Rigidbody->setVelocity(velocity);
}

void ThirdPersonCharacter::update() {
    updateFalling();
    checkDeath();
    if (!health || !health->Dead()) runComboWindow();
    if (isPlayer) watchFight();
}

void ThirdPersonCharacter::updateFalling() {
    const bool fallsNow =
        object().localPosition().y > fallingHeight && !g_ground && !*vehicles::GameControl::run && !onTheRope();
    if (fallsNow) {
        animator().setBool("fallinganim", true);
    } else {
        animator().setBool("fallinganim", false);
        animator().setLayerWeight(fallingLayer, 0);
        animator().setLayerWeight(baseLayer, 1);
        if (speedflash) speedflash->setActive(false);
        if (screemsound) screemsound->setActive(false);
        // Stands until the next Move(), where checkGround() decides again by its ray.
        m_IsGrounded = true;
    }
    falling = fallsNow;
}

void ThirdPersonCharacter::onCollisionEnter(const Collision&) { g_ground = m_IsGrounded = true; }

void ThirdPersonCharacter::onCollisionExit(const Collision&) {
    // Passing from one collider to another while grounded does not count as leaving the ground.
    if (!m_IsGrounded) g_ground = false;
}

} // namespace korvanta::hero
