/*
 * Turns elapsed game time into a fraction of the day and paints sun, fog, sky and glow from
 * gradients read at that fraction. The clock's update() drives the managers' UpdateLighting(), and
 * materials that registered on being enabled are called back from there.
 */
#include "openworld/environment/time_of_day.h"

#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"

#include <cmath>

namespace korvanta::openworld {

void LightingClock::update() {
    // Without a preset the clock stands still too, and UpdateLighting() may dereference the preset
    // unchecked.
    if (!hasPreset()) return;
    // The remainder keeps the fraction below 1: with a length of 24, 23.9 plus a step of 0.25
    // becomes 0.15.
    TimeOfDay = std::fmod(TimeOfDay + time().delta() * pace, length);
    UpdateLighting(TimeOfDay / length);
}

void PresetLighting::UpdateLighting(float t) {
    Lighting& lighting = lightingOf(world());
    lighting.ambient = Preset->AmbientColor.at(t);
    lighting.fog.color = Preset->FogColor.at(t);
    if (!DirectionalLight) return;
    DirectionalLight->color = Preset->DirectionalColor.at(t);
    // The sun rises at a quarter of the day and stands highest at half.
    DirectionalLight->object().setLocalEuler({t * 360 - 90, 170, 0});
}

void LightingManagerGI::onEnable() { probes = world().findAll<ReflectionProbe>(); }

void LightingManagerGI::RegisterMaterial(MaterialGI& material) {
    // A second registration is dropped, so a material is updated once a pass.
    if (std::ranges::find(materials, Ref<MaterialGI>(&material)) == materials.end()) materials.push_back(&material);
}

void LightingManagerGI::DeregisterMaterial(MaterialGI& material) { std::erase(materials, Ref<MaterialGI>(&material)); }

void LightingManagerGI::UpdateLighting(float t) {
    if (skyMaterial) skyMaterial->setColor(property::tint, Preset->SkyboxColor.at(t));
    lightingOf(world()).fog.color = Preset->FogColor.at(t);
    if (DirectionalLight) DirectionalLight->color = Preset->DirectionalColor.at(t);
    for (const Ref<ReflectionProbe>& probe : probes)
        if (probe) probe->refresh();
    // Walks a copy, so that a material may register or deregister during the pass without
    // upsetting the loop.
    for (const Ref<MaterialGI>& material : List<Ref<MaterialGI>>(materials))
        if (material) material->UpdateGI(t);
}

void MaterialGI::onEnable() {
    if (!renderer) renderer = get<Renderer>();
    manager = world().find<LightingManagerGI>();
    if (manager) manager->RegisterMaterial(*this);
}

void MaterialGI::onDisable() {
    if (manager) manager->DeregisterMaterial(*this);
}

void MaterialGI::UpdateGI(float t) {
    const korvanta::Color glow = Color.at(t);
    renderer->overrides.setColor(property::emission,
                                 {glow.r * Multiply, glow.g * Multiply, glow.b * Multiply, glow.a * Multiply});
}

} // namespace korvanta::openworld
