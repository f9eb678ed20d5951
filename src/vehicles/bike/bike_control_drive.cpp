// The motorbike's physics step: input, gears, brakes, boost, the wheels on the ground, the engine and its sound.
#include "common/direct_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/companions/skidmarks.h"

namespace korvanta::vehicles {

namespace {

/// Of the steering, per physics step: the on-screen wheel is followed more slowly than the keys.
constexpr float touchSteerStep = 0.07f, keySteerStep = 0.1f;
/// Brake lamps: how bright when braking or at a standstill, and the share of the way that they go each step.
constexpr float brakeGlow = 8, lampEase = 0.1f;
/// Drag of a motorbike that nobody rides, which stops it by itself.
constexpr float parkedDrag = 8;
/// N·m on a wheel when the throttle is shut, and at the speed limit.
constexpr float engineBraking = 3000, limitBraking = 2000;
/// Revolutions a minute above which the engine's figure is thrown back, and where to.
constexpr float revLimit = 5500, revCut = 5200;
/// In the air: the centre of mass (m), the turning drag and the push down (N) that bring it back to the road.
constexpr Vec3 airborneCentre{0, 0.2f, 0};
constexpr float airborneAngularDrag = 1, airborneDownForce = 10000;
/// Of the boost: the charge above which it arms again, and the rate of its flames.
constexpr float boostRearm = 20, flameRate = 50;

} // namespace

// Runs one physics step in a fixed order: input, lamps and gears first, then both wheels, then the
// engine, which needs the rpm gathered from the wheels and may override the brake set for the rear
// one.
void BikeControl::fixedUpdate() {
    if (!myRigidbody || wheels.size() < 2) return;
    speed = myRigidbody->speed() * speedFactor;
    // A crashed body may roll over. Otherwise the physics may not roll it, and update alone keeps
    // it upright. The centre of mass is set anew each step, which also undoes the shift that
    // touchGround makes in the air.
    if (crash) {
        myRigidbody->frozenRotation = noAxes;
        myRigidbody->setCenterOfMass({});
    } else {
        myRigidbody->frozenRotation = {.z = true};
        myRigidbody->setCenterOfMass(bikeSetting.shiftCentre);
    }
    takeInput();
    lightBrakes();
    changeGears();
    Backward = speed < 1;
    if (currentGear == 0 && Backward) {
        if (speed < -10 * bikeSetting.gears[0]) accel = -accel;
    } else
        Backward = false;
    // Eases towards 5500 rpm at full throttle, a tenth of the way each step.
    wantedRPM = 0.9f * wantedRPM + 550 * accel;

    float wheelRPM = 0;
    int driven = 0;
    for (WheelComponent& wheel : wheels) {
        // driveWheel comes before brakeWheel because it puts the hand brake on when nobody rides.
        driveWheel(wheel, wheelRPM, driven);
        brakeWheel(wheel);
        // Only the rear tyre loses grip: at a `slip` of 3 it has a third of its stiffness, so the
        // tail slides while the front still steers.
        if (wheel.drive) {
            WheelCollider& tyre = *wheel.collider;
            tyre.forwardFriction.stiffness = tyre.sidewaysFriction.stiffness = bikeSetting.stiffness / slip;
        }
        // Called for each wheel, so its changes to charge, flames and volume are made twice in a
        // step.
        boost();
        spinWheel(wheel);
        touchGround(wheel);
    }
    runEngine(wheelRPM, driven);
    steerWheels();
    soundEngine();
}

// Cleared first, so that hand brake and boost last only while their controls are held.
void BikeControl::takeInput() {
    handBrake = boosting = false;
    if (!activeControl) {
        accel = steer = 0;
        return;
    }
    if (controlMode == ControlMode::touch) {
        // Forward wins when both pedals are pressed.
        accel = *GameControl::accelFwd != 0 ? *GameControl::accelFwd : *GameControl::accelBack;
        // The on-screen hand brake is for cars: the motorbike takes only the boost from the shared controls.
        boosting = *GameControl::shift;
        // About 15 steps from centre to full lock, against 10 for the keys below.
        steer = moveTowards(steer, *GameControl::steerAmount, touchSteerStep);
        return;
    }
    accel = 0;
    if (crash) {
        steer = 0;
        return;
    }
    steer = moveTowards(steer, input().axis(axes::horizontal), keySteerStep);
    accel = input().axis(axes::vertical);
    handBrake = input().isButtonHeld(buttons::jump);
    boosting =
        input().isHeld(common::directKeys::bikeBoost.key) || input().isHeld(common::directKeys::bikeBoostRight.key);
}

// Each step goes a tenth of the remaining way: from dark, 0.8, then 1.52, toward 8.
void BikeControl::lightBrakes() {
    const float glow = accel < 0 || speed < 1 ? brakeGlow : 0;
    for (const Ref<Light>& lamp : bikeLights.brakeLights)
        if (lamp) lamp->intensity = lerp(lamp->intensity, glow, lampEase);
}

// Works for the automatic box alone. The thresholds lie far enough apart that a change does not
// call for its opposite: up at 4000 rpm from ratio 9 to 6 leaves about 2667 rpm, well above the
// 1500 for changing down.
void BikeControl::changeGears() {
    if (!bikeSetting.automaticGear) return;
    if (currentGear == 0 && accel > 0) {
        if (speed < 5) ShiftUp();
    } else if (currentGear == 1 && accel < 0) {
        // Reverse is taken only at a near standstill; until then pulling back just brakes. The rpm
        // rule further down stops at first gear.
        if (speed < 1) ShiftDown();
    } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0 && speed > 10 && !handBrake)
        ShiftUp();
    else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2)
        ShiftDown();
}

