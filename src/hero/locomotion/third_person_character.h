#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

#include <span>

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Body;
class CapsuleCollider;
} // namespace physics
} // namespace korvanta

namespace korvanta::vehicles {
class FrontCamera;
class fightingcam;
} // namespace korvanta::vehicles

namespace korvanta::hero {

class Health;

/// The body of a person on foot: walks and runs on a physics body by the animation's root motion, jumps, crouches,
/// falls, steps audibly, rolls, dances, flips, takes out and puts away the phone, and fights: punch and kick combos,
/// blows that land through a hit box, hit reactions and death.
class ThirdPersonCharacter final : public Behaviour {
public:
    static constexpr float k_Half = 0.5f;
    /// The animation layers: the legs and all, the phone in the hands, and falling or climbing.
    static constexpr int baseLayer = 0, phoneLayer = 1, fallingLayer = 2;
    /// Above this local height, with nothing under him, the hero is falling. Metres.
    static constexpr float fallingHeight = 7;

    static inline Ref<ThirdPersonCharacter> instance; ///< The hero, published when he starts.

    float m_MovingTurnSpeed = 360;     ///< Degrees a second at full speed ahead.
    float m_StationaryTurnSpeed = 180; ///< Degrees a second standing.
    float m_JumpPower = 12;            ///< m/s upwards.
    float m_GravityMultiplier = 2;     ///< While airborne.
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1;
    float m_GroundCheckDistance = 0.1f; ///< Metres below the soles.
    Ref<Body> m_Rigidbody;
    Ref<Animator> m_Animator;
    bool m_IsGrounded = false;
    float m_OrigGroundCheckDistance = 0;
    float m_TurnAmount = 0; ///< Radians to the right, of the last move.
    float m_ForwardAmount = 0;
    Vec3 m_GroundNormal = axis::up;
    float m_CapsuleHeight = 0;
    Vec3 m_CapsuleCenter;
    Ref<CapsuleCollider> m_Capsule;
    bool m_Crouching = false;
    float m_StepInterval = 0.32f; ///< Of the step cycle, which counts move lengths by seconds.
    bool footsSoundActive = true;
    List<AudioClipPtr> m_FootstepSounds;
    float m_StepCycle = 0, m_NextStep = 0;
    Ref<AudioSource> m_AudioSource;
    bool isPlayer = false;
    bool takeoutactive = false;
    Ref<Object> phoneui;          ///< The phone on the screen, whose animator has the bool "cellout".
    List<Ref<Object>> phonemodel; ///< One in the hand of each hero model.
    Ref<Object> takeincell, takeoutcell;
    Ref<Object> screemsound; ///< Hidden whenever he is not falling.
    bool g_ground = false;   ///< He touches something firm.
    Ref<Object> speedflash;
    Template groundimapact; ///< Dust where he lands.
    Ref<Object> spawnpoint;
    Ref<Object> impact;
    bool falling = false;

    // Fighting.
    /// The hit box is a cube of this side round `boxPos`. Metres.
    static constexpr float hitBoxSize = 1;
    /// What the hero's blows take off a pedestrian or a street fighter, and theirs off him.
    static constexpr int heroBlow = 5, fighterBlow = 10;
    List<AudioClipPtr> hitSounds, deathSounds;
    List<AudioClipPtr> breaksound; ///< The drum's, then the crate's.
    Ref<Object> boxPos;            ///< The middle of the hit box, at the striking hand or foot.
    int p = 1;                     ///< The kind of the blow under way, 1 to 3, which picks the victim's reaction.
    float attckTimer = 0.5f;       ///< Seconds to the next re-arming.
    float attckrate = 0.5f;        ///< Seconds between re-armings.
    float comboTimer = 0.7f;       ///< Seconds that the combo window stays open.
    bool allowAttck = true;
    bool combo = false;
    Ref<Health> health;
    bool deathAudioPlayed = false;
    int currentPunch = 0, currentKick = 0, currentKick2 = 0, currentKick3 = 0; ///< Steps reached in each combo.
    Template HitEffect;                                                        ///< The spark of a blow that lands.
    float lastattack = 1; ///< The damage that a blow does to a breakable prop.
    bool cratehit = false, drumhit = false;
    AudioClipPtr kicksounds;
    Ref<vehicles::fightingcam> ftc;
    Ref<vehicles::FrontCamera> fc;
    Ref<Object> targetcam; ///< What the fight camera frames from behind.

    /// One step of going on foot, each fixed step: `move` is in the world, and cut to a length of 1 if longer.
    void Move(Vec3 move, bool crouch, bool jump);
    void takephoneout(bool take);
    void takephonein(bool take);
    void jumpup();
    void dance();
    void backflip();
    // Called by the clips.
    void impactland();
    void speedsteak();
    void AddForce() {}

    // The attack buttons.
    void Punch();
    void Kick();
    void Kick2();
    void Kick3();
    /// Lands the blow under way on whatever the hit box holds; called by the clips at the striking frame.
    void HitBox();
    void kicksound();
    void HitAnimation(int pp);
    void DeathAnimation();
    void PlayHitAudio();
    void PlayDeathAudio();
    /// Tells the HUD that the hero is dead.
    void playerwasted();
    /// The spark of a blow, over the attacker.
    void ShowHitEffect();

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

    void checkGround();
    void turnExtra();
    void jumpIfAsked(bool crouch, bool jump);
    void fallFaster();
    void fitCapsule(bool crouch);
    void keepLowUnderCover();
    bool headroomBlocked() const;
    void animate(Vec3 move);
    void stepOn(float speed);
    void playFootstep();
    void followRootMotion();
    void updateFalling();
    bool onTheRope() const;
    void showPhoneModel(bool shown);
    void setPhoneUi(bool out);
    void setHudButtons(bool shown);
    Animator& animator();

    /// One step of a combo: the state that it plays and the kind of blow.
    struct ComboStep {
        std::string_view state;
        int kind;
    };
    void attack(int& counter, std::span<const ComboStep> steps);
    void runComboWindow();
    void checkDeath();
    void heroHitBox();
    void fighterHitBox();
    void breakProp(Object& prop, bool drum);
    void enterFightCamera(Object& enemy);
    Routine leaveFightCamera();
    void watchFight();
    void endFightCamera();

    Ref<Object> foe; ///< Whom the fight camera frames.
};

} // namespace korvanta::hero
