// The physics step of the car controller: engine, gearbox, clutch, body aids, boost, fuel and the scene hooks.
#include "common/scene_numbers.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/keys.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {

namespace {

/// Radians to degrees, for the steering helper's yaw rate.
constexpr float degreesPerRadian = 57.29578f;

} // namespace

// Runs the car's physics step: fixedUpdate() cleans the inputs, then works out engine speed,
// sounds, gear, clutch, body forces, boost, fuel and assists in a fixed order. The parts talk
// through member fields rather than arguments. engine() sets speed and engineRPM, which most later
// parts read, while clutch() leaves clutchInput and idleInput for engine() to use on the next
// step. sceneHooks() comes last because it may overwrite speed and brakeInput after the others
// have read them.
float Zelt_CarControllerV3::localForwardSpeed() const { return dot(rigid->velocity(), object().forward()); }

// All-wheel and biased drive are measured at the rear axle too. Either entry may be null, so
// callers must check.
List<Ref<Zelt_WheelCollider>> Zelt_CarControllerV3::drivenPair() const {
    if (_wheelTypeChoise == WheelType::FWD) return {FrontLeftWheelCollider, FrontRightWheelCollider};
    return {RearLeftWheelCollider, RearRightWheelCollider};
}

void Zelt_CarControllerV3::fixedUpdate() {
    if (!rigid) return;
    // An input that is no number, such as from a faulty axis, counts as none, so that it reaches no wheel.
    for (float* value : {&gasInput, &brakeInput, &steerInput, &handbrakeInput, &clutchInput})
        if (!std::isfinite(*value)) *value = 0;
    // The boost is a torque factor, so its neutral value is 1 and not 0.
    if (!std::isfinite(boostInput)) boostInput = 1;
    isSleeping = length(rigid->velocity()) < 0.01f && std::abs(_steerInput()) < 0.01f &&
                 std::abs(_gasInput()) < 0.01f && length(rigid->angularVelocity()) < 0.01f;
    // Must come before engine(), which divides by the gear's entry in maxSpeedForGear.
    SetTorqueCurves();
    engine();
    engineSounds();
    // Without control the gear, clutchInput and idleInput stay as the last controlled step left
    // them, and engine() goes on using them.
    if (canControl) {
        gearbox();
        clutch();
    }
    antiRollBars();
    // driftAngle feeds back into _steerInput() as counter-steer. A slip of 0.4 marks a drift and
    // gives 0.3 of extra steer above 10 km/h; a wheel off the ground gives none.
    if (RearRightWheelCollider) {
        const auto hit = RearRightWheelCollider->wheelCollider().groundHit();
        const float sideways = hit ? hit->sidewaysSlip : 0;
        driftingNow = std::abs(sideways) > 0.25f;
        driftAngle = speed > 10 ? sideways * 0.75f : 0;
    }
    // The gap between the two limits keeps the cut from flickering: with a red line of 7000 rpm,
    // gas is cut at 7000 and comes back below 6650. In between, cutGas keeps its value. clutch()
    // also opens fully while it is set.
    if (useRevLimiter && engineRPM >= maxEngineRPM)
        cutGas = true;
    else if (engineRPM < 0.95f * maxEngineRPM)
        cutGas = false;
    if (useTurbo) turbo();
    if (useNOS) nitrous();
    fuelAndHeat();
    if (steeringHelper) steerHelper();
    if (tractionHelper) tractionHelperStep();
    if (ESP) stabilityCheck();
    // The push is an acceleration, so the car's mass does not change it, and direction turns it
    // round in reverse. It uses the raw steer, without the counter-steer.
    if (ZeltSettings().behaviorType == Zelt_Settings::BehaviorType::Drift && RearLeftWheelCollider &&
        RearLeftWheelCollider->wheelCollider().isGrounded())
        rigid->addTorque(object().up() * (steerInput * _gasInput() * float(direction)), Push::Acceleration);
    if (COM) rigid->setCenterOfMass(object().pointToLocal(COM->position()));
    // The down force grows with the speed, so that a fast car stays on the road.
    rigid->addForce(-object().up() * downForce * speed);
    sceneHooks();
}

