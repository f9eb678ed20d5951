#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta::hero {

class ThirdPersonCharacter;

/// Turns the player's stick, keys and buttons into the hero's moves, seen from the camera, and boosts his sprint.
class ThirdPersonUserControl final : public Behaviour {
public:
    /// From this sprint input up, he runs and moves two and a half times as fast.
    static constexpr float sprintThreshold = 0.8f, sprintBoost = 2.5f;
    /// Held by the on-screen crouch button, as the key C is.
    static constexpr std::string_view crouchButton = "Crouch";

    static inline PerRun<bool> sprintbool{false}; ///< The sprint boost is on.

    Ref<ThirdPersonCharacter> m_Character;
    Ref<Object> m_Cam;
    Vec3 m_CamForward, m_Move;
    bool m_Jump = false;
    float sprint = 0;
    Ref<Object> flash, flashsteaks;
    float h = 0, v = 0;

private:
    void start() override;
    void update() override;
    void fixedUpdate() override;

    void readJump();
    void readSprint();
    void showSprint(bool shown);
};

} // namespace korvanta::hero
