/*
 * Makes the object's body kinematic on start and hands it back to the physics through a delayed
 * call.
 */
#include "vehicles/scene/spawn_settling.h"

#include "platform/physics/body.h"

namespace korvanta::vehicles {

void StabilityHelperAtSpawn::start() {
    rb = get<Body>();
    rb->kinematic = true;
    callAfter("RemoveKinematic", settling, &StabilityHelperAtSpawn::RemoveKinematic);
}

void StabilityHelperAtSpawn::RemoveKinematic() { rb->kinematic = false; }

} // namespace korvanta::vehicles