void Zelt_CarControllerV3::engine() {
    const float step = time().delta();
    speed = length(rigid->velocity()) * 3.6f;
    // The lock narrows with speed: from 40 degrees at a standstill to 15 at 100 km/h, it is 27.5
    // at 50 km/h.
    steerAngle = lerp(orgSteerAngle, highspeedsteerAngle, clamp01(speed / highspeedsteerAngleAtspeed));
    float wheelSpeed = 0;
    const auto pair = drivenPair();
    int counted = 0;
    for (const auto& wheel : pair)
        if (wheel) wheelSpeed += wheel->wheelRPMToSpeed, ++counted;
    if (counted) wheelSpeed /= float(counted);
    // currentGear must be a valid index into maxSpeedForGear; only negative values are caught
    // here.
    const float gearTop = maxSpeedForGear.empty() ? 1 : maxSpeedForGear[std::size_t(std::max(currentGear, 0))];
    // With the clutch closed the wheels alone set the engine speed, since the gas term below is
    // multiplied by clutchInput. At 60 km/h in a gear that tops out at 100, the share is 0.6 and
    // the target 4620 rpm for a 7000 rpm red line. Multiplying by direction makes backward rolling
    // count in reverse, and wheels turning against the gear count as 0.
    const float share = clamp01((1 - clutchInput) * (wheelSpeed * float(direction)) / std::max(gearTop, 1e-3f));
    // The target runs a tenth past the red line, so that full gas reaches the limiter, which then cuts it.
    const float target = maxEngineRPM * 1.1f * clamp01(_gasInput() * clutchInput + idleInput + share);
    // The change is limited per physics step and not per second, so the fixed time step affects
    // how quickly the engine revs. At an inertia of 1, going from 0 to 7700 rpm takes 77 steps.
    rawEngineRPM = clamp(moveTowards(rawEngineRPM, target, engineInertia * 100), 0, maxEngineRPM * 1.1f);
    if (fuelTank > 0) {
        // This scales the stored value on each step, so a fuelInput of 0 drops it to zero at once
        // and 1 leaves it alone.
        rawEngineRPM *= fuelInput;
    } else {
        KillEngine();
        rawEngineRPM = 0;
    }
    // What the sounds and gauges read follows within about a fifth of a second at idle, a fiftieth at the red line.
    engineRPM = lerp(engineRPM, rawEngineRPM, clamp01(lerp(5 * step, 50 * step, clamp01(rawEngineRPM / maxEngineRPM))));
    // Without automatic reverse, braking while rolling forward faster than 1 m/s withdraws the
    // permission that gearbox() needs before it selects reverse.
    if (ZeltSettings().autoReverse)
        canGoReverseNow = true;
    else if (_brakeInput() > 0 && localForwardSpeed() > 1)
        canGoReverseNow = false;
}

