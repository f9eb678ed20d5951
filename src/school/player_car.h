#pragma once

#include "common/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::school {

/// The player's car that `other` belongs to: the car's colliders sit below its root, which carries the tag.
inline Ref<vehicles::Zelt_CarControllerV3> playerCar(const Collider& other) {
    const Ref<Body> body = other.body();
    if (!body || !body->object().hasTag(tags::player)) return {};
    return body->object().get<vehicles::Zelt_CarControllerV3>();
}

/// The driving-school score, shown to the player as XP.
void addScore(Preferences& prefs, int amount);

} // namespace korvanta::school
