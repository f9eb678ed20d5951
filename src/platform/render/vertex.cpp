/*
 * Prepares vertices and indices for drawing: the free functions read a finished mesh, while the
 * methods of `Geometry` append to its own two lists.
 */
#include "platform/render/vertex.h"

#include "platform/core/fault.h"

namespace korvanta::inline render {

std::vector<Vertex> verticesOf(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    // The test for emptiness comes first because the maximum of an empty range is undefined.
    if (!mesh.indices.empty() && std::ranges::max(mesh.indices) >= vertices.size())
        fail("a mesh with an index beyond its vertices");
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.positions[i];
        // Colours, uvs and normals may be shorter than the positions; vertices beyond their end
        // keep the defaults of `Vertex`.
        if (i < mesh.colors.size()) vertices[i].color = mesh.colors[i];
        if (i < mesh.uvs.size()) vertices[i].uv = mesh.uvs[i];
        if (i < mesh.normals.size()) vertices[i].normal = mesh.normals[i];
    }
    return vertices;
}

std::pair<std::uint32_t, std::uint32_t> sectionOf(const Mesh& mesh, int section) {
    const auto total = static_cast<std::uint32_t>(mesh.indices.size());
    const auto startOf = [&](int n) {
        // Section 0 has no entry in `sectionStarts`. With 12 indices, two sections and starts {6},
        // section 1 yields {6, 6} and section 2 yields {12, 0}.
        return n == 0 ? 0 : n < mesh.sectionCount() ? std::min(mesh.sectionStarts[n - 1], total) : total;
    };
    const std::uint32_t first = startOf(section);
    return {first, std::max(startOf(section + 1), first) - first};
}

Mat3 normalMatrixOf(const Mat4& model) {
    const Mat3 m(model);
    // Cofactors are the inverse transpose times the determinant, found without dividing by it. A
    // scale of (2, 1, 1) gives lengths 1, 2, 2 and, after division by the largest, 0.5, 1, 1.
    const Mat3 cofactors{cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])};
    const float largest = std::max({length(cofactors[0]), length(cofactors[1]), length(cofactors[2]), 1e-20f});
    return cofactors * (signOf(determinant(m)) / largest);
}

void Geometry::addQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    const std::uint32_t first = next();
    const Rgba8 packed = toRgba8(color);
    vertices.push_back({center - right - up, packed, uv.min});
    vertices.push_back({center + right - up, packed, {uv.max.x, uv.min.y}});
    vertices.push_back({center - right + up, packed, {uv.min.x, uv.max.y}});
    vertices.push_back({center + right + up, packed, uv.max});
    joinRows(first, 2);
}

void Geometry::joinRows(std::uint32_t first, std::uint32_t columns) {
    // Stops when no full second row is left. Four vertices in rows of two give the triangles 0, 2,
    // 1 and 1, 2, 3, counted from `first`.
    for (std::uint32_t row = first; row + 2 * columns <= next(); row += columns)
        for (std::uint32_t i = row; i + 1 < row + columns; ++i)
            indices.insert(indices.end(), {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
}

} // namespace korvanta::inline render
