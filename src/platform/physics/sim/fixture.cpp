#include "platform/physics/sim/fixture.h"

#include "platform/physics/sim/geometry.h"

namespace korvanta::inline physics::sim {

namespace {

/// A fixture that has moved is filed with this much room, in metres, so that it is not filed anew in every frame.
constexpr btScalar room = 0.3;

} // namespace

void FixtureIndex::place(Fixture& fixture) {
    btDbvtVolume box = fixture.box;
    btDbvt& tree = treeOf(fixture);
    if (fixture.leaf) {
        tree.update(fixture.leaf, box, room);
    } else {
        fixture.leaf = tree.insert(box, &fixture);
        // A scene is built street by street, which would leave the tree lopsided.
        tree.optimizeIncremental(2);
    }
}

void FixtureIndex::remove(Fixture& fixture) {
    if (fixture.leaf) treeOf(fixture).remove(std::exchange(fixture.leaf, nullptr));
}

template <class Test>
void FixtureIndex::search(const btDbvt& tree, LayerMask layers, const Test& test, const Visit& visit) {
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
            if (test(fixture.box)) visit(fixture);
        }
    }
}

void FixtureIndex::inBox(const btDbvtVolume& box, CastFilter filter, const Visit& visit) {
    search(
        solids, filter.layers, [&](const btDbvtVolume& other) { return Intersect(box, other); }, visit);
    if (filter.triggers == Triggers::Hit) triggersInBox(box, filter.layers, visit);
}

void FixtureIndex::triggersInBox(const btDbvtVolume& box, LayerMask layers, const Visit& visit) {
    search(
        triggers, layers, [&](const btDbvtVolume& other) { return Intersect(box, other); }, visit);
}

void FixtureIndex::along(const btVector3& from, const btVector3& travel, btScalar radius, CastFilter filter,
                         const Visit& visit) {
    if (travel.fuzzyZero()) return;
    const btVector3 reach(radius, radius, radius);
    const btDbvtVolume around = swept(btDbvtVolume::FromCR(from, radius), travel);
    const auto test = [&](const btDbvtVolume& box) {
        return Intersect(around, box) && crossBox(from - box.Center(), travel, box.Extents() + reach).has_value();
    };
    search(solids, filter.layers, test, visit);
    if (filter.triggers == Triggers::Hit) search(triggers, filter.layers, test, visit);
}

} // namespace korvanta::inline physics::sim
