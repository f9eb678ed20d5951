/*
 * Converts skies between plain values and material properties, and keeps the stage's shared
 * lighting, winds and hazes up to date. Components enter their stage list when enabled and leave
 * it when disabled.
 */
#include "platform/render/lighting.h"

#include "platform/render/stage.h"
#include "platform/scene/world.h"

namespace korvanta::inline render {

namespace {

// Both conversions walk these tables, so a `SkyLook` field without an entry would be lost between
// look and material.
constexpr std::pair<std::string_view, Color SkyLook::*> skyColors[] = {
    {"_ZenithColor", &SkyLook::zenith}, {"_HorizonColor", &SkyLook::horizon}, {"_GroundColor", &SkyLook::ground},
    {"_CloudColor", &SkyLook::cloud},   {"_SunColor", &SkyLook::sun},
};
constexpr std::pair<std::string_view, float SkyLook::*> skyNumbers[] = {
    {"_CloudCover", &SkyLook::cloudCover}, {"_Stars", &SkyLook::stars}, {"_SunSize", &SkyLook::sunSize}};

} // namespace

MaterialPtr skyMaterial(const SkyLook& look) {
    auto sky = std::make_shared<Material>();
    for (const auto& [name, field] : skyColors) sky->setColor(name, look.*field);
    for (const auto& [name, field] : skyNumbers) sky->setNumber(name, look.*field);
    return sky;
}

SkyLook lookOf(const Material& sky) {
    SkyLook look;
    // The tint's alpha is set to 1 first, so it changes the colour but not the opacity.
    for (const auto& [name, field] : skyColors) look.*field = sky.color(name) * sky.color(property::tint).withAlpha(1);
    for (const auto& [name, field] : skyNumbers) look.*field = sky.number(name);
    return look;
}

SkyLook Lighting::surroundings() const {
    if (sky) return lookOf(*sky);
    return {.zenith = ambient, .horizon = ambient.shaded(1.5f), .ground = ambient.shaded(0.4f)};
}

Lighting& lightingOf(World& world) { return world.system<Stage>().lighting(); }

// Stores a copy, so later changes to the sky stay out of reflections until the next refresh.
// `surroundings` never reads `probed`, so refreshing again does not build on the old result.
void ReflectionProbe::refresh() { lightingOf(world()).probed = lightingOf(world()).surroundings(); }

void ReflectionProbe::onDisable() { lightingOf(world()).probed.reset(); }

Vec3 WindZone::velocity() const { return object().forward() * strength; }

void WindZone::onEnable() { world().system<Stage>().winds.push_back(this); }

void WindZone::onDisable() { std::erase(world().system<Stage>().winds, this); }

void FogOverride::onEnable() { world().system<Stage>().hazes.push_back(this); }

// Erasing keeps the others in the order they were enabled.
void FogOverride::onDisable() { std::erase(world().system<Stage>().hazes, this); }

} // namespace korvanta::inline render
