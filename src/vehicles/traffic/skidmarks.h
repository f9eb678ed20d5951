#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace physics {
class WheelCollider;
}
inline namespace render {
class MeshRenderer;
}
} // namespace korvanta

namespace korvanta::vehicles {

/// The tyre marks of the city's traffic, one mesh of world positions: a ring of sections, each joined to the one
/// before it in its mark. It gives every wheel in the scene its mark maker.
class Skidmarks final : public Behaviour {
public:
    /// One cross-section of a mark.
    struct Section {
        Vec3 pos, normal;
        Vec4 tangent;
        Vec3 posl, posr; ///< The mark's left and right edges.
        float intensity = 0;
        int lastIndex = -1; ///< The section that it continues; -1 where a mark starts.
    };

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

    void rebuild();

    Ref<MeshRenderer> holder;
    std::shared_ptr<Mesh> mesh;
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
