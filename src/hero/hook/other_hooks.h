#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
class SpringJoint;
} // namespace physics
inline namespace render {
class LineRenderer;
}
} // namespace korvanta

namespace korvanta::hero {

class PlayerCamera;
class ThirdPersonCharacter;
class ThirdPersonUserControl;

/// A hook for objects alone: thrown at a pullable object that the camera looks at, it pulls it to where it stops.
/// No scene places it: the hero's hook is `GrapplingHook`, which pulls what it hooks as well.
class GrapplingHook1 final : public Behaviour {
public:
    /// Metres: objects this close are out of reach.
    static constexpr float nearest = 5;
    /// How much faster than the pull the hook itself flies.
    static constexpr float hookSpeedFactor = 20;

    Ref<Object> hookObj, mainCamera;
    float speed = 3;        ///< Growth of the pull's momentum a second.
    float maxDistance = 55; ///< Metres of the aim ray.
    Vec3 grapplePoint;
    Ref<Object> hookTmp, objectinscene, stopposition, hookbtn;
    Ref<Body> objectBody; ///< Of the object aimed at.
    bool isTargeting = false, firedHook_obj = false, isSecured_obj = false;
    float step = 0, momentum = 0;
    Ref<LineRenderer> lr;
    LayerMask whatIsGrappleable = allLayers;
    Ref<PlayerCamera> aicamera;
    Ref<ThirdPersonCharacter> charactorcontrol;
    Ref<ThirdPersonUserControl> usercontrol;

    /// The hook button.
    void hooks();
    void resetpos();

private:
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;
    void unhook();
    void walking(bool on);
};

/// Draws what the camera looks at, if it carries the tag, towards itself.
/// No scene places it: the hero's hook is `GrapplingHook`, which pulls what it hooks as well.
class PullObject final : public Behaviour {
public:
    float pullSpeed = 5;    ///< N.
    float maxDistance = 10; ///< Metres.
    std::string targetTag{"target"};
    Ref<Object> mainCamera, targetObject;
    LayerMask whatIsGrappleable = allLayers;

private:
    void update() override;
};

/// Flies its object with the stick: sideways turns it, forward and back move it.
/// No scene places it: the hero walks, climbs and swings on his hook, but does not fly.
class FlyingController final : public Behaviour {
public:
    float flyingSpeed = 10;      ///< m/s.
    float rotationSpeed = 5;     ///< Degrees a second at full stick.
    float maxRotationAngle = 60; ///< Degrees of roll either way.
    Ref<Body> rb;
    Ref<Animator> animator;
    bool isFlying = false;

private:
    void update() override;
};

/// A rope on a spring, fired with the mouse at what the camera looks at and let go with it.
/// No scene places it: the hero's hook is `GrapplingHook`, thrown from its button.
class GrapplingGun final : public Behaviour {
public:
    Ref<LineRenderer> lr;
    Vec3 grapplePoint;
    LayerMask whatIsGrappleable = allLayers;
    Ref<Object> gunTip, camera, player;
    float maxDistance = 300; ///< Metres.
    Ref<SpringJoint> joint;
    Vec3 currentGrapplePosition;

    void StartGrapple();
    void StopGrapple();
    bool IsGrappling() const { return bool(joint); }

private:
    void awake() override;
    void update() override;
    void lateUpdate() override;
};

} // namespace korvanta::hero
