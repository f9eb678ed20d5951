#include "platform/physics/sim/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <optional>

namespace korvanta::inline physics::sim {

namespace {

/// A shape that dips less than this, in metres, below a face rides on that face, whichever edge it has met.
constexpr btScalar seamDepth = 0.04;

using Side = btCollisionObjectWrapper;

int userIndexOf(const Side& side) {
    const bool isTriangle = side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    return (isTriangle ? *side.m_parent : side).getCollisionShape()->getUserIndex();
}

struct Face {
    btVector3 normal, point;
};

/// The face of a piece of ground that something near `toward` could be sliding on: a triangle's, or a box's top.
std::optional<Face> slidingFace(const Side& ground, const btVector3& toward) {
    const btTransform& transform = ground.getWorldTransform();
    const btCollisionShape* shape = ground.getCollisionShape();
    if (shape->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        const btVector3* corners = static_cast<const btTriangleShape*>(shape)->m_vertices1;
        const btVector3 across = transform.getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        if (across.fuzzyZero()) return {};
        const btVector3 point = transform * corners[0];
        return Face{across.normalized() * (across.dot(toward - point) < 0 ? -1 : 1), point};
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return {};
    const btVector3 up = transform.getBasis().getRow(1);
    const int top = up.closestAxis();
    const btVector3 normal = transform.getBasis().getColumn(top) * (up[top] < 0 ? -1 : 1);
    const btScalar height = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()[top];
    return Face{normal, transform.getOrigin() + normal * height};
}

/// Turns a contact with the edge between two pieces of ground into one with their surface.
void smoothSeam(btManifoldPoint& contact, const Side& mover, const Side& ground, bool groundIsB) {
    if (!mover.getCollisionShape()->isConvex()) return;
    const btTransform& transform = mover.getWorldTransform();
    const std::optional<Face> face = slidingFace(ground, transform.getOrigin());
    if (!face) return;
    const btVector3 normal = groundIsB ? face->normal : -face->normal;
    if (normal.dot(contact.m_normalWorldOnB) > 0.99999) return;
    const auto& shape = *static_cast<const btConvexShape*>(mover.getCollisionShape());
    const btVector3 lowest = transform * shape.localGetSupportingVertex(-face->normal * transform.getBasis());
    if (face->normal.dot(lowest - face->point) < -seamDepth) return;

    const btVector3 onMover = groundIsB ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;
    contact.m_normalWorldOnB = normal;
    contact.m_distance1 = face->normal.dot(onMover - face->point);
    const btVector3 onGround = onMover - face->normal * contact.m_distance1;
    (groundIsB ? contact.m_positionWorldOnB : contact.m_positionWorldOnA) = onGround;
    (groundIsB ? contact.m_localPointB : contact.m_localPointA) =
        ground.getCollisionObject()->getWorldTransform().invXform(onGround);
}

bool onContactAdded(btManifoldPoint& contact, const Side* a, int, int, const Side* b, int, int) {
    contact.m_index0 = userIndexOf(*a);
    contact.m_index1 = userIndexOf(*b);
    if (b->getCollisionObject()->isStaticOrKinematicObject())
        smoothSeam(contact, *a, *b, true);
    else if (a->getCollisionObject()->isStaticOrKinematicObject())
        smoothSeam(contact, *b, *a, false);
    return true;
}

} // namespace

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    gContactAddedCallback = onContactAdded;
    setGravity(zero); // Bodies apply their own, ahead of the tyres.
    setForceUpdateAllAabbs(false);
    // The same distance for every pair: by default it grows with the size of the shapes.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    btContactSolverInfo& info = getSolverInfo();
    info.m_numIterations = 16; // Enough for a chain of limbs.
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_splitImpulsePenetrationThreshold = 0; // Pushing an overlap apart adds no speed.
    info.m_restitutionVelocityThreshold = 1;
    info.m_leastSquaresResidualThreshold = -1; // The solver cannot see what tyres have left to do: never stop early.
}

void Dynamics::addScenery(btCollisionObject& scenery) {
    scenery.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    scenery.forceActivationState(ISLAND_SLEEPING);
    const btCollisionShape& shape = *scenery.getCollisionShape();
    btVector3 min, max;
    shape.getAabb(scenery.getWorldTransform(), min, max);
    constexpr int group = btBroadphaseProxy::StaticFilter;
    scenery.setBroadphaseHandle(
        broadphase.createProxy(min, max, shape.getShapeType(), &scenery, group, ~group, &dispatcher));
}

void Dynamics::removeScenery(btCollisionObject& scenery) {
    broadphase.destroyProxy(scenery.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::forgetContacts(btCollisionObject& object) {
    getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::findContacts() { performDiscreteCollisionDetection(); }

void Dynamics::solve(const std::vector<btTypedConstraint*>& constraints, btScalar step) {
    for (btTypedConstraint* constraint : constraints) m_constraints.push_back(constraint);
    getSolverInfo().m_timeStep = step;
    calculateSimulationIslands();
    solveConstraints(getSolverInfo());
    m_constraints.resize(0);
}

} // namespace korvanta::inline physics::sim
