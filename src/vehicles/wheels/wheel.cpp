/*
 * Drives one wheel of a player-style car: it turns the controller's inputs into motor, brake and
 * steering values on the physics collider, fits the tyre grip to the ground, and shows the result
 * as a moving model, skid marks, smoke and sound. Awake finds the controller and body that the
 * rest relies on, and saves the base grip curves. Each physics step then runs in a fixed order,
 * torques first, then grip, slip and sound, while the model is placed once a frame. Wheels of one
 * car also meet through the controller's flags and, when sources are shared, through one skid
 * sound.
 */
#include "vehicles/wheels/wheel.h"

#include "platform/core/log.h"
#include "platform/physics/terrain.h"
#include "platform/render/particles.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/companions/skidmarks.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::vehicles {

namespace {

using Behavior = Zelt_Settings::BehaviorType;

/// The tyre curves of each behaviour: extremum slip and value, asymptote slip and value, and the range of the force
/// point's height.
struct FrictionPreset {
    Behavior behavior;
    std::array<float, 4> forward, sideways;
    // The lower end of that range; the upper end is 1 for every behaviour.
    float forcePointLow;
};

// A behaviour without a row here keeps the curves and the force point set on the collider.
constexpr FrictionPreset frictionPresets[] = {
    {Behavior::Simulator, {0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0},
    {Behavior::Racing, {0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f},
    {Behavior::SemiArcade, {0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f},
    {Behavior::Drift, {0.3f, 1, 0.8f, 1}, {0.3f, 1, 0.5f, 1}, 0.1f},
    {Behavior::Fun, {0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f},
};

FrictionCurve withValues(FrictionCurve curve, const std::array<float, 4>& values) {
    return Zelt_WheelCollider::SetFrictionCurves(curve, values[0], values[1], values[2], values[3]);
}

} // namespace

WheelCollider& Zelt_WheelCollider::wheelCollider() const {
    // Looked up on first use and kept. The result is dereferenced unchecked, so the object must
    // carry a WheelCollider.
    if (!collider) const_cast<Ref<WheelCollider>&>(collider) = object().get<WheelCollider>();
    return *collider;
}

// Works on a copy and leaves the stiffness as it was; frictions() sets that from the ground at
// every step.
FrictionCurve Zelt_WheelCollider::SetFrictionCurves(FrictionCurve curve, float extremumSlip, float extremumValue,
                                                    float asymptoteSlip, float asymptoteValue) {
    curve.extremumSlip = extremumSlip;
    curve.extremumValue = extremumValue;
    curve.asymptoteSlip = asymptoteSlip;
    curve.asymptoteValue = asymptoteValue;
    return curve;
}

void Zelt_WheelCollider::awake() {
    carController = object().getInParents<Zelt_CarControllerV3>();
    rigid = object().getInParents<Body>();
    if (!carController || !rigid) return;
    allWheelColliders = carController->object().getAllInChildren<Zelt_WheelCollider>(Search::IncludeInactive);
    const Zelt_Settings& settings = Zelt_Settings::Instance(resources());
    if (!settings.dontUseSkidmarks) {
        // The first wheel to find no skidmark manager makes one, and wheels that wake later find
        // it, so they all draw into the same one.
        skidmarks = world().find<Zelt_Skidmarks>();
        if (!skidmarks && settings.skidmarksManager)
            skidmarks = world().instantiate(settings.skidmarksManager, {.position = Vec3{}}).get<Zelt_Skidmarks>();
    }
    // Ties the wheel's mass to the body's: a car of 1500 kg gets wheels of 75 kg.
    if (settings.useFixedWheelColliders) wheelCollider().mass = rigid->mass / 20;
    applyFrictionPreset();
    createSkidSound();
    if (!settings.dontUseAnyParticleEffects) createParticles();
    if (wheelModel) makePivot();
}

void Zelt_WheelCollider::applyFrictionPreset() {
    WheelCollider& wheel = wheelCollider();
    const Behavior behavior = Zelt_Settings::Instance(resources()).behaviorType;
    if (behavior == Behavior::Drift && carController->_wheelTypeChoise == Zelt_CarControllerV3::WheelType::FWD) {
        log::warning("Current behavior mode is ''Drift'', but your vehicle named " + carController->object().name() +
                     " was FWD. You have to use RWD, AWD, or BIASED to rear wheels. Setting it to *RWD* now. ");
        // The change is made on the controller, so it holds for the whole car, and its other
        // wheels find RWD already set and do not warn again.
        carController->_wheelTypeChoise = Zelt_CarControllerV3::WheelType::RWD;
    }
    forwardFrictionCurve = wheel.forwardFriction;
    sidewaysFrictionCurve = wheel.sidewaysFriction;
    for (const FrictionPreset& preset : frictionPresets) {
        if (preset.behavior != behavior) continue;
        forwardFrictionCurve = withValues(forwardFrictionCurve, preset.forward);
        sidewaysFrictionCurve = withValues(sidewaysFrictionCurve, preset.sideways);
        // Raises a force point that lies too low for the behaviour: 0.1 becomes 0.25 under Racing,
        // while 0.5 stays.
        wheel.forcePointDistance = clamp(wheel.forcePointDistance, preset.forcePointLow, 1);
    }
    wheel.forwardFriction = forwardFrictionCurve;
    wheel.sidewaysFriction = sidewaysFrictionCurve;
}

void Zelt_WheelCollider::createSkidSound() {
    Object& car = carController->object();
    // A source that already stands at this path is reused, so the car does not gain another one
    // for each wheel. Its clip need not fit yet, as skidSound() swaps it before playing.
    if (const auto existing = car.find("All Audio Sources/Skid Sound AudioSource")) {
        audioSource = existing->get<AudioSource>();
        return;
    }
    audioSource =
        Zelt_CreateAudioSource::NewAudioSource(car, "Skid Sound AudioSource", 5, 50, 0, audioClip, true, false, false);
}

void Zelt_WheelCollider::createParticles() {
    for (const GroundMaterialFrictions& ground : Zelt_GroundMaterials::Instance(resources()).frictions) {
        Ref<ParticleSystem> system;
        if (ground.groundParticles) {
            Object& made = world().instantiate(ground.groundParticles, {.parent = object()});
            made.setLocalPosition({0, -wheelCollider().radius, 0});
            system = made.get<ParticleSystem>();
            if (system) system->emitting = false;
        }
        // A ground without particles still adds an empty entry, because frictions() pairs this
        // list with the table of grounds by index.
        allWheelParticles.push_back(system);
    }
}

// Puts a new object at the middle of the model's bounds and hangs the model under it. WheelAlign()
// turns that object, so the wheel spins about its centre even when the model's own origin lies
// elsewhere.
void Zelt_WheelCollider::makePivot() {
    Object& model = *wheelModel;
    Object& made = (model.parent() ? *model.parent() : model).addChild("Pivot_" + model.name());
    // A model without a parent had the pivot made as its own child. It must be detached before the
    // model goes under it, or each would be the other's parent.
    if (!model.parent()) made.setParent(nullptr);
    const Bounds bounds = Zelt_GetBounds::bounds(model);
    made.setPosition(bounds.empty() ? model.position() : bounds.center()).setRotation(model.rotation());
    made.setSiblingIndex(model.siblingIndex());
    model.setParent(made);
    pivot = made;
}

bool Zelt_WheelCollider::OverTorque() const {
    return carController->speed > carController->maxspeed || !carController->engineRunning;
}

void Zelt_WheelCollider::update() {
    if (!carController || !carController->isEnabled() || carController->isSleeping) return;
    WheelAlign();
}

void Zelt_WheelCollider::WheelAlign() {
    if (!wheelModel) {
        log::debug(object().name() + " wheel of the " +
                   (carController ? carController->object().name() : std::string("car")) +
                   " is missing wheel model. This wheel is disabled");
        setEnabled(false);
        return;
    }
    WheelCollider& wheel = wheelCollider();
    Object& mount = wheel.object();
    const float scale = std::abs(mount.worldScale().y);
    // The floor of 1 mm keeps the division by travel below from failing on a wheel without
    // suspension.
    const float travel = std::max(wheel.suspensionDistance * scale, 1e-3f);
    const Vec3 up = mount.up(), top = mount.pointToWorld(wheel.center);
    float target = 0; // Hanging at full extension while in the air.
    if (const auto hit = wheel.groundHit()) {
        // The hub rests a radius above the contact point, so the tyre touches the road and never sinks into the body.
        const float drop = dot(top - hit->point, up) - wheel.radius * scale;
        // 0 is full extension and 1 full compression. With 0.2 m of travel, a radius of 0.4 m and
        // the contact 0.5 m below the top, drop is 0.1 m and target 0.5, which puts the hub 0.1 m
        // below the top.
        target = 1 - drop / travel;
    }
    // Eases towards the target so that bumps do not make the model jump: a frame of 0.01 s covers
    // half the gap, and one of 0.02 s or longer all of it.
    compression = lerp(compression, clamp01(target), clamp01(50 * time().delta()));
    Object& shown = pivot ? *pivot : *wheelModel;
    shown.setPosition(top + up * (compression - 1) * travel);
    // One turn a minute is 6 degrees a second, so 600 rpm over 0.02 s adds 72 degrees. The
    // remainder keeps the angle small, as a float that grew without end would lose precision.
    wheelRotation = std::fmod(wheelRotation + wheel.rpm() * 6 * time().delta(), 360.f);
    shown.setRotation(mount.rotation() * fromEuler(wheelRotation, wheel.steerAngle, 0));
    // Mirrors the camber, so that one value leans the wheels of both sides symmetrically. The
    // mount is turned after the model was placed, so the model follows a changed camber a frame
    // later.
    const float side = mount.localPosition().x > 0 ? 1.f : -1.f;
    mount.setLocalRotation(turnAbout(axis::forward, camber * side));
}

void Zelt_WheelCollider::onDisable() {
    xposition = object().localPosition().x;
    object().setLocalPosition(withY(object().localPosition(), object().localPosition().y));
}

// Compares with the controller's own four wheels. An extra rear wheel is neither front nor rear by
// these two tests, which is why driveAndBrake() looks for it separately.
bool Zelt_WheelCollider::isFront() const {
    return this == carController->FrontLeftWheelCollider.get() || this == carController->FrontRightWheelCollider.get();
}

bool Zelt_WheelCollider::isRear() const {
    return this == carController->RearLeftWheelCollider.get() || this == carController->RearRightWheelCollider.get();
}

void Zelt_WheelCollider::fixedUpdate() {
    if (!carController || !carController->isEnabled() || carController->isSleeping) return;
    // Called for its side effect: it fills `collider`, which the steps below use directly.
    wheelCollider();
    const float scale = std::abs(carController->object().worldScale().y);
    rpm = collider->rpm();
    wheelRPMToSpeed = rpm * collider->radius / 2.9f * scale;
    // The order matters. Stability braking has to follow the pedal's brake torque, which it
    // overwrites, and frictions() picks the clip that skidSound() plays. The smoke in frictions()
    // goes by the slip that skid() worked out a step earlier.
    driveAndBrake();
    if (carController->ESP && carController->handbrakeInput < 0.5f) stabilityBraking();
    frictions();
    skid();
    skidSound();
}

void Zelt_WheelCollider::driveAndBrake() {
    using WheelType = Zelt_CarControllerV3::WheelType;
    Zelt_CarControllerV3& car = *carController;
    const bool front = isFront(), rear = isRear();
    const bool extra = std::ranges::find(car.ExtraRearWheelsCollider, Ref(*this)) != car.ExtraRearWheelsCollider.end();
    float torque = 0;
    switch (car._wheelTypeChoise) {
    // The engine's torque is not shared out: under FWD, RWD and AWD each driven wheel gets all of
    // it.
    case WheelType::FWD: torque = front ? car.engineTorque : 0; break;
    case WheelType::RWD: torque = rear ? car.engineTorque : 0; break;
    case WheelType::AWD: torque = car.engineTorque; break;
    case WheelType::BIASED:
        // The bias is the rear's percentage: with 400 of torque and a bias of 75, each front wheel
        // gets 100 and each rear wheel 300.
        torque = front  ? car.engineTorque * (100 - car.biasedWheelTorque) / 100
                 : rear ? car.engineTorque * car.biasedWheelTorque / 100
                        : 0;
        break;
    }
    if (extra && car.applyEngineTorqueToExtraRearWheelColliders) torque = car.engineTorque;
    ApplyMotorTorque(torque);
    // The clamp holds the wheel within its lock even if the input goes beyond -1 to 1.
    if (front) collider->steerAngle = clamp(car.steerAngle * car._steerInput(), -car.steerAngle, car.steerAngle);
    if (car.handbrakeInput > 0.5f) {
        if (!front) ApplyBrakeTorque(car.brakeTorque * car.handbrakeInput);
    } else {
        const float brake = car.brakeTorque * clamp01(car._brakeInput());
        // The front wheels take the full pedal torque, and the others, extra ones included, half
        // of it.
        ApplyBrakeTorque(front ? brake : brake / 2);
    }
}

void Zelt_WheelCollider::ApplyMotorTorque(float torque) {
    Zelt_CarControllerV3& car = *carController;
    if (car.TCS) {
        const auto hit = collider->groundHit();
        const float slip = hit ? hit->forwardSlip : 0;
        // Below 100 rpm traction control stays out, so the wheel can pull away with its full
        // torque.
        if (std::abs(collider->rpm()) >= 100) {
            if (slip > startSlipValue) {
                car.TCSAct = true;
                // The cut grows with the slip and is never more than the engine's torque. A torque
                // of 400 with a slip of 0.5 and a strength of 0.5 loses 100 and leaves 300.
                torque -= clamp(slip * torque * car.TCSStrength, 0, car.engineTorque);
            } else {
                car.TCSAct = false;
                // Here only a negative slip changes anything, lowering the torque in the same
                // proportion; a small positive one is clamped to 0.
                torque += clamp(slip * torque * car.TCSStrength, -car.engineTorque, 0);
            }
        } else {
            car.TCSAct = false;
        }
    }
    if (OverTorque()) torque = 0;
    const int direction = car.direction;
    // Keeps the gear a valid index. The inner max stops the upper bound from falling to -1 when
    // there are no curves, in which case the factor is simply 1.
    const int gear = std::clamp(car.currentGear, 0, std::max(int(car.engineTorqueCurve.size()) - 1, 0));
    const float curve = car.engineTorqueCurve.empty()
                            ? 1
                            : car.engineTorqueCurve[std::size_t(gear)].at(wheelRPMToSpeed * float(direction));
    // The direction counts twice: it makes the speed positive for the curve's lookup when
    // reversing, and it turns the torque backwards here. A clutch input of 1 cuts the drive
    // altogether.
    collider->motorTorque =
        torque * (1 - car.clutchInput) * car._boostInput() * car._gasInput() * curve * float(direction);
}

// Every brake torque goes through here, stability braking too, so anti-lock can cancel any of
// them. With the handbrake above 0.1 it does not step in, which lets the handbrake lock the
// wheels.
void Zelt_WheelCollider::ApplyBrakeTorque(float torque) {
    Zelt_CarControllerV3& car = *carController;
    if (car.ABS && car.handbrakeInput <= 0.1f) {
        const auto hit = collider->groundHit();
        const float slip = hit ? std::abs(hit->forwardSlip) : 0;
        // Any torque of 1 or more counts as 1, so while braking the slip alone is compared: a slip
        // of 0.4 against a threshold of 0.35 releases the brake for this step.
        car.ABSAct = slip * clamp01(torque) >= car.ABSThreshold;
        if (car.ABSAct) torque = 0;
    }
    collider->brakeTorque = torque;
}

// Brakes a single wheel to turn the car, chosen by the sign of the slip at the opposite axle. With
// a rear slip of -0.3 in understeer, the front left wheel brakes at 0.3 of the strength and the
// front right is left alone.
void Zelt_WheelCollider::stabilityBraking() {
    Zelt_CarControllerV3& car = *carController;
    const float strength = car.brakeTorque * car.ESPStrength;
    float brake = 0;
    if (car.underSteering) {
        if (this == car.FrontLeftWheelCollider.get()) brake = std::max(-car.rearSlip, 0.f);
        if (this == car.FrontRightWheelCollider.get()) brake = std::max(car.rearSlip, 0.f);
    }
    if (car.overSteering) {
        if (this == car.RearLeftWheelCollider.get()) brake = std::max(-car.frontSlip, 0.f);
        if (this == car.RearRightWheelCollider.get()) brake = std::max(car.frontSlip, 0.f);
    }
    // Without a correction the pedal's torque set earlier stays in force; with one, this value
    // takes its place and is not added to it.
    if (brake > 0) ApplyBrakeTorque(brake * strength);
}

// Returns an index into the table of grounds. Entry 0 doubles as the default, for a wheel in the
// air and for a material that the table does not list.
int Zelt_WheelCollider::groundIndex() const {
    const auto hit = collider ? collider->groundHit() : std::nullopt;
    if (!hit || !hit->collider) return 0;
    const Zelt_GroundMaterials& table = Zelt_GroundMaterials::Instance(resources());
    const PhysicsMaterialPtr& material = hit->collider->material;
    // The terrain's layer number is used directly as the index, so the table's entries must stand
    // in the order of the terrain's layers.
    if (table.useTerrainSplatMapForGroundFrictions && material && material == table.terrainPhysicMaterial)
        if (const auto terrain = hit->collider->object().get<Terrain>()) return terrain->strongestLayerAt(hit->point);
    for (std::size_t i = 0; i < table.frictions.size(); ++i)
        if (material && table.frictions[i].groundMaterial == material) return int(i);
    return 0;
}

void Zelt_WheelCollider::frictions() {
    const Zelt_GroundMaterials& table = Zelt_GroundMaterials::Instance(resources());
    if (table.frictions.empty()) return;
    Zelt_CarControllerV3& car = *carController;
    // A terrain can have more layers than the table has entries; the surplus ones use the last
    // entry.
    const int index = std::min(groundIndex(), int(table.frictions.size()) - 1);
    const GroundMaterialFrictions& ground = table.frictions[std::size_t(index)];
    const float handbrake = isRear() && car.handbrakeInput > 0.75f ? 0.75f : 1;
    // Starts from the saved curves at each step, so that changes for ground, handbrake and drift
    // do not pile up.
    FrictionCurve forward = forwardFrictionCurve, sideways = sidewaysFrictionCurve;
    forward.stiffness = ground.forwardStiffness;
    sideways.stiffness = handbrake * ground.sidewaysStiffness * tractionHelpedSidewaysStiffness;
    if (Zelt_Settings::Instance(resources()).behaviorType == Behavior::Drift) {
        const auto hit = collider->groundHit();
        const float sidewaysSpeed = hit ? dot(rigid->velocityAt(hit->point), hit->sideways) : 0;
        // Drifting lowers the grip as the slide grows. Sliding sideways at 2 m/s with a forward
        // slip of 0.2 gives 0.4 + 0.1 = 0.5, so the extremum and the asymptote both come to 0.5
        // before their limits apply.
        const float factor = square(sidewaysSpeed) / 10 + (hit ? std::abs(hit->forwardSlip) : 0) / 2;
        forward.extremumValue = clamp(1 - factor, minForwardStiffness, maxForwardStiffness);
        forward.asymptoteValue = clamp(0.75f - factor / 2, minForwardStiffness, maxForwardStiffness);
        sideways.extremumValue = clamp(1 - factor, minSidewaysStiffness, maxSidewaysStiffness);
        sideways.asymptoteValue = clamp(0.75f - factor / 2, minSidewaysStiffness, maxSidewaysStiffness);
    }
    collider->forwardFriction = forward;
    collider->sidewaysFriction = sideways;
    collider->dampingRate = ground.damp;
    audioClip = ground.groundSound;
    for (std::size_t i = 0; i < allWheelParticles.size(); ++i)
        if (const Ref<ParticleSystem>& system = allWheelParticles[i])
            system->emitting = int(i) == index && totalSlip > table.frictions[i].slip && collider->isGrounded();
}

void Zelt_WheelCollider::skid() {
    const float step = time().delta();
    const auto hit = collider->groundHit();
    wheelSlipAmountForward = hit ? std::abs(hit->forwardSlip) : 0;
    wheelSlipAmountSideways = hit ? std::abs(hit->sidewaysSlip) : 0;
    const float sum = wheelSlipAmountForward + wheelSlipAmountSideways;
    // Smooths the slip so that smoke and sound do not flicker: a step of 0.02 s closes 6% of the
    // gap. In the air the sum is 0 and the value fades out.
    totalSlip = lerp(totalSlip, sum, clamp01(3 * step));
    if (skidmarks && hit && sum > startSlipValue && rigid->speed() > 1) {
        // Places the mark one step ahead along the car's motion, and keeps the returned index so
        // that the next mark can join on to this one.
        const Vec3 at = hit->point + rigid->velocity() * step;
        lastSkidmark = skidmarks->AddSkidMark(at, hit->normal, totalSlip, lastSkidmark);
    } else {
        // Ends the trail, so that the next skid is not joined to the place where this one stopped.
        lastSkidmark = -1;
    }
}

void Zelt_WheelCollider::skidSound() {
    if (!audioSource) return;
    if (Zelt_Settings::Instance(resources()).useSharedAudioSources) {
        // Of the wheels that share the sound, the one that slips most drives it.
        for (const Ref<Zelt_WheelCollider>& other : allWheelColliders)
            if (other && other.get() != this && other->totalSlip > totalSlip) return;
    }
    if (totalSlip > startSlipValue) {
        if (audioSource->clip != audioClip) audioSource->clip = audioClip;
        if (!audioSource->isPlaying()) audioSource->play();
        // A car that is almost standing makes no skid sound, even with its wheels spinning.
        // Otherwise the volume follows the slip, and the pitch drops with it: 0.9 at half volume
        // and 0.8 at full.
        audioSource->volume = rigid->speed() < 1 ? 0 : clamp01(totalSlip);
        audioSource->pitch = 1 - 0.2f * audioSource->volume;
    } else {
        audioSource->volume = 0;
        if (audioSource->isPlaying() && audioSource->volume <= 0.05f) audioSource->stop();
    }
}

} // namespace korvanta::vehicles
