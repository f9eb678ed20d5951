/*
 * Works out where rays and moving convex shapes meet fixtures, whether volumes overlap them, and
 * which triangles make up their surface. A fixture with a mesh is broken into the triangles near
 * the query, and any other counts as a single convex piece; each piece then goes through Bullet's
 * distance algorithms. Rays at boxes and meshes take a shorter way in the fixture's own space.
 * Hits are given as fractions of the travel, so they stay valid when a ray is turned or scaled
 * into another space.
 */
#include "platform/physics/sim/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace korvanta::inline physics::sim {

namespace {

/// Closer than this, in metres, is touching.
constexpr btScalar touching = 1e-4;
// A sweep that has not closed the gap after this many advances counts as a miss.
constexpr int mostAdvances = 32;

/// The gap between two shapes, negative when they overlap, with the nearest point on `b` and the normal there.
btPointCollector gapBetween(const Placed& a, const Placed& b) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depths;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.transform;
    input.m_transformB = b.transform;
    btPointCollector gap;
    btGjkPairDetector(a.shape, b.shape, &simplex, &depths).getClosestPoints(input, gap, nullptr);
    // Without a result the shapes read as overlapping as deeply as can be, not as far apart.
    if (!gap.m_hasResult) gap.m_distance = -BT_LARGE_FLOAT;
    return gap;
}

/// Whether two shapes share a point. Only the gap between their cores is worked out, which is all that is needed:
/// how deep an overlap goes takes several times as long to find.
bool touch(const Placed& a, const Placed& b) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(a.shape, a.transform, b.shape, b.transform,
                                   a.transform.getOrigin() - b.transform.getOrigin(), result))
        return true; // The cores overlap, or are too close to tell apart.
    // The distance is between the cores, and the margins are the skins around them. For a ball the
    // margin is its radius: two balls of radius 0.5 with centres 0.9 apart touch, since 0.9 is
    // less than 1.
    return result.distance < a.shape->getMargin() + b.shape->getMargin();
}

/// Visits the corners, in the fixture's space, of its triangles near a box of the world.
template <class Visit> void forTriangles(const Fixture& fixture, const btDbvtVolume& box, Visit visit) {
    struct Callback final : btTriangleCallback {
        explicit Callback(Visit& to) : visit(to) {}
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override { visit(corners); }
        Visit& visit;
    } callback(visit);
    btVector3 min, max;
    // The box is boxed again along the fixture's axes, so a turned fixture may offer triangles
    // that lie outside the original box. The visitor has to test what it gets.
    btTransformAabb(box.Mins(), box.Maxs(), 0, fixture.transform.inverse(), min, max);
    fixture.shape.triangles->processAllTriangles(&callback, min, max);
}

/// Visits the convex pieces of a fixture near a box of the world.
template <class Visit> void forPieces(const Fixture& fixture, const btDbvtVolume& box, Visit visit) {
    if (!fixture.shape.triangles) return visit(Placed{fixture.shape.convex.get(), fixture.transform});
    forTriangles(fixture, box, [&](const btVector3* corners) {
        // Lives only for the duration of the visit, so the visitor must not keep the pointer.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would give the flat triangle a thickness.
        triangle.setMargin(0);
        visit(Placed{&triangle, fixture.transform});
    });
}

/// Advances by the gap again and again: the plane through the nearest point cannot be reached any sooner.
std::optional<Touch> sweepConvex(Placed mover, const btVector3& travel, const Placed& target, btScalar depth) {
    const btVector3 start = mover.transform.getOrigin();
    btScalar fraction = 0;
    for (int i = 0; i < mostAdvances; ++i) {
        const btPointCollector gap = gapBetween(mover, target);
        // How far the mover may still go before it has sunk in by the wanted depth. With a gap of
        // 2, a depth of 0.1 and a travel of 10 straight at the target, the first advance is 2.1 /
        // 10 = 0.21.
        const btScalar left = gap.m_distance + depth;
        if (!gap.m_hasResult || (i == 0 && left < touching)) return {};
        // The normal points from the target to the mover, so travel against it closes the gap.
        const btScalar closing = -travel.dot(gap.m_normalOnBInWorld);
        if (left < touching) return Touch{fraction, gap.m_pointInWorld, gap.m_normalOnBInWorld};
        // A mover that slides along or away from the separating plane cannot hit, nor can one
        // whose gap outlasts the travel.
        if (closing <= 0 || (fraction += left / closing) > 1) return {};
        // Measured from the start each time, so that rounding does not add up over the advances.
        mover.transform.setOrigin(start + travel * fraction);
    }
    return {};
}

/// In the fixture's space, and without the point.
std::optional<Touch> castRayAtMesh(const btVector3& from, const btVector3& travel, const Shape& shape) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int index) override {
            normal = hitNormal;
            triangle = index;
            // Becomes the new limit of the ray, so later reports come only from nearer triangles
            // and the last one is the nearest.
            return fraction;
        }
        btVector3 normal = zero;
        int triangle = -1;
    };
    const btVector3& scale = shape.triangles->getLocalScaling();
    // The tree holds unscaled triangles, so the ray is divided by the scale instead. The fraction
    // along it is the same in both spaces.
    Nearest nearest(from / scale, (from + travel) / scale, Nearest::kF_FilterBackfaces);
    shape.mesh->tree().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangle < 0) return {};
    // Normals scale by the inverse: with a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5,
    // 1, 0) before it is brought back to unit length.
    return Touch{nearest.m_hitFraction, zero, (nearest.normal / scale).normalized(),
                 shape.mesh->uvAt(nearest.triangle, nearest.m_from.lerp(nearest.m_to, nearest.m_hitFraction))};
}