void Zelt_CarControllerV3::engineSounds() {
    const float step = time().delta();
    const float pitch = lerp(minEngineSoundPitch, maxEngineSoundPitch, clamp01(engineRPM / 7000));
    const float ratio = clamp01(engineRPM / maxEngineRPM), gas = clamp01(_gasInput());
    const float running = engineRunning ? 1.f : 0.f;
    // Three bands that cross over: idle and low below a third, medium in the middle, high near the limiter.
    const float low = clamp01(1 - std::abs(ratio - 0.2f) * 3), med = clamp01(1 - std::abs(ratio - 0.5f) * 3);
    const float high = clamp01((ratio - 0.55f) * 2.5f), idle = clamp01(1 - ratio * 4);
    // The volume floor is applied before the share and the running factor, so a silent band still
    // hums faintly while the engine runs, yet a stopped engine fades to nothing. With a step of
    // 0.02 s the easing factor is 1 and the values are reached at once.
    const auto voice = [&](const Ref<AudioSource>& source, float band, float share) {
        if (!source) return;
        source->pitch = lerp(source->pitch, pitch, clamp01(50 * step));
        const float loudness = std::max(minEngineSoundVolume, band * maxEngineSoundVolume);
        source->volume = lerp(source->volume, loudness * share * running, clamp01(50 * step));
    };
    const bool offLayers = engineSoundLowOff || engineSoundMedOff || engineSoundHighOff;
    // With off-throttle recordings the gas pedal crossfades the two sets, whose shares add up to
    // 1. Without them the normal set plays in full whatever the gas.
    const float onShare = offLayers ? gas : 1, offShare = 1 - gas;
    if (engineSoundIdle) {
        engineSoundIdle->pitch = lerp(engineSoundIdle->pitch, pitch, clamp01(50 * step));
        engineSoundIdle->volume = idle * maxEngineSoundVolume * running;
    }
    if (audioType == AudioType::OneSource) {
        voice(engineSoundLow, 1, onShare);
        voice(engineSoundLowOff, 1, offShare);
        return;
    }
    // With two sources, low and medium simply trade places as the revs rise. With three, half the
    // red line gives low 0.1, medium 1 and high 0.
    voice(engineSoundLow, audioType == AudioType::TwoSource ? clamp01(1 - ratio) : low, onShare);
    voice(engineSoundMed, audioType == AudioType::TwoSource ? ratio : med, onShare);
    voice(engineSoundHigh, high, onShare);
    voice(engineSoundLowOff, audioType == AudioType::TwoSource ? clamp01(1 - ratio) : low, offShare);
    voice(engineSoundMedOff, audioType == AudioType::TwoSource ? ratio : med, offShare);
    voice(engineSoundHighOff, high, offShare);
}

void Zelt_CarControllerV3::gearbox() {
    const float forward = localForwardSpeed();
    if (!externalController && isAutomatic() && !changingGear) {
        // holdingBrake is checked because sceneHooks() presses the brake fully by itself, which
        // would otherwise read as a request for reverse.
        if (brakeInput > 0.9f && !holdingBrake && forward < 1 && canGoReverseNow && direction != -1)
            ChangeGear(-1);
        else if (brakeInput < 0.1f && forward > -1 && direction == -1)
            ChangeGear(0);
    }
    const bool frontTurnsForward = FrontLeftWheelCollider && FrontLeftWheelCollider->rpm > 0;
    // Shifting up at 90 percent of this gear's target and down below 70 percent of the lower
    // gear's keeps the box from hunting. With a first target of 50 km/h, second comes in at 45 and
    // is left below 35. The front wheel must also be turning forward for an up-shift.
    if (currentGear < totalGears - 1 && !changingGear && !targetSpeedForGear.empty() &&
        speed >= 0.9f * targetSpeedForGear[std::size_t(currentGear)] && frontTurnsForward &&
        !(semiAutomaticGear && direction == -1))
        ChangeGear(currentGear + 1);
    else if (currentGear >= 1 && !changingGear && speed < 0.7f * targetSpeedForGear[std::size_t(currentGear - 1)] &&
             direction != -1)
        ChangeGear(currentGear - 1);
    if (!reversingSound) return;
    if (direction == -1 && !targetSpeedForGear.empty()) {
        reversingSound->volume = reversingSound->pitch = clamp01(speed / targetSpeedForGear[0]);
    } else {
        reversingSound->volume = reversingSound->pitch = 0;
    }
}

