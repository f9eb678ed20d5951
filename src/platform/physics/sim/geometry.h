#pragma once

#include "platform/physics/sim/fixture.h"

namespace korvanta::inline physics::sim {

/// A convex shape somewhere in the world.
struct Placed {
    const btConvexShape* shape;
    btTransform transform;
};

/// Where something on its way first meets a surface.
struct Touch {
    btScalar fraction = 0; ///< Of the way.
    btVector3 point = zero, normal = zero;
    Vec2 uv;
};

btDbvtVolume boxOf(const btCollisionShape& shape, const btTransform& transform);
inline btDbvtVolume boxOf(const Placed& placed) { return boxOf(*placed.shape, placed.transform); }
btDbvtVolume swept(btDbvtVolume box, const btVector3& travel);
/// Half the size of a shape along its own axes.
btVector3 halfSizeOf(const btCollisionShape& shape);

/// Where a line enters a box round the origin: at a fraction below 0 if it starts inside. Gives no point.
std::optional<Touch> crossBox(const btVector3& from, const btVector3& travel, const btVector3& halfSize);
std::optional<Touch> castRay(const btVector3& from, const btVector3& travel, const Fixture& target);
/// Where `mover` has sunk `depth` into the target. Nothing if it starts that deep.
std::optional<Touch> sweep(const Placed& mover, const btVector3& travel, const Fixture& target, btScalar depth = 0);
bool overlaps(const Placed& volume, const Fixture& target);
std::vector<Vec3> surfaceOf(const Fixture& fixture);

} // namespace korvanta::inline physics::sim
