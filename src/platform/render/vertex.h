#pragma once

#include "platform/render/mesh.h"

namespace korvanta::inline render {

/// A vertex as the shaders read it.
struct Vertex {
    Vec3 position;
    Rgba8 color{255, 255, 255, 255};
    Vec2 uv;
    Vec3 normal = axis::up;
};

/// A stop for a mesh with an index beyond its vertices.
std::vector<Vertex> verticesOf(const Mesh& mesh);

/// The first index and the number of indices of a section; none for a section that the mesh lacks.
std::pair<std::uint32_t, std::uint32_t> sectionOf(const Mesh& mesh, int section);
/// Turns normals as the inverse transpose does, but also for a model that is scaled flat.
Mat3 normalMatrixOf(const Mat4& model);

/// Triangles made for one frame, in the world's space.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t next() const { return static_cast<std::uint32_t>(vertices.size()); }
    void add(Vec3 position, Color color, Vec2 uv = {}) { vertices.push_back({position, toRgba8(color), uv}); }
    /// `right` and `up` reach from the middle to the edges.
    void addQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// Joins the vertices from `first` on, which were added in rows of `columns`.
    void joinRows(std::uint32_t first, std::uint32_t columns);
};

} // namespace korvanta::inline render