void Zelt_CarControllerV3::clutch() {
    // Idle help grows as the revs sink: at 400 rpm with a minimum of 1000 it is 0.6, and from 1000
    // rpm up it is 0. engine() adds it to its target on the next step.
    idleInput = engineRunning ? 1 - clamp01(engineRPM / minEngineRPM) : 0;
    const float rate = clamp01(5 * time().delta());
    float target;
    if (currentGear > 0) {
        target = changingGear ? 1 : 0;
    } else if (useClutchMarginAtFirstGear && launched < 0.25f) {
        // The kit's 1 / speed, kept within the clutch's travel so that a standstill gives a whole disengagement.
        target = speed > 1 ? 1 / speed : 1;
    } else {
        float rear = 0;
        int counted = 0;
        for (const auto& wheel : {RearLeftWheelCollider, RearRightWheelCollider})
            if (wheel) rear += wheel->wheelRPMToSpeed, ++counted;
        if (counted) rear /= float(counted);
        const float firstShift = targetSpeedForGear.empty() ? maxspeed : targetSpeedForGear[0];
        // No gas leaves the clutch fully out. At a standstill with a clutchInertia of 0.25, half
        // gas gives 0.625 and full gas 0.25, which sinks to 0 as the rear wheels reach the first
        // shift speed.
        target = lerp(1, lerp(clutchInertia, 0, clamp01(rear / std::max(firstShift, 1e-3f))),
                      clamp01(std::abs(_gasInput())));
    }
    // Opening is immediate for the limiter, the handbrake and neutral, while other changes are
    // eased, by a tenth of the gap in a step of 0.02 s.
    if (cutGas || handbrakeInput >= 0.1f)
        clutchInput = 1;
    else
        clutchInput += (target - clutchInput) * rate;
    if (NGear) clutchInput = 1;
    clutchInput = clamp01(clutchInput);
}

void Zelt_CarControllerV3::antiRollBars() {
    // Gives the suspension's extension: 0 is fully compressed, 1 fully extended, and a wheel that
    // is missing or in the air counts as 1. At scale 1, a contact 0.5 m below, a radius of 0.35 m
    // and a travel of 0.3 m give 0.5.
    const auto travel = [](const Ref<Zelt_WheelCollider>& wheel) {
        if (!wheel) return 1.f;
        const WheelCollider& collider = wheel->wheelCollider();
        const auto hit = collider.groundHit();
        if (!hit) return 1.f;
        const float scale = std::abs(collider.object().worldScale().y);
        const float height = collider.object().pointToLocal(hit->point).y;
        return (-height - collider.radius * scale) / std::max(collider.suspensionDistance * scale, 1e-3f);
    };
    const auto push = [this](const Ref<Zelt_WheelCollider>& wheel, float force) {
        if (!wheel || !wheel->wheelCollider().isGrounded()) return;
        const Object& at = wheel->wheelCollider().object();
        rigid->addForceAt(at.up() * force, at.position());
    };
    const auto bar = [&](const Ref<Zelt_WheelCollider>& a, const Ref<Zelt_WheelCollider>& b, float stiffness) {
        // The more extended wheel is pushed down and the more compressed one up, which resists the
        // lean. Extensions of 0.7 and 0.3 at 5000 N give 2000 N each way. If one wheel is in the
        // air, only the grounded one gets its push.
        const float force = (travel(a) - travel(b)) * stiffness;
        push(a, -force);
        push(b, force);
    };
    bar(FrontLeftWheelCollider, FrontRightWheelCollider, antiRollFrontHorizontal);
    bar(RearLeftWheelCollider, RearRightWheelCollider, antiRollRearHorizontal);
    if (antiRollVertical == 0) return;
    bar(FrontLeftWheelCollider, RearLeftWheelCollider, antiRollVertical);
    bar(FrontRightWheelCollider, RearRightWheelCollider, antiRollVertical);
}

