#pragma once

#include "platform/physics/sim/geometry.h"
#include "platform/physics/sim/simulation.h"
#include "platform/physics/wheel.h"

namespace korvanta::inline physics::sim {

/// One wheel during one step. It takes part in the solver's iterations, so it settles with contacts and joints.
/// The friction curves are ceilings: a tyre asks only for the impulse that would match wheel and ground.
class Tyre final : public btTypedConstraint {
public:
    /// Finds the ground, and the grip that this step's slip allows.
    Tyre(WheelCollider& owner, Rigid& vehicle, Simulation& simulation, btScalar seconds);

    /// Starts from the impulses of the last step. False when there is nothing to solve.
    bool begin();
    /// Hands spin, slip and load back to the wheel.
    void finish();

private:
    /// A direction in which the ground pushes on the body at one point.
    struct Row {
        btVector3 along = zero, lever = zero, turn = zero;
        btScalar give = 0; ///< The speed gained for each unit of impulse.
        btScalar groundSpeed = 0;
        btScalar impulse = 0;

        btScalar speedOf(const btRigidBody& body) const;
        btScalar speedOf(const btSolverBody& body) const;
        void setImpulse(btSolverBody& body, btScalar total);
    };

    void findGround(Simulation& simulation, const btVector3& mount, const btVector3& up);
    Row rowAt(const btVector3& point, const btVector3& along) const;
    void chooseGrip();
    btScalar spinAfter(btScalar forwardImpulse) const;
    btScalar forwardSlipAt(btScalar spin) const;
    btScalar sidewaysSlip() const;
    void solveSuspension(btSolverBody& body);
    void solveFriction(btSolverBody& body);

    void solveConstraintObsolete(btSolverBody& body, btSolverBody& ground, btScalar seconds) override;
    void getInfo1(btConstraintInfo1* info) override { *info = {0, 0}; }
    void getInfo2(btConstraintInfo2*) override {}
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    WheelCollider& wheel;
    Rigid& rigid;
    btScalar step, radius, travel, inertia;
    btScalar freeSpin = 0;  ///< rad/s after the motor, before the brake and the ground.
    btScalar brakeSpin = 0; ///< The most that the brake can take off it.
    const Fixture* ground = nullptr;
    Touch touch;
    btScalar extension = 0; ///< Metres below full compression; negative past the hard stop.
    Row spring, stop, forward, sideways;
    btScalar forwardGrip = 0, sidewaysGrip = 0;
};

} // namespace korvanta::inline physics::sim
