#include "parking/chasers.h"

#include "platform/physics/body.h"

namespace korvanta::parking {

namespace {

/// Within a millimetre, as the platform counts a point as reached.
bool sitsOn(const Object& object, const Object& target) {
    return distance(object.position(), target.position()) < 1e-3f;
}

} // namespace

void MoveToSpecificPosition::start() {
    body = get<Body>();
    target = world().findByName(chasedName);
}

void MoveToSpecificPosition::fixedUpdate() {
    if (sitsOn(object(), *target)) return;
    const Vec3 d = normalize(target->position() - object().position());
    body->moveTo(moveTowards(object().position(), target->position(), 1));
    body->addForce((d * movementSpeed - body->velocity()) * body->mass);
}

void movetotarget::update() {
    if (sitsOn(object(), *target)) return;
    // Written to the object, which takes its body along, so that no frame's move waits for a physics step.
    object().setPosition(moveTowards(object().position(), target->position(), speed * time().delta()));
}

} // namespace korvanta::parking
