#pragma once

#include "vehicles/companions/skidmarks.h"

namespace korvanta {
inline namespace physics {
class WheelCollider;
}
} // namespace korvanta

namespace korvanta::vehicles {

/// The tyre marks of the city's traffic, one mesh of world positions: a ring of sections, each joined to the one
/// before it in its mark. It gives every wheel in the scene its mark maker.
class Skidmarks final : public TyreMarkMesh {
public:
    /// One cross-section of a mark, as the kit's cars lay them.
    using Section = MarkSection;

    bool skidmake = false;

private:
    /// Unlike the kit's marks, every point is laid however near, and a mark's first quad starts as a line at its
    /// second section.
    void awake() override;
    void start() override;
    void lateUpdate() override;
};

/// Makes tyre marks where its wheel slides sideways.
class WheelSkidmarks final : public Behaviour {
public:
    Ref<Object> skidCaller; ///< The car, whose speed carries the mark ahead.
    float startSlipValue = 0.4f;
    Ref<Skidmarks> skidmarks;
    int lastSkidmark = -1;
    Ref<WheelCollider> wheel_col;

private:
    void start() override;
    void fixedUpdate() override;
};

} // namespace korvanta::vehicles
