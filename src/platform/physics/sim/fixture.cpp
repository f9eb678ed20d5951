/*
 * Sorts fixtures into four bounding volume trees, by solid or trigger and by whether they belong
 * to a body, and answers box and line queries by walking them. Placing and removing keep a
 * fixture's leaf and its note of the tree in agreement, and raise a version number when something
 * still is touched. That number tells a moving fixture when its remembered neighbours are out of
 * date.
 */
#include "platform/physics/sim/fixture.h"

#include "platform/physics/sim/geometry.h"

namespace korvanta::inline physics::sim {

namespace {

/// A fixture that has moved is filed with this much room, in metres, so that it is not filed anew in every frame.
constexpr btScalar room = 0.3;
/// Metres beyond its box within which a fixture of a body remembers what stands still.
constexpr btScalar remembered = 1.5;

} // namespace

btDbvt& FixtureIndex::treeOf(const Fixture& fixture) {
    if (fixture.rigid) return fixture.trigger ? movingTriggers : movingSolids;
    return fixture.trigger ? stillTriggers : stillSolids;
}

void FixtureIndex::place(Fixture& fixture) {
    // A copy, because the tree's update enlarges the volume it is handed, while the fixture's own
    // box must stay exact.
    btDbvtVolume box = fixture.box;
    btDbvt& tree = treeOf(fixture);
    // A fixture that gained or lost its body, or changed between solid and trigger, belongs in
    // another tree. Removal clears the leaf, so the code below inserts it afresh.
    if (fixture.leaf && fixture.filed != &tree) remove(fixture);
    if (!fixture.rigid) ++stillVersion;
    if (fixture.leaf) {
        // Nothing is refiled while the leaf still contains the box. A leaf refiled for a box
        // ending at 2 m reaches 2.3 m, so a further 0.2 m changes nothing.
        tree.update(fixture.leaf, box, room);
    } else {
        fixture.leaf = tree.insert(box, &fixture);
        fixture.filed = &tree;
        // A scene is built street by street, which would leave the tree lopsided.
        tree.optimizeIncremental(2);
    }
}

void FixtureIndex::remove(Fixture& fixture) {
    if (!fixture.leaf) return;
    if (fixture.filed == &stillSolids || fixture.filed == &stillTriggers) ++stillVersion;
    fixture.filed->remove(std::exchange(fixture.leaf, nullptr));
    fixture.filed = nullptr;
}

template <class Test>
void FixtureIndex::search(const btDbvt& tree, LayerMask layers, const Test& test, const Visit& visit) {
    // Entries below this mark belong to an outer search, so a visitor may search again on the same
    // stack. It must not alter the trees, whose nodes the stack points to.
    const std::size_t base = stack.size();
    if (tree.m_root) stack.push_back(tree.m_root);
    while (stack.size() > base) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (!test(node->volume)) continue;
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else if (auto& fixture = *static_cast<Fixture*>(node->data); layers & layerBit(fixture.layer)) {
            // The leaf may be roomier than the fixture, so the exact box decides.
            if (test(fixture.box)) visit(fixture);
        }
    }
}

void FixtureIndex::inBox(const btDbvtVolume& box, CastFilter filter, const Visit& visit) {
    const auto test = [&](const btDbvtVolume& other) { return Intersect(box, other); };
    search(stillSolids, filter.layers, test, visit);
    search(movingSolids, filter.layers, test, visit);
    if (filter.triggers == Triggers::Hit) triggersInBox(box, filter.layers, visit);
}

void FixtureIndex::triggersInBox(const btDbvtVolume& box, LayerMask layers, const Visit& visit) {
    const auto test = [&](const btDbvtVolume& other) { return Intersect(box, other); };
    search(stillTriggers, layers, test, visit);
    search(movingTriggers, layers, test, visit);
}

void FixtureIndex::along(const btVector3& from, const btVector3& travel, btScalar radius, CastFilter filter,
                         const Visit& visit) {
    if (travel.fuzzyZero()) return;
    const btVector3 reach(radius, radius, radius);
    const btDbvtVolume around = swept(btDbvtVolume::FromCR(from, radius), travel);
    const auto test = [&](const btDbvtVolume& box) {
        return Intersect(around, box) && crossBox(from - box.Center(), travel, box.Extents() + reach).has_value();
    };
    search(stillSolids, filter.layers, test, visit);
    search(movingSolids, filter.layers, test, visit);
    if (filter.triggers == Triggers::Ignore) return;
    search(stillTriggers, filter.layers, test, visit);
    search(movingTriggers, filter.layers, test, visit);
}

void FixtureIndex::aroundMover(Fixture& mover, const btDbvtVolume& box, LayerMask layers, bool solids,
                               const Visit& visit) {
    const auto test = [&](const btDbvtVolume& other) { return Intersect(box, other); };
    Nearby& near = mover.nearby;
    // The list serves as long as the still fixtures and the question are the same and the box
    // stays within the remembered reach.
    if (near.version != stillVersion || near.layers != layers || near.solids != solids || !near.reach.Contain(box)) {
        near = {box, stillVersion, layers, solids, std::move(near.still)};
        near.reach.Expand(btVector3(remembered, remembered, remembered));
        near.still.clear();
        const auto keep = [&](Fixture& still) { near.still.push_back(&still); };
        // Gathers by the wide reach and not by the box, since the list must also answer for later
        // boxes inside it.
        const auto inReach = [&](const btDbvtVolume& other) { return Intersect(near.reach, other); };
        if (solids) search(stillSolids, layers, inReach, keep);
        search(stillTriggers, layers, inReach, keep);
    }
    for (Fixture* still : near.still)
        if (test(still->box)) visit(*still);
    if (solids) search(movingSolids, layers, test, visit);
    search(movingTriggers, layers, test, visit);
}

} // namespace korvanta::inline physics::sim
