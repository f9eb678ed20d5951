#include "platform/physics/sim/geometry.h"
#include "platform/physics/sim/simulation.h"
#include "platform/scene/behaviour.h"

namespace korvanta::inline physics::sim {

namespace {

/// A body that travels less in a step, in metres, and less than half its thickness, is safe with contacts alone.
constexpr btScalar safeTravel = 0.15;
/// How far a fast body is let into a wall, so that the next step finds the contact.
constexpr btScalar wallDepth = 0.03;
/// Surfaces further apart than this have contact points, but do not touch yet.
constexpr btScalar touchingGap = 0.01;

float combined(float a, float b, Combine how) {
    switch (how) {
    case Combine::Minimum: return std::min(a, b);
    case Combine::Multiply: return a * b;
    case Combine::Maximum: return std::max(a, b);
    default: return (a + b) / 2;
    }
}

void applyMaterials(btManifoldPoint& point, const Collider& first, const Collider& second) {
    static const PhysicsMaterial plain;
    const PhysicsMaterial &a = first.material ? *first.material : plain,
                          &b = second.material ? *second.material : plain;
    point.m_combinedFriction = combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
    point.m_combinedRestitution = combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

btScalar halfThickness(const btCollisionShape& shape) {
    const btVector3 half = halfSizeOf(shape);
    return half[half.minAxis()];
}

btVector3 approachOf(const Fixture& fixture) { return fixture.rigid ? fixture.rigid->approach : zero; }

/// The objects that hear of a collider's events: its own, and its body's.
std::pair<Object*, Object*> hearersOf(const Collider& collider) {
    Object& own = collider.object();
    const Ref<Body> body = collider.body();
    Object* bodys = body && &body->object() != &own ? &body->object() : nullptr;
    return {own.isActive() ? &own : nullptr, bodys && bodys->isActive() ? bodys : nullptr};
}

bool mayHear(const std::pair<Object*, Object*>& hearers, unsigned event) {
    return (hearers.first && hearers.first->mayHear(event)) || (hearers.second && hearers.second->mayHear(event));
}

/// Calls the behaviours on a collider's object, and on its body's.
template <class Arg>
void tell(const std::pair<Object*, Object*>& hearers, const char* name, void (Behaviour::*callback)(Arg),
          Arg argument) {
    if (hearers.first) hearers.first->send(name, callback, argument);
    if (hearers.second) hearers.second->send(name, callback, argument);
}

} // namespace

bool Simulation::collide(const Fixture& a, const Fixture& b) const {
    return a.rigid != b.rigid && (layersMet(a.layer) & layerBit(b.layer)) && !jointed.contains({a.rigid, b.rigid});
}

Simulation::Meeting& Simulation::meet(const Fixture& a, const Fixture& b, Meetings& found) {
    if (a.serial > b.serial) return meet(b, a, found);
    Meeting& meeting = found[{a.serial, b.serial}];
    meeting.ids = {a.id, b.id};
    meeting.relativeVelocity = toVec(approachOf(b) - approachOf(a));
    return meeting;
}

void Simulation::siftContacts(Meetings& found) {
    btDispatcher& dispatcher = *dynamics.getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const Fixture *a = fixtures[point.m_index0].get(), *b = fixtures[point.m_index1].get();
            if (!a || !b || !collide(*a, *b)) {
                manifold.removeContactPoint(i);
                continue;
            }
            applyMaterials(point, *a->collider, *b->collider);
            // The solver already stops what would close the gap within this step, so that counts as the impact.
            const btScalar closing = (approachOf(*b) - approachOf(*a)).dot(point.m_normalWorldOnB);
            if (point.getDistance() > touchingGap + std::max(closing, 0.0) * world.time().fixedStep()) continue;
            const btVector3 normal = a->serial < b->serial ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            meet(*a, *b, found).contacts.push_back({toVec(point.getPositionWorldOnB()), toVec(normal)});
        }
    }
}

