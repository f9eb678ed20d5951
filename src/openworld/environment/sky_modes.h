#pragma once

#include "platform/core/list.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/signals.h"

namespace korvanta {
inline namespace render {
class Light;
class ParticleSystem;
} // namespace render
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::openworld {

/// One look of the sky: the skybox, the ambient light, and what else the scene changes with it.
struct SkyBoxData {
    MaterialPtr mySkybox;
    Color ambientColorToSet;
    Signal<> myEvent; ///< Run when the look is applied.
};

/// Switches the city between day, evening and night, and brings rain with lightning on phones with memory to spare.
class SkyboxChanger final : public Behaviour {
public:
    static inline Ref<SkyboxChanger> instance; ///< The last one created.
    /// Below or at this, in MB, it never rains.
    static constexpr int leastRainMemory = 3072;

    SkyBoxData DaySkybox, EveningSkybox, NightSkybox;
    Ref<Light> directionalLight;
    Ref<ParticleSystem> _rain;      ///< Its object is switched.
    Ref<Light> flashLight;          ///< The lightning.
    Ref<AudioSource> gamePlayAudio; ///< Quieter while it rains.
    bool isRaining = false;
    bool needHeadlight = false; ///< In the evening and at night.
    int _deviceMemory = 0;      ///< MB.

    void startRain();
    void stopRain();
    void setDayMode();
    void setEveningMode();
    void setNightMode();
    /// Day, night or evening, by an even chance.
    void showRandomMode();
    /// Sometimes rain in five seconds, sometimes a rainy night.
    void startRainRandomly();
    /// Hooks for the car's lamps, called when the light has changed.
    void frontLightsOn() {}
    void frontLightsOff() {}

private:
    void awake() override;
    void start() override { startRain(); }

    void apply(SkyBoxData& look, bool dark);
    void setWeather(bool raining);
    void fadeSun(float to);
    Routine lightning(float firstWait);

    List<RoutineId> storms;
    RoutineId sunFade = 0;
};

} // namespace korvanta::openworld
