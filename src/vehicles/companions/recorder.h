#pragma once

#include "platform/scene/behaviour.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::vehicles {

/// Records the player's car step by step and plays the drive back.
class Zelt_Recorder final : public Behaviour {
public:
    enum class Mode { Neutral, Play, Record };

    /// The driver's inputs of one physics step.
    struct PlayerInput {
        float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, clutchInput = 0, boostInput = 1;
        float idleInput = 0, fuelInput = 0;
        int direction = 1;
        bool canGoReverse = false;
        int currentGear = 0;
        bool changingGear = false;
        Zelt_CarControllerV3::IndicatorsOn indicatorsOn = Zelt_CarControllerV3::IndicatorsOn::Off;
        bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    };
    struct PlayerTransform {
        Vec3 position;
        Quat rotation;
    };
    struct PlayerRigidBody {
        Vec3 velocity, angularVelocity;
    };

    Ref<Zelt_CarControllerV3> carController;
    List<PlayerInput> Inputs;
    List<PlayerTransform> Transforms;
    List<PlayerRigidBody> RigidBodies;
    Mode mode = Mode::Neutral;

    /// Starts or stops recording.
    void Record();
    /// Starts or stops the replay of the last recording.
    void Play();
    void Stop();

private:
    void fixedUpdate() override;
    Routine replayingInputs();
    Routine replayingVelocities();
    void finish();
};

/// The vehicle kit's calls for other code: spawning, registering and controlling the player's car.
struct Zelt {
    static Zelt_CarControllerV3& SpawnZelt(World& world, const Template& vehicle, Vec3 position, Quat rotation,
                                           bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning);
    static void RegisterPlayerVehicle(World& world, Zelt_CarControllerV3& vehicle);
    static void RegisterPlayerVehicle(World& world, Zelt_CarControllerV3& vehicle, bool isControllable);
    static void RegisterPlayerVehicle(World& world, Zelt_CarControllerV3& vehicle, bool isControllable,
                                      bool engineState);
    static void DeRegisterPlayerVehicle(World& world);
    static void SetControl(Zelt_CarControllerV3& vehicle, bool isControllable) { vehicle.canControl = isControllable; }
    static void SetEngine(Zelt_CarControllerV3& vehicle, bool engineState) { vehicle.SetEngine(engineState); }
    static void SetMobileController(World& world, Zelt_Settings::MobileController mobileController);
    static void SetUnits() {}
    static void SetAutomaticGear() {}
    static void StartStopRecord(World& world);
    static void StartStopReplay(World& world);
    static void StopRecordReplay(World& world);
};

/// Who sits in a car: set by the hero getting in and out.
class Zelt_AL final : public Behaviour {
public:
    enum class Status_V { EmptyOff, EmptyOn, AI, Player };

    Status_V vehicleStatus = Status_V::Player;
};

} // namespace korvanta::vehicles
