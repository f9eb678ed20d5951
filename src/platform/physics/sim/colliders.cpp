/*
 * Keeps a fixture for each collider in step with the object it sits on. Changes are only noted at
 * first, in a queue of ids, and a later refresh works through them: it rebuilds the shape if
 * needed, finds the owning body and updates the index. A solid without a body also becomes a
 * static object in the dynamics, called scenery here. Sleeping bodies nearby are woken when such
 * surroundings change.
 */
#include "platform/physics/sim/geometry.h"
#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics::sim {

namespace {

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between them, so the bound lets about 0.05 degrees pass as
// equal.
bool samePlace(const btTransform& a, const btTransform& b) {
    return samePoint(toVec(a.getOrigin()), toVec(b.getOrigin())) &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7;
}

} // namespace

void Simulation::add(Collider& collider) {
    // With three fixtures and no vacancy, id 3 is made and used at once. Ids are reused but
    // serials are not, which is how a stale id can be told from its successor.
    if (vacantIds.empty()) {
        vacantIds.push_back(static_cast<int>(fixtures.size()));
        fixtures.emplace_back();
    }
    const int id = vacantIds.back();
    vacantIds.pop_back();
    fixtures[id].reset(new Fixture{&collider, id, ++lastSerial, collider.isTrigger()});
    *collider.fixture = fixtures[id].get();
    note(*fixtures[id], Change::Shape);
}

void Simulation::remove(Collider& collider) {
    Fixture& fixture = *std::exchange(*collider.fixture, nullptr);
    // Comes before the removal from the index, since a fixture without a leaf wakes nobody.
    wakeAround(fixture);
    removeScenery(fixture);
    if (fixture.rigid) fixture.rigid->detach(fixture);
    index.remove(fixture);
    vacantIds.push_back(fixture.id);
    fixtures[vacantIds.back()].reset();
}

void Simulation::note(Fixture& fixture, Change change) {
    // A change other than None means that the id is queued already; the stronger of the two
    // changes is kept.
    if (fixture.change == Change::None) changedIds.push_back(fixture.id);
    fixture.change = std::max(fixture.change, change);
}

void Simulation::refreshColliders() {
    if (changedIds.empty()) return;
    // The queue is taken whole, so notes made during the loop wait for the next refresh.
    for (const int id : std::exchange(changedIds, {})) {
        Fixture* fixture = fixtures[id].get();
        // An id can outlive its fixture, or be listed twice once a new collider has taken it over;
        // the second visit then finds None.
        if (!fixture || fixture->change == Change::None) continue;
        Collider& collider = *fixture->collider;
        if (!collider.isEnabled() || !collider.object().isActive()) {
            remove(collider);
            continue;
        }
        // The change is cleared before the refresh runs, so that a note made meanwhile queues the
        // fixture again.
        collider.guard("simulate", [&] { refresh(*fixture, std::exchange(fixture->change, Change::None)); });
        // Between waking and being enabled, it could be switched off without a word.
        if (!collider.isRunning()) note(*fixture, Change::Pose);
    }
}

void Simulation::refresh(Fixture& fixture, Change change) {
    const Collider& collider = *fixture.collider;
    const Object& object = collider.object();
    // The scale is built into the shape, so a new scale means a new shape even if only the pose
    // was noted.
    const bool reshaped = change == Change::Shape || distance(object.worldScale(), fixture.scale) > 1e-4f;
    // The box is still the old one here, so this wakes what rested on the former place; the later
    // call does so for the new one.
    if (!fixture.rigid || reshaped) wakeAround(fixture);
    if (reshaped) {
        Shape shape = collider.makeShape(shapeMaker, object.worldScale());
        // The scenery points to the old shape and must go before that is replaced.
        removeScenery(fixture);
        fixture.shape = std::move(shape);
        fixture.scale = object.worldScale();
    }
    fixture.layer = object.layer();
    fixture.transform = toBullet(Pose{object.pointToWorld(collider.center()), object.rotation()});
    if (change > Change::Pose || reshaped) refreshOwner(fixture, reshaped);

    btCollisionShape* shape = fixture.shape.exact();
    if (!shape) return index.remove(fixture);
    // Contact points carry this index, and the sifting of contacts looks the fixtures up by it.
    shape->setUserIndex(fixture.id);
    fixture.box = boxOf(*shape, fixture.transform);
    index.place(fixture);

    if (fixture.rigid || fixture.trigger) return removeScenery(fixture);
    wakeAround(fixture);
    if (fixture.scenery) {
        fixture.scenery->setWorldTransform(fixture.transform);
        return dynamics.updateSingleAabb(fixture.scenery.get());
    }
    fixture.scenery = std::make_unique<btCollisionObject>();
    fixture.scenery->setCollisionShape(shape);
    fixture.scenery->setWorldTransform(fixture.transform);
    dynamics.addScenery(*fixture.scenery);
}

void Simulation::refreshOwner(Fixture& fixture, bool reshaped) {
    Rigid* owner = rigidAbove(fixture.collider->object());
    if (owner != fixture.rigid) {
        if (fixture.rigid) fixture.rigid->detach(fixture);
        if (owner) owner->attach(fixture);
    }
    if (!owner || fixture.trigger) return;
    // A body at (0, 1, 0), unrotated, with a collider at (0, 3, 0) gives (0, 2, 0). While this
    // stays the same, the two are moving together and the body need not be told.
    const btTransform inBody = toBullet(owner->body.object().pose()).inverseTimes(fixture.transform);
    if (!reshaped && samePlace(inBody, fixture.inBody)) return;
    fixture.inBody = inBody;
    owner->noteReshaped();
}

void Simulation::removeScenery(Fixture& fixture) {
    if (fixture.scenery) dynamics.removeScenery(*fixture.scenery);
    fixture.scenery.reset();
}

void Simulation::wakeAround(const Fixture& fixture) {
    if (!fixture.leaf || fixture.trigger || rigids.empty()) return;
    btDbvtVolume around = fixture.box;
    // Bullet keeps contacts across a small gap, so a body may rest on this fixture without their
    // boxes touching.
    around.Expand(btVector3(1, 1, 1) * gContactBreakingThreshold);
    index.inBox(around, {allLayers, Triggers::Ignore}, [](Fixture& near) {
        if (near.rigid) near.rigid->solid.activate();
    });
}

} // namespace korvanta::inline physics::sim
