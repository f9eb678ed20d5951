#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// The main camera's driver for vehicles that are not kit cars: it follows the vehicle from behind and above, or
/// stands at one of the vehicle's fixed views.
class VehicleCamera final : public Behaviour {
public:
    Ref<Object> target;
    float smooth = 0.3f; ///< Seconds, of the turn after the vehicle.
    float distance = 3;  ///< Metres behind, at most.
    float height = 1;    ///< Metres above the vehicle.
    float Angle = 20;    ///< Degrees of pitch beyond the vehicle's own.
    LayerMask lineOfSightMask = 0;
    List<Ref<Object>> cameraSwitchView; ///< Fixed views.
    int Switch = 0;                     ///< 0 follows; n stands at fixed view n.
    float yVelocity = 0, xVelocity = 0;

    /// The next fixed view, and from the last back to following.
    void nextView();
    /// How far the camera may stand back from `origin` along `direction`: `distance`, or less where something is in
    /// the way.
    float AdjustLineOfSight(Vec3 origin, Vec3 direction) const;

private:
    void lateUpdate() override;
    void follow();
};

} // namespace korvanta::vehicles
