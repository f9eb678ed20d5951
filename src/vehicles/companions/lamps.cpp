/*
 * Lights a car's lamps from its controller's state and makes their glass glow to match. On waking,
 * a lamp finds its car, turns itself to face outwards and notes whether the car has separate park
 * and high beam lamps, since head and brake lamps stand in for missing ones. Each frame it picks a
 * wanted intensity, eases the light towards it and then scales the flare by the result. Indicator
 * lamps share one timer on the controller, which keeps them in step. The glow component reads the
 * light's intensity and colour and writes them to a renderer's overrides.
 */
#include "vehicles/companions/lamps.h"

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {

namespace {

using Indicators = Zelt_CarControllerV3::IndicatorsOn;

/// The flare's brightness for a lamp seen from `camera`: bright when looked into, and fading with distance.
float flareFor(const Object& lamp, const Ref<Camera>& camera, float brightness, bool external) {
    // With no camera the flare is dark. Otherwise a brightness of 1.5 seen from 2 m, straight into
    // the lamp, gives 1.5 * 4 / 4 * 300 / 300 / 3 = 0.5; at 60 degrees the angle term is 120 / 300
    // and the result 0.2. It reaches zero at 100 degrees. External lamps use a fixed angle of 1,
    // so they flare alike from all sides.
    if (!camera) return 0;
    const Vec3 toLamp = lamp.position() - camera->object().position();
    const float angle = external ? 1 : toDegrees(angleBetween(lamp.forward(), -toLamp));
    return brightness * 4 / std::max(lengthSquared(toLamp), 1.f) * std::max(300 - 3 * angle, 0.f) / 300 / 3;
}

} // namespace

void Zelt_Light::awake() {
    carController = object().getInParents<Zelt_CarControllerV3>();
    _light = object().get<Light>();
    if (_light) _light->setEnabled(true);
    lensFlare = object().get<LensFlare>();
    // A flare made here starts dark, so nothing shows before the first update sets its brightness.
    if (!lensFlare) {
        lensFlare = object().add<LensFlare>();
        lensFlare->brightness = 0;
        lensFlare->fadeSpeed = 20;
    }
    if (_light) _light->perVertex = Zelt_Settings::Instance(resources()).useLightsAsVertexLights;
    if (!carController) return;
    Object& car = carController->object();
    if (lightType == LightType::Indicator) {
        // A source already under this name is reused, so that the car's indicator lamps need not
        // each have their own ticking sound.
        if (const auto found = car.find("All Audio Sources/Indicator Sound AudioSource"))
            indicatorSound = found->get<AudioSource>();
        else
            indicatorSound = Zelt_CreateAudioSource::NewAudioSource(car, "Indicator Sound AudioSource", 1000, 3, 1000,
                                                                    Zelt_Settings::Instance(resources()).indicatorClip,
                                                                    false, false, false);
    }
    // A lamp in front faces forward and one behind faces back, whichever way it was put on the car.
    const bool ahead = car.pointToLocal(object().position()).z > 0;
    // This is the y part of a quaternion, not an angle: a plain turn of 60 degrees about the up
    // axis gives 0.5 and one of 180 degrees gives 1. The absolute value treats turns to either
    // side alike.
    const float turned = std::abs(object().localRotation().y);
    if (ahead && turned > 0.5f) object().setLocalRotation({});
    if (!ahead && turned < 0.5f) object().setLocalRotation(object().localRotation() * turnAbout(axis::up, 180));
    // Switched-off lamps count too. The result is taken once on waking, and target() and update()
    // rely on it afterwards.
    for (const Ref<Zelt_Light>& lamp : car.getAllInChildren<Zelt_Light>(Search::IncludeInactive)) {
        parkLightFound |= lamp->lightType == LightType::ParkLight;
        highBeamLightFound |= lamp->lightType == LightType::HighBeamHeadLight;
    }
}

void Zelt_Light::onEnable() {
    // Starting from dark lets a lamp that is switched on again ease up instead of showing its old
    // strength.
    if (_light) _light->intensity = 0;
}

float Zelt_Light::target() const {
    const Zelt_CarControllerV3& car = *carController;
    const bool low = car.lowBeamHeadLightsOn, high = car.highBeamHeadLightsOn;
    switch (lightType) {
    case LightType::HeadLight:
        // On a car without high beam lamps the head lamp answers the high beam switch as well;
        // update() then narrows and lengthens its cone.
        if (!highBeamLightFound && !low && high) return 0.5f;
        return low ? 0.5f : 0;
    case LightType::BrakeLight:
        if (car.brakeInput >= 0.1f) return 1;
        // Without a park lamp the brake lamp doubles as a tail lamp, at a quarter of its braking
        // strength.
        return low && !parkLightFound ? 0.25f : 0;
    case LightType::ReverseLight: return car.direction == -1 ? 1 : 0;
    case LightType::ParkLight: return low ? 0.5f : 0;
    case LightType::HighBeamHeadLight: return high ? 1 : 0;
    case LightType::Indicator:
    case LightType::External: break;
    }
    // Indicators and external lamps have no target here, so the present intensity is returned and
    // easing towards it would change nothing.
    return _light ? _light->intensity : 0;
}

void Zelt_Light::update() {
    if (!carController || !_light) return;
    Zelt_CarControllerV3& car = *carController;
    // An external lamp's intensity is left as it is set elsewhere; only its flare is kept up to
    // date.
    if (lightType == LightType::External) {
        updateFlare();
        return;
    }
    if (lightType == LightType::Indicator) {
        ease(blinkTarget());
    } else {
        ease(target());
    }
    if (lightType == LightType::HeadLight) {
        const bool highOnly = !highBeamLightFound && car.highBeamHeadLightsOn && !car.lowBeamHeadLightsOn;
        _light->range = highOnly ? 100 : 50;
        _light->spotAngle = highOnly ? 45 : 90;
        // The beam dips by 10 degrees normally and is level when it stands in for the high beam.
        // This replaces the whole local rotation, so a turn given to the lamp in any other way
        // does not last.
        if (!highBeamLightFound) object().setLocalEuler({highOnly ? 0.f : 10.f, 0, 0});
    } else if (lightType == LightType::HighBeamHeadLight) {
        _light->range = 200;
        _light->spotAngle = 45;
    }
    updateFlare();
}

float Zelt_Light::blinkTarget() {
    Zelt_CarControllerV3& car = *carController;
    indicatorsOn = int(car.indicatorsOn);
    const auto state = car.indicatorsOn;
    if (state == Indicators::Off) {
        car.indicatorTimer = 0;
        return 0;
    }
    // Positive x is the car's right side. A lamp on the other side stays dark, while one exactly
    // in the middle blinks for both sides, and the hazard state passes all lamps.
    const float side = car.object().pointToLocal(object().position()).x;
    if ((state == Indicators::Right && side < 0) || (state == Indicators::Left && side > 0)) return 0;
    float wanted = 0;
    // The controller advances the timer; the lamps only read it and wrap it. A cycle lasts one
    // second: lit below 0.5 and dark after it. The sound may start only within the first 0.05 s,
    // so it is tied to the start of a blink.
    if (car.indicatorTimer < 0.5f) {
        wanted = 1;
        if (indicatorSound && !indicatorSound->isPlaying() && car.indicatorTimer <= 0.05f) indicatorSound->play();
    } else if (indicatorSound && indicatorSound->isPlaying()) {
        indicatorSound->stop();
    }
    if (car.indicatorTimer >= 1) car.indicatorTimer = 0;
    return wanted;
}

void Zelt_Light::ease(float wanted) {
    // The lamp covers a share of the remaining gap each frame: with inertia 1 and a frame of 0.02
    // s that is 0.4 of it. The clamp makes a frame of 0.05 s or longer land on the target instead
    // of overshooting.
    _light->intensity += (wanted - _light->intensity) * clamp01(time().delta() * inertia * 20);
}

void Zelt_Light::updateFlare() {
    if (!lensFlare) return;
    const auto manager = Zelt_SceneManager::instance;
    const Ref<Camera> camera = manager ? manager->activeMainCamera : Camera::main(world());
    finalFlareBrightness = flareFor(object(), camera, flareBrightness, lightType == LightType::External);
    lensFlare->brightness = finalFlareBrightness * _light->intensity;
    lensFlare->color = _light->color;
}

void Zelt_LightEmission::awake() {
    if (!sharedLight) sharedLight = object().getInParents<Light>();
    if (!lightRenderer) lightRenderer = object().get<Renderer>();
}

void Zelt_LightEmission::update() {
    if (!sharedLight || !lightRenderer) return;
    const float strength = sharedLight->intensity * multiplier;
    // Without a texture the glow takes the light's own colour; with one it is a plain grey of the
    // same strength, which leaves the light's hue out.
    targetColor = noTexture ? sharedLight->color.shaded(strength) : Color{strength, strength, strength, 1};
    targetColor.a = 1;
    // The lamp's glass glows with its target colour.
    lightRenderer->overrides.setColor(property::emission, targetColor);
    if (applyAlpha) lightRenderer->overrides.setColor(property::color, colors::white.withAlpha(strength));
}

} // namespace korvanta::vehicles
