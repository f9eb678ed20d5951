#pragma once

#include "common/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "vehicles/controller/car_controller.h"

#include <vector>

namespace korvanta::school {

/// The player's car that `other` belongs to: the car's colliders sit below its root, which carries the tag.
inline Ref<vehicles::Zelt_CarControllerV3> playerCar(const Collider& other) {
    const Ref<Body> body = other.body();
    if (!body || !body->object().hasTag(tags::player)) return {};
    return body->object().get<vehicles::Zelt_CarControllerV3>();
}

/// Counts the shapes of the player's car inside a volume: the car is several colliders, and it comes in when the
/// first of them does and goes when the last has left.
class CarInside {
public:
    /// The car, when `other` is the first of its shapes to come in.
    Ref<vehicles::Zelt_CarControllerV3> entered(Collider& other) {
        const auto car = playerCar(other);
        if (!car) return {};
        std::erase_if(shapes, [](const Ref<Collider>& shape) { return !shape; });
        const bool first = shapes.empty();
        shapes.push_back(Ref<Collider>(other));
        return first ? car : Ref<vehicles::Zelt_CarControllerV3>{};
    }
    /// The car, when `other` was the last of its shapes inside.
    Ref<vehicles::Zelt_CarControllerV3> left(Collider& other) {
        const auto car = playerCar(other);
        if (!car) return {};
        std::erase_if(shapes, [&](const Ref<Collider>& shape) { return !shape || shape.get() == &other; });
        return shapes.empty() ? car : Ref<vehicles::Zelt_CarControllerV3>{};
    }

private:
    std::vector<Ref<Collider>> shapes;
};

/// The driving-school score, shown to the player as XP.
void addScore(Preferences& prefs, int amount);

} // namespace korvanta::school
