/*
 * Turns the controls of a player or a computer driver into torque, braking, grip, steering, gears,
 * sound and smoke for one car. Set-up builds the wheel colliders; each physics step then reads the
 * controls, shifts, works every wheel and derives the engine's revolutions and torque from the
 * driven ones. The status held by the car's AIVehicle decides who drives, and speed and gear state
 * are copied back to it. A computer-driven car that is far off and unseen, or wedged, has its
 * wheels disabled and is moved along kinematically, which replaces the whole wheel step.
 */
#include "vehicles/traffic/vehicle_control.h"
#include "common/direct_keys.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "vehicles/control/game_control.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

namespace korvanta::vehicles {

namespace {

/// The city's sea, which takes whatever drives into it.
constexpr std::string_view water = "Water";
/// N·m that hold a wheel, that slow one at the speed limit, and that roll one along when no pedal is pressed.
constexpr float holdingTorque = 60000, limitingTorque = 6000, rollingTorque = 1000;
/// N that press a wheel in the air back toward the ground.
constexpr float airPush = 5000;
/// Grip is a share of the load here. It scales with the car's grip setting over its slip, relative to a car that
/// cruises at a slip of 1.5, within these bounds, so that a standing car does not grip a hundredfold.
constexpr float cruisingSlip = 1.5f, leastGrip = 0.15f, mostGrip = 1.3f;
/// Steering limits in degrees: a computer-driven car's, the player's at town speeds, and his above `fastSteering` km/h.
constexpr float aiSteerLimit = 30, townSteerLimit = 18, fastSteerLimit = 11, fastSteering = 70;

float approach(float from, float to, float share) { return from + (to - from) * std::clamp(share, 0.f, 1.f); }

bool isParked(VehicleStatus status) { return status == VehicleStatus::EmptyOff || status == VehicleStatus::EmptyOn; }

} // namespace

// Set-up --------------------------------------------------------------------------------------------------------

void VehicleControl::awake() {
    AIVScript = get<AIVehicle>();
    myRigidbody = get<Body>();
    if (AIVScript) AIVScript->horn = carSounds.horn;
    const VehicleStatus status = AIVScript ? AIVScript->vehicleStatus : VehicleStatus::EmptyOff;
    carOff = isParked(status);
    if (carOff) {
        for (const Ref<Object>& lamp : carLights.brakeLights)
            if (lamp) lamp->setActive(false);
        for (const Ref<Object>& lamp : carLights.reverseLights)
            if (lamp) lamp->setActive(false);
    }
    if (carSetting.automaticGear) NeutralGear = false;
    const ConnectWheel& models = carWheels.wheels;
    // The order is a rule for the rest of the class: indices 0 and 1 are front wheels, 2 and 3
    // rear ones. The dummy wheels are matched by it, the brake picks the rear pair by it, and
    // gliding measures the wheelbase between 0 and 2.
    wheels = {makeWheel(models.frontRight, true), makeWheel(models.frontLeft, true), makeWheel(models.backRight, false),
              makeWheel(models.backLeft, false)};
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->localEuler();
}

VehicleControl::WheelComponent VehicleControl::makeWheel(const Ref<Object>& model, bool front) {
    WheelComponent made;
    // A wheel without a model comes back without a collider, and the loops over the wheels skip
    // it.
    if (!model) return made;
    made.wheel = model;
    made.pos_y = model->localPosition().y;
    // Beside its model, so that the car's own children keep their order.
    Object& holder = model->parent() ? *model->parent() : object();
    Object& mount = holder.addChild(model->name() + "WheelCollider", holder.pointToLocal(model->position()));
    made.startPos = mount.localPosition();
    const WheelSetting& setting = carWheels.setting;
    auto& collider = mount.add<WheelCollider>();
    // The hub rests half way down its travel at the model's height.
    collider.center = {0, setting.Distance / 2, 0};
    collider.suspensionDistance = setting.Distance;
    collider.suspension.spring = carSetting.springs;
    collider.suspension.damper = carSetting.dampers;
    collider.radius = setting.Radius;
    collider.mass = setting.Weight;
    // `driveWheel` rewrites the stiffness of both curves and the sideways extremum value on each
    // step, so changing those here has no lasting effect.
    collider.forwardFriction = {0.4f, 1, 0.8f, 0.75f, 1};
    collider.sidewaysFriction = {0.25f, 1.2f, 0.6f, 0.9f, 1};
    made.collider = collider;
    // A rear wheel's zero lets `steerWheels` use one formula for all the wheels.
    made.maxSteer = front ? carSetting.maxSteerAngle : 0;
    made.drive = front ? carWheels.wheels.frontWheelDrive : carWheels.wheels.backWheelDrive;
    return made;
}

// Each frame ----------------------------------------------------------------------------------------------------

void VehicleControl::update() {
    if (!AIVScript) return;
    const VehicleStatus status = AIVScript->vehicleStatus;
    if (status == VehicleStatus::EmptyOff) {
        if (carSounds.IdleEngine) carSounds.IdleEngine->mute = true;
        if (carSounds.nitro) carSounds.nitro->mute = true;
    } else if (carOff) {
        if (carSounds.IdleEngine) carSounds.IdleEngine->mute = false;
        if (carSounds.nitro) carSounds.nitro->mute = false;
        carOff = false;
    }
    AIVScript->AIActive = status == VehicleStatus::AI;
    if (status == VehicleStatus::AI) keepMoving();
    // Key presses are read here, once a frame, because the physics step may run several times in a
    // frame or not at all.
    if (status != VehicleStatus::Player) return;
    AIVScript->automaticGear = carSetting.automaticGear;
    AIVScript->neutralGear = NeutralGear;
    AIVScript->currentGear = currentGear;
    AIVScript->motorRPM = motorRPM;
    AIVScript->powerShift = powerShift;
    if (!carSetting.automaticGear) {
        if (input().wasPressed(common::directKeys::trafficGearUp.key)) ShiftUp();
        if (input().wasPressed(common::directKeys::trafficGearDown.key)) ShiftDown();
    }
}

// Each physics step ---------------------------------------------------------------------------------------------

void VehicleControl::fixedUpdate() {
    if (!AIVScript || !myRigidbody) return;
    const float dt = time().delta();
    // A gliding car's wheel colliders are disabled, so nothing below may read or drive them.
    if (gliding) return glide(dt);
    const std::array<Ref<Object>, 4> dummies{dummyWheelsFR, dummyWheelsFL, dummyWheelsRR, dummyWheelsRL};
    for (int i = 0; i < 4; ++i)
        if (dummies[i] && wheels[i].wheel) dummies[i]->setLocalRotation(wheels[i].wheel->localRotation());

    speed = myRigidbody->speed() * 3.6f;
    AIVScript->vehicleSpeed = speed;
    // More than 10 km/h lost in one step is a hit: the grip goes in proportion to the speed that it had.
    if (lastSpeed - speed > 10 && slip < 10) slip = lastSpeed / 15;
    // Stored after the comparison above, which needs the speed of the step before. A fall from 60
    // to 45 km/h, for example, has just raised the slip to 4.
    lastSpeed = speed;
    // What is left of a knock from another car, set by that car's `onCollisionEnter`. The
    // strongest, 10, takes 100 steps to fade.
    slip2 = moveTowards(slip2, 0, 0.1f);
    if (myRigidbody->centerOfMass() != carSetting.shiftCentre) myRigidbody->setCenterOfMass(carSetting.shiftCentre);

    readInputs();
    // The steering wheel's model turns 120 degrees at full lock.
    if (const Ref<Object> wheel = carSetting.carSteer) wheel->setLocalEuler(steerCurAngle + Vec3{0, 0, steer * -120});
    // Has to come before the sign of `accel` is turned for reverse below. Were it turned first,
    // holding the back pedal in reverse would look like pulling away forwards, and the box would
    // shift up.
    changeGears();
    if (speed < 1) Backward = true;
    // In reverse the back pedal arrives as a negative `accel`. Turned positive, it counts as
    // throttle for the rest of the step, and the forward pedal as braking. The test expects a
    // negative ratio: with -10 the turn holds below 100 km/h. Past that `Backward` is cleared, and
    // it stays so until the car is slower than 1 km/h.
    if (currentGear == 0 && Backward) {
        // The reverse gear's ratio times ten.
        if (speed < -carSetting.gears[0] * 10)
            accel = -accel;
        else
            Backward = false;
    }
    showBrakeLights();
    // Eases towards the red line at full throttle, a tenth of the way each step.
    wantedRPM = accel * redLine * 0.1f + wantedRPM * 0.9f;

    float driven = 0;
    int drivenCount = 0;
    for (int i = 0; i < 4; ++i) {
        WheelComponent& wheel = wheels[i];
        if (!wheel.collider) continue;
        const bool grounded = wheel.collider->isGrounded();
        if (wheel.drive) {
            driven += driveWheel(wheel, i, grounded);
            ++drivenCount;
        } else {
            driveWheel(wheel, i, grounded);
        }
    }
    // A single driven wheel's sum is already its mean, and no driven wheel leaves zero, so there
    // is no division by zero.
    if (drivenCount >= 2) driven /= float(drivenCount);
    boost(dt);

    const float ratio = carSetting.gears.hasIndex(currentGear) ? carSetting.gears[currentGear] : 0;
    // The engine turns at the driven wheels' rpm times the gear's ratio, eased by a twentieth each step.
    motorRPM = motorRPM * 0.95f + std::abs(driven * ratio) * 0.05f;
    if (motorRPM > redLine) motorRPM = limiterDrop;
    // Revolutions beyond the end of the table use its last entry.
    const int entry = std::clamp(int(motorRPM / efficiencyTableStep), 0, int(efficiencyTable.size()) - 1);
    const float efficiency = efficiencyTable[entry];
    for (WheelComponent& wheel : wheels) {
        if (!wheel.collider || !wheel.drive) continue;
        WheelCollider& collider = *wheel.collider;
        // `driveWheel` sets `wantedRPM` to zero for a braking wheel, so this loop must follow the
        // one over all the wheels. A wheel that still turns forwards then gets no torque in the
        // same step.
        if (collider.rpm() > wantedRPM || brake || accel == 0 || NeutralGear) {
            collider.motorTorque = 0;
        } else if ((currentGear > 0 && speed >= carSetting.LimitForwardSpeed) ||
                   (currentGear == 0 && speed >= carSetting.LimitBackwardSpeed)) {
            collider.motorTorque = 0;
            // Overrides what `driveWheel` set in this step. While the throttle is held, the next
            // step clears it again, so the car hovers about its limit.
            collider.brakeTorque = limitingTorque;
        } else {
            // Nine tenths of the last torque are carried over, so steady input builds up to ten
            // times the first term: 100 gives 100, 190, 271 and on towards 1000. The branches that
            // zero the torque start this build-up afresh.
            collider.motorTorque = ratio * curTorque * efficiency + 0.9f * collider.motorTorque;
        }
    }
    steerWheels();
    soundEngine();
}

void VehicleControl::readInputs() {
    const bool driving = *GameControl::driving;
    switch (AIVScript->vehicleStatus) {
    case VehicleStatus::Player: {
        // Steering, brake and boost keep their last values while the relay is not driving; the
        // throttle is cleared after the switch.
        if (!driving) break;
        const Ref<GameControl> relay = GameControl::manager;
        if (relay && relay->controlMode == ControlMode::touch) {
            // The forward pedal wins when both are pressed.
            accel = *GameControl::accelFwd != 0 ? *GameControl::accelFwd : *GameControl::accelBack;
            // Full lock from the centre takes 15 steps by touch and 10 by keys. A computer
            // driver's steering is taken as it is.
            steer = moveTowards(steer, *GameControl::steerAmount, 0.07f);
            brake = *GameControl::brake;
            shift = *GameControl::shift;
        } else {
            steer = moveTowards(steer, input().axis("Horizontal"), 0.1f);
            accel = input().axis("Vertical");
            brake = input().isButtonHeld("Jump");
            shift = input().isHeld(common::directKeys::trafficBoost.key) ||
                    input().isHeld(common::directKeys::trafficBoostRight.key);
        }
        break;
    }
    case VehicleStatus::AI:
        steer = AIVScript->AISteer;
        accel = AIVScript->AIAccel;
        brake = AIVScript->AIBrake;
        break;
    case VehicleStatus::EmptyOn:
        steer = accel = 0;
        brake = shift = false;
        break;
    case VehicleStatus::EmptyOff: break;
    }
    // Only the player's car waits for the relay; the others drive whenever their driver does.
    if (AIVScript->vehicleStatus == VehicleStatus::Player && !driving) accel = 0;
}

void VehicleControl::changeGears() {
    if (!carSetting.automaticGear) return;
    // The box changes between reverse and first gear below 5 km/h. This runs on every step, and
    // the delay inside the shift methods is what stops high revolutions from climbing through
    // several gears at once.
    const bool startingOff = currentGear == 0 && accel > 0 && speed < 5;
    const bool backingOff = currentGear == 1 && accel < 0 && speed < 5;
    if (startingOff || (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake))
        ShiftUp();
    else if (backingOff || (motorRPM < carSetting.shiftDownRPM && currentGear >= 2))
        ShiftDown();
}

void VehicleControl::showBrakeLights() {
    if (AIVScript->vehicleStatus == VehicleStatus::EmptyOff) return;
    // The lamps' intensity rises to 8 while braking, by a half each step.
    constexpr float bright = 8, fade = 0.5f;
    // Called after the sign of `accel` is turned, so backing up with the back pedal does not count
    // as braking. The lamps are simply on or off: they light on the first braking step and go out
    // when the glow is back at zero, up to 16 steps after release.
    brakeGlow = moveTowards(brakeGlow, brake || accel < 0 ? bright : 0, fade);
    for (const Ref<Object>& lamp : carLights.brakeLights)
        if (lamp && lamp->isActiveSelf() != (brakeGlow != 0)) lamp->setActive(brakeGlow != 0);
}

// Works one wheel and returns its rpm, which turns the model and, for a driven wheel, feeds the
// engine. In neutral, or when braking in gear 0 or 1, the rpm comes from the throttle, so the
// engine can rev while the car stands. The brake torque is written in rising priority: rolling,
// then braking, then the hold on a parked car.
float VehicleControl::driveWheel(WheelComponent& wheel, int index, bool grounded) {
    WheelCollider& collider = *wheel.collider;
    const float dt = time().delta();
    const bool rear = index >= 2;
    const float idle = carSetting.idleRPM;
    float spin = collider.rpm();
    if (NeutralGear)
        spin = idle * accel;
    else if (brake && currentGear <= 1)
        spin = accel * idle;

    if (!brake && accel >= 0) {
        collider.brakeTorque = accel == 0 || NeutralGear ? rollingTorque : 0;
        const float toward = speed < 1 ? 0.01f : speed <= 100 ? 1.5f : std::abs(steer) + 1;
        // `slip` belongs to the whole car but is eased once per wheel, so four wheels bring it
        // about 8 percent nearer in a step (1 - 0.98^4).
        slip = approach(slip, toward, 0.02f);
        w_rotate = wheel.rotation;
    }
    // The brake holds the rear wheels, while an `accel` against the direction of travel holds each
    // wheel. With brake and throttle together the slip climbs towards 5, which takes the grip down
    // towards 0.3 and lets the car slide.
    if (accel < 0 || (brake && rear)) {
        if (accel > 0 && brake)
            slip = approach(slip, 5, accel * 0.01f);
        else
            slip = approach(slip, 1, speed <= 1 ? 0.02f : 0.002f);
        wantedRPM = 0;
        collider.brakeTorque = holdingTorque;
        // Puts the model back to the angle noted when a wheel last rolled freely, so that a held
        // wheel does not appear to go on turning.
        wheel.rotation = w_rotate;
    }

    // A slip of 1.5 gives a grip of 1 and a slip of 5 gives 0.3, while a slip of 1 would give 1.5
    // and is cut to 1.3. A fresh knock of 10 brings it down to the lowest bound. The small floor
    // prevents a division by zero.
    const float grip = std::clamp(cruisingSlip / std::max(slip + slip2, 1e-3f), leastGrip, mostGrip);
    collider.forwardFriction.stiffness = grip;
    collider.sidewaysFriction.stiffness = grip;
    // Stays at 1 up to 50 km/h, is 1.2 at 60 and reaches its bound of 1.3 at 65.
    collider.sidewaysFriction.extremumValue = std::min(std::max(speed / 50, 1.f), mostGrip);

    if (wheel.wheel) {
        // One rpm is 6 degrees a second. The added 360 keeps the angle positive when the wheel
        // turns backwards, provided that it makes less than a full turn in a step: with steps of
        // 0.02 s, below 3000 rpm.
        wheel.rotation = std::fmod(wheel.rotation + spin * 6 * dt + 360, 360.f);
        wheel.rotation2 = approach(wheel.rotation2, collider.steerAngle, 0.1f);
        wheel.wheel->setLocalRotation(fromEuler(wheel.rotation, wheel.rotation2, 0));
    }
    const bool parked = AIVScript->vehicleStatus == VehicleStatus::EmptyOff;
    if (grounded && !parked) {
        smoke(wheel, index);
        if (wheel.wheel) {
            // The model sits where the hub rides on the ground.
            const Vec3 hub = object().pointToLocal(collider.worldPose().position);
            // The model may drop below its height at set-up but not rise above it, so a compressed
            // spring does not push the wheel up into the body.
            wheel.wheel->setLocalPosition(withY(wheel.wheel->localPosition(), std::clamp(hub.y, -10.f, wheel.pos_y)));
        }
    } else {
        if (Particle[index])
            if (const auto puffs = Particle[index]->get<ParticleSystem>()) puffs->emitting = false;
        if (wheel.wheel)
            wheel.wheel->setLocalPosition(
                withY(wheel.wheel->localPosition(), wheel.pos_y - carWheels.setting.Distance));
        // Applied for each wheel, along the car's own downward direction: with all four off the
        // ground it adds up to 20000 N.
        myRigidbody->addForce(-object().up() * airPush);
    }
    // Comes last so that it overrides the torques set above.
    if (isParked(AIVScript->vehicleStatus)) collider.brakeTorque = holdingTorque;
    return spin;
}

void VehicleControl::smoke(WheelComponent& wheel, int index) {
    const std::optional<WheelHit> hit = wheel.collider->groundHit();
    if (!hit) return;
    const float sideways = std::abs(hit->sidewaysSlip);
    const HitGround* matched = nullptr;
    for (HitGround& ground : carSetting.hitGround) {
        // Every entry's flag is refreshed, so the loop does not stop at a match. If two entries
        // fit, the later one is used.
        ground.grounded = hit->collider && hit->collider->object().hasTag(ground.tag);
        if (ground.grounded) matched = &ground;
    }
    const bool rear = index >= 2;
    // Serves as loudness and as switch: zero stops the smoke and fades the sound. Rolling over a
    // listed ground gives 0.2, braking or a sliding rear wheel 0.3.
    float volume = 0;
    if (matched && speed > 5 && !brake)
        volume = 0.2f;
    else if (speed > 1 && (accel < 0 || (rear && (brake || sideways > 0.6f))))
        volume = 0.3f;
    // Each wheel's smoke and its sound are made the first time that they are wanted, and kept.
    const Template& recipe = carParticles.brakeParticlePerfab;
    if (!Particle[index] && volume > 0 && recipe.build) {
        const Ref<Object> holder = wheel.wheel && wheel.wheel->parent() ? wheel.wheel->parent() : Ref<Object>(object());
        Object& made = world().instantiate(recipe, {.parent = holder, .name = "WheelParticle"});
        auto& sound = made.getOrAdd<AudioSource>();
        sound.volume = 0.2f;
        sound.maxDistance = 50;
        sound.spatialBlend = 1;
        sound.dopplerLevel = 5;
        sound.rolloff = Rolloff::Linear;
        sound.loop = true;
        Particle[index] = made;
    }
    if (!Particle[index]) return;
    Object& puffs = *Particle[index];
    puffs.setPosition(hit->point);
    const auto particles = puffs.get<ParticleSystem>();
    const auto sound = puffs.get<AudioSource>();
    if (matched) {
        if (particles) particles->startColor = matched->brakeColor;
        const AudioClipPtr clip =
            (!brake && sideways <= 0.5f) || speed < 1 ? matched->groundSound : matched->brakeSound;
        if (sound && sound->clip != clip) sound->clip = clip;
    }
    if (particles) particles->emitting = volume > 0;
    if (!sound) return;
    if (volume > 0) {
        sound->volume = volume;
        if (!sound->isPlaying() && sound->clip) sound->play();
    } else if (sound->isPlaying()) {
        // With steps of 0.02 s a fifth is lost each time, so a volume of 0.3 falls below 0.01 and
        // stops after 16 steps.
        sound->volume -= sound->volume * 10 * time().delta();
        if (sound->volume < 0.01f) sound->stop();
    }
}

void VehicleControl::boost(float dt) {
    // `powerShift` is a store from 0 to 100. Boosting drains 10 a second, so a full store lasts
    // ten seconds, and it refills at 5 a second. Once it is empty `shifmotor` locks the boost
    // until the store is above 20, about four seconds later; without that lock the boost would
    // flicker on and off at zero.
    const bool boosting = shift && currentGear >= 2 && speed > 50 && shifmotor && std::abs(steer) < 0.2f;
    const auto exhaust = [&](float rate) {
        for (const Ref<ParticleSystem>& flame : {carParticles.shiftParticle1, carParticles.shiftParticle2})
            if (flame) flame->rate = approach(flame->rate, rate, dt * 5);
    };
    if (boosting) {
        powerShift = moveTowards(powerShift, 0, dt * 10);
        if (powerShift == 0) shifmotor = false;
        if (const Ref<AudioSource> sound = carSounds.nitro) {
            sound->volume = moveTowards(sound->volume, 1, dt * 10);
            if (!sound->isPlaying()) sound->play();
        }
        curTorque = powerShift > 0 ? carSetting.shiftPower : carSetting.carPower;
        exhaust(50);
    } else {
        if (powerShift > 20) shifmotor = true;
        if (const Ref<AudioSource> sound = carSounds.nitro; sound && sound->isPlaying()) {
            sound->volume = moveTowards(sound->volume, 0, dt * 2);
            if (sound->volume == 0) sound->stop();
        }
        powerShift = moveTowards(powerShift, 100, dt * 5);
        curTorque = carSetting.carPower;
        exhaust(0);
    }
}

void VehicleControl::steerWheels() {
    const bool ai = AIVScript->vehicleStatus == VehicleStatus::AI;
    const float limit = ai ? aiSteerLimit : speed <= fastSteering ? townSteerLimit : fastSteerLimit;
    for (WheelComponent& wheel : wheels) {
        if (!wheel.collider) continue;
        WheelCollider& collider = *wheel.collider;
        // While braking or after a hard knock the wheels turn by a fiftieth of the way per step,
        // so the car answers the steering slowly.
        if (brake || slip2 > 2) {
            collider.steerAngle = approach(collider.steerAngle, steer * wheel.maxSteer, 0.02f);
        } else {
            // The divisor grows from 1 to at most 1.1 with speed. With a `maxSteerAngle` of 30,
            // full lock at 60 km/h gives 30 / 1.1 = 27.3 degrees, which a computer-driven car
            // keeps and the player's has cut to 18. `maxSteerAngle` must be at least 1, since it
            // is also the upper bound of the clamp.
            const float f = std::min(std::clamp(speed / carSetting.maxSteerAngle, 1.f, carSetting.maxSteerAngle), 1.1f);
            collider.steerAngle = std::clamp(steer * wheel.maxSteer / f, -limit, limit);
        }
    }
}

void VehicleControl::soundEngine() {
    const Ref<AudioSource> engine = carSounds.IdleEngine;
    if (!engine || AIVScript->vehicleStatus == VehicleStatus::EmptyOff) return;
    const float range = carSetting.shiftUpRPM - carSetting.idleRPM;
    // The pitch is 0.6 at idle and 1.1 at the shift-up revolutions. The two settings must differ,
    // as their difference is the divisor.
    engine->pitch = std::clamp((motorRPM - carSetting.idleRPM) / range * 0.5f + 0.6f, 0.f, 10.f);
    engine->volume = moveTowards(engine->volume, std::abs(accel) + 0.5f, 0.01f);
}

// Far away ------------------------------------------------------------------------------------------------------

void VehicleControl::keepMoving() {
    // A car wedged against something that it cannot back away from glides clear of it along its way, for a moment.
    constexpr float wedged = 4, clearing = 2;
    const float dt = time().delta();
    const bool backingInVain = AIVScript->RearGear && AIVScript->stopTimer >= 3 && speed < 1;
    // One frame without a stall sets the count back to zero, so the car has to be stuck for more
    // than four seconds on end.
    stalledFor = AIVScript->isStalled() || backingInVain ? stalledFor + dt : 0;
    if (stalledFor > wedged && !gliding) {
        setGliding(true);
        glideHold = clearing;
        stalledFor = 0;
    }
    // During the hold `shouldGlide` is not asked, since it would end the glide at once for a car
    // near the player or in view.
    if (glideHold > 0) {
        glideHold -= dt;
        if (glideHold <= 0) setGliding(shouldGlide());
        return;
    }
    // `shouldGlide` may walk every renderer of the car, so it is asked on one frame in 30.
    if (glideCheck++ % 30 == 0) setGliding(shouldGlide());
}

bool VehicleControl::shouldGlide() {
    const Ref<AIContoller> registry = AIContoller::manager;
    if (!registry || !registry->player) return false;
    const float away = distance(registry->player->position(), object().position());
    // The two distances keep a car at the border from switching back and forth: it starts to glide
    // from `glideFrom` on, and goes on until it is nearer than `driveWithin`. They are tested
    // first because that is cheaper than searching the renderers.
    if (away < driveWithin || (away < glideFrom && !gliding)) return false;
    for (const Ref<Renderer>& part : object().getAllInChildren<Renderer>())
        if (part->isVisible()) return false;
    return true;
}

void VehicleControl::setGliding(bool glide) {
    // The speed is handed over in both directions, so the car does not halt or leap at the change.
    // A repeated call must stop here, or it would set the speed again in the middle of a glide.
    if (glide == gliding) return;
    gliding = glide;
    AIVScript->farAway = glide;
    for (WheelComponent& wheel : wheels)
        if (wheel.collider) wheel.collider->setEnabled(!glide);
    myRigidbody->kinematic = glide;
    if (glide)
        glideSpeed = speed / 3.6f;
    else
        myRigidbody->setVelocity(object().forward() * glideSpeed);
}

void VehicleControl::glide(float dt) {
    // The speed at which the wheels would turn at the engine's wanted revolutions, as the throttle sets them.
    const float radius = carWheels.setting.Radius;
    // A wheel of 0.3 m at 600 wanted revolutions gives 18.85 m/s. A negative throttle counts as
    // zero, so a glider does not back up.
    const float cruise = std::max(AIVScript->AIAccel, 0.f) * redLine * 2 * pi * radius / 60;
    constexpr float easing = 3; // m/s²
    // At 12 m/s the look ahead reaches 144 / 6 = 24 m plus the gap, which is the stopping
    // distance. A car found 6 m beyond the gap limits the speed to the root of 2 * 3 * 6, or 6
    // m/s, and one within the gap stops the glider at once.
    glideSpeed = moveTowards(glideSpeed, AIVScript->AIBrake ? 0 : cruise, easing * dt);
    // Gliders pass through one another, and shove a car that drives, so each keeps its place in a queue: no faster
    // than it can still stop from, at its easing, short of the car ahead.
    if (const std::optional<float> ahead = carAhead(glideSpeed * glideSpeed / (2 * easing) + queueGap))
        glideSpeed = std::min(glideSpeed, std::sqrt(2 * easing * std::max(*ahead - queueGap, 0.f)));
    // The normal step is skipped while gliding, so the speed has to be kept up to date and passed
    // on here.
    speed = glideSpeed * 3.6f;
    AIVScript->vehicleSpeed = speed;
    // Turning as a car of its wheelbase does at its steering angle.
    const float wheelbase = wheels[0].wheel && wheels[2].wheel
                                ? std::abs(wheels[0].wheel->localPosition().z - wheels[2].wheel->localPosition().z)
                                : 2.6f;
    const float angle = std::clamp(AIVScript->AISteer * carSetting.maxSteerAngle, -aiSteerLimit, aiSteerLimit);
    // At 10 m/s, with 30 degrees of steering and a wheelbase of 2.6 m, this is about 127 degrees a
    // second, or 2.5 in a step of 0.02 s. The clamp keeps the tangent well away from its pole at
    // 90 degrees.
    const float turn = toDegrees(glideSpeed * std::tan(toRadians(angle)) / wheelbase) * dt;
    const Quat heading = object().rotation() * fromEuler(0, turn, 0);
    const Vec3 at = object().position() + heading * axis::forward * (glideSpeed * dt);
    myRigidbody->turnTo(fromEuler(0, toEuler(heading).y, 0));
    // With the wheels off nothing carries the car, so its height is brought to 0 at one metre a
    // second. The line before keeps the heading alone, which levels a tilted car.
    myRigidbody->moveTo(withY(at, moveTowards(at.y, 0, dt)));
}

std::optional<float> VehicleControl::carAhead(float reach) const {
    const Ref<Object> front = AIVScript->raycastPoint;
    if (!front) return std::nullopt;
    // Finds just what shares this car's own layer.
    const LayerMask cars = layerBit(object().layer());
    // Across the whole front, from where the driver's rays start: the cars of one direction keep anywhere across its
    // lanes, so the one ahead may stand half a car aside, clear of a ray from the middle.
    std::optional<float> nearest;
    for (const float side : {-1.f, 0.f, 1.f})
        for (const Hit& hit :
             Physics::of(world()).castRayThrough({front->pointToWorld({side, 0, 0}), object().forward()}, reach,
                                                 {.layers = cars, .triggers = Triggers::Ignore}))
            if (!hit.object().isWithin(object())) {
                // The first hit outside this car ends the ray, which relies on hits coming nearest
                // first. The shortest of the three rays is returned.
                if (!nearest || hit.distance < *nearest) nearest = hit.distance;
                break;
            }
    return nearest;
}

// Gears, parking and knocks -------------------------------------------------------------------------------------

void VehicleControl::ShiftUp() {
    const float now = time().now();
    // Both directions share the delay: after a shift up nothing shifts for a second, after a shift
    // down for a tenth.
    if (now < shiftDelay || currentGear >= carSetting.gears.count() - 1) return;
    if (carSetting.automaticGear || currentGear > 0) {
        ++currentGear;
    } else if (NeutralGear) {
        currentGear = 1;
        NeutralGear = false;
    } else {
        // In a manual box neutral lies between reverse and first, held as `NeutralGear` with gear
        // 0, so going from reverse to first takes two shifts.
        NeutralGear = true;
    }
    shiftDelay = now + 1;
    shiftTime = 1.5f;
}

void VehicleControl::ShiftDown() {
    const float now = time().now();
    if (now < shiftDelay || (currentGear == 0 && !NeutralGear)) return;
    if (carSetting.automaticGear) {
        currentGear = std::max(currentGear - 1, 0);
    } else if (NeutralGear) {
        NeutralGear = false;
        currentGear = 0;
    } else if (currentGear == 1) {
        currentGear = 0;
        NeutralGear = true;
    } else {
        // Gear 0 outside neutral has returned above and gear 1 has its own branch, so the gear is
        // at least 2 here.
        --currentGear;
    }
    shiftDelay = now + 0.1f;
    shiftTime = 2;
}

void VehicleControl::StopCar() {
    // The status is all that changes here; the next frame mutes the sounds and the next physics
    // step holds the wheels.
    if (AIVScript) AIVScript->vehicleStatus = VehicleStatus::EmptyOff;
}

void VehicleControl::onCollisionEnter(const Collision& collision) {
    if (const Ref<AudioSource> crash = carSounds.crash; crash && !crash->isPlaying()) {
        // An impact at 5 m/s plays at half volume, and 10 m/s or more at full. A crash that is
        // still sounding is not restarted.
        crash->volume = std::clamp(length(collision.relativeVelocity) / 10, 0.1f, 1.f);
        crash->play();
    }
    if (collision.hasTag(water)) {
        scenes().load(scenes().active().number());
        return;
    }
    const Ref<VehicleControl> other = collision.object().getInParents<VehicleControl>();
    if (!other || !myRigidbody) return;
    // The knock goes to the other car; when that car's own callback runs, it does the same for
    // this one.
    other->slip2 = std::min(length(collision.relativeVelocity), 10.f);
    const Vec3 turning = myRigidbody->angularVelocity();
    // Tipping and rolling are reversed and halved while the turn about the vertical is just
    // halved, which keeps a hit from tumbling the car. The vertical speed is halved below to the
    // same end.
    myRigidbody->setAngularVelocity({-0.5f * turning.x, 0.5f * turning.y, -0.5f * turning.z});
    const Vec3 moving = myRigidbody->velocity();
    myRigidbody->setVelocity(withY(moving, moving.y / 2));
}

} // namespace korvanta::vehicles