void BikeControl::driveWheel(WheelComponent& wheel, float& wheelRPM, int& driven) {
    if (wheel.drive) {
        ++driven;
        // In neutral, or held on the hand brake in a low gear, the wheel's own rpm would not let
        // the engine rev, so the throttle stands in for it. In first at full throttle, 700 * 9 =
        // 6300 rpm is aimed at, which takes the engine to its limiter.
        if (NeutralGear)
            wheelRPM += 2 * bikeSetting.idleRPM * accel;
        else if (handBrake && currentGear <= 1)
            wheelRPM += bikeSetting.idleRPM * accel;
        else
            wheelRPM += wheel.collider->rpm();
    }
    // In a crash the wheel colliders go off and the models' own colliders, where they have one,
    // come on, so that the fallen motorbike lies on solid wheels.
    wheel.collider->setEnabled(!crash);
    if (const auto solid = wheel.wheel->get<Collider>()) solid->setEnabled(crash);
    // With no rider, control is taken away and the hand brake is set again each step, since
    // takeInput clears it. `activeControl` is not restored here: whatever seats a rider must set
    // it as well as the status.
    if (bikeStatus && bikeStatus->vehicleStatus == Status::VehicleStatus::EmptyOn) {
        activeControl = false;
        handBrake = true;
        myRigidbody->drag = parkedDrag;
        steer = steer2 = accel = 0;
    } else
        myRigidbody->drag = 0;
}

void BikeControl::brakeWheel(WheelComponent& wheel) {
    WheelCollider& tyre = *wheel.collider;
    // The hand brake by itself works on the rear wheel; the front keeps the brake torque it had.
    if (handBrake && accel >= 0 && !wheel.drive) return;
    if (handBrake || accel < 0) {
        // Throttle against the hand brake breaks the rear loose slowly: at full throttle `slip`
        // goes 1% of the way to 3 each step, so 1 becomes 1.02. Grip returns ten times more slowly
        // while braking on the move than at rest or with the brakes off, which draws a slide out.
        if (accel > 0)
            slip = lerp(slip, bikeSetting.slipBrake, clamp01(accel * 0.01f));
        else
            slip = lerp(slip, 1, speed <= 1 ? 0.02f : 0.002f);
        // The wanted rpm has to build up from zero once the brake is let go.
        wantedRPM = 0;
        tyre.brakeTorque = bikeSetting.brakePower;
        wheel.held = true;
    } else {
        tyre.brakeTorque = accel == 0 ? engineBraking : 0;
        slip = lerp(slip, 1, 0.02f);
        wheel.held = false;
    }
}

void BikeControl::boost() {
    const float dt = time().delta();
    AudioSource* flame = bikeSounds.nitro.get();
    // The boost needs second gear or higher, `speed` above 50 and an armed charge. `shifting` also
    // tells update to lift the front.
    const bool on = boosting && currentGear >= 2 && speed > 50 && shifmotor;
    shifting = on;
    for (const Ref<ParticleSystem>& jet : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}) {
        if (!jet) continue;
        jet->object().setActive(on);
        jet->rate = moveTowards(jet->rate, on ? flameRate : 0, flameRate * dt * 4);
    }
    if (on) {
        powerShift = moveTowards(powerShift, 0, 10 * dt);
        // Run empty, the boost is disarmed until the charge is back above 20; otherwise holding
        // the control would flicker it on and off near zero.
        if (powerShift <= 0) shifmotor = false;
        if (flame && BikeSoundOnBool) {
            flame->volume = moveTowards(flame->volume, 1, 2 * dt);
            if (!flame->isPlaying()) flame->play();
        }
        curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
        return;
    }
    if (powerShift > boostRearm) shifmotor = true;
    if (flame) {
        flame->volume = moveTowards(flame->volume, 0, 2 * dt);
        if (flame->volume <= 0) flame->stop();
    }
    powerShift = moveTowards(powerShift, 100, 5 * dt);
    curTorque = bikeSetting.bikePower;
}

