#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::hero {

/// The camera that orbits the hero on foot: turned by the look pad or the mouse, pulled in by what stands between,
/// and spinning round him by itself while he falls.
class PlayerCamera final : public Behaviour {
public:
    Ref<Object> target;
    LayerMask lineOfSightMask = 0;
    float smoothTime = 0.15f;  ///< Seconds, of the orbit angles.
    float smoothRotate = 0.1f; ///< Seconds, of the pivot offset.
    float xSpeed = 150, ySpeed = 150;
    float yMinLimit = -40, yMaxLimit = 60; ///< Degrees of pitch.
    float cameraDistance = 2.3f;           ///< Metres.
    Vec3 targetOffset;
    bool visibleMouseCursor = true;
    float x = 0, y = 0; ///< The yaw and pitch wanted, in degrees.
    float xSmooth = 0, ySmooth = 0, zSmooth = 0;
    float xSmooth2 = 0, ySmooth2 = 0;
    float distance = 10;
    float xVelocity = 0, yVelocity = 0, zVelocity = 0, xSmooth2Velocity = 0, ySmooth2Velocity = 0;
    Vec3 posVelocity;
    float distanceVelocity = 0;
    Vec3 targetPos;
    Quat rotation;

private:
    void start() override;
    void lateUpdate() override;

    /// Turns by the look input, or by itself while the hero falls.
    void orbit(std::string_view horizontal, std::string_view vertical, bool spinsWhileFalling);
    void follow();
    /// Metres, up to `reach`, that the view goes from `from` along `way` before it stops `clearance` short of what is
    /// in the way.
    float lineOfSight(Vec3 from, Vec3 way, float clearance, float reach) const;
    /// Whether a lens at `place` would stand inside the hero's body, or nearer it than `clearance`.
    bool nearHim(Vec3 place, float clearance) const;
};

} // namespace korvanta::hero
