/*
 * Keeps a Bullet body and its game object in agreement. Colliders and settings are turned into a
 * compound shape, a mass and an inertia; poses written from outside are taken over, and poses from
 * the simulation are written back, blended between the last two steps where the body glides. A
 * step has two halves: the first turns orders, gravity and drag into velocities for the solver,
 * and the second moves the body by what the solver leaves. The flags for outdated and written
 * poses keep the two directions of copying apart.
 */
#include "platform/physics/sim/rigid.h"

#include "platform/physics/sim/geometry.h"
#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics::sim {

namespace {

constexpr float lightest = 1e-4f;       ///< kg
constexpr btScalar fastest = 1000;      ///< m/s; keeps a wild but finite force from overflowing a pose.
constexpr btScalar restingSpeed = 0.05; ///< m/s and rad/s; two seconds below it put a body to sleep.
/// Cars set their centre of mass in every step, from world positions: changes this small, in metres, are rounding.
constexpr float centerTolerance = 0.005f;

btVector3 freedomOf(Axes frozen) { return btVector3(!frozen.x, !frozen.y, !frozen.z); }

btVector3 limited(const btVector3& v, btScalar most) { return v.length() > most ? v * (most / v.length()) : v; }

// A quaternion and its negative are the same rotation, so the second is flipped to the side of the
// first before they are compared.
bool sameRotation(Quat a, Quat b) { return length(a - b * signOf(dot(a, b))) < 1e-6f; }

/// How a kilogram is spread through the solid colliders, each taken as its box.
struct MassSpread {
    void add(const btCollisionShape& shape, const btTransform& inBody) {
        const btDbvtVolume own = boxOf(shape, btTransform::getIdentity());
        const btVector3 half = own.Extents(), at = inBody * own.Center();
        // Half sizes give an eighth of the volume, which does not matter as only ratios count. The
        // lower bound keeps flat shapes from weighing nothing and the sums from being divided by
        // 0.
        const btScalar share = std::max(half.x() * half.y() * half.z(), btScalar(1e-12));
        // The mean square of a coordinate: a third of the half size squared in a box, a fifth in a ball.
        const btVector3 spread = half * half / (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE ? 5 : 3);
        for (int i = 0; i < 3; ++i) {
            const btVector3& row = inBody.getBasis()[i];
            // The squared row of the basis mixes the spreads along the shape's axes into the
            // body's axis i, and the squared offset accounts for the distance from the body's
            // origin.
            squares[i] += share * (spread.dot(row * row) + at[i] * at[i]);
        }
        sum += at * share;
        volume += share;
    }

    btVector3 center() const { return volume > 0 ? sum / volume : zero; }

    btVector3 inertia() const {
        if (volume == 0) return {1, 1, 1};
        // The mean square less the square of the mean moves the spread from the body's origin to
        // the centre of mass.
        const btVector3 s = squares / volume - center() * center();
        // A cube with half sizes of 1 has a spread of 1/3 on each axis, and so an inertia of 2/3
        // for each kilogram.
        return {s.y() + s.z(), s.x() + s.z(), s.x() + s.y()};
    }

    btScalar volume = 0;
    btVector3 sum = zero, squares = zero;
};

} // namespace

