/*
 * Stores how a link's two ends lie at rest, and keeps the link in the simulation's list while it
 * is enabled.
 */
#include "platform/physics/joints.h"

#include "platform/physics/sim/simulation.h"

namespace korvanta::inline physics {

void Link::connect(Ref<Body> other) {
    partner = other;
    hasPartner = static_cast<bool>(other);
    const Pose base = other ? other->object().pose() : Pose{};
    const Quat back = conjugate(base.rotation);
    // Without a partner the base is the default pose. A partner at (1, 0, 0), unrotated, and this
    // object at (3, 0, 0) give a rest position of (2, 0, 0).
    rest = {back * (object().position() - base.position), back * object().rotation()};
}

void Link::setConnectedAnchor(Vec3 point) {
    if (!isFinite(point)) fail("an anchor that is not finite for \"" + name() + '"');
    partnerAnchor = point;
}

void Link::onEnable() { sim::Simulation::of(*this).links.push_back(this); }

void Link::onDisable() {
    sim::Simulation& simulation = sim::Simulation::of(*this);
    std::erase(simulation.links, this);
    // A sleeping body would not notice that its tie is gone.
    for (const Ref<Body>& end : {get<Body>(), partner})
        if (sim::Rigid* rigid = sim::Simulation::rigidOf(end)) rigid->solid.activate();
}

} // namespace korvanta::inline physics
