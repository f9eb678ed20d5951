/*
 * Prepares a car on waking and then, each frame, turns the driver's input into the state that the
 * rest of the vehicle reads. Waking links the wheels, builds the gear curves, sounds and damage
 * data, and applies the chosen handling preset. Each frame reads the keys unless an external
 * controller drives, then updates sounds, resetting, repair, the steering wheel and the timers.
 * Raw pedal values stay in public fields; _gasInput, _brakeInput and _boostInput give the
 * effective ones after fuel, gear changes and direction are counted. A controller without a body
 * stays idle, so most entry points test for it first.
 */
#include "vehicles/controller/car_controller.h"

#include "common/scene_numbers.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/mesh.h"
#include "platform/render/particles.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "school/score.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/audio_sources.h"
#include "vehicles/companions/chassis.h"
#include "vehicles/keys.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {

using Behavior = Zelt_Settings::BehaviorType;

// Returns the remembered controller, or one found in the world, or as a last resort a new one on a
// holder object. A new one without a body does nothing by itself, but callers still get a valid
// reference.
Zelt_CarControllerV3& Zelt_CarControllerV3::Instance(World& world) {
    if (instance) return *instance;
    if (const auto found = world.find<Zelt_CarControllerV3>()) return *(instance = found);
    return *(instance = world.create(Zelt_SceneManager::holderName).add<Zelt_CarControllerV3>());
}

float Zelt_CarControllerV3::_gasInput() const {
    // A gear change takes the gas away for as long as it lasts, as does an empty fuel input,
    // however far the pedal is pressed.
    if (_fuelInput() <= 0 || changingGear || cutGas) return 0;
    // An automatic that is not in a forward gear swaps its pedals, so the brake pedal drives it
    // backwards. With direction -1, brakeInput 0.8 and gasInput 0, this gives 0.8 while
    // _brakeInput gives 0. A manual gearbox keeps the pedals as they are.
    if (isAutomatic() && direction != 1) return holdingBrake ? 0 : clamp01(brakeInput);
    return clamp01(gasInput);
}

float Zelt_CarControllerV3::_brakeInput() const {
    if (!isAutomatic()) return clamp01(brakeInput);
    if (cutGas) return 0;
    return clamp01(direction == 1 ? brakeInput : gasInput);
}

// 1 means no boost. The test uses the effective gas, so a boost falls away during a gear change as
// well as with a pedal below half or a store of 5 or less.
float Zelt_CarControllerV3::_boostInput() const { return useNOS && NoS > 5 && _gasInput() >= 0.5f ? boostInput : 1; }

void Zelt_CarControllerV3::awake() {
    // Forgets the engine start noted for an earlier car, so that startengineafterfewseconds can
    // count this one.
    prefs().setInt(keys::engineon, 0);
    rigid = object().get<Body>();
    if (!rigid) return; // A bare controller, such as one made by Instance, stays idle.
    const Zelt_Settings& settings = ZeltSettings();
    if (settings.overrideFixedTimeStep) time().setFixedStep(settings.fixedTimeStep);
    rigid->maxAngularSpeed = settings.maxAngularVelocity;
    allWheelColliders = object().getAllInChildren<Zelt_WheelCollider>(Search::IncludeInactive);
    const std::pair<Ref<Zelt_WheelCollider>, Ref<Object>> pairs[] = {
        {FrontLeftWheelCollider, FrontLeftWheelTransform},
        {FrontRightWheelCollider, FrontRightWheelTransform},
        {RearLeftWheelCollider, RearLeftWheelTransform},
        {RearRightWheelCollider, RearRightWheelTransform}};
    for (const auto& [wheel, model] : pairs)
        if (wheel) wheel->wheelModel = model;
    // Stops at the shorter of the two lists, so an extra wheel without a model is left unlinked.
    for (std::size_t i = 0; i < ExtraRearWheelsCollider.size() && i < ExtraRearWheelsTransform.size(); ++i)
        ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
    orgSteerAngle = steerAngle;
    // Must exist before prepareDamage, which hangs the spark systems under it.
    allContactParticles = object().addChild("All Contact Particles");
    SetTorqueCurves();
    createSounds();
    prepareDamage();
    // A car driven from outside gets its engine running at once, since its update reads no start
    // key.
    if (settings.runEngineAtAwake || externalController) {
        engineRunning = true;
        fuelInput = 1;
    }
    if (SteeringWheel) orgSteeringWheelRot = SteeringWheel->localRotation();
    if (chassis && !chassis->get<Zelt_Chassis>()) chassis->add<Zelt_Chassis>();
    applyBehaviorPreset();
}