void BikeControl::spinWheel(WheelComponent& wheel) {
    // One rpm is 360 / 60 = 6 degrees a second. A held wheel keeps its angle and looks locked.
    if (!wheel.held) wheel.rotation = wrap(wheel.rotation + time().delta() * wheel.collider->rpm() * 6, 360);
    wheel.wheel->setLocalRotation(fromEuler(wheel.rotation, 0, 0));
}

// Places the axle, dust, sound and skid mark of one wheel by what its tyre touches.
void BikeControl::touchGround(WheelComponent& wheel) {
    WheelCollider& tyre = *wheel.collider;
    const std::optional<WheelHit> hit = tyre.isGrounded() ? tyre.groundHit() : std::nullopt;
    const float travel = bikeWheels.setting.Distance;
    // During a wheelie the front counts as off the ground even if its collider still reaches it.
    if (!hit || (!wheel.drive && Wheelie != 0)) {
        grounded = false;
        // Ends the strip, so that the next mark does not join across the gap.
        wheel.skidMark = -1;
        if (wheel.dust) wheel.dust->emitting = false;
        if (wheel.dustSound) wheel.dustSound->volume = moveTowards(wheel.dustSound->volume, 0, time().delta());
        wheel.axle->setLocalPosition(wheel.startPos - Vec3{0, travel, 0});
        // Holds for both calls in a step when neither tyre touches, so the push is applied twice.
        if (!frontWheel().isGrounded() && !rearWheel().isGrounded()) {
            myRigidbody->setCenterOfMass(airborneCentre);
            myRigidbody->angularDrag = airborneAngularDrag;
            myRigidbody->addForce({0, -airborneDownForce, 0});
        }
        return;
    }
    if (!wheel.dust && bikeParticles.brakeParticlePrefab) {
        Object& made =
            world().instantiate(bikeParticles.brakeParticlePrefab, {.parent = object(), .name = "WheelParticle"});
        wheel.dust = made.get<ParticleSystem>();
        wheel.dustSound = made.getOrAdd<AudioSource>();
    }
    const HitGround* surface = surfaceOf(*hit->collider);
    // Picks the sound and dust colour. Its slip limit of 0.5 lies below the 0.6 for skidding, so
    // in between the brake sound is chosen but no mark is laid.
    const bool straight = (std::abs(hit->sidewaysSlip) <= 0.5f && !wheel.held) || speed <= 1;
    if (wheel.dust) {
        wheel.dust->object().setPosition(hit->point);
        if (surface && !straight) wheel.dust->startColor = surface->brakeColor;
        const bool rolling = surface && surface->grounded && speed > 5 && !wheel.held;
        const bool skidding = (wheel.held && speed > 1) || std::abs(hit->sidewaysSlip) > 0.6f ||
                              (wheel.drive && currentGear == 0 && speed > 1);
        AudioSource& sound = *wheel.dustSound;
        const AudioClipPtr clip = surface ? (straight ? surface->groundSound : surface->brakeSound) : nullptr;
        // A surface without a clip leaves the last one in place.
        if (clip && sound.clip != clip) {
            sound.clip = clip;
            sound.loop = true;
        }
        if (skidding && skidmarks)
            wheel.skidMark = skidmarks->AddSkidMark(hit->point, hit->normal, clamp01(speed / 60), wheel.skidMark);
        else
            wheel.skidMark = -1;
        if (rolling || skidding) {
            wheel.dust->emitting = true;
            // Plain rolling plays at half volume; a skid grows with `speed`, from 0.5 at 30 to
            // full at 60.
            sound.volume = rolling && !skidding ? 0.5f : clamp01(speed / 60);
            if (BikeSoundOnBool && sound.clip && !sound.isPlaying()) sound.play();
        } else {
            wheel.dust->emitting = false;
            sound.volume = moveTowards(sound.volume, 0, time().delta());
        }
    }
    // The axle rides on the spring: it goes where the tyre's hub is, within its travel either way.
    const float drop = dot(tyre.object().position() - tyre.worldPose().position, object().up());
    wheel.axle->setLocalPosition(wheel.startPos - Vec3{0, clamp(drop, -travel, travel), 0});
    // Takes back the stronger turning drag set in the air.
    myRigidbody->angularDrag = crash ? 0 : 0.05f;
    grounded = true;
}

