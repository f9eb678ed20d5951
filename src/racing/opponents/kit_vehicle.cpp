// What the race kit's cars and motorbikes share: gears, the speed cap, boost, slipstream, nitro and their sounds.
#include "racing/opponents/kit_vehicle.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "racing/opponents/racer_links.h"
#include "racing/opponents/wheels.h"

#include <cmath>

namespace korvanta::racing::Kelvaro {

// 10 m/s gives 22.37 in MPH and 36 in KPH.
float speedFactor(SpeedUnit unit) { return unit == SpeedUnit::MPH ? 2.237f : 3.6f; }

float wholeSpeed(float metresPerSecond, SpeedUnit unit) {
    // rint rounds halves to the even number in the default rounding mode.
    return std::rint(metresPerSecond * speedFactor(unit));
}

void setControllable(Object& racer, bool controllable) {
    if (const auto vehicle = racer.get<KitVehicle>()) vehicle->controllable = controllable;
}

namespace {

/// Moves `value` toward `target` by `step`, taking it when closer.
float moveToward(float value, float target, float step) {
    // A value of 0.98 on its way to 1 in steps of 0.05 lands on 1 and doesn't swing past it.
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

// Inactive flames are included, while a particle system on the group object itself is left out.
void forEachFlame(const Ref<Object>& group, const std::function<void(ParticleSystem&)>& action) {
    if (!group) return;
    for (const Ref<ParticleSystem>& flame : group->getAllInChildren<ParticleSystem>(Search::IncludeInactive))
        if (&flame->object() != group.get()) action(*flame);
}

} // namespace

void KitVehicle::setUpGearsAudioAndNitro() {
    // The top entry lies 60 above the top speed, so the last gear is only reached beyond the cap.
    gearSpeeds.assign(std::size_t(std::max(numberOfGears, 1)), 0);
    // With a top speed of 150 and six gears this writes 0, 25, 50, 75, 100 and 125; the next line
    // then replaces the 125 with 210.
    for (int i = 0; i < numberOfGears; ++i) gearSpeeds[std::size_t(i)] = topSpeed * float(i) / float(numberOfGears);
    gearSpeeds.back() = topSpeed + 60;
    currentGear = 1;
    for (auto* source : {&engineAudioSource, &nitroAudioSource})
        if (*source) {
            (*source)->clip = source == &engineAudioSource ? engineSound : nitroSound;
            (*source)->loop = true;
            (*source)->spatialBlend = 1;
            (*source)->minDistance = 3;
        }
    if (engineAudioSource) engineAudioSource->play();
    if (nitroAudioSource) nitroAudioSource->stop();
    // Nitro overwrites topSpeed while it burns, so the plain value is kept here first. applyNitro
    // writes it back whenever nitro isn't burning, which also undoes a topSpeed changed after
    // set-up.
    topspeedCache = topSpeed;
    nitroTopSpeed = topSpeed + nitroAddedSpeed;
    speedLimit = topSpeed;
    showBrakeLights(false);
    if (nitroGroup) nitroGroup->setActive(true);
    forEachFlame(nitroGroup, [](ParticleSystem& flame) { flame.emitting = false; });
    // In a world with a race manager the vehicle starts out held, until something such as
    // setControllable releases it.
    if (controllable && raceManagerExists(world())) controllable = false;
}

void KitVehicle::shiftGears(const WheelCollider& testedWheel) {
    const auto gearSpeed = [this](int gear) { return gearSpeeds[std::size_t(std::clamp(gear, 0, numberOfGears - 1))]; };
    // The top gear has no entry above it, so it never shifts up.
    if (currentGear < numberOfGears - 1 && currentSpeed >= gearSpeed(currentGear) && testedWheel.rpm() > 0)
        ++currentGear;
    // With the table 0, 25, 50, 75, 100, 210, gear 3 shifts up at 75 and down below 50; at exactly
    // 50 it stays. Gear 1 is the lowest that shifting reaches.
    if (currentGear > 1 && currentSpeed < gearSpeed(currentGear - 1)) --currentGear;
    updateEngineSound();
}

void KitVehicle::updateEngineSound() {
    if (!engineAudioSource) return;
    const float gearTop = gearSpeeds[std::size_t(std::clamp(currentGear, 0, numberOfGears - 1))];
    // Pitch runs from 1 at standstill to 2 at the gear's table speed: 50 in a gear that ends at 75
    // aims at 1.67. Volume idles at 0.75 and is full from a quarter throttle. Both move by at most
    // 0.05 a call, so a gear change doesn't make the sound jump.
    const float pitch = (gearTop > 0 ? currentSpeed / gearTop : 0) + 1, volume = std::abs(motorInput) + 0.75f;
    engineAudioSource->pitch = moveToward(engineAudioSource->pitch, pitch, 0.05f);
    engineAudioSource->volume = moveToward(engineAudioSource->volume, std::min(volume, 1.f), 0.05f);
}

void KitVehicle::markWheelSpin() {
    for (int i = 0; i < wheelcolliderList.count() && i < wheelsComponent.count(); ++i) {
        // A wheel in the air has no hit and counts as not slipping.
        const std::optional<WheelHit> hit = wheelcolliderList[i]->groundHit();
        const float forward = hit ? std::abs(hit->forwardSlip) : 0, sideways = hit ? std::abs(hit->sidewaysSlip) : 0;
        if (wheelsComponent[i])
            wheelsComponent[i]->shouldEmit = forward >= forwardSlipLimit || sideways >= sidewaySlipLimit;
    }
}

void KitVehicle::limitSpeed(std::initializer_list<int> driven) {
    if (currentSpeed <= speedLimit || !rigid) return;
    const Vec3 velocity = rigid->velocity();
    // Only the length of the velocity changes, not its direction. The limit is in the vehicle's
    // unit and the body wants metres a second: 150 MPH becomes about 67 m/s.
    rigid->setVelocity(length(velocity) > 0.00001f ? normalized(velocity) * (speedLimit / unitFactor()) : Vec3{});
    for (const int i : driven) wheel(i).motorTorque = 0;
}

void KitVehicle::followDirection(float reverseCap) {
    // velocityDir must be up to date in the body's own frame. Braking while still rolling forwards
    // is plain braking; the same input becomes reverse once the forward speed has dropped to 0.01
    // m/s.
    reversing = brakeInput > 0 && velocityDir.z <= 0.01f;
    speedLimit = reversing ? reverseCap : topSpeed;
}

void KitVehicle::applyDownforce() {
    // Pushes along the body's own down, not the world's, and grows with speed: 50 N per m/s gives
    // 2000 N at 40 m/s.
    if (rigid) rigid->addForce(-object().up() * downforce * rigid->speed());
}

void KitVehicle::applyBoost() {
    // The body isn't tested here, so callers must make sure that rigid is set.
    if (currentSpeed < speedLimit && motorInput > 0) rigid->addForce(object().forward() * boost);
}

void KitVehicle::helpSteer(float share) {
    // One wheel off the ground ends the call before currentRotation is stored, so the first turn
    // after landing is measured from the last yaw on the ground.
    for (const Ref<WheelCollider>& each : wheelcolliderList)
        if (!each->isGrounded()) return;
    const float yaw = object().euler().y;
    float turn = yaw - currentRotation;
    // Yaw wraps at 360: going from 359 to 1 gives -358, which becomes a turn of 2 degrees.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    // With a share of 0.8, a turn of 2 degrees swings the velocity by 1.6. A jump of 10 degrees or
    // more, as when the body is set down facing elsewhere, leaves the velocity alone.
    if (std::abs(turn) < 10) rigid->setVelocity(turnAbout(axis::up, turn * share) * rigid->velocity());
    currentRotation = yaw;
}

void KitVehicle::stiffenTraction(std::initializer_list<int> driven) {
    for (const int i : driven) wheel(i).sidewaysFriction.stiffness = traction + 1;
}

void KitVehicle::applySlipstream() {
    if (currentSpeed <= 40 || motorInput <= 0) return;
    const Vec3 from = object().position() + axis::up * slipstreamRayHeight;
    const auto hit =
        Physics::of(world()).castRay({from, object().forward()}, slipstreamRayLength, {.triggers = Triggers::Ignore});
    // Only the nearest hit counts, so a wall between the two racers stops the draft. As an
    // acceleration, the push doesn't depend on the vehicle's mass.
    if (hit && isRacerHit(*hit)) rigid->addForce(object().forward() * slipstreamStrength, Push::Acceleration);
}

void KitVehicle::applyNitro() {
    const float elapsed = time().delta(), blend = std::clamp(2 * elapsed, 0.f, 1.f);
    // Burning needs the switch, some capacity and throttle together. At the default rates a full
    // load lasts 4 s and takes 10 s to refill.
    if (usingNitro && nitroCapacity > 0 && motorInput > 0) {
        topSpeed = nitroTopSpeed;
        nitroCapacity = moveToward(nitroCapacity, 0, nitroDepletionRate * elapsed);
        rigid->addForce(object().forward() * nitroStrength, Push::Acceleration);
        if (nitroAudioSource) {
            if (!nitroAudioSource->isPlaying()) nitroAudioSource->play();
            nitroAudioSource->volume = lerp(nitroAudioSource->volume, 1.f, blend);
            nitroAudioSource->pitch = lerp(nitroAudioSource->pitch, 1.5f, blend);
        }
        forEachFlame(nitroGroup, [](ParticleSystem& flame) { flame.emit(1); });
        return;
    }
    if (nitroAudioSource) {
        nitroAudioSource->volume = lerp(nitroAudioSource->volume, 0.f, blend);
        nitroAudioSource->pitch = lerp(nitroAudioSource->pitch, 1.f, blend);
    }
    topSpeed = topspeedCache;
    // Refilling waits for the switch to go off: a driver who holds it on with an empty load gains
    // nothing.
    if (!usingNitro && nitroRegenerationRate > 0)
        nitroCapacity = moveToward(nitroCapacity, 1, nitroRegenerationRate * elapsed);
}

void KitVehicle::showBrakeLights(bool on) {
    if (brakelightGroup && brakelightGroup->isActiveSelf() != on) brakelightGroup->setActive(on);
}

void KitVehicle::onCollisionEnter(const Collision& collision) {
    if (length(collision.relativeVelocity) < 5 || crashSounds.empty()) return;
    // The 5 m/s test above is on the impact, while loudness follows the vehicle's own speed in its
    // unit: silent up to 5, half at 52.5 and full from 100.
    const float volume = std::clamp((currentSpeed - 5) / 95, 0.f, 1.f);
    for (const Contact& contact : collision.contacts)
        playCrash(world(), crashSounds[random().range(0, crashSounds.count())], contact.point, volume);
}

} // namespace korvanta::racing::Kelvaro