std::vector<btVector3> cornersOf(const btConvexShape& shape) {
    if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        const auto& hull = static_cast<const btConvexHullShape&>(shape);
        return {hull.getUnscaledPoints(), hull.getUnscaledPoints() + hull.getNumPoints()};
    }
    std::vector<btVector3> corners;
    corners.reserve(8);
    // Each bit of i picks the side on one axis: 5 is binary 101 and gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners.push_back(halfSizeOf(shape) * btVector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    return corners;
}

} // namespace

btDbvtVolume boxOf(const btCollisionShape& shape, const btTransform& transform) {
    btVector3 min, max;
    shape.getAabb(transform, min, max);
    return btDbvtVolume::FromMM(min, max);
}

btDbvtVolume swept(btDbvtVolume box, const btVector3& travel) {
    // Grows only towards the travel: from 0 to 1 on an axis, a travel of -3 gives -3 to 1.
    box.SignedExpand(travel);
    return box;
}

btVector3 halfSizeOf(const btCollisionShape& shape) { return boxOf(shape, btTransform::getIdentity()).Extents(); }

// Intersects the stretches of the line that lie between each pair of opposite faces. From x = -5
// with a travel of 10 and a half size of 1, the line is between the x faces from 0.4 to 0.6. The
// latest entry over the three axes must not come after the earliest exit.
std::optional<Touch> crossBox(const btVector3& from, const btVector3& travel, const btVector3& halfSize) {
    Touch entry{-BT_LARGE_FLOAT};
    // Starting at 1 rules out boxes that begin beyond the end of the travel.
    btScalar exit = 1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to these faces the line is between them all the way or not at all, and a
        // division by 0 is avoided.
        if (travel[i] == 0) {
            if (std::abs(from[i]) > halfSize[i] + touching) return {};
            continue;
        }
        const btScalar side = travel[i] > 0 ? -1 : 1;
        exit = std::min(exit, (-side * halfSize[i] - from[i]) / travel[i]);
        if (const btScalar fraction = (side * halfSize[i] - from[i]) / travel[i]; fraction > entry.fraction) {
            // Starts from a fresh value, so the normal keeps only the axis that was entered last.
            entry = {fraction};
            entry.normal[i] = side;
        }
    }
    return entry.fraction <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<Touch> castRay(const btVector3& from, const btVector3& travel, const Fixture& target) {
    const btCollisionShape& shape = *target.shape.exact();
    // Other convex shapes have no shortcut here, so the ray is swept as a ball of no radius.
    if (!target.shape.triangles && shape.getShapeType() != BOX_SHAPE_PROXYTYPE) {
        const btSphereShape tip(0);
        return sweep({&tip, shiftBy(from)}, travel, target);
    }
    // A vector times the basis is turned by its inverse, which takes the travel into the fixture's
    // space.
    const btVector3 localFrom = target.transform.invXform(from), localTravel = travel * target.transform.getBasis();
    std::optional<Touch> touch = target.shape.triangles ? castRayAtMesh(localFrom, localTravel, target.shape)
                                                        : crossBox(localFrom, localTravel, halfSizeOf(shape));
    // A fraction below 0 means that the ray starts inside the box, which is no hit.
    if (!touch || touch->fraction < 0) return {};
    touch->point = from + travel * touch->fraction;
    touch->normal = target.transform.getBasis() * touch->normal;
    return touch;
}

std::optional<Touch> sweep(const Placed& mover, const btVector3& travel, const Fixture& target, btScalar depth) {
    std::optional<Touch> first;
    forPieces(target, swept(boxOf(mover), travel), [&](const Placed& piece) {
        const std::optional<Touch> touch = sweepConvex(mover, travel, piece, depth);
        if (touch && (!first || touch->fraction < first->fraction)) first = touch;
    });
    return first;
}

bool overlaps(const Placed& volume, const Fixture& target) {
    bool found = false;
    forPieces(target, boxOf(volume), [&](const Placed& piece) { found = found || touch(volume, piece); });
    return found;
}

std::vector<Vec3> surfaceOf(const Fixture& fixture) {
    std::vector<Vec3> surface;
    const auto add = [&](const btVector3& a, const btVector3& b, const btVector3& c) {
        for (const btVector3& corner : {a, b, c}) surface.push_back(toVec(fixture.transform * corner));
    };
    if (fixture.shape.triangles) {
        // An odd number of negative scales turns the triangles inside out; swapping the last two
        // corners restores their winding.
        const int mirrored = fixture.scale.x * fixture.scale.y * fixture.scale.z < 0;
        forTriangles(fixture, fixture.box,
                     [&](const btVector3* at) { add(at[0], at[1 + mirrored], at[2 - mirrored]); });
        return surface;
    }
    const std::vector<btVector3> corners = cornersOf(*fixture.shape.convex);
    btConvexHullComputer hull;
    hull.compute(corners[0].m_floats, sizeof(btVector3), static_cast<int>(corners.size()), 0, 0);
    const auto corner = [&](int vertex) { return corners[hull.original_vertex_index[vertex]]; };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Fans the face out from its first corner, so a face with n corners gives n - 2 triangles:
        // two for the side of a box. The edge that leads back to the apex ends the walk.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace())
            add(corner(apex), corner(edge->getSourceVertex()), corner(edge->getTargetVertex()));
    }
    return surface;
}

} // namespace korvanta::inline physics::sim