// Changes the car's own handling values to suit the chosen behaviour. Most limits only pull a
// value into a range, so a car already tuned within it keeps its tuning. Drift also writes to the
// body, which must therefore be found before this is called.
void Zelt_CarControllerV3::applyBehaviorPreset() {
    // Only ever raises the two values: with a least of 1000, 500 becomes 1000 and 5000 stays.
    const auto antiRollAtLeast = [this](float least) {
        antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, least);
        antiRollRearHorizontal = std::max(antiRollRearHorizontal, least);
    };
    // The part that SemiArcade and Fun have in common: strong steering help, quick shifts and the
    // driving aids ABS, TCS and ESP off.
    const auto arcade = [&](float antiRoll, float shiftDelay) {
        steerHelperLinearVelStrength = clamp(steerHelperLinearVelStrength, 0.5f, 1);
        steerHelperAngularVelStrength = 1;
        antiRollAtLeast(antiRoll);
        tractionHelper = true;
        gearShiftingDelay = clamp(gearShiftingDelay, 0, shiftDelay);
        ABS = TCS = ESP = false;
        steeringHelper = true;
    };
    switch (ZeltSettings().behaviorType) {
    case Behavior::Simulator: antiRollAtLeast(1000); break;
    case Behavior::Racing:
        steeringHelper = tractionHelper = true;
        antiRollAtLeast(10000);
        steerHelperLinearVelStrength = clamp(steerHelperLinearVelStrength, 0.25f, 1);
        steerHelperAngularVelStrength = clamp(steerHelperAngularVelStrength, 0.25f, 1);
        tractionHelperStrength = clamp(tractionHelperStrength, 0.25f, 1);
        break;
    case Behavior::SemiArcade:
        arcade(10000, 0.1f);
        tractionHelperStrength = clamp(tractionHelperStrength, 0.25f, 1);
        break;
    case Behavior::Drift:
        highspeedsteerAngle = clamp(highspeedsteerAngle, 40, 50);
        engineTorque = std::max(engineTorque, 2000.f);
        antiRollAtLeast(1000);
        // The upper limit is never below the lower one: a maxspeed of 90 gives the range 100 to
        // 100 instead of an inverted one.
        highspeedsteerAngleAtspeed = clamp(highspeedsteerAngleAtspeed, 100, std::max(100.f, maxspeed));
        steerHelperAngularVelStrength = 0.05f;
        steerHelperLinearVelStrength = 0;
        tractionHelper = true;
        tractionHelperStrength = 0.05f;
        gearShiftingDelay = clamp(gearShiftingDelay, 0, 0.15f);
        ABS = TCS = ESP = false;
        steeringHelper = true;
        rigid->angularDrag = clamp(rigid->angularDrag, 0.5f, 1);
        break;
    case Behavior::Fun:
        arcade(20000, 0.1f);
        highspeedsteerAngle = clamp(highspeedsteerAngle, 30, 50);
        highspeedsteerAngleAtspeed = clamp(highspeedsteerAngleAtspeed, 100, std::max(100.f, maxspeed));
        break;
    case Behavior::Custom: break;
    }
}

void Zelt_CarControllerV3::onEnable() {
    if (!rigid) return;
    startRoutine(announcingSpawn());
    currentGear = 0;
    // If disabling the car cut a shift short, a flag left set would hold the gas at zero.
    changingGear = false;
    const int scene = scenes().active().number();
    // These scenes override the car's own tuning. SetTorqueCurves notices a changed maxspeed by
    // comparing it with orgMaxSpeed when it next runs.
    if (scene == sceneNumbers::parking || scene == sceneNumbers::oneTap) {
        maxspeed = 90;
        engineTorque = 2000;
    }
}

Routine Zelt_CarControllerV3::announcingSpawn() {
    // Waiting for the end of the frame gives whoever spawned the car time to set
    // externalController, so that a car driven from outside is not announced as the player's.
    co_await wait::endOfFrame();
    if (!externalController) OnZeltPlayerSpawned.emit("OnZeltPlayerSpawned", *this);
}

