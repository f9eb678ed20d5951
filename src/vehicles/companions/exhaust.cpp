/*
 * Runs the smoke and backfire of a car's exhaust from the state of the controller found among its
 * parents. Waking either destroys the object, when the settings turn particle effects off, or
 * collects the smoke, the flame's light and flare, and a sound source. Each frame then sets the
 * smoke, next the flames with their light and sound, and last the flare, which scales with the
 * light intensity that the flame step has just written. Without a controller or a smoke system a
 * frame does nothing.
 */
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/companions/lamps.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {

void Zelt_Exhaust::awake() {
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    if (settings.dontUseAnyParticleEffects) {
        object().destroy();
        return;
    }
    carController = object().getInParents<Zelt_CarControllerV3>();
    if (!particle) particle = object().get<ParticleSystem>();
    if (!flame) return;
    flameLight = flame->object().getInChildren<Light>(Search::IncludeInactive);
    if (flameLight) {
        flameLight->perVertex = settings.useLightsAsVertexLights;
        lensFlare = flameLight->object().get<LensFlare>();
    }
    if (carController)
        flameSource = Zelt_CreateAudioSource::NewAudioSource(
            carController->object(), "Exhaust Flame AudioSource", 10, 25, 1,
            settings.exhaustFlameClips.empty() ? nullptr : settings.exhaustFlameClips.front(), false, false, false);
}

void Zelt_Exhaust::update() {
    if (!carController || !particle) return;
    smoke();
    flames();
    if (!lensFlare || !flameLight) return;
    const auto manager = Zelt_SceneManager::instance;
    const auto camera = manager && manager->activePlayerCamera ? manager->activePlayerCamera->thisCam : Ref<Camera>{};
    if (!camera) return;
    const Vec3 toFlame = object().position() - camera->object().position();
    const float angle = toDegrees(angleBetween(object().forward(), -toFlame));
    // Brightness falls with the squared distance, held at 1 or more so that a very near camera
    // cannot blow it up, and with the angle off the pipe's axis. With flareBrightness 1, a camera
    // 2 m away and straight behind gives 1 * 4 / 4 * 100 / 100 * 0.5 = 0.5; at 90 degrees the
    // angle term is 100 - 99.9 = 0.1, so almost nothing is left.
    finalFlareBrightness =
        flareBrightness * 4 / std::max(lengthSquared(toFlame), 1.f) * std::max(100 - 1.11f * angle, 0.f) / 100 * 0.5f;
    lensFlare->brightness = finalFlareBrightness * flameLight->intensity;
    lensFlare->color = flameLight->color;
}

void Zelt_Exhaust::smoke() {
    const Zelt_CarControllerV3& car = *carController;
    if (!car.engineRunning || car.speed >= 50) {
        particle->emitting = false;
        return;
    }
    particle->emitting = true;
    const bool revving = car.gasInput > 0.35f;
    particle->rate = revving ? maxEmission : minEmission;
    particle->startSpeed = revving ? maxSpeed : minSpeed;
    particle->startSize = revving ? maxSize : minSize;
}

void Zelt_Exhaust::flames() {
    if (!flame) return;
    const Zelt_CarControllerV3& car = *carController;
    const bool boosting = car.boostInput >= 1.5f;
    // Gas rearms the backfire. Once the pedal is let go the time is no longer reset, so the flames
    // that follow use up their half second and stop until the gas is pressed again.
    if (car.engineRunning && car.gasInput >= 0.25f) flameTime = 0;
    const bool backfire = car.useExhaustFlame && car.engineRPM >= 5000 && car.engineRPM <= 5500 &&
                          car.gasInput <= 0.25f && flameTime <= 0.5f;
    if (car.engineRunning && (backfire || boosting || previewFlames)) {
        flameTime += time().delta();
        flame->emitting = true;
        const Color color = boosting ? boostFlameColor : flameColor;
        flame->startColor = color;
        if (flameLight) {
            flameLight->intensity = (flameSource ? flameSource->pitch : 1) * 3 * random().range(0.25f, 1.f);
            flameLight->color = color;
        }
        const List<AudioClipPtr>& clips = Zelt_Settings::Instance(resources()).exhaustFlameClips;
        // A new clip is picked only when the last one has ended, as this branch runs on each frame
        // of flame and would otherwise restart the sound each time.
        if (flameSource && !flameSource->isPlaying() && !clips.empty()) {
            flameSource->clip = random().pick(clips);
            flameSource->play();
        }
        return;
    }
    flame->emitting = false;
    if (flameLight) flameLight->intensity = 0;
    if (flameSource && flameSource->isPlaying()) flameSource->stop();
}

} // namespace korvanta::vehicles
