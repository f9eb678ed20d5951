/*
 * Holds the three looks of the city's sky and puts one of them on a world. Each look is a constant
 * built on its first use, and callers get a reference to it that stays valid. Applying one sets
 * the world's lighting first, then the city's glow and lamp pools, and last the sun, if there is
 * one.
 */
#include "content/scenes/city_sky.h"

#include "content/models/city/city_materials.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"
#include "platform/scene/world.h"

namespace korvanta::content {

namespace {

// The haze takes the skybox's horizon colour, so far buildings fade into the sky behind them.
CitySky make(const SkyLook& look, Color ambient, float fogEnd, Color sun, float intensity, Vec3 angles, float glow) {
    return {skyMaterial(look), ambient, {true, look.horizon, 150, fogEnd}, sun, intensity, angles, glow};
}

} // namespace

const CitySky& daySky() {
    static const CitySky sky = make({palette::skyZenith, palette::skyHorizon, palette::concreteDark, palette::cloud,
                                     0.45f, 0, palette::sunlight, 4},
                                    rgb(0xB4BCCB), 1150, palette::sunlight, 1.05f, {48, 30, 0}, 0);
    return sky;
}

const CitySky& eveningSky() {
    // A glow of 0.6 is above the 0.5 that applySky asks for, so the lamp pools already show in the
    // evening.
    static const CitySky sky = make({palette::duskZenith, palette::duskHorizon, palette::concreteDark, rgb(0xFFD2B0),
                                     0.35f, 0.1f, rgb(0xFFC27A), 6},
                                    rgb(0x9A8AA8), 700, rgb(0xFFB27A), 0.75f, {12, 250, 0}, 0.6f);
    return sky;
}

const CitySky& nightSky() {
    static const CitySky sky =
        make({palette::nightZenith, palette::nightHorizon, rgb(0x10131C), rgb(0x37446B), 0.25f, 1, rgb(0xDFE8FF), 3},
             rgb(0x46527A), 620, palette::moonlight, 0.32f, {28, 200, 0}, 1);
    return sky;
}

void applySky(World& world, const CitySky& sky, Ref<Object> sun) {
    Lighting& lighting = lightingOf(world);
    lighting.sky = sky.skybox;
    lighting.ambient = sky.ambient;
    lighting.fog = sky.fog;
    city::lightCity(sky.glow);
    // The pools of lamp light on the ground are drawn only once the lamps are bright.
    if (const Ref<Object> city = world.findByName(cityNames::city))
        if (const Ref<Object> pools = city->find(cityNames::lampPools)) pools->setActive(sky.glow > 0.5f);
    // Without a sun, the sky, haze and glow set above still hold.
    if (!sun) return;
    sun->setRotation(fromEuler(sky.sunAngles.x, sky.sunAngles.y, sky.sunAngles.z));
    if (const Ref<Light> light = sun->get<Light>()) {
        light->color = sky.sunColor;
        light->intensity = sky.sunIntensity;
    }
}

} // namespace korvanta::content
