// What the player's car does to the crates in its way.
#include "common/tags.h"
#include "platform/physics/collider.h"
#include "vehicles/entry/car_components.h"

namespace korvanta::vehicles {

void CarComponents::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(tags::crate)) return;
    if (const auto crate = other.object().getInParents<Breakable>()) crate->hit(lastattack);
}

} // namespace korvanta::vehicles
