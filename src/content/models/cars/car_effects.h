#pragma once

#include "platform/core/color.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"

namespace korvanta::content {

/// The smoke and the backfire flame of an exhaust pipe, at `exhaust`, blowing along its +Z.
void addExhaustEffects(Object& exhaust);
/// Puffs that a wheel throws up when it slips: grey smoke on the road, dust and clods off it. They rise at `rise` of
/// the world's gravity.
Template wheelPuffs(std::string name, Color color, float size, float rise);
/// The nitro's steady blue burn at `exhaust`, hidden until it is shown.
Ref<Object> addBurnEffect(Object& exhaust);
/// What a battered engine gives off at `engine`, under the bonnet: grey smoke, and then fire under black smoke. Both
/// are hidden until they are shown.
struct EngineDamageEffects {
    Ref<Object> smoke, fire;
};
EngineDamageEffects addEngineDamageEffects(Object& engine);

/// What the ground is made of, as the tyres feel it. The first is what a surface outside the table counts as.
namespace grounds {
const PhysicsMaterialPtr& asphalt();
const PhysicsMaterialPtr& grass();
const PhysicsMaterialPtr& dirt();
} // namespace grounds

/// The cars' settings and the ground table.
void defineCarAssets(Resources& resources);

} // namespace korvanta::content
