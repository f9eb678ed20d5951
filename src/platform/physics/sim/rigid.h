#pragma once

#include "platform/physics/sim/dynamics.h"
#include "platform/physics/sim/fixture.h"

namespace korvanta::inline physics::sim {

/// A body that is switched on, as the simulation holds it. `solid` has its origin at the centre of mass.
class Rigid {
public:
    Rigid(Body& owner, Simulation& simulation);
    Rigid(const Rigid&) = delete;
    ~Rigid();

    void attach(Fixture& fixture);
    void detach(Fixture& fixture);
    void noteReshaped() { reshaped = true; }
    void noteMoved();

    /// Catches up with the colliders and with the body's fields.
    void configure();
    /// Catches up with a pose that was written to the object.
    void followObject();
    /// Takes the body's orders, and applies gravity and drag.
    void beginStep(btScalar step);
    /// Moves on by `travelShare` of the step and hands the velocities back.
    void endStep(btScalar step);
    /// Whether the object must be posed to stand `fraction` of the way through the last step.
    bool needsShowing(float fraction) const;
    void show(float fraction);

    bool isDynamic() const { return !settings.kinematic; }
    Vec3 center() const { return toVec(massCenter); }
    /// Where the body's object is, as far as the simulation goes.
    btTransform frame() const { return solid.getWorldTransform() * shiftBy(-massCenter); }
    btVector3 lastTravel() const { return toBullet(current.position - previous.position); }

    Body& body;
    btCompoundShape compound{false};
    btRigidBody solid{1, nullptr, &compound};
    std::vector<Fixture*> fixtures;
    btVector3 approach = zero; ///< The velocity before this step's contacts.
    btScalar travelShare = 1;  ///< Below 1 when the full step would carry it into something.
    int depth = 0;             ///< How many objects are above its own.
    bool glides = false;       ///< It, or the body that carries it, is interpolated.

private:
    /// The fields of the body whose change the solver must hear of.
    struct Settings {
        float mass = 1;
        bool kinematic = false, useGravity = true;
        Axes frozenPosition, frozenRotation;

        bool operator==(const Settings&) const = default;
    };

    void rebuildShape();
    void applySettings();
    void findPlaceInTree();
    void place(const Pose& pose);
    void beginKinematicStep(const Body::Orders& orders, btScalar step);
    void setVelocities(const btVector3& linear, const btVector3& angular);

    Simulation& home;
    Settings settings;
    std::vector<Shape> shapes; ///< Keeps what `compound` points at, also after a collider has gone.
    btVector3 massCenter = zero;
    btVector3 unitInertia{1, 1, 1}; ///< For one kilogram.
    Pose previous, current;         ///< Before and after the last step.
    Pose shown;                     ///< What the object was last given.
    float shownFraction = 1;
    bool reshaped = true, written = false, outdated = false;
};

} // namespace korvanta::inline physics::sim
