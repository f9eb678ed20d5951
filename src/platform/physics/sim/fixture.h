#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/sim/shapes.h"

namespace korvanta::inline physics::sim {

/// How much of a fixture is out of date. Each includes those before it.
enum class Change { None, Pose, Place, Shape };

struct Fixture;

/// What a fixture of a body last found standing still around it, so that it need not search for it every step.
struct Nearby {
    btDbvtVolume reach;
    std::uint64_t version = 0; ///< Of the still fixtures when they were gathered; 0 for never.
    LayerMask layers = 0;
    bool solids = false; ///< Solids as well as triggers.
    std::vector<Fixture*> still;
};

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
    btDbvt* filed = nullptr;    ///< The tree that holds the leaf.

    Rigid* rigid = nullptr;
    btTransform inBody = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> scenery; ///< For a solid without a body.
    Nearby nearby;
};

/// Finds the fixtures in a part of space. Those of bodies and those that stand still are filed apart, so that a body
/// can remember what stands around it for as long as none of that changes.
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
    /// The triggers (and with `solids` the solids too) in a box about a fixture of a body, triggers included.
    void aroundMover(Fixture& mover, const btDbvtVolume& box, LayerMask layers, bool solids, const Visit& visit);

private:
    template <class Test> void search(const btDbvt& tree, LayerMask layers, const Test& test, const Visit& visit);
    btDbvt& treeOf(const Fixture& fixture);

    btDbvt stillSolids, stillTriggers, movingSolids, movingTriggers;
    std::uint64_t stillVersion = 1; ///< Rises whenever a still fixture comes, goes or changes.
    std::vector<const btDbvtNode*> stack;
};

} // namespace korvanta::inline physics::sim
