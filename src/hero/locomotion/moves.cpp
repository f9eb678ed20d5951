/*
 * The hero's set pieces and footsteps: the roll, dance and backflip play their animations, the
 * landing and speed effects are shown, and stepOn() times the footfalls that playFootstep()
 * sounds.
 */
#include "hero/locomotion/third_person_character.h"

#include "hero/combat/varied_sounds.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"

namespace korvanta::hero {

namespace {

/// m/s, up at once and ahead half a second later: given as speeds, so that the roll is the same whatever he weighs.
constexpr float rollHop = 6, rollDash = 15;
constexpr float rollDashDelay = 0.5f;

} // namespace

void ThirdPersonCharacter::jumpup() {
    m_Rigidbody->addForce(object().up() * rollHop, Push::VelocityChange);
    animator().play("rollfront");
    callAfter("rolldash", rollDashDelay,
              [this] { m_Rigidbody->addForce(object().forward() * rollDash, Push::VelocityChange); });
}

void ThirdPersonCharacter::dance() { animator().play("DANCE"); }

void ThirdPersonCharacter::backflip() { animator().play("Backflip"); }

void ThirdPersonCharacter::impactland() {
    if (!m_IsGrounded || !groundimapact) return;
    impact = world().instantiate(groundimapact, {.position = spawnpoint->position(), .rotation = Quat{}});
}

void ThirdPersonCharacter::speedsteak() {
    if (speedflash) speedflash->setActive(true);
}

// Footfalls are paced by a running count, not by the animation. Called once a fixed step at speed
// 1, it grows by one a second, so sounds come about m_StepInterval seconds apart, and twice that
// at speed 0.5. Standing still stops the count.
void ThirdPersonCharacter::stepOn(float speed) {
    if (lengthSquared(m_Rigidbody->velocity()) > 0) m_StepCycle += time().fixedStep() * speed;
    if (m_StepCycle <= m_NextStep) return;
    m_NextStep = m_StepCycle + m_StepInterval;
    if (footsSoundActive) playFootstep();
}

void ThirdPersonCharacter::playFootstep() {
    if (m_IsGrounded) playVaried(*m_AudioSource, m_FootstepSounds, random());
}

} // namespace korvanta::hero
