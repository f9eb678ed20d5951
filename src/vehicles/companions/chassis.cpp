#include "vehicles/companions/chassis.h"

#include "vehicles/controller/car_controller.h"

namespace korvanta::vehicles {

void Zelt_Chassis::start() {
    carController = object().getInParents<Zelt_CarControllerV3>();
    if (carController) rigid = carController->rigid;
}

void Zelt_Chassis::update() {
    if (!carController) return;
    chassisVerticalLean = carController->chassisVerticalLean;
    chassisHorizontalLean = carController->chassisHorizontalLean;
}

void Zelt_Chassis::fixedUpdate() {
    // The body is leaned by hand; the jointed body of the kit is not used by the game's cars.
    if (!rigid) return;
    const float rate = clamp01(5 * time().delta());
    const Vec3 spin = rigid->angularVelocity();
    const float ownYaw = dot(spin, carController->object().up());
    verticalLean = clamp(lerp(verticalLean, spin.x * chassisVerticalLean, rate), -5, 5);
    horizontalLean = clamp(lerp(horizontalLean, ownYaw * chassisHorizontalLean, rate), -5, 5);
    if (!std::isfinite(verticalLean) || !std::isfinite(horizontalLean)) return;
    if (std::abs(verticalLean) < 1e-4f || std::abs(horizontalLean) < 1e-4f) return;
    object().setLocalEuler({verticalLean, object().localRotation().y, horizontalLean});
}

} // namespace korvanta::vehicles
