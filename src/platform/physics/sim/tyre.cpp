#include "platform/physics/sim/tyre.h"

namespace korvanta::inline physics::sim {

namespace {

/// Slip is taken against at least this speed, in m/s. Below it, tyres also grip more and more without slipping.
constexpr btScalar crawlSpeed = 4;
constexpr btScalar fastestRim = 150; ///< m/s
/// More grip than this holds against anything; it keeps an infinite stiffness out of the sums.
constexpr btScalar mostGrip = 1e4;
/// A surface whose normal has less of the wheel's up in it is a wall.
constexpr btScalar steepestGround = 0.3;
/// A wheel forced past its hard stop, as by a kerb, lifts the body by this share a step, and no faster than this.
constexpr btScalar liftShare = 0.2, fastestLift = 0.6;
/// The stop gives by a few millimetres, or four wheels on their stops could share the load in any way.
constexpr btScalar stopSoftness = 0.3;
/// Loose things lighter than this share of the vehicle do not bear it.
constexpr float lightestGround = 0.5f;

bool isSound(const WheelCollider& wheel) {
    const Suspension& spring = wheel.suspension;
    return isFinite(wheel.center) &&
           std::isfinite(wheel.motorTorque + wheel.steerAngle + wheel.radius + wheel.suspensionDistance + wheel.mass +
                         wheel.dampingRate + wheel.forcePointDistance + spring.spring + spring.damper +
                         spring.targetPosition) &&
           !std::isnan(wheel.brakeTorque);
}

/// The rising part of the curve reads the slip that the step would bring, so that grip is there when it is needed.
/// The falling part reads the slip that there has been, so that a tyre that holds does not count as sliding.
btScalar gripOf(const FrictionCurve& curve, btScalar coming, float past, btScalar speed) {
    const btScalar slip = std::max(std::abs(coming), curve.extremumSlip * std::min(2 - 2 * speed / crawlSpeed, 1.0));
    const btScalar grip =
        curve.at(slip < curve.extremumSlip ? static_cast<float>(slip) : std::max(curve.extremumSlip, std::abs(past)));
    return grip > 0 ? std::min(grip, mostGrip) : 0;
}

btScalar within(btScalar value, btScalar limit) { return std::clamp(value, -limit, limit); }

} // namespace

btScalar Tyre::Row::speedOf(const btRigidBody& body) const {
    return along.dot(body.getLinearVelocity()) + lever.dot(body.getAngularVelocity()) - groundSpeed;
}

btScalar Tyre::Row::speedOf(const btSolverBody& body) const {
    return along.dot(body.m_linearVelocity + body.m_deltaLinearVelocity) +
           lever.dot(body.m_angularVelocity + body.m_deltaAngularVelocity) - groundSpeed;
}

void Tyre::Row::setImpulse(btSolverBody& body, btScalar total) {
    body.internalApplyImpulse(along * body.internalGetInvMass(), turn, total - std::exchange(impulse, total));
}

Tyre::Tyre(WheelCollider& owner, Rigid& vehicle, Simulation& simulation, btScalar seconds)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, vehicle.solid), wheel(owner), rigid(vehicle), step(seconds),
      radius(std::max(wheel.scaled(wheel.radius), 0.01f)), travel(wheel.scaled(wheel.suspensionDistance)),
      inertia(std::max(wheel.mass, 0.1f) * radius * radius / 2) {
    if (!isSound(wheel)) fail("a wheel setting that is not finite for \"" + wheel.name() + '"');
    const btScalar driven = wheel.state->spin + wheel.motorTorque * step / inertia;
    freeSpin = driven / (1 + std::max(wheel.dampingRate, 0.f) * step / inertia);
    brakeSpin = std::abs(wheel.brakeTorque) * step / inertia;
    rigid.solid.activate();

    const btMatrix3x3& basis = rigid.solid.getWorldTransform().getBasis();
    const btVector3 up = basis.getColumn(1);
    findGround(simulation, toBullet(wheel.object().pointToWorld(wheel.center)), up);
    if (!ground) return;

    const btScalar steer = toRadians(wheel.steerAngle);
    const btVector3 axle = basis * btVector3(std::cos(steer), 0, -std::sin(steer));
    const btVector3 ahead = axle.cross(touch.normal).normalized();
    const btVector3 forcePoint = touch.point + up * wheel.forcePointDistance;
    spring = stop = rowAt(touch.point, touch.normal);
    forward = rowAt(forcePoint, ahead);
    sideways = rowAt(forcePoint, touch.normal.cross(ahead));
    chooseGrip();
}

// A ray rather than the wheel's shape, so that seams are not felt and a kerb is a step rather than a wall.
// It starts at the top of the wheel, so that it still finds the ground after a hard landing.
void Tyre::findGround(Simulation& simulation, const btVector3& mount, const btVector3& up) {
    const btScalar reach = travel + 2 * radius;
    const btVector3 from = mount + up * radius, down = up * -reach;
    const CastFilter filter{simulation.layersMet(wheel.object().layer()), Triggers::Ignore};
    simulation.index.along(from, down, 0, filter, [&](Fixture& fixture) {
        if (const Rigid* other = fixture.rigid) {
            if (other->body.object().isWithin(rigid.body.object())) return;
            if (other->isDynamic() && other->body.mass < rigid.body.mass * lightestGround) return;
        }
        const std::optional<Touch> found = castRay(from, down, fixture);
        if (!found || found->normal.dot(up) < steepestGround || (ground && found->fraction >= touch.fraction)) return;
        ground = &fixture;
        touch = *found;
    });
    extension = ground ? touch.fraction * reach - 2 * radius : travel;
}

