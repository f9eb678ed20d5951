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

/// Draws what the camera looks at, if it carries the tag, towards itself.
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
