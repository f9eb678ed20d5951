#pragma once

#include "platform/render/ground_marks.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// What the kit's tyre marks and the traffic's share: one mesh of marks in the world's space, fed by the wheels and
/// laid afresh after each frame in which a section was added.
class TyreMarkMesh : public Behaviour {
public:
    int maxMarks = 1024;
    float markWidth = 0.275f;   ///< m
    float groundOffset = 0.02f; ///< m above the ground.
    GroundMarks skidmarks;      ///< The ring of `maxMarks` sections, made when it wakes.

    /// Adds a section at `pos` that continues `lastIndex`, and returns the number to pass as `lastIndex` next time,
    /// or -1 for a negative intensity.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
        return skidmarks.add(pos, normal, intensity, lastIndex);
    }
    int numMarks() const { return skidmarks.added(); } ///< Sections added so far.

protected:
    /// Makes the ring, laid in the width, height and `style` of this one, and the mesh that shows it.
    void makeRing(MarkStyle style);
    /// Lays the mesh again, if a section was added since it was last laid.
    void layWhenUpdated();
};

/// The tyre marks of the whole scene: one mesh of strips, fed by the wheels.
class Zelt_Skidmarks final : public TyreMarkMesh {
public:
    /// One point of a strip.
    using markSection = MarkSection;

    float minDistance = 0.05f; ///< m², as it is compared with a squared distance: about 0.224 m.

    /// The quads that the ring holds now.
    int quadCount() const { return skidmarks.quadCount(); }

private:
    void awake() override { makeRing({.minSquaredSpacing = minDistance}); }
    void start() override { object().setPosition({}); }
    void lateUpdate() override { layWhenUpdated(); }
};

} // namespace korvanta::vehicles
