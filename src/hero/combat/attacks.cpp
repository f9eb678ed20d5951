// The hero's and the street fighters' side of a fight: the attack buttons and their combos, the hit box that lands
// a blow, the reactions to one, death, and the fight camera.
#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "hero/combat/enemy_lock.h"
#include "hero/combat/health.h"
#include "hero/combat/reactions.h"
#include "hero/combat/varied_sounds.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/people/pedestrians.h"
#include "openworld/people/street_fighters.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/breakable.h"
#include "platform/physics/physics.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::hero {

namespace {

using openworld::AiHumanController;
using openworld::AiHumanController1;
using openworld::AiHumanFight;
using openworld::AiHumanFight1;
using openworld::Fight;
using openworld::Pedestrian;

/// Metres above the attacker at which the spark of a blow shows.
constexpr float sparkHeight = 1.6f;
/// Seconds that the fight camera stays on after the killing blow.
constexpr float fightCameraLingers = 1;
/// Metres from the hero beyond which a foe no longer holds the fight camera.
constexpr float foeOutOfReach = 30;

} // namespace

// One press of an attack button: it moves that button's counter on, plays the step's state and
// leaves the step's kind in p for the blow that HitBox lands. A press while allowAttck is off is
// dropped.
void ThirdPersonCharacter::attack(int& counter, std::span<const ComboStep> steps) {
    if (!allowAttck) return;
    // The combo flag is shared by the attack buttons while each keeps its own counter, so a press
    // within the window moves its own button on by one, and a press after it starts at step 0.
    counter = combo ? counter + 1 : 0;
    // A counter set elsewhere to a step that the combo does not have plays nothing.
    if (counter >= 0 && counter < int(steps.size())) {
        const ComboStep& step = steps[std::size_t(counter)];
        animator().play(step.state);
        p = step.kind;
        // The next press adds one before it plays, so -1 wraps the combo: three punches in time
        // run 0, 1, 2, and a fourth starts at 0 again.
        if (counter == int(steps.size()) - 1) counter = -1;
    }
    allowAttck = false;
    combo = true;
    // The window outlasts the beat by 0.2 s. With attckrate at 0.8 it stays open for 1 s while the
    // next attack is armed within about 0.8 s, which leaves time to press.
    comboTimer = attckrate + 0.2f;
}

void ThirdPersonCharacter::Punch() {
    static constexpr ComboStep steps[]{{"Punch1", 1}, {"Punch2", 2}, {"Punch3", 3}};
    attack(currentPunch, steps);
}

void ThirdPersonCharacter::Kick() {
    static constexpr ComboStep steps[]{{"Kick1", 1}, {"Kick2", 2}};
    attack(currentKick, steps);
}

// Both steps play the same state and differ only in kind, so the victim's reaction alternates:
// kind 1 gives a foe "Enemy1_Hit1", kind 2 "Enemy1_Hit2".
void ThirdPersonCharacter::Kick2() {
    static constexpr ComboStep steps[]{{"Backflip", 1}, {"Backflip", 2}};
    attack(currentKick2, steps);
}

void ThirdPersonCharacter::Kick3() {
    static constexpr ComboStep steps[]{{"Mma Kick", 1}, {"Mma Kick", 2}};
    attack(currentKick3, steps);
}

// Once attack has cleared allowAttck, this is what sets it again, so without regular calls the
// buttons go dead after one blow.
void ThirdPersonCharacter::runComboWindow() {
    const float dt = time().delta();
    attckTimer = moveTowards(attckTimer, 0, dt);
    comboTimer = moveTowards(comboTimer, 0, dt);
    // Attacks are re-armed on a steady beat, whenever the last one came.
    if (attckTimer == 0) {
        allowAttck = true;
        attckTimer = attckrate;
    }
    if (comboTimer == 0) {
        combo = false;
        comboTimer = attckrate + 0.2f;
    }
}

