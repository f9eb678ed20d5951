#include "content/templates/car_damage.h"

#include "content/models/cars/car_builder.h"
#include "content/models/cars/car_effects.h"
#include "platform/render/renderer.h"
#include "vehicles/damage/car_damage.h"

namespace korvanta::content {

namespace {

/// A knock on a wall meets the car's box at its four corners, so each counted hit dents the body four times over;
/// at this strength the five hits that wreck a car push its corners in by about a third of a metre.
constexpr float dentStrength = 2.5f;

} // namespace

void fitCarDamage(Object& car, const CarShape& shape) {
    // The shell, its doors, lamps and cabin dent together, so that they stay joined where they meet.
    if (const Ref<Object> body = car.find("Body Kits/Body"))
        for (const Ref<MeshRenderer>& part : body->getAllInChildren<MeshRenderer>(Search::IncludeInactive))
            part->object().getOrAdd<vehicles::MeshDeformer>();
    // Half way along the bonnet, just under its skin.
    const float back = rearEnd(shape), bonnet = back + shape.length * (1 + shape.windshieldBase) / 2;
    Object& engine = car.addChild("Engine", {0, shape.hood - 0.05f, bonnet});
    const EngineDamageEffects effects = addEngineDamageEffects(engine);
    car.addWith<vehicles::DamageDetector>([&](vehicles::DamageDetector& detector) {
        detector.Engine_Fire_Smoke = {effects.smoke, effects.fire};
        detector.damageForce = dentStrength;
    });
}

} // namespace korvanta::content