Rigid::Rigid(Body& owner, Simulation& simulation) : body(owner), home(simulation) {
    previous = current = shown = body.object().pose();
    // Gravity is added in beginStep, so Bullet must not add it a second time.
    solid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    solid.setSleepingThresholds(restingSpeed, restingSpeed);
    solid.setCenterOfMassTransform(toBullet(current));
    home.dynamics.addRigidBody(&solid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    findPlaceInTree();
}

Rigid::~Rigid() { home.dynamics.removeRigidBody(&solid); }

void Rigid::attach(Fixture& fixture) {
    fixture.rigid = this;
    fixtures.push_back(&fixture);
    // Triggers are left out of the compound, so they do not call for a rebuild.
    reshaped |= !fixture.trigger;
}

void Rigid::detach(Fixture& fixture) {
    fixture.rigid = nullptr;
    std::erase(fixtures, &fixture);
    reshaped |= !fixture.trigger;
}

// When the simulation poses a body above this one, a kinematic body is carried along and any other stays where it is.
void Rigid::noteMoved() { (home.isPosing() && !body.kinematic ? outdated : written) = true; }

void Rigid::configure() {
    // An infinite top spin is allowed and means no limit, so only an undefined one is caught. The
    // mass falls back to the last one accepted.
    if (!std::isfinite(body.mass + body.drag + body.angularDrag) || std::isnan(body.maxAngularSpeed)) {
        body.recordStop("simulate", "a mass or a drag that is not finite for \"" + body.name() + '"');
        body.mass = settings.mass;
        body.drag = body.angularDrag = 0;
        body.maxAngularSpeed = INFINITY;
    }
    const Settings wanted{std::max(body.mass, lightest), body.kinematic, body.useGravity, body.frozenPosition,
                          body.frozenRotation};
    // A dynamic body uses hulls and a kinematic one the exact shapes, so a switch needs a new
    // compound.
    reshaped |= wanted.kinematic != settings.kinematic;
    reshaped |= body.chosenCenter && distance(*body.chosenCenter, center()) > centerTolerance;
    if (!reshaped && wanted == settings) return;
    settings = wanted;
    // Comes before the settings are applied, since these use the unit inertia found here.
    if (std::exchange(reshaped, false)) rebuildShape();
    applySettings();
}

void Rigid::rebuildShape() {
    home.dynamics.forgetContacts(solid);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Let go only after the compound is empty, because it holds bare pointers to its children.
    shapes.clear();
    MassSpread spread;
    for (Fixture* fixture : fixtures) {
        if (fixture->trigger || !fixture->shape.exact()) continue;
        // Bullet does not collide moving triangle meshes with one another, so a dynamic body takes
        // the hull.
        btCollisionShape* shape = isDynamic() ? &fixture->shape.hull() : fixture->shape.exact();
        spread.add(*shape, fixture->inBody);
        compound.addChildShape(fixture->inBody, shape);
        shapes.push_back(fixture->shape);
    }
    // Read before the centre of mass changes, so that the object stays in place while the solid is
    // moved to the new centre.
    const btTransform objectFrame = frame();
    massCenter = body.chosenCenter ? toBullet(*body.chosenCenter) : spread.center();
    unitInertia = spread.inertia();
    // Bullet puts a body's origin at its centre of mass, so the children are shifted to suit. The
    // bounds are worked out once, after the loop.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        compound.updateChildTransform(i, shiftBy(-massCenter) * compound.getChildTransform(i), false);
    compound.recalculateLocalAabb();
    solid.setCenterOfMassTransform(objectFrame * shiftBy(massCenter));
}

void Rigid::applySettings() {
    // Bullet takes a mass of 0 as immovable, which is how a kinematic body has to appear to the
    // solver.
    const btScalar mass = isDynamic() ? settings.mass : 0;
    // An inertia of 0 reads as infinite.
    solid.setMassProps(mass, unitInertia * mass * freedomOf(settings.frozenRotation));
    solid.setLinearFactor(freedomOf(settings.frozenPosition));
    solid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (isDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT));
    solid.updateInertiaTensor();
    solid.activate(true);
}

void Rigid::findPlaceInTree() {
    depth = 0;
    for (Ref<Object> above = body.object().parent(); above; above = above->parent()) ++depth;
}

void Rigid::place(const Pose& pose) {
    solid.setCenterOfMassTransform(toBullet(pose) * shiftBy(massCenter));
    solid.activate(true);
}

// Position and rotation are taken apart, so that turning a gliding body does not pull it back to where it is shown.
void Rigid::followObject() {
    if (!std::exchange(written, false)) return;
    findPlaceInTree();
    const Pose pose = body.object().pose();
    // Compared with the pose last shown, since that is what the object held before anyone wrote to
    // it.
    const bool moved = pose.position != shown.position, turned = !sameRotation(pose.rotation, shown.rotation);
    // Changes the previous position too, so the body jumps there and does not glide. If a body
    // shown at 5 on its way from 4 to 6 is only turned, its position stays at 6.
    if (moved) previous.position = current.position = shown.position = pose.position;
    if (turned) previous.rotation = current.rotation = shown.rotation = pose.rotation;
    if (moved || turned) place(current);
}

void Rigid::setVelocities(const btVector3& linear, const btVector3& angular) {
    const btMatrix3x3& basis = solid.getWorldTransform().getBasis();
    solid.setLinearVelocity(limited(linear * solid.getLinearFactor(), fastest));
    // Frozen rotation applies to the body's own axes, so the spin is turned into its space, masked
    // and turned back. Frozen positions follow the world's axes.
    solid.setAngularVelocity(basis * (angular * basis * freedomOf(settings.frozenRotation)));
}

