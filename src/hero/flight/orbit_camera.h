#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::hero {

/// A camera that orbits its player by the look axes, kept clear of walls.
/// No scene places it: the hero's camera is `PlayerCamera`; this one belongs to the flight, which he does not have.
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