void Zelt_CarControllerV3::onDestroy() {
    if (!rigid) return;
    OnZeltPlayerDestroyed.emit("OnZeltPlayerDestroyed", *this);
    if (!canControl) return;
    // The camera is taken off the car first, so that it does not go down with its parent. Only the
    // car under control does this.
    if (const auto camera = object().getInChildren<Zelt_Camera>(Search::IncludeInactive))
        camera->object().setParent(nullptr);
}

// Works out the speed limits and shift points of the gears and, when needed, their torque curves.
// The speeds are computed on each call; the curves are rebuilt only if the top speed, the shift
// threshold or the number of gears has changed.
void Zelt_CarControllerV3::SetTorqueCurves() {
    // At least one gear is assumed, so the divisions and list sizes below hold even when
    // totalGears is 0 or negative. With one gear there are no shift points.
    const int n = std::max(totalGears, 1);
    maxSpeedForGear.resize(std::size_t(n));
    targetSpeedForGear.resize(std::size_t(n - 1));
    // Each gear reaches an equal further share of the top speed plus a tenth. With maxspeed 240
    // and 6 gears, gear 0 ends at 240 * 1.1 / 6 = 44 and gear 5 at 264.
    for (int i = 0; i < n; ++i) maxSpeedForGear[i] = maxspeed * 1.1f * clamp01(float(i + 1) / float(n));
    if (autoGenerateTargetSpeedsForChangingGear)
        for (int i = 0; i < n - 1; ++i)
            targetSpeedForGear[i] = maxspeed * clamp01(gearShiftingThreshold) * clamp01(float(i + 1) / float(n));
    const bool changed = maxspeed != orgMaxSpeed || gearShiftingThreshold != orgGearShiftingThreshold;
    if (!autoGenerateGearCurves || (!changed && int(engineTorqueCurve.size()) == n)) return;
    if (totalGears <= 0) {
        log::debug("You are trying to set your vehicle gear to 0 or below! Why you trying to do this???");
        totalGears = 1;
    }
    engineTorqueCurve.clear();
    for (int i = 0; i < n; ++i) {
        const float share = float(i + 1) / float(n), gear = float(i);
        if (i == 0) {
            const float m = maxSpeedForGear[0];
            // The first gear pulls hardest. If it ends at 44, its factor is 2 at rest, 2.5 at 8.8
            // and 0 at 44.
            engineTorqueCurve.push_back(Curve::linear({{0, 2}, {m / 5, 2.5f}, {m, 0}}));
        } else {
            // Higher gears start weaker, peak later and drop below zero past their range. With
            // maxspeed 240 and 6 gears, gear 2 has a share of 0.5 and runs through 0.525 at rest,
            // about 0.83 at 40, 0.15 at 120 and -3 at 240, crossing zero near 126.
            engineTorqueCurve.push_back(Curve::linear({{0, 1 - 0.95f * clamp01(share)},
                                                       {maxspeed * 0.5f * gear / float(n), 1 - 0.5f * gear / float(n)},
                                                       {maxspeed * share, 0.15f},
                                                       {2 * maxspeed * share, -3}}));
        }
    }
    // Remembered only after a rebuild, so that the next call can tell whether the curves still
    // fit.
    orgMaxSpeed = maxspeed;
    orgGearShiftingThreshold = gearShiftingThreshold;
}