// Dead() works the state out from the hit points and stores it in isDead, the flag Health::update
// waits for before it removes a body. deathAudioPlayed keeps the rest from running again on later
// calls.
void ThirdPersonCharacter::checkDeath() {
    if (!health || !health->Dead() || deathAudioPlayed) return;
    PlayDeathAudio();
    deathAudioPlayed = true;
    // Only the hero's death ends the game on foot; a street fighter's does not.
    if (isPlayer) playerwasted();
}

void ThirdPersonCharacter::playerwasted() {
    if (const Ref<vehicles::GameUI> hud = vehicles::GameUI::instance) hud->playerwasted();
}

void ThirdPersonCharacter::HitBox() {
    if (!boxPos) return;
    if (isPlayer)
        heroHitBox();
    else
        fighterHitBox();
}

void ThirdPersonCharacter::heroHitBox() {
    const Vec3 middle = boxPos->position();
    for (const Ref<Collider>& collider : Physics::of(world()).overlapBox(middle, Vec3{hitBoxSize / 2})) {
        if (!collider) continue;
        Object& victim = collider->object();
        if (victim.hasTag(tags::human)) {
            const Ref<Fight> fight = victim.get<Fight>();
            const Ref<ThirdPersonCharacter> body = victim.get<ThirdPersonCharacter>();
            const Ref<Health> life = victim.get<Health>();
            if (!fight || !body || !life) continue;
            // A street fighter joins the fight on being struck, but without the fight camera or
            // the lock, which only the pedestrians below bring in.
            if (!fight->fight) fight->ReadyForFight();
            if (!life->Dead()) {
                body->HitAnimation(p);
                life->Damage(heroBlow);
                PlayHitAudio();
            }
            if (life->Dead()) body->DeathAnimation();
        } else if (victim.hasTag(tags::walkingAi) || victim.hasTag(tags::walkingAi2)) {
            // The tag settles which pair of classes to look for. Both pairs share the base types
            // Pedestrian and PedestrianFighter, so the two kinds differ below only in how their
            // fight opens.
            const bool onPath = victim.hasTag(tags::walkingAi);
            const Ref<Pedestrian> walker = onPath ? Ref<Pedestrian>(victim.get<AiHumanController>())
                                                  : Ref<Pedestrian>(victim.get<AiHumanController1>());
            const Ref<openworld::PedestrianFighter> fight =
                onPath ? Ref<openworld::PedestrianFighter>(victim.get<AiHumanFight>())
                       : Ref<openworld::PedestrianFighter>(victim.get<AiHumanFight1>());
            const Ref<Health> life = victim.get<Health>();
            if (!walker || !fight || !life) continue;
            // The blow that finds a path pedestrian not yet fighting opens the fight; once fight
            // is set, later blows skip this. SetTarget keeps an enemy that was locked earlier.
            if (onPath && !fight->fight) {
                fight->ReadyForFight();
                enterFightCamera(victim);
                if (const Ref<EnemyLock> lock = EnemyLock::enemyinstance) lock->SetTarget(victim);
            } else if (!onPath && fight->fight) {
                fight->ReadyForFight();
                enterFightCamera(victim);
                if (const Ref<EnemyLock> lock = EnemyLock::enemyinstance) lock->target = nullptr;
            }
            if (!life->Dead()) {
                walker->HitAnimation(p);
                life->Damage(heroBlow);
                PlayHitAudio();
                ShowHitEffect();
            }
            if (life->Dead()) {
                walker->DeathAnimation();
                startRoutine(leaveFightCamera());
            }
        } else if (victim.hasTag(tags::drum)) {
            breakProp(victim, true);
        } else if (victim.hasTag(tags::crate)) {
            breakProp(victim, false);
        }
    }
}

void ThirdPersonCharacter::breakProp(Object& prop, bool drum) {
    // The collider struck may be a part of the prop, so the Breakable is sought up through its
    // parents. The damage is lastattack, not the heroBlow that people take.
    if (const Ref<Breakable> breakable = prop.getInParents<Breakable>()) breakable->hit({.damage = lastattack});
    drumhit = drum;
    cratehit = !drum;
    if (!m_AudioSource) return;
    // breaksound is laid out by position: 0 for a drum, 1 for a crate. A list with one entry
    // leaves crates silent.
    const int sound = drumhit ? 0 : 1;
    if (breaksound.hasIndex(sound)) m_AudioSource->playOneShot(breaksound[sound]);
}

