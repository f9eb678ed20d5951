#pragma once

#include "platform/render/renderer.h"
#include "platform/render/vertex.h"

namespace korvanta::inline render {

/// Draws a mesh that bones bend and blend shapes reshape. Without bones it follows its own object.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr float fullWeight = 100;

    using MeshRenderer::MeshRenderer;

    Ref<Object> rootBone;
    /// One for each of the mesh's bone names. A missing one leaves its vertices at rest on this object.
    List<Ref<Object>> bones;

    /// Finds each bone by name at or below `skeleton`, which becomes the root bone.
    SkinnedMeshRenderer& bindBones(Object& skeleton);

    /// -1 when the mesh has no shape of that name.
    int blendShapeIndex(std::string_view shape) const;
    float blendShapeWeight(int index) const { return weights.hasIndex(index) ? weights[index] : 0; }
    /// 0 to `fullWeight`; weights beyond carry the change on.
    void setBlendShapeWeight(int index, float weight);

    /// The mesh's vertices as they stand now, in the world's space.
    std::vector<Vertex> posedVertices() const { return pose(mesh); }
    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

private:
    /// A mesh with the blend shapes applied.
    struct Shaped {
        MeshPtr mesh;
        unsigned revision = 0;
        std::vector<Vertex> vertices;
        std::vector<Bounds> boneBounds; ///< Of the vertices that each bone moves.
    };

    const Shaped& shaped(const MeshPtr& shown) const;
    Mat4 boneMatrix(const Mesh& shown, std::size_t bone) const;
    std::vector<Vertex> pose(const MeshPtr& shown) const;

    List<float> weights;
    mutable Uncopied<std::array<Shaped, 2>> shapes; ///< The near mesh, and the far one last shown.
};

} // namespace korvanta::inline render
