/*
 * Lists each light on the stage while it is enabled, and fades intensities.
 */
#include "platform/render/light.h"

#include "platform/render/stage.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"

namespace korvanta::inline render {

void Light::onEnable() { world().system<Stage>().lights.push_back(this); }

void Light::onDisable() { std::erase(world().system<Stage>().lights, this); }

Routine fadeIntensity(Ref<Light> light, float to, float seconds) {
    // The starting intensity is read at this call, so the light must still exist here; later steps
    // check.
    return tween(light->world().time(), seconds, Ease::Linear, [light, to, from = light->intensity](float t) {
        if (light) light->intensity = from + (to - from) * t;
    });
}

} // namespace korvanta::inline render
