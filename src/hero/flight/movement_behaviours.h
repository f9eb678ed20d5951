#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
}
} // namespace korvanta

// A character's movements, one running at a time under a manager that feeds its animator.
namespace korvanta::hero {

class GenericBehaviour;
class FlyBehaviour;
class ThirdPersonOrbitCamBasic;

/// Runs one of a character's movement behaviours at a time, or those that override it, and feeds its animator the
/// stick, the sprint and the ground.
/// No scene places it: it runs the flight, and the hero does not fly.
class BasicBehaviour final : public Behaviour {
public:
    float turnSmoothing = 0.06f;
    float sprintFOV = 100; ///< Degrees of the camera's view while sprinting.
    std::string sprintButton{"Sprint"};
    Ref<Object> playerCamera;
    Ref<ThirdPersonOrbitCamBasic> camScript;
    Ref<FlyBehaviour> flyscript;
    float h = 0, v = 0;
    bool sprint = false, changedFOV = false;

    /// Lists the behaviour, once.
    void SubscribeBehaviour(GenericBehaviour& behaviour);
    /// The one that runs when nothing else is registered.
    void RegisterDefaultBehaviour(std::size_t behaviourCode);
    /// Makes it the one that runs, unless another is already in its place.
    void RegisterBehaviour(std::size_t behaviourCode);
    /// Gives the place back to the default.
    void UnregisterBehaviour(std::size_t behaviourCode);
    /// Runs it over the current one; false when it already does.
    bool OverrideWithBehaviour(GenericBehaviour& behaviour);
    bool RevokeOverridingBehaviour(GenericBehaviour& behaviour);
    /// Whether any, or that one, overrides.
    bool IsOverriding(const GenericBehaviour* behaviour = nullptr) const;
    bool IsCurrentBehaviour(std::size_t behaviourCode) const { return currentBehaviour == behaviourCode; }
    bool GetTempLockStatus(std::size_t behaviourCode = 0) const {
        return behaviourLocked != 0 && behaviourLocked != behaviourCode;
    }
    void LockTempBehaviour(std::size_t behaviourCode) {
        if (behaviourLocked == 0) behaviourLocked = behaviourCode;
    }
    void UnlockTempBehaviour(std::size_t behaviourCode) {
        if (behaviourLocked == behaviourCode) behaviourLocked = 0;
    }
    bool IsMoving() const { return h != 0 || v != 0; }
    bool IsSprinting() const;
    bool IsGrounded() const;
    Ref<Body> GetRigidBody() const { return rBody; }
    Ref<Animator> GetAnim() const { return anim; }

private:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    List<Ref<GenericBehaviour>> behaviours, overridingBehaviours;
    std::size_t currentBehaviour = 0, defaultBehaviour = 0, behaviourLocked = 0;
    Ref<Animator> anim;
    Ref<Body> rBody;
};

/// A movement of a character under its `BasicBehaviour`.
/// No scene places it: the flight is its only movement, and the hero does not fly.
class GenericBehaviour : public Behaviour {
public:
    Ref<BasicBehaviour> behaviourManager;
    std::size_t behaviourCode = 0;
    bool canSprint = true;
    std::string speedFloat{"Speed"};

    virtual void LocalFixedUpdate() {}
    virtual void LocalLateUpdate() {}
    virtual void OnOverride() {}

protected:
    void awake() override;
};

} // namespace korvanta::hero
