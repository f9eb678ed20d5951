/*
 * Makes the links between bodies act in a step. A joint becomes a Bullet constraint, handed back
 * in a list for the solver, while a spring joint is applied at once as a pair of impulses. Both
 * work from the same two ends, whose frames are taken from the centres of mass. Joints between two
 * bodies are also noted as pairs, from which the share of the step that each body may travel is
 * evened out.
 */
#include "platform/physics/joints.h"
#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics::sim {

namespace {

/// One end of a link: a body, and the link's frame as seen from its centre of mass.
struct End {
    btRigidBody& solid;
    btTransform frame;

    btVector3 point() const { return solid.getWorldTransform() * frame.getOrigin(); }
    btVector3 arm() const { return point() - solid.getCenterOfMassPosition(); }
    btVector3 velocity() const { return solid.getVelocityInLocalPoint(arm()); }
};

std::unique_ptr<btTypedConstraint> constrain(const Joint& joint, const End& own, const End& other) {
    // A single sum is enough: one infinite or undefined term leaves the whole not finite, even
    // where opposite infinities meet.
    if (!isFinite(joint.lowLimit + joint.highLimit + joint.spring + joint.damper)) fail("a joint that is not finite");
    auto made = std::make_unique<btGeneric6DofSpring2Constraint>(own.solid, other.solid, own.frame, other.frame);
    for (int i = 0; i < 3; ++i) {
        const int turn = 3 + i;
        made->setLimit(i, 0, 0);
        made->setLimit(turn, toRadians(joint.lowLimit[i]), toRadians(joint.highLimit[i]));
        // An axis with equal limits is locked, so a spring would have nothing to move.
        if (joint.lowLimit[i] == joint.highLimit[i] || (joint.spring <= 0 && joint.damper <= 0)) continue;
        made->enableSpring(turn, true);
        made->setStiffness(turn, joint.spring);
        made->setDamping(turn, joint.damper);
        made->setEquilibriumPoint(turn, 0);
    }
    return made;
}

void pull(const SpringJoint& rope, const End& own, const End& other, btScalar step) {
    if (!std::isfinite(rope.minDistance + rope.maxDistance + rope.spring + rope.damper + rope.massScale))
        fail("a joint that is not finite");
    const btVector3 span = other.point() - own.point();
    // Zero between the two distances. With limits of 1 and 3, a length of 3.5 gives 0.5, which
    // pulls, and a length of 0.8 gives -0.2, which pushes.
    const btScalar stretch = span.length() - clamp(float(span.length()), rope.minDistance, rope.maxDistance);
    if (std::abs(stretch) < 1e-4 || span.fuzzyZero()) return;
    const btVector3 along = span.normalized();
    // The change in parting speed for each unit of impulse. The near end is scaled here because
    // its impulse is scaled below as well.
    const btScalar give = own.solid.computeImpulseDenominator(own.point(), along) * rope.massScale +
                          other.solid.computeImpulseDenominator(other.point(), along);
    // Implicit: the spring and the damper see the speed that the impulse leaves.
    const btScalar resistance = rope.damper + rope.spring * step;
    const btScalar parting = (other.velocity() - own.velocity()).dot(along);
    // With a step of 0.02, a spring of 100, no damper, a stretch of 0.5, a give of 1 and ends at
    // rest, this is 0.02 * 50 / 1.04, about 0.96. The divisor keeps stiff springs from
    // overshooting.
    const btScalar impulse = step * (rope.spring * stretch + resistance * parting) / (1 + step * resistance * give);
    own.solid.applyImpulse(along * impulse * rope.massScale, own.arm());
    other.solid.applyImpulse(along * -impulse, other.arm());
    own.solid.activate();
    other.solid.activate();
}

} // namespace

// Constraints are made afresh in each step, so no change to a link or to its bodies needs to be reported.
void Simulation::tie(Link& link, btScalar step, Joints& joints) {
    if (!link.rest) link.connect(nullptr);
    Rigid *own = rigidOf(link.get<Body>()), *other = rigidOf(link.partner);
    // A link whose partner has no simulated body is left out, and not tied to the world instead.
    if (!own || (link.hasPartner && !other)) return;
    if (!isFinite(link.anchor)) fail("a joint that is not finite");
    const Joint* joint = componentAs<Joint>(link);
    // Noted in both directions, so that a shortened travel can spread either way.
    if (joint && other) jointed.insert({{own, other}, {other, own}});
    if (!own->isDynamic() && !(other && other->isDynamic())) return;
    if (other && !other->isDynamic() && other->solid.isActive()) own->solid.activate();

    const btTransform anchor = shiftBy(toBullet(link.anchor * link.object().worldScale()));
    btTransform farAnchor = toBullet(*link.rest) * anchor;
    // Replaces only the position; the rotation still comes from the rest pose.
    if (link.partnerAnchor)
        farAnchor.setOrigin(toBullet(*link.partnerAnchor * (other ? other->body.object().worldScale() : Vec3{1})));
    const End near{own->solid, shiftBy(-toBullet(own->center())) * anchor};
    const End far = other ? End{other->solid, shiftBy(-toBullet(other->center())) * farAnchor}
                          : End{btTypedConstraint::getFixedBody(), farAnchor};
    if (joint)
        joints.push_back(constrain(*joint, near, far));
    else
        pull(static_cast<const SpringJoint&>(link), near, far, step);
}

// Where one body stops short of a wall, all that hang on it must, or they would be torn apart.
void Simulation::keepJointedTogether() {
    // Repeats until nothing changes, so the smallest share reaches the whole chain: 1, 1 and 0.4
    // all become 0.4. Shares only ever fall to a value already present, so it ends.
    for (bool changed = true; std::exchange(changed, false);)
        for (const auto& [first, second] : jointed)
            if (second->travelShare < first->travelShare) {
                first->travelShare = second->travelShare;
                changed = true;
            }
}

} // namespace korvanta::inline physics::sim
