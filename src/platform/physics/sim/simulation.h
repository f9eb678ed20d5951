#pragma once

#include "platform/physics/sim/rigid.h"

#include <array>
#include <set>

namespace korvanta::inline physics {
class Link;
class WheelCollider;
} // namespace korvanta::inline physics

namespace korvanta::inline physics::sim {

/// Everything behind Physics. Components report their changes; the work is put off until a step or a cast needs it.
class Simulation {
public:
    explicit Simulation(World& owner) : world(owner) {}

    static Simulation& of(const Component& component) { return *Physics::of(component.world()).simulation; }
    /// Null for a body that is missing or switched off.
    static Rigid* rigidOf(const Ref<Body>& body) { return body ? *body->rigid : nullptr; }
    /// The nearest on or above the object.
    static Rigid* rigidAbove(Ref<Object> object);

    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void note(Fixture& fixture, Change change);
    void noteMoved(Fixture& fixture) { note(fixture, posing ? Change::Pose : Change::Place); }
    /// Brings the fixtures and their index up to date with the objects.
    void refreshColliders();

    LayerMask layersMet(int layer) const { return ~layersIgnored[static_cast<std::size_t>(layer)]; }
    void toggleLayers(int first, int second);

    void step();
    /// Puts the objects of interpolated bodies that far through the last step, and the others at its end.
    void showPoses(float fraction);
    /// True while the simulation itself writes poses.
    bool isPosing() const { return posing; }

    World& world;
    Dynamics dynamics;
    FixtureIndex index;
    std::vector<Link*> links;
    std::vector<WheelCollider*> wheels;

private:
    /// Two fixtures that touch or overlap, the older first.
    struct Meeting {
        std::array<int, 2> ids;
        List<Contact> contacts; ///< As the first feels them.
        Vec3 relativeVelocity;
    };
    using Serials = std::pair<std::uint64_t, std::uint64_t>;
    using Meetings = std::map<Serials, Meeting>;
    using Joints = std::vector<std::unique_ptr<btTypedConstraint>>;
    enum class Phase { Enter, Stay, Exit };

    // colliders.cpp
    void refresh(Fixture& fixture, Change change);
    void refreshOwner(Fixture& fixture, bool reshaped);
    void removeScenery(Fixture& fixture);
    void wakeAround(const Fixture& fixture);

    // links.cpp
    void tie(Link& link, btScalar step, Joints& joints);
    void keepJointedTogether();

    // contacts.cpp
    bool collide(const Fixture& a, const Fixture& b) const;
    void siftContacts(Meetings& found);
    void stopShortOfWalls(Rigid& rigid, btScalar step);
    void findOverlaps(Fixture& fixture, Meetings& found);
    static Meeting& meet(const Fixture& a, const Fixture& b, Meetings& found);
    void announce(Meetings found);
    void announce(const Serials& serials, const Meeting& meeting, Phase phase);

    ShapeMaker shapeMaker;
    std::vector<std::unique_ptr<Fixture>> fixtures; ///< By id; null where vacant.
    std::vector<int> vacantIds, changedIds;
    std::uint64_t lastSerial = 0;
    std::vector<std::unique_ptr<Rigid>> rigids;
    std::set<std::pair<Rigid*, Rigid*>> jointed; ///< Each pair both ways round.
    Meetings meetings;
    std::array<LayerMask, 32> layersIgnored{};
    bool posing = false;
};

} // namespace korvanta::inline physics::sim
