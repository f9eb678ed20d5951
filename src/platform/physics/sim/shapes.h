#pragma once

#include "platform/physics/sim/convert.h"
#include "platform/render/mesh.h"

#include <btBulletCollisionCommon.h>

#include <map>

namespace korvanta::inline physics::sim {

/// What is built once for a mesh and shared by all its colliders. It keeps a copy, as the mesh may be edited.
class MeshData {
public:
    explicit MeshData(const MeshPtr& mesh);

    btBvhTriangleMeshShape& tree();
    /// The corners of the hull round the mesh.
    const std::vector<btVector3>& hull();
    Vec2 uvAt(int triangle, const btVector3& point) const;

    const std::weak_ptr<Mesh> source;
    const unsigned revision;

private:
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray arrays;
    std::unique_ptr<btBvhTriangleMeshShape> built;
    std::vector<btVector3> corners;
};

/// A collider's shape at its scale: convex, triangles, or neither for an empty mesh.
struct Shape {
    std::shared_ptr<MeshData> mesh;
    std::shared_ptr<btScaledBvhTriangleMeshShape> triangles;
    std::shared_ptr<btConvexShape> convex; ///< With triangles, their hull, once a body has needed it.

    btCollisionShape* exact() const {
        return triangles ? triangles.get() : static_cast<btCollisionShape*>(convex.get());
    }
    btConvexShape& hull();
};

/// Makes shapes, and remembers the meshes that are in use.
class ShapeMaker {
public:
    static Shape box(Vec3 size);
    static Shape sphere(float radius);
    static Shape capsule(float radius, float height, int along);
    Shape mesh(const MeshPtr& mesh, Vec3 scale, bool asHull);

private:
    std::map<const Mesh*, std::weak_ptr<MeshData>> meshes;
};

} // namespace korvanta::inline physics::sim
