#include "openworld/environment/sky_modes.h"

#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/particles.h"

namespace korvanta::openworld {

namespace {

constexpr float headlightDelay = 10; ///< Seconds after a change of light before the car's lamps hear of it.
constexpr float rainDelay = 5;       ///< Seconds before a randomly chosen rain begins.
constexpr float sunFadeSeconds = 7;
constexpr float rainySun = 0.07f, clearSun = 0.7f;     ///< The sun's intensity.
constexpr float rainyMusic = 0.2f, clearMusic = 0.75f; ///< The game-play audio's volume.
constexpr float firstFlash = 7, betweenStorms = 6;     ///< Seconds of quiet before each lightning strike.
constexpr float flashSeconds = 0.2f;                   ///< Each of its two flashes, and the gap between them.

} // namespace

void SkyboxChanger::awake() {
    instance = this;
    _deviceMemory = device().memoryMb();
}

void SkyboxChanger::apply(SkyBoxData& look, bool dark) {
    cancelCalls("frontLightsOn");
    needHeadlight = dark;
    Lighting& lighting = lightingOf(world());
    lighting.sky = look.mySkybox;
    lighting.ambient = look.ambientColorToSet;
    look.myEvent.emit("myEvent");
    if (dark)
        callAfter("frontLightsOn", headlightDelay, &SkyboxChanger::frontLightsOn);
    else
        callAfter("frontLightsOff", headlightDelay, &SkyboxChanger::frontLightsOff);
}

void SkyboxChanger::setDayMode() { apply(DaySkybox, false); }

void SkyboxChanger::setEveningMode() { apply(EveningSkybox, true); }

void SkyboxChanger::setNightMode() { apply(NightSkybox, true); }

void SkyboxChanger::showRandomMode() {
    switch (random().range(0, 3)) {
    case 0: setDayMode(); break;
    case 1: setNightMode(); break;
    default: setEveningMode(); break;
    }
}

void SkyboxChanger::startRainRandomly() {
    const int roll = random().range(0, 7);
    if (roll == 4) setNightMode();
    if (roll == 0 || roll == 4) callAfter("startRain", rainDelay, &SkyboxChanger::startRain);
}

void SkyboxChanger::fadeSun(float to) {
    stopRoutine(sunFade); // A fade that is under way would fight the new one.
    sunFade = startRoutine(fadeIntensity(directionalLight, to, sunFadeSeconds));
}

void SkyboxChanger::setWeather(bool raining) {
    gamePlayAudio->volume = raining ? rainyMusic : clearMusic;
    _rain->object().setActive(raining);
    fadeSun(raining ? rainySun : clearSun);
    isRaining = raining;
}

void SkyboxChanger::startRain() {
    if (_deviceMemory <= leastRainMemory) return;
    setWeather(true);
    storms.push_back(startRoutine(lightning(firstFlash)));
    callAfter("frontLightsOn", headlightDelay, &SkyboxChanger::frontLightsOn);
}

void SkyboxChanger::stopRain() {
    if (_deviceMemory <= leastRainMemory) return;
    setWeather(false);
    for (const RoutineId storm : storms) stopRoutine(storm);
    storms.clear();
    // A storm stopped in the middle of a flash would leave the sky lit for good.
    flashLight->setEnabled(false);
}

Routine SkyboxChanger::lightning(float firstWait) {
    for (float quiet = firstWait;; quiet = betweenStorms) {
        co_await wait::seconds(quiet);
        flashLight->setEnabled(true);
        co_await wait::seconds(flashSeconds);
        flashLight->setEnabled(false);
        co_await wait::seconds(flashSeconds);
        flashLight->setEnabled(true);
        co_await wait::seconds(flashSeconds);
        flashLight->setEnabled(false);
    }
}

} // namespace korvanta::openworld