void Zelt_CarControllerV3::createSounds() {
    Object& car = object();
    // The looping sources start at zero volume and are made audible later, as
    // updateWindAndBrakeSounds does for wind and brakes.
    const auto loop = [&](std::string_view name, AudioClipPtr clip, float minDistance, float maxDistance) {
        return Ref(Zelt_CreateAudioSource::NewAudioSource(car, name, minDistance, maxDistance, 0, std::move(clip), true,
                                                          true, false));
    };
    if (audioType != AudioType::Off) {
        engineSoundIdle = loop("Engine Sound Idle AudioSource", engineClipIdle, 5, 50);
        engineSoundLow = loop("Engine Sound Low AudioSource", engineClipLow, 5, 50);
        // Beyond idle and low, two sources add the medium sound and three add the high one too, so
        // the medium and high references stay empty in the smaller set-ups.
        if (audioType != AudioType::OneSource)
            engineSoundMed = loop("Engine Sound Medium AudioSource", engineClipMed, 5, 50);
        if (audioType == AudioType::ThreeSource)
            engineSoundHigh = loop("Engine Sound High AudioSource", engineClipHigh, 5, 50);
        if (autoCreateEngineOffSounds) {
            // A missing clip for the engine off the gas is replaced by its counterpart on the gas,
            // so that each source made here has something to play where the main clip is set.
            engineSoundLowOff =
                loop("Engine Sound Low Off AudioSource", engineClipLowOff ? engineClipLowOff : engineClipLow, 5, 50);
            if (audioType != AudioType::OneSource)
                engineSoundMedOff = loop("Engine Sound Medium Off AudioSource",
                                         engineClipMedOff ? engineClipMedOff : engineClipMed, 5, 50);
            if (audioType == AudioType::ThreeSource)
                engineSoundHighOff = loop("Engine Sound High Off AudioSource",
                                          engineClipHighOff ? engineClipHighOff : engineClipHigh, 5, 50);
        }
    }
    const Zelt_Settings& settings = ZeltSettings();
    reversingSound = loop("Reverse Sound AudioSource", settings.reversingClip, 1, 10);
    windSound = loop("Wind Sound AudioSource", settings.windClip, 1, 10);
    brakeSound = loop("Brake Sound AudioSource", settings.brakeClip, 1, 10);
}

void Zelt_CarControllerV3::prepareDamage() {
    if (!useDamage) return;
    originalMeshData.clear();
    for (const Ref<Object>& holder : deformableMeshFilters) {
        const auto renderer = holder->get<MeshRenderer>();
        // A holder without a renderer still gets an empty entry, which keeps this list lined up
        // with deformableMeshFilters; repairStep skips such entries.
        originalMeshData.push_back(renderer ? MeshDents(*renderer) : MeshDents{});
    }
    if (const Template& sparks = ZeltSettings().contactParticles)
        for (int i = 0; i < maximumContactSparkle; ++i) {
            Object& made = world().instantiate(sparks, {.parent = allContactParticles});
            if (const auto system = made.get<ParticleSystem>()) {
                system->emitting = false;
                contactSparkeList.push_back(system);
            }
        }
}

void Zelt_CarControllerV3::StartEngine(bool instantStart) {
    if (instantStart) {
        fuelInput = 1;
        engineRunning = true;
    } else {
        startRoutine(startingEngine());
    }
}

Routine Zelt_CarControllerV3::startingEngine() {
    engineRunning = false;
    engineStartSound = Zelt_CreateAudioSource::NewAudioSource(object(), "Engine Start AudioSource", 5, 50, 1,
                                                              engineStartClip, false, true, true);
    engineRunning = true;
    fuelInput = 1;
    co_await wait::seconds(1);
}

void Zelt_CarControllerV3::KillEngine() {
    // Both are cleared, as the effective gas depends on the fuel input and not on the running
    // flag.
    fuelInput = 0;
    engineRunning = false;
}

void Zelt_CarControllerV3::KillOrStartEngine() {
    if (engineRunning) KillEngine();
}

void Zelt_CarControllerV3::SetEngine(bool running) {
    if (!running) KillEngine();
}

void Zelt_CarControllerV3::GearShiftUp() {
    // Gears count from 0, so with 6 of them nothing lies above 5. Reverse is kept as gear 0 with
    // direction -1, which is why shifting up from it asks for gear 0 and not 1.
    if (currentGear < totalGears - 1 && !changingGear) ChangeGear(direction == -1 ? 0 : currentGear + 1);
}

void Zelt_CarControllerV3::GearShiftDown() {
    // From gear 0 this asks for -1, which changingGearTo takes as reverse.
    if (currentGear >= 0) ChangeGear(currentGear - 1);
}

// Carries out a shift over gearShiftingDelay seconds. The flag is up for that whole time and
// _gasInput returns 0 because of it, so the engine does not pull until the new gear is in.
Routine Zelt_CarControllerV3::changingGearTo(int gear) {
    changingGear = true;
    const Zelt_Settings& settings = ZeltSettings();
    if (settings.useTelemetry && !settings.gearShiftingClips.empty())
        Zelt_CreateAudioSource::NewAudioSource(object(), "Gear Shifting AudioSource", 5, 5,
                                               settings.maxGearShiftingSoundVolume,
                                               random().pick(settings.gearShiftingClips), false, true, true);
    co_await wait::seconds(gearShiftingDelay);
    // Reverse arrives as -1 but is stored as gear 0, so currentGear stays usable as a list index
    // and only direction tells the two apart. Holding neutral at this moment sets the direction to
    // 0, whatever the gear.
    currentGear = gear == -1 ? 0 : gear;
    direction = NGear ? 0 : gear == -1 ? -1 : 1;
    changingGear = false;
}

