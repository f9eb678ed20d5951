/*
 * Runs the fixed step and poses the objects from its result. A step takes in the game's changes,
 * builds joints and tyres afresh as constraints, solves them with the contacts, moves the bodies
 * on, then poses the objects and announces what met. The solver gets raw pointers to those joints
 * and tyres, so they must outlive the solving.
 */
#include "platform/physics/sim/simulation.h"

#include "platform/physics/joints.h"
#include "platform/physics/sim/tyre.h"

#include <deque>

namespace korvanta::inline physics::sim {

Rigid* Simulation::rigidAbove(Ref<Object> object) {
    for (; object; object = object->parent())
        if (Rigid* rigid = rigidOf(object->get<Body>())) return rigid;
    return nullptr;
}

void Simulation::add(Body& body) {
    *body.rigid = rigids.emplace_back(std::make_unique<Rigid>(body, *this)).get();
    for (const Ref<Collider>& collider : body.object().getAllInChildren<Collider>())
        if (Fixture* fixture = *collider->fixture) note(*fixture, Change::Place);
}

void Simulation::remove(Body& body) {
    Rigid* rigid = std::exchange(*body.rigid, nullptr);
    // Goes over a copy, so that detach can take fixtures out of the body's own list.
    for (Fixture* fixture : std::vector(rigid->fixtures)) {
        rigid->detach(*fixture);
        note(*fixture, Change::Place);
    }
    std::erase_if(rigids, [&](const auto& entry) { return entry.get() == rigid; });
}

void Simulation::toggleLayers(int first, int second) {
    layersIgnored[static_cast<std::size_t>(first)] ^= layerBit(second);
    // The table is kept symmetric. For a layer paired with itself, a second flip would undo the
    // first.
    if (first != second) layersIgnored[static_cast<std::size_t>(second)] ^= layerBit(first);
    for (const auto& rigid : rigids) rigid->solid.activate();
}

void Simulation::step() {
    const btScalar seconds = world.time().fixedStep();
    refreshColliders();
    for (const auto& rigid : rigids) {
        rigid->followObject();
        rigid->configure();
        rigid->beginStep(seconds);
    }

    Joints joints;
    jointed.clear();
    for (Link* link : links) link->guard("simulate", [&] { tie(*link, seconds, joints); });
    std::deque<Tyre> tyres;
    for (WheelCollider* wheel : wheels)
        if (Rigid* rigid = rigidAbove(wheel->object()))
            wheel->guard("simulate", [&] { tyres.emplace_back(*wheel, *rigid, *this, seconds); });

    std::vector<btTypedConstraint*> constraints;
    for (const auto& joint : joints) constraints.push_back(joint.get());
    // All tyres are built before one begins: begin already pushes the body with the last step's
    // impulses, and a tyre reads the body's velocity while it is built. Those left out here still
    // finish, so a wheel in the air keeps its spin up to date.
    for (Tyre& tyre : tyres)
        if (tyre.begin()) constraints.push_back(&tyre);

    Meetings found;
    dynamics.findContacts();
    siftContacts(found);
    dynamics.solve(constraints, seconds);
    for (Tyre& tyre : tyres) tyre.finish();
    for (const auto& rigid : rigids) stopShortOfWalls(*rigid, seconds);
    keepJointedTogether();
    for (const auto& rigid : rigids) rigid->endStep(seconds);
    dynamics.letRest(seconds);

    showPoses(1);
    // Posing has moved the objects, so the colliders must catch up before overlaps are sought.
    refreshColliders();
    for (const auto& rigid : rigids)
        for (Fixture* fixture : rigid->fixtures) findOverlaps(*fixture, found);
    announce(std::move(found));
}

void Simulation::showPoses(float fraction) {
    // Changes made by the game are taken in first, while bodies and colliders still stand as it left them.
    for (const auto& rigid : rigids) rigid->followObject();
    // Parents go first, as posing one carries off its children.
    const auto depthOf = [](const auto& rigid) { return rigid->depth; };
    if (!std::ranges::is_sorted(rigids, {}, depthOf)) std::ranges::stable_sort(rigids, {}, depthOf);
    posing = true;
    for (const auto& rigid : rigids) {
        rigid->glides = rigid->body.interpolated;
        // A dynamic body under another takes over its carrier's setting, or the two would drift
        // apart on screen between steps. The carrier is less deep, so the sort has already had its
        // value set in this pass.
        if (rigid->isDynamic() && rigid->depth > 0 && rigid->solid.isActive())
            if (const Rigid* carrier = rigidAbove(rigid->body.object().parent()); carrier && carrier->isDynamic())
                rigid->glides = carrier->glides;
        if (rigid->needsShowing(fraction)) rigid->body.guard("simulate", [&] { rigid->show(fraction); });
    }
    posing = false;
}

} // namespace korvanta::inline physics::sim