void Simulation::stopShortOfWalls(Rigid& rigid, btScalar step) {
    if (!rigid.isDynamic() || !rigid.solid.isActive()) return;
    const btVector3 travel = rigid.solid.getLinearVelocity() * step;
    for (Fixture* fixture : rigid.fixtures) {
        if (fixture->trigger || !fixture->leaf) continue;
        const Placed mover{&fixture->shape.hull(), fixture->transform};
        const btScalar half = halfThickness(*mover.shape), safe = std::min(safeTravel, half);
        if (travel.length() < safe) continue;
        index.inBox(swept(fixture->box, travel), {allLayers, Triggers::Ignore}, [&](Fixture& wall) {
            if (!collide(*fixture, wall)) return;
            const btVector3 relative = travel - (wall.rigid ? wall.rigid->solid.getLinearVelocity() * step : zero);
            const std::optional<Touch> touch = sweep(mover, relative, wall, std::min(wallDepth, half / 2));
            // A glancing touch is left to the contacts, or sliding along a surface would stutter.
            if (touch && -relative.dot(touch->normal) * (1 - touch->fraction) > safe / 2)
                rigid.travelShare = std::min(rigid.travelShare, touch->fraction);
        });
    }
}

void Simulation::findOverlaps(Fixture& fixture, Meetings& found) {
    if (!fixture.leaf) return;
    // Looks back along the step as well, so that nothing fast jumps a thin trigger.
    const btVector3 travel = fixture.rigid->lastTravel();
    const auto test = [&](Fixture& other) {
        if (other.rigid == fixture.rigid) return;
        const Placed here{&fixture.shape.hull(), fixture.transform};
        const auto passedThrough = [&] {
            return !other.rigid && travel.length() > halfThickness(*here.shape) &&
                   sweep({here.shape, shiftBy(-travel) * here.transform}, travel, other);
        };
        if (overlaps(here, other) || passedThrough()) meet(fixture, other, found);
    };
    index.aroundMover(fixture, swept(fixture.box, -travel), layersMet(fixture.layer), fixture.trigger, test);
}

void Simulation::announce(Meetings found) {
    const Meetings before = std::exchange(meetings, std::move(found));
    for (const auto& [serials, meeting] : before)
        if (!meetings.contains(serials)) announce(serials, {meeting.ids, {}, meeting.relativeVelocity}, Phase::Exit);
    for (const auto& [serials, meeting] : meetings)
        announce(serials, meeting, before.contains(serials) ? Phase::Stay : Phase::Enter);
}

void Simulation::announce(const Serials& serials, const Meeting& meeting, Phase phase) {
    static constexpr std::array triggerNames{"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    static constexpr std::array triggerCalls{&Behaviour::onTriggerEnter, &Behaviour::onTriggerStay,
                                             &Behaviour::onTriggerExit};
    static constexpr std::array contactNames{"onCollisionEnter", "onCollisionStay", "onCollisionExit"};
    static constexpr std::array contactCalls{&Behaviour::onCollisionEnter, &Behaviour::onCollisionStay,
                                             &Behaviour::onCollisionExit};
    // A collider that has been switched off, perhaps by an earlier event of this step, leaves without a word.
    const Fixture *a = fixtures[meeting.ids[0]].get(), *b = fixtures[meeting.ids[1]].get();
    if (!a || !b || Serials{a->serial, b->serial} != serials) return;
    Collider &first = *a->collider, &second = *b->collider;
    const auto which = static_cast<std::size_t>(phase);
    const bool triggered = a->trigger || b->trigger;
    // Most meetings are heard by nobody, above all those that go on from step to step: the news is not made for them.
    const unsigned event = (triggered ? hearing::triggerEnter : hearing::collisionEnter) << which;
    const auto firstHearers = hearersOf(first), secondHearers = hearersOf(second);
    if (!mayHear(firstHearers, event) && !mayHear(secondHearers, event)) return;
    if (triggered) {
        tell<Collider&>(firstHearers, triggerNames[which], triggerCalls[which], second);
        tell<Collider&>(hearersOf(second), triggerNames[which], triggerCalls[which], first);
        return;
    }
    const Collision felt{second, first, second.body(), meeting.contacts, meeting.relativeVelocity};
    Collision mirrored{first, second, first.body(), meeting.contacts, -meeting.relativeVelocity};
    for (Contact& contact : mirrored.contacts) contact.normal = -contact.normal;
    tell<const Collision&>(firstHearers, contactNames[which], contactCalls[which], felt);
    tell<const Collision&>(hearersOf(second), contactNames[which], contactCalls[which], mirrored);
}

} // namespace korvanta::inline physics::sim
