#pragma once

#include "platform/render/material.h"
#include "platform/scene/scenes.h"

#include <functional>
#include <memory>

namespace korvanta {
inline namespace render {
class Light;
}
namespace openworld {
class SkyboxChanger;
struct LightingPreset;
struct LightingPresetGI;
} // namespace openworld
} // namespace korvanta

namespace korvanta::content {

/// What the city's weather and light are given by the scene that holds them.
struct EnvironmentSetup {
    /// The camera round which the rain falls. Empty leaves the rain over the middle of the city.
    Ref<Object> rainFollows;
    /// Makes the windows, lamps and signs glow: 0 by day, 1 at night. Called at each change of sky.
    std::function<void(float glow)> lightWindows;
};

/// What was made, for the scene to wire further.
struct WorldEnvironment {
    Ref<openworld::SkyboxChanger> sky;
    Ref<Light> sun;
    /// Turns through three adverts: give it to the faces of the billboards.
    MaterialPtr billboard;
};

/// The sun, the day, evening and night skies, rain with lightning and its sound, the city's hum, the wind and the
/// billboards' advert cycle. The rain begins at once where there is memory for it; then the sky picks a look at random,
/// and by day and in the evening that stops the rain.
WorldEnvironment addWorldEnvironment(Scene& scene, const EnvironmentSetup& setup = {});

/// Shows the prop set, and in bridge levels the bridge, of the road style chosen in the menu. The bridges may be empty.
void addRoadStyleSwitch(Scene& scene, Ref<Object> american, Ref<Object> pakistani, Ref<Object> americanBridge = {},
                        Ref<Object> pakistaniBridge = {});

/// Water that fogs the view blue, lays rippling light on its floor and rises in bubbles while the player, on foot or
/// in a vehicle, is in it. `floor` is the middle of its bottom; `restoredSky` is the sky given back on leaving.
Object& addUnderwaterZone(Scene& scene, Vec3 floor, Vec3 size, MaterialPtr restoredSky);

/// A flag of one of the painted designs on a pole, which waves with the wind. `foot` stands on the ground.
Object& addWavingFlag(Object& parent, Vec3 foot, int design);

/// The material of a flag that waves with the wind: its mesh's U runs from the pole to the free end.
MaterialPtr wavingFlagMaterial(int design);

/// A day of light from dawn through noon and dusk to a blue night, for the day-cycle lighting.
std::shared_ptr<const openworld::LightingPreset> cityDayPreset();
/// The same day for the quick cycle that tints the sky.
std::shared_ptr<const openworld::LightingPresetGI> cityDayPresetGI();

} // namespace korvanta::content
