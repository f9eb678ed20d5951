#include "platform/physics/wheel.h"

#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics {

float FrictionCurve::at(float slip) const {
    const float amount = std::abs(slip);
    if (amount < extremumSlip) return stiffness * extremumValue * (1 - square(1 - amount / extremumSlip));
    // An asymptote placed before the extremum is reached as far after it, so that the curve has no cliff.
    const float levelAt = extremumSlip + std::abs(asymptoteSlip - extremumSlip);
    const float share = amount > levelAt ? 1 : inverseLerp(extremumSlip, levelAt, amount);
    return stiffness * smoothStep(extremumValue, asymptoteValue, share);
}

std::optional<WheelHit> WheelCollider::groundHit() const {
    if (!state->hit || !state->hit->collider) return {};
    const Vec3 up = mountRotation() * axis::up;
    WheelHit hit = *state->hit;
    hit.point = hubPosition(up) - up * scaled(radius);
    return hit;
}

Pose WheelCollider::worldPose() const {
    const Quat mount = mountRotation();
    return {hubPosition(mount * axis::up), mount * fromEuler(state->angle, steerAngle, 0)};
}

// The body's rotation rather than the wheel object's own, so that camber is only for show.
Quat WheelCollider::mountRotation() const {
    const Ref<Body> body = object().getInParents<Body>();
    return (body ? body->object() : object()).rotation();
}

Vec3 WheelCollider::hubPosition(Vec3 up) const {
    return object().pointToWorld(center) + up * (state->compression - scaled(suspensionDistance));
}

void WheelCollider::onEnable() { sim::Simulation::of(*this).wheels.push_back(this); }

void WheelCollider::onDisable() {
    std::erase(sim::Simulation::of(*this).wheels, this);
    *state = {};
}

} // namespace korvanta::inline physics
