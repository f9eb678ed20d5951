/*
 * Records the active player car once per physics step and replays the drive by feeding the values
 * back to it. Recording fills three lists in step with each other, so one index means the same
 * moment in each. A replay puts the car at the first recorded pose and then runs two routines side
 * by side, one for the inputs and one for the velocities; both stop as soon as the mode is no
 * longer Play. While it runs, the car's externalController flag keeps the controller from reading
 * the driver's keys. The functions at the end pass other code's requests on to the scene manager
 * or its recorder.
 */
#include "vehicles/companions/recorder.h"

#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {

void Zelt_Recorder::Record() {
    mode = mode == Mode::Record ? Mode::Neutral : Mode::Record;
    // Stopping leaves the lists as they are, ready for Play; only a new start empties them, all
    // three together so that their indexes stay matched.
    if (mode != Mode::Record) return;
    Inputs.clear();
    Transforms.clear();
    RigidBodies.clear();
}

void Zelt_Recorder::Play() {
    carController = Zelt_SceneManager::Instance(world()).activePlayerVehicle;
    // A call during a replay ends it, so the same button starts and stops.
    if (mode == Mode::Play) return finish();
    mode = Mode::Play;
    if (carController) carController->externalController = true;
    startRoutine(replayingInputs());
    // Only the first pose is used. From there the car is carried by the replayed velocities and
    // inputs, so its path can drift a little from the recorded one.
    if (carController && !Transforms.empty()) {
        carController->object().setPosition(Transforms.front().position);
        carController->object().setRotation(Transforms.front().rotation);
    }
    startRoutine(replayingVelocities());
}

void Zelt_Recorder::Stop() { finish(); }

void Zelt_Recorder::finish() {
    // The mode is read before it is reset, because the gear flag may be cleared only after a
    // replay. Both routines end here, and the second finds the mode already Neutral and leaves the
    // flag alone.
    const bool replayed = mode == Mode::Play;
    mode = Mode::Neutral;
    if (!carController) return;
    carController->externalController = false;
    // The replay wrote back a gear change that was under way as it was recorded, which no routine of the car's own
    // will end: left set, it would cut the gas until the driver got out and in again.
    if (replayed) carController->changingGear = false;
}

void Zelt_Recorder::fixedUpdate() {
    // The car is looked up afresh each step, so recording follows whichever vehicle is the
    // player's now, and the reference becomes empty when there is none.
    carController = Zelt_SceneManager::Instance(world()).activePlayerVehicle;
    if (!carController || !carController->rigid) return;
    Zelt_CarControllerV3& car = *carController;
    if (mode == Mode::Record) {
        // The values are matched to PlayerInput by position, so this order must be kept the same
        // as its members'.
        Inputs.push_back({car.gasInput, car.brakeInput, car.steerInput, car.handbrakeInput, car.clutchInput,
                          car.boostInput, car.idleInput, car.fuelInput, car.direction, car.canGoReverseNow,
                          car.currentGear, car.changingGear, car.indicatorsOn, car.lowBeamHeadLightsOn,
                          car.highBeamHeadLightsOn});
        Transforms.push_back({car.object().position(), car.object().rotation()});
        RigidBodies.push_back({car.rigid->velocity(), car.rigid->angularVelocity()});
    } else if (mode == Mode::Play) {
        car.externalController = true;
    }
}

Routine Zelt_Recorder::replayingInputs() {
    for (std::size_t i = 0; i < Inputs.size() && mode == Mode::Play; ++i) {
        // fixedUpdate renews this reference between steps, so the car can be gone by the time the
        // routine resumes.
        if (!carController) break;
        Zelt_CarControllerV3& car = *carController;
        const PlayerInput& at = Inputs[i];
        car.externalController = true;
        car.gasInput = at.gasInput;
        car.brakeInput = at.brakeInput;
        car.steerInput = at.steerInput;
        car.handbrakeInput = at.handbrakeInput;
        car.clutchInput = at.clutchInput;
        car.boostInput = at.boostInput;
        car.idleInput = at.idleInput;
        car.fuelInput = at.fuelInput;
        car.direction = at.direction;
        car.canGoReverseNow = at.canGoReverse;
        car.currentGear = at.currentGear;
        car.changingGear = at.changingGear;
        car.indicatorsOn = at.indicatorsOn;
        car.lowBeamHeadLightsOn = at.lowBeamHeadLightsOn;
        car.highBeamHeadLightsOn = at.highBeamHeadLightsOn;
        // One entry is used per physics step, the rate at which fixedUpdate recorded them: 250
        // entries at a step of 0.02 s replay for 5 s.
        co_await wait::fixedStep();
    }
    finish();
}

// Runs beside replayingInputs with the same index and pace, so each velocity meets the inputs of
// its own step.
Routine Zelt_Recorder::replayingVelocities() {
    for (std::size_t i = 0; i < RigidBodies.size() && mode == Mode::Play; ++i) {
        if (!carController) break;
        carController->rigid->setVelocity(RigidBodies[i].velocity);
        carController->rigid->setAngularVelocity(RigidBodies[i].angularVelocity);
        co_await wait::fixedStep();
    }
    finish();
}

Zelt_CarControllerV3& Zelt::SpawnZelt(World& world, const Template& vehicle, Vec3 position, Quat rotation,
                                      bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning) {
    Object& made = world.instantiate(vehicle, {.position = position, .rotation = rotation, .name = vehicle.name});
    // The template must carry a controller on its root object, as the result is used without a
    // test.
    Zelt_CarControllerV3& car = *made.get<Zelt_CarControllerV3>();
    car.canControl = isControllable;
    if (registerAsPlayerVehicle) Zelt_SceneManager::Instance(world).RegisterPlayer(car);
    // Set after waking and registering, so the caller's choice wins over an engine that the
    // settings started on waking. Fuel goes with the flag because the controller gives no gas
    // without it.
    car.fuelInput = isEngineRunning ? 1 : 0;
    car.engineRunning = isEngineRunning;
    return car;
}

void Zelt::RegisterPlayerVehicle(World& world, Zelt_CarControllerV3& vehicle) {
    Zelt_SceneManager::Instance(world).RegisterPlayer(vehicle);
}

void Zelt::RegisterPlayerVehicle(World& world, Zelt_CarControllerV3& vehicle, bool isControllable) {
    Zelt_SceneManager::Instance(world).RegisterPlayer(vehicle, isControllable);
}

void Zelt::RegisterPlayerVehicle(World& world, Zelt_CarControllerV3& vehicle, bool isControllable, bool engineState) {
    Zelt_SceneManager::Instance(world).RegisterPlayer(vehicle, isControllable, engineState);
}

void Zelt::DeRegisterPlayerVehicle(World& world) { Zelt_SceneManager::Instance(world).DeRegisterPlayer(); }

void Zelt::SetMobileController(World& world, Zelt_Settings::MobileController mobileController) {
    Zelt_Settings::Instance(world.resources()).mobileController = mobileController;
}

void Zelt::StartStopRecord(World& world) { Zelt_SceneManager::Instance(world).recorder->Record(); }
void Zelt::StartStopReplay(World& world) { Zelt_SceneManager::Instance(world).recorder->Play(); }
void Zelt::StopRecordReplay(World& world) { Zelt_SceneManager::Instance(world).recorder->Stop(); }

} // namespace korvanta::vehicles
