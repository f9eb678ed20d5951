#pragma once

#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

#include "platform/scene/behaviour.h"
#include <vector>

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
class CapsuleCollider;
} // namespace physics
inline namespace render {
class ParticleSystem;
}
} // namespace korvanta

namespace korvanta::ui {
class Text;
}

// The scuba dive: the diver's body and controls, and the rules of the dive.
namespace korvanta::scuba {

/// The dive's level, which nothing sets, and the coins that its goals pay, which nothing spends.
namespace keys {
inline constexpr std::string_view scubaLevel = "LevelsScuba", cash = "Cash";
}

/// The tags of what the diver swims through.
namespace tags {
inline constexpr std::string_view checkpoint = "CheckPoint", shark = "Shark", border = "border", coins = "Coins",
                                  finish = "Finish";
}

/// The diver's body: swims along its own forward axis and turns towards where it is steered.
class ThirdPersonCharacter1 final : public Behaviour {
public:
    /// Metres a step at full stick.
    static constexpr float strokeLength = 0.2f;

    float m_MovingTurnSpeed = 360, m_StationaryTurnSpeed = 180;
    float m_GravityMultiplier = 2;
    float m_MoveSpeedMultiplier = 1, m_AnimSpeedMultiplier = 1;
    Ref<Body> m_Rigidbody;
    Ref<Animator> m_Animator;
    bool m_IsGrounded = false;
    float m_TurnAmount = 0, m_ForwardAmount = 0;
    Vec3 m_GroundNormal = axis::up;
    float temp = 0; ///< The height it started at.

    void Move(Vec3 move, bool crouch, bool jump);

private:
    void start() override;
};

/// Hands the stick, or the platform's axes, to the diver's body, relative to the camera.
class ThirdPersonUserControl1 final : public Behaviour {
public:
    /// 1 reads the platform's axes, 2 the on-screen joystick.
    int controlMode = 2;
    Ref<ThirdPersonCharacter1> m_Character;
    Ref<Object> m_Cam;
    Vec3 m_CamForward, m_Move;
    bool m_Jump = false;
    float sprint = 0, h = 0, v = 0;

private:
    void start() override;
    void update() override;
    void fixedUpdate() override;
};

/// The rise and sink buttons, and the dive off the boat.
class player_up_down final : public Behaviour {
public:
    /// Metres a frame, and the heights that the diver stays between.
    static constexpr float stepPerFrame = 0.1f, surface = 11.3f, deepest = -100, fogFrom = -94;

    Ref<Object> player;
    bool pressingup = false, pressingdown = false;
    MaterialPtr material; ///< The sky above the water.
    Ref<Animator> scuba;

    void Onpressdown() { pressingup = true; }
    void Onpressup() { pressingup = false; }
    void Ondown_down() { pressingdown = true; }
    void Ondownup() { pressingdown = false; }
    void dive();
    void Home();

private:
    void start() override;
    void update() override;
    Routine divein();
};

/// The camera that follows the diver from behind: once he is in the water it keeps under the waves with him, rather
/// than look down on them, or on the boat's deck, from above.
class DiverCamera final : public Behaviour {
public:
    Ref<Object> diver;
    float waves = 0;      ///< The height of the water's surface.
    float belowWaves = 0; ///< Metres under the surface that the camera keeps, out of the boat's hull as well.
    Vec3 rest;            ///< Its place behind him, in his own space.
    Vec3 aim;             ///< What it looks at, in his own space.

private:
    void lateUpdate() override;
};

/// The dive's rules: its countdown, and what the diver meets on the way.
class PlayerScuba final : public Behaviour {
public:
    float timeRemaining = 200; ///< Seconds.
    bool timerIsRunning = false;
    Ref<ui::Text> timeText;
    Ref<ParticleSystem> particles, particles2;
    int count = 0, checkpoints = 0;

    /// By dive level: the checkpoint or the coin at which the dive ends, and what each one short of it pays.
    static inline const std::vector<std::pair<int, int>> checkpointGoals{{6, 11}, {11, 14}},
        coinGoals{{3, 5}, {9, 10}, {13, 13}};
    static constexpr int cashPerCheckpoint = 5, cashPerCoin = 20;

private:
    int goalOf(const std::vector<std::pair<int, int>>& goals) const;
    void endWith(Object& last, float after);
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void showTime();
};

} // namespace korvanta::scuba