void Rigid::beginStep(btScalar step) {
    // Taken and cleared in one go, so that an order acts in one step only.
    const Body::Orders orders = std::exchange(*body.orders, {});
    // An object left between two poses has yet to be brought to the end of its way, even if the
    // body now rests.
    outdated |= shownFraction != 1;
    previous = current;
    travelShare = 1;
    if (!isDynamic()) return beginKinematicStep(orders, step);
    if (orders.wake) solid.activate();
    approach = zero;
    // Must come after the wake order. A body still asleep gets no gravity.
    if (!solid.isActive()) return;

    btVector3 linear = toBullet(body.motion->linear + orders.velocityChange);
    btVector3 angular = toBullet(body.motion->angular + orders.spinChange);
    linear += toBullet(orders.impulse) * solid.getInvMass() + (body.useGravity ? toBullet(gravity) * step : zero);
    angular += solid.getInvInertiaTensorWorld() * toBullet(orders.angularImpulse);
    // An infinite or undefined component in either vector makes the sum of squares not finite, so
    // one test covers all six.
    if (!std::isfinite(linear.length2() + angular.length2())) {
        body.recordStop("simulate", "a force that is not finite for \"" + body.name() + '"');
        linear = angular = zero;
    }
    // A drag of 2 with a step of 0.02 keeps 0.96 of the speed. The clamp stops a large drag at 0,
    // where it would otherwise reverse the motion.
    const auto kept = [&](float drag) { return std::clamp(1 - drag * step, 0.0, 1.0); };
    setVelocities(linear * kept(body.drag), angular * kept(body.angularDrag));
    // Capped before the solver and not after it, where it would undo what holds a joint together.
    solid.setAngularVelocity(limited(solid.getAngularVelocity(), std::max(body.maxAngularSpeed, 0.f)));
    // Remembered before the solver changes it.
    approach = solid.getLinearVelocity();
}

void Rigid::beginKinematicStep(const Body::Orders& orders, btScalar step) {
    btVector3 spin = approach = zero;
    if (orders.position || orders.rotation) {
        current = {orders.position.value_or(current.position), orders.rotation.value_or(current.rotation)};
        // The velocity that covers the way to the ordered pose in one step, so that the solver
        // sees the body move and does not see it jump. Both poses are those of the centre of mass.
        btTransformUtil::calculateVelocity(solid.getWorldTransform(), toBullet(current) * shiftBy(massCenter), step,
                                           approach, spin);
        solid.activate(true);
        outdated = true;
    }
    // Also set without an order, where zero stops the motion of the step before.
    solid.setLinearVelocity(approach);
    solid.setAngularVelocity(spin);
}

void Rigid::endStep(btScalar step) {
    *body.motion = {};
    if (!isDynamic()) {
        if (outdated) place(current);
    } else if (solid.isActive()) {
        setVelocities(solid.getLinearVelocity(), solid.getAngularVelocity());
        btTransform next;
        // A share below 1 shortens the way and not the velocity: 0.4 of a step of 0.02 moves the
        // body for 0.008 seconds.
        solid.predictIntegratedTransform(step * travelShare, next);
        solid.setCenterOfMassTransform(next);
        *body.motion = {toVec(solid.getLinearVelocity()), toVec(solid.getAngularVelocity())};
        current = toPose(frame());
        outdated = true;
    }
}

bool Rigid::needsShowing(float fraction) const {
    if (outdated) return true;
    const bool underWay = previous.position != current.position || previous.rotation != current.rotation;
    // A body that does not glide is shown at its current pose, as fraction 1, so it needs showing
    // once for each step that moves it and not in every frame.
    return underWay && (glides ? fraction : 1) != shownFraction;
}

void Rigid::show(float fraction) {
    shownFraction = glides ? fraction : 1;
    body.object().setPose(shownFraction == 1 ? current
                                             : Pose{lerp(previous.position, current.position, shownFraction),
                                                    lerp(previous.rotation, current.rotation, shownFraction)});
    // Read back from the object, since followObject compares positions exactly and rounding in
    // setPose would look like a move from outside.
    shown = body.object().pose();
    // Cleared last, so that a mark left by setPose above is not taken for someone else's write.
    outdated = written = false;
}

} // namespace korvanta::inline physics::sim
