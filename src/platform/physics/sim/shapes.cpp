/*
 * Builds the Bullet shapes that colliders use: boxes, spheres, capsules, and meshes as scaled
 * triangles or as a convex hull. MeshData copies a mesh once and builds its tree and hull corners
 * when first asked, so that shapes of different scales share them. ShapeMaker remembers this data
 * only weakly; the shapes keep it alive. A triangle shape points into its MeshData, so a Shape
 * holds both.
 */
#include "platform/physics/sim/shapes.h"

#include "platform/core/fault.h"

#include <LinearMath/btConvexHullComputer.h>

namespace korvanta::inline physics::sim {

namespace {

/// Nothing is thinner, so that a collider scaled to nothing still has a shape.
constexpr float thinnest = 0.001f;
/// How much the corners of boxes and hulls are rounded, in metres.
constexpr btScalar rounding = 0.005;

std::shared_ptr<btConvexShape> hullOf(MeshData& mesh, const btVector3& scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    for (const btVector3& corner : mesh.hull()) hull->addPoint(corner * scale, false);
    hull->setMargin(rounding);
    hull->recalcLocalAabb();
    return hull;
}

} // namespace

MeshData::MeshData(const MeshPtr& mesh)
    : source(mesh), revision(mesh->revision), positions(mesh->positions), uvs(mesh->uvs), indices(mesh->indices) {
    // The index list must not be empty, or max has nothing to return; ShapeMaker::mesh turns such
    // meshes away first.
    if (std::ranges::max(indices) >= positions.size()) failIndex(std::ranges::max(indices), positions.size());
    if (!std::ranges::all_of(positions, [](Vec3 p) { return isFinite(p); })) fail("a mesh that is not finite");
}

btBvhTriangleMeshShape& MeshData::tree() {
    if (built) return *built;
    // Bullet keeps pointers to these vectors rather than copies, so they must not change once the
    // tree is built.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    arrays.addIndexedMesh(part);
    built = std::make_unique<btBvhTriangleMeshShape>(&arrays, true);
    return *built;
}

const std::vector<btVector3>& MeshData::hull() {
    if (!corners.empty()) return corners;
    btConvexHullComputer computer;
    // The hull is taken unscaled and hullOf scales its corners, so one hull serves colliders of
    // different scales.
    computer.compute(&positions[0].x, sizeof(Vec3), static_cast<int>(positions.size()), 0, 0);
    for (int i = 0; i < computer.vertices.size(); ++i) corners.push_back(computer.vertices[i]);
    return corners;
}

Vec2 MeshData::uvAt(int triangle, const btVector3& point) const {
    if (uvs.size() < positions.size()) return {};
    const std::uint32_t* corner = &indices[3 * static_cast<std::size_t>(triangle)];
    Vec2 sum;
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        // A corner weighs as much as the part of the triangle that lies opposite it.
        const Vec3 b = positions[corner[(i + 1) % 3]], c = positions[corner[(i + 2) % 3]];
        // This is twice the area, but the factor cancels in the division. At corner 0 the other
        // two weights are zero, so that corner's own uv comes back.
        const float area = length(cross(b - toVec(point), c - toVec(point)));
        sum += uvs[corner[i]] * area;
        total += area;
    }
    return total > 0 ? sum / total : uvs[corner[0]];
}

btConvexShape& Shape::hull() {
    if (!convex) {
        convex = hullOf(*mesh, triangles->getLocalScaling());
        convex->setUserIndex(triangles->getUserIndex());
    }
    return *convex;
}

Shape ShapeMaker::box(Vec3 size) {
    auto box = std::make_shared<btBoxShape>(toBullet(glm::max(abs(size), thinnest) / 2.f));
    // Bullet gives thin boxes a smaller margin of its own, so the rounding may only lower it.
    box->setMargin(std::min(box->getMargin(), rounding));
    return {.convex = box};
}

Shape ShapeMaker::sphere(float radius) {
    return {.convex = std::make_shared<btSphereShape>(std::max(std::abs(radius), thinnest))};
}

Shape ShapeMaker::capsule(float radius, float height, int along) {
    // Bullet wants the length between the two end centres: radius 0.5 and height 2 leave 1. At
    // height 1 nothing is left, and a sphere takes over.
    const float reach = std::max(std::abs(radius), thinnest), straight = height - 2 * reach;
    if (straight < thinnest) return sphere(reach);
    if (along == 0) return {.convex = std::make_shared<btCapsuleShapeX>(reach, straight)};
    if (along == 2) return {.convex = std::make_shared<btCapsuleShapeZ>(reach, straight)};
    return {.convex = std::make_shared<btCapsuleShape>(reach, straight)};
}

Shape ShapeMaker::mesh(const MeshPtr& mesh, Vec3 scale, bool asHull) {
    if (!mesh || mesh->triangleCount() == 0 || scale.x * scale.y * scale.z == 0) return {};
    std::shared_ptr<MeshData> data = meshes[mesh.get()].lock();
    // The map goes by address, which a new mesh can inherit from a dead one, so a match also needs
    // a living source and the same revision.
    if (!data || data->source.expired() || data->revision != mesh->revision)
        meshes[mesh.get()] = data = std::make_shared<MeshData>(mesh);
    if (asHull) return {.mesh = data, .convex = hullOf(*data, toBullet(scale))};
    return {.mesh = data, .triangles = std::make_shared<btScaledBvhTriangleMeshShape>(&data->tree(), toBullet(scale))};
}

} // namespace korvanta::inline physics::sim
