/*
 * Adds up the damage of blows and, once it reaches strength, swaps the prop for its flying pieces.
 * hit turns away further blows while the prop is broken, and damage is already full when the
 * signal goes out, so a listener that strikes again does not start a second break.
 */
#include "platform/physics/breakable.h"

#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace korvanta::inline physics {

void Breakable::hit(const Attack& attack) {
    if (isBroken()) return;
    damage += attack.damage;
    if (isBroken()) shatter(attack.force);
}

void Breakable::shatter(float force) {
    // Nothing stands in the way any more, so that whatever broke it goes on through.
    for (const Ref<Collider>& solid : object().getAllInChildren<Collider>()) solid->setEnabled(false);
    // With its solids off, a body left to the simulation would fall through the floor.
    if (const auto body = object().get<Body>()) body->kinematic = true;
    if (whole) whole->setActive(false);
    broken.emit("broken");
    object().destroyAfter(clearAfter);
    if (!pieces) return;
    Object& thrown = world().instantiate(pieces, {.position = object().position(), .rotation = object().rotation()});
    Random& random = world().random();
    for (const Ref<Body>& piece : thrown.getAllInChildren<Body>()) {
        const Vec3 out = piece->object().position() - object().position();
        // A piece within 1 mm of the vertical through the prop's position has no usable direction
        // outwards, so it gets a random one.
        const Vec3 away =
            lengthSquared(withY(out, 0)) > 1e-6f ? normalize(withY(out, 0)) : withY(random.inUnitSphere(), 0);
        // At a force of 5, a piece with a clear direction leaves at 3 to 5 m/s outwards and 2.4 to
        // 4 m/s upwards.
        piece->setVelocity((away + Vec3{0, 0.8f, 0}) * force * random.range(0.6f, 1.f));
        piece->setAngularVelocity(random.inUnitSphere() * 8.f);
    }
    thrown.destroyAfter(clearAfter);
}

} // namespace korvanta::inline physics
