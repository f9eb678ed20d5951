#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvanta::inline render {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// A named change of shape: offsets at full weight, for the vertices that it moves.
struct BlendShape {
    struct Offset {
        std::uint32_t vertex = 0;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// Triangles in memory. Every per-vertex list but `positions` may be left empty.
/// A triangle's front is the side that cross(b - a, c - a) points to: the side from which it runs clockwise.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;     ///< (0, 0) is a texture's bottom left.
    std::vector<Rgba8> colors; ///< Multiplied with the material's colour.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` each section after the first begins. Section n is drawn with the renderer's material n.
    std::vector<std::uint32_t> sectionStarts;

    std::vector<BoneWeights> skin;
    std::vector<std::string> boneNames;
    std::vector<Mat4> bindPoses; ///< For each bone, from the mesh's space to the bone's at rest.
    std::vector<BlendShape> blendShapes;

    /// Raise this after editing a mesh that is in use, so that what was made from it is made again.
    unsigned revision = 0;
    /// Set on a mesh that nothing reads once the graphics card has it, such as merged scenery: its vertices are let go
    /// then, and its indices, sections and bounds stay.
    bool drawOnly = false;
    Bounds releasedBounds; ///< What computeBounds gives once the vertices are gone.

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    int sectionCount() const { return static_cast<int>(sectionStarts.size()) + 1; }
    Bounds computeBounds() const;
    /// Averages the faces round each vertex, by area.
    void computeNormals();
    /// Lets go of the vertices, keeping the bounds.
    void releaseVertices();
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace korvanta::inline render
