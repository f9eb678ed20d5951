#pragma once

#include "platform/physics/collider.h"

#include <array>

namespace korvanta::inline physics {

namespace sim {
class Tyre;
}

/// Grip by slip, as a share of the load: it rises from nothing to the extremum and levels off at the asymptote.
struct FrictionCurve {
    float extremumSlip = 0.4f, extremumValue = 1;
    float asymptoteSlip = 0.8f, asymptoteValue = 0.5f;
    float stiffness = 1; ///< Scales the whole curve.

    float at(float slip) const;
};

/// The spring bears the load from its target, so a wheel at rest sits load / spring above it.
struct Suspension {
    float spring = 35000;     ///< N/m
    float damper = 4500;      ///< N per m/s
    float targetPosition = 0; ///< Where the spring is slack: 0 at full extension, 1 at full compression.
};

/// How a wheel met the ground in the last fixed step.
struct WheelHit {
    Ref<Collider> collider;
    Vec3 point, normal;
    Vec3 forward, sideways; ///< Along the ground: where the wheel rolls, and its right.
    float force = 0;        ///< The load, in N.
    /// (rim speed - ground speed) / the larger of the two, -1 to 1: positive when the wheel spins faster than the
    /// ground, -1 when it is locked at speed.
    float forwardSlip = 0;
    /// Sideways speed / speed over the ground, the sine of the slip angle: positive when it slides to its right.
    float sidewaysSlip = 0;
};

/// A sprung, driven, braked and steered wheel of the body above it. The fields may be written at any time.
/// At full compression the hub is at `center`; it hangs up to `suspensionDistance` below, along the body's down.
class WheelCollider final : public Component {
public:
    Vec3 center;                     ///< m, in the object's space.
    float radius = 0.5f;             ///< m. Like the travel, scaled by the object's height.
    float suspensionDistance = 0.3f; ///< m of travel.
    Suspension suspension;
    float mass = 20;              ///< kg. It resists spin, and adds nothing to the body's weight.
    float dampingRate = 0.25f;    ///< N·m per rad/s.
    float forcePointDistance = 0; ///< m above the ground at which the tyre's forces act. Higher means less roll.
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f};

    float motorTorque = 0; ///< N·m
    float brakeTorque = 0; ///< N·m
    float steerAngle = 0;  ///< Degrees to the right.

    float rpm() const { return state->spin * 30 / pi; }
    bool isGrounded() const { return state->hit.has_value(); }
    /// Nothing in the air. The point travels with the wheel between steps.
    std::optional<WheelHit> groundHit() const;
    /// The hub in the world, steered and spun.
    Pose worldPose() const;

private:
    friend class sim::Tyre;

    struct State {
        float spin = 0;                  ///< rad/s
        float angle = 0;                 ///< Degrees turned.
        float compression = 0;           ///< Metres above full extension.
        std::array<float, 4> impulses{}; ///< Of the last step: spring, hard stop, forward, sideways.
        std::optional<WheelHit> hit;
    };

    void onEnable() override;
    void onDisable() override;
    float scaled(float length) const { return std::max(length, 0.f) * std::abs(object().worldScale().y); }
    Quat mountRotation() const;
    Vec3 hubPosition(Vec3 up) const;

    Uncopied<State> state;
};

} // namespace korvanta::inline physics