Tyre::Row Tyre::rowAt(const btVector3& point, const btVector3& along) const {
    const btRigidBody& solid = rigid.solid;
    Row row{along, (point - solid.getCenterOfMassPosition()).cross(along)};
    row.turn = solid.getInvInertiaTensorWorld() * row.lever;
    row.give = solid.getInvMass() + row.turn.dot(row.lever);
    if (const Rigid* other = ground->rigid)
        row.groundSpeed =
            along.dot(other->solid.getVelocityInLocalPoint(point - other->solid.getCenterOfMassPosition()));
    return row;
}

void Tyre::chooseGrip() {
    const WheelHit past = wheel.state->hit.value_or(WheelHit{});
    const btScalar speed = std::abs(forward.speedOf(rigid.solid));
    forwardGrip = gripOf(wheel.forwardFriction, forwardSlipAt(spinAfter(0)), past.forwardSlip, speed);
    sidewaysGrip = gripOf(wheel.sidewaysFriction, sidewaysSlip(), past.sidewaysSlip, speed);
}

// The brake only ever opposes the spin, and locks the wheel if it can stop it.
btScalar Tyre::spinAfter(btScalar forwardImpulse) const {
    const btScalar spin = freeSpin - forwardImpulse * radius / inertia;
    return spin - within(spin, brakeSpin);
}

btScalar Tyre::forwardSlipAt(btScalar spin) const {
    const btScalar speed = forward.speedOf(rigid.solid), rim = spin * radius;
    return (rim - speed) / std::max({std::abs(speed), std::abs(rim), crawlSpeed});
}

btScalar Tyre::sidewaysSlip() const {
    const btScalar slide = sideways.speedOf(rigid.solid);
    return slide / std::max(std::hypot(slide, forward.speedOf(rigid.solid)), crawlSpeed);
}

bool Tyre::begin() {
    if (!ground || !rigid.isDynamic()) return false;
    const float* last = wheel.state->impulses.data();
    for (Row* row : {&spring, &stop, &forward, &sideways}) {
        row->impulse = *last++;
        rigid.solid.applyCentralImpulse(row->along * row->impulse);
        rigid.solid.applyTorqueImpulse(row->lever * row->impulse);
    }
    return true;
}

void Tyre::solveConstraintObsolete(btSolverBody& body, btSolverBody& /*ground*/, btScalar /*seconds*/) {
    solveSuspension(body);
    solveFriction(body);
}

void Tyre::solveSuspension(btSolverBody& body) {
    // Implicit: the spring and the damper see the speed that the impulse leaves.
    const Suspension& set = wheel.suspension;
    const btScalar squeeze = travel * (1 - clamp01(set.targetPosition)) - std::max(extension, 0.0);
    const btScalar resistance = std::max(set.damper + set.spring * step, 0.0) * step;
    const btScalar missing = set.spring * squeeze * step - resistance * spring.speedOf(body) - spring.impulse;
    spring.setImpulse(body, std::max(spring.impulse + missing / (1 + resistance * spring.give), 0.0));

    const btScalar leastRise = extension > 0 ? -extension / step : std::min(-extension * liftShare / step, fastestLift);
    const btScalar lacking = (leastRise - stop.speedOf(body)) / stop.give - stopSoftness * stop.impulse;
    stop.setImpulse(body, std::max(stop.impulse + lacking / (1 + stopSoftness), 0.0));
}

void Tyre::solveFriction(btSolverBody& body) {
    const btScalar load = spring.impulse + stop.impulse;
    sideways.setImpulse(body, within(sideways.impulse - sideways.speedOf(body) / sideways.give, sidewaysGrip * load));

    // Brake and ground are solved as one; taking turns, a light wheel would need hundreds of rounds to hold a car.
    const btScalar unpushed = forward.speedOf(body) - forward.impulse * forward.give;
    btScalar wanted = -unpushed / forward.give;
    if (const btScalar spin = spinAfter(wanted); spin != 0)
        wanted = ((freeSpin - std::copysign(brakeSpin, spin)) * radius - unpushed) /
                 (forward.give + radius * radius / inertia);
    forward.setImpulse(body, within(wanted, forwardGrip * load));
}

void Tyre::finish() {
    WheelCollider::State& state = *wheel.state;
    // A vehicle that is carried about has no engine to speak of: its wheels stand.
    state.spin = rigid.isDynamic() ? static_cast<float>(within(spinAfter(forward.impulse), fastestRim / radius)) : 0;
    state.angle = wrap(state.angle + toDegrees(static_cast<float>(state.spin * step)), 360);
    state.compression = static_cast<float>(travel - extension);
    state.impulses = {float(spring.impulse), float(stop.impulse), float(forward.impulse), float(sideways.impulse)};
    state.hit.reset();
    if (!ground) return;
    state.hit = {ground->collider,
                 toVec(touch.point),
                 toVec(touch.normal),
                 toVec(forward.along),
                 toVec(sideways.along),
                 static_cast<float>((spring.impulse + stop.impulse) / step),
                 static_cast<float>(forwardSlipAt(state.spin)),
                 static_cast<float>(sidewaysSlip())};
}

} // namespace korvanta::inline physics::sim
