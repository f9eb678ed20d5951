/*
 * Keeps the driver on his seat while the motorbike is driven and throws him off as a ragdoll once
 * it is not. Separately, the wheel settings are handed to the motorbike's control at the start,
 * and the front tyre's grip is set after a delay.
 */
#include "vehicles/bike/bike_components.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "vehicles/bike/bike_control.h"

namespace korvanta::vehicles {

void BikeComponents::update() {
    if (!driver || !sitPoint) return;
    if (driving) {
        driver->setPose(sitPoint->pose());
        return;
    }
    throwOffDriver();
}

void BikeComponents::throwOffDriver() {
    Object& thrown = *driver;
    // The bodies are freed and the colliders switched on before he leaves the motorbike, so he
    // falls and collides from the start.
    for (const Ref<Body>& part : thrown.getAllInChildren<Body>()) part->kinematic = false;
    for (const Ref<Collider>& part : thrown.getAllInChildren<Collider>()) part->setEnabled(true);
    if (const auto voice = thrown.get<AudioSource>(); voice && !deathSoundClips.empty())
        voice->playOneShot(deathSoundClips[std::size_t(random().range(0, int(deathSoundClips.size())))]);
    thrown.setParent(nullptr);
    thrown.destroyAfter(thrownRiderLasts);
    // Emptied so that `update` returns early from now on and he is thrown only once.
    driver = {};
}

void Status::start() {
    if (!bikeControlScript) bikeControlScript = get<BikeControl>();
    if (bikeControlScript) {
        bikeControlScript->bikeWheels.setting.Distance = bikeSuspention;
        bikeControlScript->bikeWheels.setting.Radius = wheelRadius;
    }
    callAfter("Stiffness", settleTime, &Status::Stiffness);
}

void Status::Stiffness() {
    if (!bikeControlScript || !bikeControlScript->isEnabled()) return;
    // Found by name when the delay ends, so renaming that wheel object would leave its friction
    // unchanged.
    const Ref<Object> front = object().find("WheelFrontWheelCollider");
    if (!front) return;
    if (const auto tyre = front->get<WheelCollider>())
        tyre->forwardFriction.stiffness = tyre->sidewaysFriction.stiffness = frontStiffness;
}

} // namespace korvanta::vehicles
