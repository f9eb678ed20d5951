/*
 * Keeps what game code asks of a body until the simulation takes it up. Velocities are written
 * straight to motion, while pushes and kinematic moves gather in orders, with a wake mark where
 * something really changes. Values are checked for being finite before they are stored.
 */
#include "platform/physics/body.h"

#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics {

namespace {

template <class T> T checked(const Body& body, T value, const char* what) {
    if (!isFinite(value)) fail(std::string(what) + " that is not finite for \"" + body.name() + '"');
    return value;
}

bool countsMass(Push push) { return push == Push::Force || push == Push::Impulse; }

} // namespace

Vec3 Body::velocityAt(Vec3 worldPoint) const {
    // A spin of 2 rad/s adds 6 m/s at a point 3 m from the axis.
    return velocity() + cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Body& Body::setVelocity(Vec3 velocity) {
    // Only a different value wakes the body, so writing the same velocity in every frame lets it
    // sleep.
    if (std::exchange(motion->linear, checked(*this, velocity, "a velocity")) != velocity) orders->wake = true;
    return *this;
}

Body& Body::setAngularVelocity(Vec3 velocity) {
    if (std::exchange(motion->angular, checked(*this, velocity, "a velocity")) != velocity) orders->wake = true;
    return *this;
}

Vec3 Body::centerOfMass() const {
    if (chosenCenter || !*rigid) return chosenCenter.value_or(Vec3{});
    // Colliders first, then the rigid, then its centre: read earlier, the centre could miss a
    // change to the shape.
    sim::Simulation::of(*this).refreshColliders();
    (*rigid)->configure();
    return (*rigid)->center();
}

Vec3 Body::worldCenterOfMass() const { return object().position() + object().directionToWorld(centerOfMass()); }

Body& Body::setCenterOfMass(Vec3 center) {
    chosenCenter = checked(*this, center, "a centre of mass");
    return *this;
}

Vec3 Body::overOneStep(Vec3 amount, Push push) {
    orders->wake |= checked(*this, amount, "a force") != Vec3{};
    // Lasting pushes become their share of one step: 100 N over a step of 0.02 s is an impulse of
    // 2. The sudden ones go in whole.
    return push == Push::Force || push == Push::Acceleration ? amount * time().fixedStep() : amount;
}

void Body::addForce(Vec3 force, Push push) {
    (countsMass(push) ? orders->impulse : orders->velocityChange) += overOneStep(force, push);
}

void Body::addForceAt(Vec3 force, Vec3 worldPoint, Push push) {
    // Comes before addForce, so that a bad point stops the call with no half of the push recorded.
    const Vec3 arm = checked(*this, worldPoint, "a point") - worldCenterOfMass();
    addForce(force, push);
    // This sum is in terms of mass, so pushes that ignore mass are multiplied by it: a velocity
    // change of 3 m/s at an arm of 1 m on 2 kg adds 6.
    orders->angularImpulse += cross(arm, overOneStep(force, push)) * (countsMass(push) ? 1 : mass);
}

void Body::addTorque(Vec3 torque, Push push) {
    (countsMass(push) ? orders->angularImpulse : orders->spinChange) += overOneStep(torque, push);
}

void Body::moveTo(Vec3 position) {
    // The order holds one target, not a sum: of several calls before a step, the last one counts.
    if (kinematic && *rigid)
        orders->position = checked(*this, position, "a pose");
    else
        object().setPosition(position);
}

void Body::turnTo(Quat rotation) {
    if (kinematic && *rigid)
        orders->rotation = normalize(checked(*this, rotation, "a pose"));
    else
        object().setRotation(rotation);
}

bool Body::isSleeping() const { return *rigid && !orders->wake && !(*rigid)->solid.isActive(); }

void Body::onEnable() {
    // onMoved uses the rigid without a check, so the pose is watched only between add and remove;
    // onDisable goes the other way round.
    sim::Simulation::of(*this).add(*this);
    watchPose(true);
}

void Body::onDisable() {
    watchPose(false);
    sim::Simulation::of(*this).remove(*this);
    *motion = {};
    *orders = {};
}

void Body::onMoved(Object& /*written*/) { (*rigid)->noteMoved(); }

} // namespace korvanta::inline physics
