#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// The tyre marks of the whole scene: one mesh of strips, fed by the wheels.
class Zelt_Skidmarks final : public Behaviour {
public:
    /// One point of a strip.
    struct markSection {
        Vec3 pos, normal;
        Vec4 tangent;
        Vec3 posl, posr; ///< The mark's left and right edges.
        float intensity = 0;
        int lastIndex = -1; ///< The mark number of its predecessor; -1 starts a strip.
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    float minDistance = 0.05f; ///< Compared with a squared distance.
    int numMarks = 0;          ///< Marks added so far.
    std::vector<markSection> skidmarks;
    bool updated = false;

    /// The number to pass as `lastIndex` next time, or -1.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    /// The quads that the ring holds now.
    int quadCount() const;

private:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void rebuild();
};

/// Lays into `mesh` a quad for each section of the ring that continues one still in it, from that one to it.
void layMarks(Mesh& mesh, const std::vector<Zelt_Skidmarks::markSection>& ring, int numMarks);

} // namespace korvanta::vehicles