void Zelt_CarControllerV3::turbo() {
    const Zelt_Settings& settings = ZeltSettings();
    if (!turboSound) {
        turboSound = Zelt_CreateAudioSource::NewAudioSource(object(), "Turbo Sound AudioSource", 0.1f, 0.5f, 0,
                                                            settings.turboClip, true, true, false);
        Zelt_CreateAudioSource::NewHighPassFilter(*turboSound, 10000, 10);
    }
    const float before = turboBoost;
    // The tenth power keeps the pressure near zero until gas or revs are almost full: half gas
    // adds only about 0.03 of its 30.
    const float wanted = 30 * std::pow(_gasInput(), 10.f) + 30 * std::pow(engineRPM / maxEngineRPM, 10.f);
    turboBoost = std::max(lerp(turboBoost, wanted, clamp01(10 * time().delta())), 0.f);
    turboSound->volume = lerp(0, 1, turboBoost / 30);
    turboSound->pitch = lerp(0.75f, 1.25f, turboBoost / 30);
    // Comparing with the value from before this step makes the blow-off sound once, as the
    // pressure falls through 25, and not on each step below it.
    if (before >= 25 && turboBoost < 25 && blowSound && !settings.blowoutClip.empty())
        blowSound->playOneShot(random().pick(settings.blowoutClip));
}

void Zelt_CarControllerV3::nitrous() {
    const Zelt_Settings& settings = ZeltSettings();
    const float step = time().delta();
    if (!NOSSound)
        NOSSound = Zelt_CreateAudioSource::NewAudioSource(object(), "NOS Sound AudioSource", 5, 10, 1, settings.NOSClip,
                                                          true, false, false);
    if (!blowSound)
        blowSound = Zelt_CreateAudioSource::NewAudioSource(object(), "NOS Blow", 1, 10, 1, {}, false, false, false);
    // Burning stops at 5 percent, and each burning step restarts the wait before refilling.
    if (boostInput > 1.5f && _gasInput() >= 0.8f && NoS > 5) {
        NoS -= NoSConsumption * step;
        NoSRegenerateTime = 0;
        if (!NOSSound->isPlaying()) NOSSound->play();
        return;
    }
    if (NoS < 100 && NoSRegenerateTime > 3) NoS += NoSConsumption / 1.5f * step;
    NoSRegenerateTime += step;
    // The sound still playing shows that burning has just ended, so the blow-off is heard once.
    if (NOSSound->isPlaying()) {
        NOSSound->stop();
        if (!settings.blowoutClip.empty()) blowSound->playOneShot(random().pick(settings.blowoutClip));
    }
}

void Zelt_CarControllerV3::fuelAndHeat() {
    const float step = time().delta();
    if (useFuelConsumption)
        fuelTank = clamp(fuelTank - engineRPM / 10000 * fuelConsumptionRate * step, 0, fuelTankCapacity);
    if (!useEngineHeat) return;
    engineHeat += engineRPM / 10000 * engineHeatRate * step;
    // The water outweighs the heating near the threshold, so the temperature settles there. At
    // 5000 rpm and the default rates it gains 0.4 °C a second below 60 °C and loses 0.6 above.
    if (engineHeat > engineCoolingWaterThreshold) engineHeat -= engineCoolRate * step;
    engineHeat = clamp(engineHeat - engineCoolRate / 10 * step, 15, 120);
}

