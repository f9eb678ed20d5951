#include "support/street.h"

namespace korvanta::inline support {

namespace {

void addFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        mesh.positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        mesh.normals.push_back(normalize(cross(up, right)));
        mesh.uvs.push_back(corner);
        mesh.colors.push_back(toRgba8(color));
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

} // namespace

void addBox(Mesh& mesh, Vec3 center, Vec3 size, Color color) {
    for (const Vec3& out : {axis::left, axis::right, axis::up, axis::down, axis::forward, axis::back}) {
        const Vec3 up = out.y == 0 ? axis::up : axis::forward;
        addFace(mesh, center + out * size * 0.5f, cross(out, up) * size, up * size, color);
    }
}

MeshPtr squareMesh() {
    auto mesh = std::make_shared<Mesh>();
    addFace(*mesh, {}, axis::right, axis::up, colors::white);
    return mesh;
}

} // namespace korvanta::inline support
