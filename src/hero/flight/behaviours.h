#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
class CapsuleCollider;
} // namespace physics
} // namespace korvanta

namespace korvanta::hero {

class GenericBehaviour;
class FlyBehaviour;
class ThirdPersonOrbitCamBasic;

/// Runs one of a character's movement behaviours at a time, or those that override it, and feeds its animator the
/// stick, the sprint and the ground.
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

/// Flight: the button toggles it; while it flies the character goes where the camera and the stick point.
class FlyBehaviour final : public GenericBehaviour {
public:
    std::string flyButton{"Fly"};
    float flySpeed = 4, sprintFactor = 2;
    float flyMaxVerticalAngle = 60; ///< Degrees the camera may look up or down in flight.
    bool fly = false;
    Ref<CapsuleCollider> col;
    List<Ref<Object>> flyeffect;

    /// The scene's own fly button.
    void flyin();
    bool isFlying() const { return fly; }
    void LocalFixedUpdate() override;
    void OnOverride() override;

private:
    void start() override;
    void update() override;
    void toggle(bool effects);
};

/// A camera that orbits its player by the look axes, kept clear of walls.
class ThirdPersonOrbitCamBasic final : public Behaviour {
public:
    static constexpr std::string_view offsetWarning =
        "Vertical Cam Offset (Y) will be ignored during collisions!\nIt is recommended to set all vertical offset in "
        "Pivot Offset.";

    Ref<Object> player;
    Vec3 pivotOffset{0, 1.7f, 0}, camOffset{0, 0, -3};
    float smooth = 10;
    float horizontalAimingSpeed = 6, verticalAimingSpeed = 6;
    float maxVerticalAngle = 30, minVerticalAngle = -60; ///< Degrees.
    std::string XAxis{"Camera X"}, YAxis{"Camera Y"};
    float angleH = 0, angleV = 0;

    void SetTargetOffsets(Vec3 pivot, Vec3 camera);
    void ResetTargetOffsets();
    void SetFOV(float fieldOfView) { targetFOV = fieldOfView; }
    void ResetFOV() { targetFOV = defaultFOV; }
    void SetMaxVerticalAngle(float angle) { targetMaxVerticalAngle = angle; }
    void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }
    float currentMaxVerticalAngle() const { return targetMaxVerticalAngle; }

private:
    void awake() override;
    void start() override;
    void update() override;
    /// Whether nothing but the player stands between the pivot and that point.
    bool clearView(Vec3 pivot, Vec3 at) const;

    Vec3 smoothPivotOffset, smoothCamOffset, targetPivotOffset, targetCamOffset;
    float defaultFOV = 60, targetFOV = 60, targetMaxVerticalAngle = 30;
};

} // namespace korvanta::hero
