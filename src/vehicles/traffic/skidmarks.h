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
class Skidmarks final : public Behaviour {
public:
    /// One cross-section of a mark, as the kit's cars lay them.
    using Section = Zelt_Skidmarks::markSection;

    int maxMarks = 1024;
    float markWidth = 0.275f;   ///< m
    float groundOffset = 0.02f; ///< m above the ground.
    int numMarks = 0;           ///< Sections made so far.
    std::vector<Section> skidmarks;
    bool updated = false; ///< The mesh is behind the sections.
    bool skidmake = false;

    /// Adds a section at `position` that continues `lastIndex`; returns its index, or -1 for a negative intensity.
    int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);

private:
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
