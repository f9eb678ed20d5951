#pragma once

#include "platform/core/curve.h"
#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

#include <memory>

namespace korvanta {
inline namespace render {
class Light;
class ReflectionProbe;
class Renderer;
} // namespace render
} // namespace korvanta

namespace korvanta::openworld {

/// The colours of a day, over its fraction 0..1.
struct LightingPreset {
    Gradient AmbientColor, DirectionalColor, FogColor;
};

/// The colours of a day for a tinted sky.
struct LightingPresetGI {
    Gradient SkyboxColor, DirectionalColor, FogColor;
};

/// A clock that runs round a day of its own length and lights the scene at each moment of it.
/// No scene places it: the city's sun, ambient light and fog are set by `SkyboxChanger`'s day, evening and night, and a
/// clock would set the same light again every frame, so that the two fight over one sun.
class LightingClock : public Behaviour {
public:
    Ref<Light> DirectionalLight;
    float TimeOfDay = 0; ///< Seconds into the day.

protected:
    /// Seconds of game time in a day, and how much faster than game time the clock runs.
    LightingClock(float dayLength, float speed) : length(dayLength), pace(speed) {}

    virtual bool hasPreset() const = 0;
    /// `t` is the fraction of the day, 0..1.
    virtual void UpdateLighting(float t) = 0;

private:
    void update() override;

    float length, pace;
};

/// Lights the scene from a preset, with the sun going round once a day.
/// No scene places it: the city's sun, ambient light and fog are set by `SkyboxChanger`'s day, evening and night, and a
/// clock would set the same light again every frame, so that the two fight over one sun.
class PresetLighting : public LightingClock {
public:
    std::shared_ptr<const LightingPreset> Preset;

protected:
    using LightingClock::LightingClock;

private:
    bool hasPreset() const override { return Preset != nullptr; }
    void UpdateLighting(float t) override;
};

/// A day of 24 seconds.
/// No scene places it: the city's sun, ambient light and fog are set by `SkyboxChanger`'s day, evening and night, and a
/// clock would set the same light again every frame, so that the two fight over one sun.
class LightingManager final : public PresetLighting {
public:
    LightingManager() : PresetLighting(24, 1) {}
};

/// A day of 200 seconds.
/// No scene places it: the city's sun, ambient light and fog are set by `SkyboxChanger`'s day, evening and night, and a
/// clock would set the same light again every frame, so that the two fight over one sun.
class LightingManager1 final : public PresetLighting {
public:
    LightingManager1() : PresetLighting(200, 1) {}
};

class MaterialGI;

/// A quick day of 9.6 seconds that tints the sky, refreshes what gloss reflects and makes lamps follow the clock.
/// No scene places it: the city's sky, sun and fog are set by `SkyboxChanger`'s day, evening and night, and a clock
/// would tint the same sky and sun again every frame, so that the two fight over one light.
class LightingManagerGI final : public LightingClock {
public:
    LightingManagerGI() : LightingClock(24, 2.5f) {}

    std::shared_ptr<const LightingPresetGI> Preset;
    MaterialPtr skyMaterial; ///< Tinted through "_Tint".
    List<Ref<ReflectionProbe>> probes;
    List<Ref<MaterialGI>> materials;

    /// Once each.
    void RegisterMaterial(MaterialGI& material);
    void DeregisterMaterial(MaterialGI& material);

private:
    void onEnable() override;
    bool hasPreset() const override { return Preset != nullptr; }
    void UpdateLighting(float t) override;
};

/// A glowing surface whose glow follows the time of day.
/// No scene places it: it follows the clock of `LightingManagerGI`, which no scene has, and the city's windows, lamps
/// and signs already glow with `SkyboxChanger`'s evening and night.
class MaterialGI final : public Behaviour {
public:
    Gradient Color; ///< Over the day.
    float Multiply = 1;
    Ref<Renderer> renderer; ///< Its own.

    /// `t` is the fraction of the day, 0..1.
    void UpdateGI(float t);

private:
    void onEnable() override;
    void onDisable() override;

    Ref<LightingManagerGI> manager;
};

} // namespace korvanta::openworld