void Zelt_CarControllerV3::steerHelper() {
    // One wheel off the ground ends the step early and leaves oldRotation unchanged, so the first
    // turn measured after landing may span many steps.
    for (const auto& wheel : allWheelColliders)
        if (!wheel->wheelCollider().isGrounded()) return;
    const float step = time().delta();
    const Vec3 local = object().directionToLocal(rigid->velocity());
    if (!steeringDirection) {
        steeringDirection = object().addChild("Steering Direction", {1, 2, 0});
        velocityDirection = object().addChild("Velocity Direction", {-1, 2, 0});
    }
    // Clamping the forward speed to 1 m/s either way gives the sign for reverse and fades the
    // value out near a standstill.
    velocityAngle = rigid->angularVelocity().y * clamp(local.z, -1, 1) * degreesPerRadian;
    const float steer = FrontLeftWheelCollider ? FrontLeftWheelCollider->wheelCollider().steerAngle : 0;
    steeringDirection->setLocalRotation(fromEuler(0, steer, 0));
    velocityDirection->setLocalRotation(
        lerp(velocityDirection->localRotation(), fromEuler(0, clamp(velocityAngle / 3, -45, 45), 0), 20 * step));
    const float between = signedAngle(velocityDirection->forward(), steeringDirection->forward(), object().up());
    // Degrees: a sixtieth of the gap at full strength from 10 m/s up, less as the car slows, so that the help
    // fades out at a crawl.
    const float yawChange = between * clamp(local.z, -10, 10) / 600 * steerHelperAngularVelStrength;
    rigid->addTorque(object().up() * toRadians(yawChange), Push::VelocityChange);
    const float heading = object().euler().y, turned = deltaAngle(oldRotation, heading);
    // A jump of 10 degrees or more, as after a reset or a spell in the air, must not swing the
    // velocity. A turn of 2 degrees at a strength of 0.1 turns it by 0.1.
    if (std::abs(turned) < 10)
        rigid->setVelocity(turnAbout(axis::up, turned * steerHelperLinearVelStrength * 0.5f) * rigid->velocity());
    oldRotation = heading;
}

void Zelt_CarControllerV3::tractionHelperStep() {
    const Vec3 velocity = projectOnPlane(rigid->velocity(), object().up());
    // Below about 1 cm/s the velocity has no useful direction, so the slide counts as 0.
    angle = lengthSquared(velocity) > 1e-4f ? signedAngle(object().forward(), velocity, object().up()) : 0;
    angularVelo = rigid->angularVelocity().y;
    for (const auto& wheel : {FrontLeftWheelCollider, FrontRightWheelCollider}) {
        if (!wheel) continue;
        const bool against = angle * wheel->wheelCollider().steerAngle < 0;
        // With a strength of 0.1 and a yaw of 2 rad/s the front keeps 0.8 of its sideways
        // stiffness. The other case writes 1, so grip returns as soon as the signs agree.
        wheel->tractionHelpedSidewaysStiffness =
            against ? 1 - clamp01(tractionHelperStrength * std::abs(angularVelo)) : 1;
    }
}

void Zelt_CarControllerV3::stabilityCheck() {
    const auto sideways = [](const Ref<Zelt_WheelCollider>& wheel) {
        if (!wheel) return 0.f;
        const auto hit = wheel->wheelCollider().groundHit();
        return hit ? hit->sidewaysSlip : 0.f;
    };
    // Slips are added with their signs: 0.15 on both wheels reaches the default threshold of 0.25,
    // while 0.3 and -0.3 cancel out. This step sets flags and applies no brake itself.
    frontSlip = sideways(FrontLeftWheelCollider) + sideways(FrontRightWheelCollider);
    rearSlip = sideways(RearLeftWheelCollider) + sideways(RearRightWheelCollider);
    underSteering = std::abs(frontSlip) >= ESPThreshold;
    overSteering = std::abs(rearSlip) >= ESPThreshold;
    ESPAct = underSteering || overSteering;
}

void Zelt_CarControllerV3::sceneHooks() {
    const int scene = scenes().active().number();
    if (scene == sceneNumbers::oneTap) {
        holdingBrake = gasInput <= 0;
        if (!holdingBrake) {
            rigid->drag = 0.05f;
            brakeInput = 0;
        } else {
            rigid->drag = 2;
            brakeInput = 1;
            // This zero lasts until engine() measures the speed again on the next step.
            speed = 0;
        }
    }
    // The stored value is read first so that the preference is written once and not on each step
    // with the gas pressed.
    if (scene >= sceneNumbers::openWorld && scene <= sceneNumbers::lastLesson && gasInput > 0 &&
        prefs().getInt(keys::engineon) == 0)
        prefs().setInt(keys::engineon, 1);
}

} // namespace korvanta::vehicles