void Zelt_CarControllerV3::startengineafterfewseconds() {
    const int scene = scenes().active().number();
    // The stored mark lets the start count once per waking of a car, and only in this range of
    // scenes.
    if (scene >= sceneNumbers::openWorld && scene <= sceneNumbers::lastLesson && prefs().getInt(keys::engineon) == 0) {
        // Before the parking levels the driving school's scorer marks the start, where the level has one.
        if (const auto scorer = school::addpoints::Instance(world()); scorer && scene < sceneNumbers::parking)
            scorer->startengine();
        prefs().setInt(keys::engineon, 1);
    }
    // Drops calls of this function that are still waiting, even when the scene was outside the
    // range.
    cancelCalls("startengineafterfewseconds");
}

// Puts a car that lies on its side or roof back on its wheels, if the settings allow it. A car at
// speed 5 or more, or one held kinematic, is left alone.
void Zelt_CarControllerV3::ResetCar() {
    if (!rigid || speed >= 5 || rigid->kinematic || !ZeltSettings().autoReset) return;
    // The roll is read as 0 to 360, so 350 is a lean of 10 degrees the other way and counts as
    // upright; between 60 and 300 the car is taken as tipped over.
    const float roll = object().euler().z;
    if (roll <= 60 || roll >= 300) return;
    resetTime += time().delta();
    if (resetTime <= 1) return;
    // The lift of 3 keeps the car clear of the ground while it is turned upright, and only its
    // heading is kept.
    object().setPosition(object().position() + Vec3{0, 3, 0});
    object().setRotation(fromEuler(0, object().euler().y, 0));
    resetTime = 0;
}

// Each frame

void Zelt_CarControllerV3::update() {
    if (!rigid) return;
    // Comes before the keys are read, so it judges by the gas and blinkers left from the frame
    // before.
    captureFirstBlinker();
    if (!externalController) {
        if (canControl) {
            readKeyboard();
        } else {
            // A car that nobody controls is parked: pedals released, handbrake on and no boost.
            gasInput = brakeInput = 0;
            handbrakeInput = 1;
            boostInput = 1;
        }
    }
    // Applied after the input, so it overrides the keys, an uncontrolled car's released pedal and
    // values set from outside.
    if (permanentGas) gasInput = 1;
    updateWindAndBrakeSounds();
    ResetCar();
    if (useDamage) repairStep();
    turnSteeringWheel();
    indicatorTimer += time().delta();
    // Builds up with the gas and drains without it, within 0 to 1. Full gas fills it in one second
    // and half gas in two; below 0.1 it empties in at most one second.
    launched = clamp01(_gasInput() >= 0.1f ? launched + _gasInput() * time().delta() : launched - time().delta());
}

void Zelt_CarControllerV3::captureFirstBlinker() {
    // Notes just once, at the first gas, whether the left blinker was on. The stored mark stops
    // later calls until something sets it back to 0.
    if (prefs().getInt(keys::leftnav) != 0 || gasInput <= 0) return;
    leftblink = indicatorsOn == IndicatorsOn::Left;
    prefs().setInt(keys::leftnav, 1);
}