// The first match in list order wins, by the tag of the collider or of its object. The pointer
// leads into `hitGround`, so it must not outlive a change to that list.
const BikeControl::HitGround* BikeControl::surfaceOf(const Collider& ground) const {
    for (const HitGround& surface : bikeSetting.hitGround)
        if (ground.hasTag(surface.tag) || ground.object().hasTag(surface.tag)) return &surface;
    return nullptr;
}

void BikeControl::runEngine(float wheelRPM, int driven) {
    const float average = driven > 0 ? wheelRPM / float(driven) : 0;
    // Negative in gear 0, which is what turns the drive backwards.
    const float ratio = bikeSetting.gears[std::size_t(currentGear)];
    // The engine turns at the driven wheel's rpm times the gear's ratio, eased by a twentieth each step.
    motorRPM = 0.95f * motorRPM + 0.05f * std::abs(average * ratio);
    // Throwing the figure back below the limit makes the engine stutter there instead of holding
    // steady.
    if (motorRPM > revLimit) motorRPM = revCut;
    // In second gear at 1800 rpm, without boost: 6 * 120 * 1.0 = 720 N·m.
    const float driveTorque = ratio * curTorque * efficiency(motorRPM);
    for (WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        WheelCollider& tyre = *wheel.collider;
        // The wheel coasts while it turns faster than the throttle's wanted rpm.
        if (std::abs(wantedRPM) < std::abs(tyre.rpm()) || handBrake || accel == 0 || NeutralGear) {
            tyre.motorTorque = 0;
            continue;
        }
        const bool belowLimit =
            currentGear > 0 ? speed < bikeSetting.LimitForwardSpeed : speed < bikeSetting.LimitBackwardSpeed;
        // Nine tenths of the last torque is kept, so under steady throttle it builds up toward ten
        // times `driveTorque`: 720, then 1368, toward 7200.
        if (belowLimit)
            tyre.motorTorque = driveTorque + 0.9f * tyre.motorTorque;
        else {
            tyre.motorTorque = 0;
            // Replaces what brakeWheel set earlier in this step, so this must run after it.
            tyre.brakeTorque = limitBraking;
        }
    }
}

void BikeControl::steerWheels() {
    // Full lock up to a `speed` of 30, then narrowing: at 90 the lock is 30 / 3 = 10 degrees.
    const float fade = clamp(speed / bikeSetting.maxSteerAngle, 1, bikeSetting.maxSteerAngle);
    for (WheelComponent& wheel : wheels) wheel.collider->steerAngle = steer * wheel.maxSteer / fade;
}

void BikeControl::soundEngine() {
    const BikeSetting& s = bikeSetting;
    // Gives 1.2 at 700 rpm and 2.2 at 4000. It bottoms out at exactly 1 at about 40 rpm and below,
    // which the test for idling relies on.
    Pitch = clamp((motorRPM - s.idleRPM) / (s.shiftUpRPM - s.idleRPM) + 1.2f, 1, 10);
    shiftTime = moveTowards(shiftTime, 0, 0.1f);
    AudioSource *idle = bikeSounds.IdleEngine.get(), *low = bikeSounds.LowEngine.get(),
                *high = bikeSounds.HighEngine.get();
    if (!idle || !low || !high) return;
    if (Pitch == 1 || currentGear == 0) {
        idle->volume = lerp(idle->volume, 0.3f, 0.1f);
        low->volume = lerp(low->volume, 0.1f, 0.1f);
        high->volume = lerp(high->volume, 0, 0.1f);
    } else {
        // The idle layer fades out as the pitch nears 1.6, about 2020 rpm.
        idle->volume = lerp(idle->volume, clamp01(1.6f - Pitch), 0.1f);
        // Off the throttle with a pitch that is not rising, or just after a gear change, the low
        // layer takes over from the high one.
        const bool easing = (Pitch <= PitchDelay && accel <= 0) || shiftTime > 0;
        low->volume = lerp(low->volume, easing ? 0.3f : 0, 0.2f);
        high->volume = lerp(high->volume, easing ? 0 : 0.3f, 0.2f);
        low->pitch = high->pitch = Pitch;
        PitchDelay = Pitch;
    }
    for (AudioSource* layer : {idle, low, high}) layer->mute = !BikeSoundOnBool;
}

} // namespace korvanta::vehicles
