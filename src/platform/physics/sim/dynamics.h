#pragma once

#include "platform/physics/sim/convert.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace korvanta::inline physics::sim {

/// What a Dynamics is made of; a base, so that it is there first.
struct DynamicsParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Finds and resolves contacts. The stages of a step are offered one by one, so that the simulation can work between.
class Dynamics final : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    Dynamics();

    /// Scenery is known to the broad phase alone, so no loop over the world's objects ever visits it.
    void addScenery(btCollisionObject& scenery);
    void removeScenery(btCollisionObject& scenery);
    void forgetContacts(btCollisionObject& object);

    /// Each contact point carries the user indices of its two shapes as `m_index0` and `m_index1`.
    void findContacts();
    /// Changes the velocities to satisfy the contacts and, for this step only, the constraints.
    void solve(const std::vector<btTypedConstraint*>& constraints, btScalar step);
    void letRest(btScalar step) { updateActivationState(step); }
};

} // namespace korvanta::inline physics::sim
