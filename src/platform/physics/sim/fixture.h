#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/sim/shapes.h"

namespace korvanta::inline physics::sim {

/// How much of a fixture is out of date. Each includes those before it.
enum class Change { None, Pose, Place, Shape };

/// A collider that is switched on, as the simulation holds it.
struct Fixture {
    Collider* collider = nullptr;
    int id = 0;               ///< Its place in the simulation's table, which its shapes carry too. Reused.
    std::uint64_t serial = 0; ///< Never reused.
    bool trigger = false;
    int layer = 0;
    Change change = Change::None;

    Shape shape;
    Vec3 scale;
    btTransform transform = btTransform::getIdentity();
    btDbvtVolume box;
    btDbvtNode* leaf = nullptr; ///< Null while it has no shape.

    Rigid* rigid = nullptr;
    btTransform inBody = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> scenery; ///< For a solid without a body.
};

/// Finds the fixtures in a part of space.
class FixtureIndex {
public:
    /// Files the fixture under its box.
    void place(Fixture& fixture);
    void remove(Fixture& fixture);

    using Visit = std::function<void(Fixture&)>;
    void inBox(const btDbvtVolume& box, CastFilter filter, const Visit& visit);
    void triggersInBox(const btDbvtVolume& box, LayerMask layers, const Visit& visit);
    /// Those whose boxes come within `radius` of a line.
    void along(const btVector3& from, const btVector3& travel, btScalar radius, CastFilter filter, const Visit& visit);

private:
    template <class Test> void search(const btDbvt& tree, LayerMask layers, const Test& test, const Visit& visit);
    btDbvt& treeOf(const Fixture& fixture) { return fixture.trigger ? triggers : solids; }

    btDbvt solids, triggers;
    std::vector<const btDbvtNode*> stack;
};

} // namespace korvanta::inline physics::sim