void Zelt_CarControllerV3::readKeyboard() {
    const Zelt_Settings& settings = ZeltSettings();
    if (settings.controllerType != Zelt_Settings::ControllerType::Keyboard) return;
    Input& keys = input();
    const float vertical = keys.axis(settings.verticalInput);
    // The raw axis is kept, negative half included. At -0.6 the gas is -0.6, which _gasInput
    // clamps to 0, and the brake is 0.6, which an automatic in reverse then uses as gas.
    gasInput = vertical;
    brakeInput = clamp(-vertical, 0, 1);
    handbrakeInput = keys.isHeld(settings.handbrakeKB) ? 1 : 0;
    steerInput = keys.axis(settings.horizontalInput);
    boostInput = keys.isHeld(settings.boostKB) ? 2.5f : 1;
    if (keys.wasPressed(settings.lowBeamHeadlightsKB)) lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
    highBeamHeadLightsOn = keys.isHeld(settings.highBeamHeadlightsKB);
    if (keys.wasPressed(settings.startEngineKB)) KillOrStartEngine();
    // Pressing the key of the active state switches the blinkers off; another key changes straight
    // to its own state.
    const auto toggle = [&](Key key, IndicatorsOn state) {
        if (keys.wasPressed(key)) indicatorsOn = indicatorsOn == state ? IndicatorsOn::Off : state;
    };
    toggle(settings.rightIndicatorKB, IndicatorsOn::Right);
    toggle(settings.leftIndicatorKB, IndicatorsOn::Left);
    toggle(settings.hazardIndicatorKB, IndicatorsOn::All);
    NGear = keys.isHeld(settings.NGear);
    if (!automaticGear()) {
        if (keys.wasPressed(settings.shiftGearUp)) GearShiftUp();
        if (keys.wasPressed(settings.shiftGearDown)) GearShiftDown();
    }
}

void Zelt_CarControllerV3::updateWindAndBrakeSounds() {
    const Zelt_Settings& settings = ZeltSettings();
    if (windSound) {
        // The wind grows evenly with speed and is full from 300 on, so 150 gives half the set
        // volume. The small random pitch keeps the loop from sounding even.
        windSound->volume = clamp01(speed / 300) * settings.maxWindSoundVolume;
        windSound->pitch = random().range(0.9f, 1.f);
    }
    if (!brakeSound) return;
    if (direction != 1 || !FrontLeftWheelCollider || !FrontRightWheelCollider) {
        brakeSound->volume = 0;
        return;
    }
    // The sum of both front wheels is compared with twice brakeTorque, so full braking on both
    // gives 1. The wheel's rpm fades the sound out near a standstill: 25 rpm halves it, and a
    // stopped wheel is silent.
    const float torque =
        FrontLeftWheelCollider->wheelCollider().brakeTorque + FrontRightWheelCollider->wheelCollider().brakeTorque;
    brakeSound->volume =
        clamp01(torque / (2 * brakeTorque)) * clamp01(FrontLeftWheelCollider->rpm / 50) * settings.maxBrakeSoundVolume;
}

// Moves the dented vertices a little way back to their original places each frame while a repair
// is asked for. It runs over many frames and ends once no vertex is too far off.
void Zelt_CarControllerV3::repairStep() {
    if (repaired || !repairNow) return;
    bool done = true;
    for (MeshDents& part : originalMeshData) {
        if (!part) continue;
        std::vector<Vec3>& vertices = part.vertices();
        const std::vector<Vec3>& original = part.original();
        const std::size_t count = part.count();
        for (std::size_t v = 0; v < count; ++v) {
            // Each frame closes 2 * delta of the gap, which is 4 % at 0.02 s, so the movement
            // slows as it nears the end. The limit below is compared with a squared distance, and
            // one vertex at or beyond it keeps the whole repair going.
            vertices[v] += (original[v] - vertices[v]) * 2.f * time().delta();
            if (lengthSquared(original[v] - vertices[v]) >= minimumVertDistanceForDamagedMesh) done = false;
        }
        part.commit();
    }
    repaired = done;
    // The request is cleared only when all parts are done; until then the next frame carries on
    // from the positions reached.
    if (repaired) repairNow = false;
}

void Zelt_CarControllerV3::turnSteeringWheel() {
    if (!SteeringWheel || !FrontLeftWheelCollider) return;
    const float turn = FrontLeftWheelCollider->wheelCollider().steerAngle * steeringWheelAngleMultiplier;
    const Vec3 about = steeringWheelRotateAround == SteeringWheelRotateAround::XAxis   ? axis::right
                       : steeringWheelRotateAround == SteeringWheelRotateAround::YAxis ? axis::up
                                                                                       : axis::forward;
    // The turn is applied to the rest rotation saved on waking, not to the current one, so it does
    // not add up from frame to frame and zero steering brings the wheel back exactly.
    SteeringWheel->setLocalRotation(orgSteeringWheelRot * turnAbout(about, turn));
}

} // namespace korvanta::vehicles
