#pragma once

#include "platform/render/light.h"
#include "platform/render/light_effects.h"
#include "platform/render/particles.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// A lamp of a car that follows the controller's lights, brakes, gear and blinkers.
class Zelt_Light final : public Behaviour {
public:
    enum class LightType { HeadLight, BrakeLight, ReverseLight, Indicator, ParkLight, HighBeamHeadLight, External };

    Ref<Zelt_CarControllerV3> carController;
    Ref<Light> _light;
    Ref<LensFlare> lensFlare;
    float flareBrightness = 1.5f, finalFlareBrightness = 0;
    LightType lightType = LightType::HeadLight;
    float inertia = 1;
    bool parkLightFound = false, highBeamLightFound = false;
    int indicatorsOn = 0; ///< The controller's blinker state, copied each frame.
    Ref<AudioSource> indicatorSound;

    /// The intensity that the lamp is easing towards.
    float target() const;

private:
    void awake() override;
    void onEnable() override;
    void update() override;
    float blinkTarget();
    void ease(float wanted);
    void updateFlare();
};

/// Makes a lamp's glass glow with the colour and strength of its light.
class Zelt_LightEmission final : public Behaviour {
public:
    Ref<Light> sharedLight;
    Ref<Renderer> lightRenderer;
    int materialIndex = 0;
    bool noTexture = true, applyAlpha = false;
    float multiplier = 1;
    Color targetColor;

private:
    void awake() override;
    void update() override;
};

/// The exhaust: smoke by gas and speed, and backfire flames near the limiter and with nitro.
class Zelt_Exhaust final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> carController;
    Ref<ParticleSystem> particle, flame;
    Ref<Light> flameLight;
    Ref<LensFlare> lensFlare;
    float flareBrightness = 1, finalFlareBrightness = 0;
    float flameTime = 0; ///< Seconds the flames have shown.
    Ref<AudioSource> flameSource;
    Color flameColor{1, 0, 0, 1}, boostFlameColor{0, 0, 1, 1};
    bool previewFlames = false;
    float minEmission = 5, maxEmission = 50, minSize = 2.5f, maxSize = 5, minSpeed = 0.5f, maxSpeed = 5;

private:
    void awake() override;
    void update() override;
    void smoke();
    void flames();
};

} // namespace korvanta::vehicles