void ThirdPersonCharacter::fighterHitBox() {
    const Vec3 middle = boxPos->position();
    for (const Ref<Collider>& collider : Physics::of(world()).overlapBox(middle, Vec3{hitBoxSize / 2})) {
        // A street fighter's blow lands on the hero, whom it looks for by his own tag.
        if (!collider || !collider->object().hasTag(tags::playerbot)) continue;
        const Ref<ThirdPersonCharacter> body = collider->object().get<ThirdPersonCharacter>();
        const Ref<Health> life = collider->object().get<Health>();
        if (!body || !life) continue;
        if (!life->Dead()) body->HitAnimation(p);
        life->Damage(fighterBlow);
        PlayHitAudio();
        if (life->Dead()) body->DeathAnimation();
    }
}

// Runs on the body struck, while pp is the attacker's p. Kind 0 makes the hero play "player_hit1"
// and a foe nothing, as foeReaction returns an empty name.
void ThirdPersonCharacter::HitAnimation(int pp) {
    const std::string_view reaction = isPlayer ? heroReaction(pp) : foeReaction(pp);
    if (!reaction.empty()) animator().play(reaction);
}

void ThirdPersonCharacter::DeathAnimation() { animator().play("Enemy1_Death"); }

// The sound comes from the attacker's own source. playVaried reorders hitSounds as it goes, so no
// code may count on a clip's place in that list.
void ThirdPersonCharacter::PlayHitAudio() {
    if (m_AudioSource) playVaried(*m_AudioSource, hitSounds, random());
}

void ThirdPersonCharacter::PlayDeathAudio() {
    if (m_AudioSource) playAny(*m_AudioSource, deathSounds, random());
}

void ThirdPersonCharacter::kicksound() {
    if (m_AudioSource && kicksounds) m_AudioSource->playOneShot(kicksounds);
}

void ThirdPersonCharacter::ShowHitEffect() {
    if (HitEffect)
        world().instantiate(HitEffect, {.position = object().position() + Vec3{0, sparkHeight, 0}, .rotation = Quat{}});
}

// Hands the view from fc to ftc. The enemy is kept in foe, because watchFight ends the fight
// camera as soon as foe is empty.
void ThirdPersonCharacter::enterFightCamera(Object& enemy) {
    foe = enemy;
    if (fc) fc->setEnabled(false);
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager;
        registry && registry->playerCamera) {
        Object& camera = registry->playerCamera->object();
        if (camera.childCount() > 1) camera.child(1).setActive(true);
    }
    if (!ftc) return;
    ftc->target = targetcam;
    ftc->ffIsPressed = true;
}

Routine ThirdPersonCharacter::leaveFightCamera() {
    co_await wait::seconds(fightCameraLingers);
    endFightCamera();
}

void ThirdPersonCharacter::watchFight() {
    if (!ftc || !ftc->ffIsPressed) return;
    // The fight is over too when he gets into a vehicle, or his foe is gone or far behind.
    const Ref<vehicles::DriveVehicle> entry = get<vehicles::DriveVehicle>();
    // The order of the tests matters: foe is checked before its position is read. A foe 31 m off
    // ends the fight camera, one at exactly 30 m does not.
    if ((entry && entry->inCar) || !foe || glm::distance(foe->position(), object().position()) > foeOutOfReach)
        endFightCamera();
}

// Clearing ffIsPressed stops watchFight from calling this on every pass. Emptying the lock lets
// the next path pedestrian be locked, since SetTarget refuses while a target is held.
void ThirdPersonCharacter::endFightCamera() {
    foe = nullptr;
    if (fc) fc->setEnabled(true);
    if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager; registry && registry->playerCamera)
        registry->playerCamera->setEnabled(true);
    if (ftc) ftc->ffIsPressed = false;
    if (const Ref<EnemyLock> lock = EnemyLock::enemyinstance) lock->SetTargetnull(nullptr);
}

} // namespace korvanta::hero
