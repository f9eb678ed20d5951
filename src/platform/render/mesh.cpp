/*
 * Works out a mesh's bounds and normals from its triangles, and drops its vertices while keeping
 * the bounds.
 */
#include "platform/render/mesh.h"

namespace korvanta::inline render {

Bounds Mesh::computeBounds() const {
    if (positions.empty()) return releasedBounds;
    Bounds bounds;
    for (const Vec3& position : positions) bounds.include(position);
    return bounds;
}

void Mesh::releaseVertices() {
    // Must come before the lists are emptied, as computeBounds reads the positions.
    releasedBounds = computeBounds();
    positions = {};
    normals = {};
    uvs = {};
    colors = {};
}

void Mesh::computeNormals() {
    normals.assign(positions.size(), Vec3{});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = positions.at(indices[i]), b = positions.at(indices[i + 1]), c = positions.at(indices[i + 2]);
        // Left at its own length, twice the triangle's area, so that larger faces weigh more in
        // the sum.
        const Vec3 face = cross(b - a, c - a);
        for (std::size_t corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += face;
    }
    // Not normalized(): the faces of small details are far below its threshold.
    for (Vec3& normal : normals) normal = lengthSquared(normal) > 0 ? normalize(normal) : axis::up;
}

} // namespace korvanta::inline render
