#pragma once

#include "platform/core/curve.h"
#include "platform/physics/body.h"
#include "platform/render/mesh_dents.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/signals.h"
#include "vehicles/settings/vehicle_settings.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
inline namespace render {
struct Mesh;
class ParticleSystem;
} // namespace render
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_WheelCollider;

/// The player car's engine, gearbox, assists, lights, sounds, dents and overturn reset, fed by the driver's inputs.
class Zelt_CarControllerV3 final : public Behaviour {
public:
    enum class WheelType { FWD, RWD, AWD, BIASED };
    enum class AudioType { OneSource, TwoSource, ThreeSource, Off };
    enum class IndicatorsOn { Off, Right, Left, All };
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };

    /// The controller found first, else a new one on a new object.
    static Zelt_CarControllerV3& Instance(World& world);
    /// From now on `Instance` names this car: the one that the player has sat down in.
    void makeInstance() { instance = this; }
    static inline Signal<Zelt_CarControllerV3&> OnZeltPlayerSpawned, OnZeltPlayerDestroyed;
    static inline Signal<Zelt_CarControllerV3&, const Collision&> OnZeltPlayerCollision;

    // Links
    Ref<Body> rigid;
    bool isSleeping = false;
    bool externalController = false; ///< Another component feeds the inputs.

    // Wheels
    Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
    Ref<Zelt_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
        RearRightWheelCollider;
    List<Ref<Zelt_WheelCollider>> allWheelColliders;
    List<Ref<Object>> ExtraRearWheelsTransform;
    List<Ref<Zelt_WheelCollider>> ExtraRearWheelsCollider;
    bool applyEngineTorqueToExtraRearWheelColliders = true;

    // Interior
    Ref<Object> SteeringWheel;
    Quat orgSteeringWheelRot;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
    float steeringWheelAngleMultiplier = 3;

    // Drive
    WheelType _wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 100; ///< Percent of the torque to the rear axle.
    Ref<Object> COM;

    // Control state
    bool canControl = true;
    bool leftblink = false, rightblink = false;
    bool engineRunning = false;
    bool semiAutomaticGear = false;
    bool canGoReverseNow = false;
    /// The one-tap levels hold the car with the brake while the pedal is let go. That brake only stops the car: it
    /// neither selects reverse nor drives it backwards, however many steps pass before the controls are read again.
    bool holdingBrake = false;

    // Engine
    List<Curve> engineTorqueCurve;                 ///< A torque factor by wheel speed in km/h, one for each gear.
    List<float> targetSpeedForGear;                ///< Up-shift speeds, km/h.
    List<float> maxSpeedForGear;                   ///< km/h.
    float engineTorque = 2000, brakeTorque = 2000; ///< N·m a wheel.
    float minEngineRPM = 1000, maxEngineRPM = 7000;
    float engineInertia = 1;
    bool useRevLimiter = true, useExhaustFlame = true, useClutchMarginAtFirstGear = true;
    bool steerAngleSensitivityAdjuster = false; ///< Kept by the customisation; nothing reads it.

    // Steering and body
    float steerAngle = 40, highspeedsteerAngle = 15; ///< Degrees.
    float highspeedsteerAngleAtspeed = 100;          ///< km/h.
    float antiRollFrontHorizontal = 5000, antiRollRearHorizontal = 5000, antiRollVertical = 0;
    float downForce = 25; ///< N for each km/h.
    float speed = 0;      ///< km/h.
    float orgMaxSpeed = 0, maxspeed = 220;
    float resetTime = 0; ///< Seconds spent slow and overturned.
    float orgSteerAngle = 0;

    // Fuel and heat
    bool useFuelConsumption = false;
    float fuelTankCapacity = 62, fuelTank = 62, fuelConsumptionRate = 0.1f;
    bool useEngineHeat = false;
    float engineHeat = 15, engineCoolingWaterThreshold = 60, engineHeatRate = 1, engineCoolRate = 1;

    // Gearbox
    int currentGear = 0; ///< 0 is first gear.
    int totalGears = 6;
    float gearShiftingDelay = 0.35f, gearShiftingThreshold = 0.85f, clutchInertia = 0.25f;
    float orgGearShiftingThreshold = 0;
    bool changingGear = false, NGear = false;
    int direction = 1; ///< 1 forward, -1 reverse, 0 neutral.
    float launched = 0;
    bool autoGenerateGearCurves = true, autoGenerateTargetSpeedsForChangingGear = true;

    // Sound
    AudioType audioType = AudioType::ThreeSource;
    bool autoCreateEngineOffSounds = true;
    AudioClipPtr engineStartClip, engineClipHigh, engineClipMed, engineClipLow, engineClipIdle;
    AudioClipPtr engineClipHighOff, engineClipMedOff, engineClipLowOff;
    Ref<AudioSource> engineStartSound, engineSoundHigh, engineSoundMed, engineSoundLow, engineSoundIdle;
    Ref<AudioSource> engineSoundHighOff, engineSoundMedOff, engineSoundLowOff;
    Ref<AudioSource> reversingSound, windSound, brakeSound, NOSSound, turboSound, blowSound;
    bool hitothercar = false;
    float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;
    Ref<Object> allContactParticles;

    // Inputs
    float gasInput = 0, brakeInput = 0, steerInput = 0, clutchInput = 0, handbrakeInput = 0, boostInput = 1;
    bool cutGas = false;
    float idleInput = 0, fuelInput = 0;
    bool permanentGas = false;

    float rawEngineRPM = 0, engineRPM = 0;

    // Chassis
    Ref<Object> chassis;
    float chassisVerticalLean = 4, chassisHorizontalLean = 4;

    // Lights
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0; ///< Seconds.

    // Damage
    bool useDamage = true;
    List<MeshDents> originalMeshData; ///< Each deformable mesh, with its undamaged vertices.
    List<Ref<Object>> deformableMeshFilters;
    LayerMask damageFilter = allLayers;
    float randomizeVertices = 1, damageRadius = 0.5f, minimumVertDistanceForDamagedMesh = 0.002f;
    bool repairNow = false, repaired = true;
    float maximumDamage = 0.5f, minimumCollisionForce = 5, damageMultiplier = 1;
    int maximumContactSparkle = 5;
    List<Ref<ParticleSystem>> contactSparkeList;
    Vec3 localVector;

    // Steering helper
    float oldRotation = 0;
    Ref<Object> velocityDirection, steeringDirection;
    float velocityAngle = 0, angle = 0, angularVelo = 0;

    // Assists
    bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
    float ABSThreshold = 0.35f, TCSThreshold = 0.5f, TCSStrength = 1, ESPThreshold = 0.25f, ESPStrength = 0.5f;
    float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f, tractionHelperStrength = 0.1f;
    bool ABSAct = false, TCSAct = false, ESPAct = false, underSteering = false, overSteering = false;
    bool driftingNow = false;
    float driftAngle = 0;
    bool applyCounterSteering = true;
    float counterSteeringFactor = 1;
    float frontSlip = 0, rearSlip = 0;

    // Boost
    float turboBoost = 0;
    float NoS = 100, NoSConsumption = 25, NoSRegenerateTime = 10;
    bool useNOS = false, useTurbo = false;

    // What the wheels read
    float _gasInput() const;
    float _brakeInput() const;
    float _boostInput() const;
    float _steerInput() const { return steerInput + _counterSteerInput(); }
    float _counterSteerInput() const { return applyCounterSteering ? driftAngle * counterSteeringFactor : 0; }
    float _fuelInput() const { return fuelTank > 0 ? fuelInput : 0; }
    bool automaticGear() const { return ZeltSettings().useAutomaticGear; }
    const Zelt_Settings& ZeltSettings() const { return Zelt_Settings::Instance(resources()); }

    /// The game's engine buttons call this; it leaves the engine as it is.
    void StartEngine() {}
    /// Starts the engine at once, or after its starter sound.
    void StartEngine(bool instantStart);
    void KillEngine();
    void KillOrStartEngine();
    void SetEngine(bool running);
    void SetCanControl(bool controllable) { canControl = controllable; }
    void popupblinker() {}
    void GearShiftUp();
    void GearShiftDown();
    void ChangeGear(int gear) { startRoutine(changingGearTo(gear)); }
    /// A tutorial step that scene data calls by name.
    void startengineafterfewseconds();
    /// Puts an overturned, nearly still car back on its wheels.
    void ResetCar();
    /// Rebuilds the gear speeds and torque curves after a change of `maxspeed` or `gearShiftingThreshold`.
    void SetTorqueCurves();

private:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    // The per-frame work, by topic
    void captureFirstBlinker();
    void readKeyboard();
    void updateWindAndBrakeSounds();
    void repairStep();
    void turnSteeringWheel();

    // The physics step, by topic
    void engine();
    void engineSounds();
    void gearbox();
    void clutch();
    void antiRollBars();
    void turbo();
    void nitrous();
    void fuelAndHeat();
    void steerHelper();
    void tractionHelperStep();
    void stabilityCheck();
    void sceneHooks();

    void createSounds();
    void prepareDamage();
    void applyBehaviorPreset();
    void dent(const Collision& collision);
    bool isAutomatic() const { return automaticGear() && !semiAutomaticGear; }
    float localForwardSpeed() const;
    Routine changingGearTo(int gear);
    Routine startingEngine();
    Routine announcingSpawn();
    List<Ref<Zelt_WheelCollider>> drivenPair() const;

    static inline Ref<Zelt_CarControllerV3> instance;
};

} // namespace korvanta::vehicles
