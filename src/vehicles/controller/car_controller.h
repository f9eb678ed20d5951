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
    float steeringWheelAngleMultiplier = 3; ///< Degrees of the interior wheel for each degree of the front wheels.

    // Drive
    WheelType _wheelTypeChoise = WheelType::RWD;
    float biasedWheelTorque = 100; ///< Percent of the torque to the rear axle.
    Ref<Object> COM;               ///< Marks the centre of mass, which every physics step puts there.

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
    List<Curve> engineTorqueCurve;                  ///< A torque factor by wheel speed in km/h, one for each gear.
    List<float> targetSpeedForGear;                 ///< Up-shift speeds, km/h.
    List<float> maxSpeedForGear;                    ///< km/h.
    float engineTorque = 2000, brakeTorque = 2000;  ///< N·m a wheel.
    float minEngineRPM = 1000, maxEngineRPM = 7000; ///< rpm: the idle below which it is helped, and the red line.
    float engineInertia = 1; ///< Hundreds of rpm that the engine's speed may change by in one physics step.
    bool useRevLimiter = true, useExhaustFlame = true, useClutchMarginAtFirstGear = true;
    bool steerAngleSensitivityAdjuster = false; ///< Kept by the customisation; nothing reads it.

    // Steering and body
    float steerAngle = 40, highspeedsteerAngle = 15; ///< Degrees.
    float highspeedsteerAngleAtspeed = 100;          ///< km/h.
    /// N between the two wheels of a bar for a whole suspension travel of difference: across each axle, and along each
    /// side.
    float antiRollFrontHorizontal = 5000, antiRollRearHorizontal = 5000, antiRollVertical = 0;
    float downForce = 25;                  ///< N for each km/h.
    float speed = 0;                       ///< km/h.
    float orgMaxSpeed = 0, maxspeed = 220; ///< km/h
    float resetTime = 0;                   ///< Seconds spent slow and overturned.
    float orgSteerAngle = 0;               ///< Degrees: `steerAngle` as made, the lock at a standstill.

    // Fuel and heat
    bool useFuelConsumption = false;
    float fuelTankCapacity = 62, fuelTank = 62; ///< Litres.
    float fuelConsumptionRate = 0.1f;           ///< Litres a second at 10000 rpm, in proportion below.
    bool useEngineHeat = false;
    float engineHeat = 15;                  ///< °C, kept from 15 to 120.
    float engineCoolingWaterThreshold = 60; ///< °C above which the water cools it.
    float engineHeatRate = 1;               ///< °C a second at 10000 rpm, in proportion below.
    float engineCoolRate = 1; ///< °C a second that the water takes off; a tenth of it is always lost to the air.

    // Gearbox
    int currentGear = 0; ///< 0 is first gear.
    int totalGears = 6;
    float gearShiftingDelay = 0.35f;     ///< Seconds that a gear change takes, with the clutch out.
    float gearShiftingThreshold = 0.85f; ///< The share of a gear's top speed at which it shifts up.
    /// How far out the clutch is held (1 is all the way) in first gear on full gas from a standstill; it closes as
    /// the wheels reach the first shift speed.
    float clutchInertia = 0.25f;
    float orgGearShiftingThreshold = 0;
    bool changingGear = false, NGear = false;
    int direction = 1; ///< 1 forward, -1 reverse, 0 neutral.
    /// 0 to 1: grows by the gas pedal each second on it and falls by 1 a second off it; below 0.25 first gear slips
    /// its clutch.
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
    float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;   ///< Times the clip's own, from idle to 7000 rpm.
    float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f; ///< 0 to 1.
    Ref<Object> allContactParticles;

    // Inputs
    /// Pedals and the clutch 0 to 1 (a clutch of 1 is out), the steer -1 to 1 (right is positive), and the boost a
    /// torque factor: 1 without nitrous.
    float gasInput = 0, brakeInput = 0, steerInput = 0, clutchInput = 0, handbrakeInput = 0, boostInput = 1;
    bool cutGas = false;
    float idleInput = 0, fuelInput = 0; ///< 0 to 1: gas that holds the idle, and whether the engine gets fuel.
    bool permanentGas = false;

    float rawEngineRPM = 0, engineRPM = 0; ///< rpm: where the engine is headed, and where it is, eased.

    // Chassis
    Ref<Object> chassis;
    float chassisVerticalLean = 4, chassisHorizontalLean = 4; ///< Degrees of body lean for each rad/s of pitch and yaw.

    // Lights
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0; ///< Seconds.

    // Damage
    bool useDamage = true;
    List<MeshDents> originalMeshData; ///< Each deformable mesh, with its undamaged vertices.
    List<Ref<Object>> deformableMeshFilters;
    LayerMask damageFilter = allLayers;
    float randomizeVertices = 1; ///< Scales the ripple of a dent: at 1 it moves each vertex up to 2 mm more.
    float damageRadius = 0.5f;   ///< m round a contact point within which the body dents.
    float minimumVertDistanceForDamagedMesh = 0.002f; ///< m², as a squared distance: a vertex this near home is mended.
    bool repairNow = false, repaired = true;
    float maximumDamage = 0.5f;      ///< m that a vertex may be pushed from its place; 0 for no limit.
    float minimumCollisionForce = 5; ///< m/s: the least relative speed, and impact along the normal, that counts.
    float damageMultiplier = 1;      ///< At 1 a dent pushes in by the relative velocity x 0.02 s, less further off.
    int maximumContactSparkle = 5;
    List<Ref<ParticleSystem>> contactSparkeList;
    Vec3 localVector; ///< m: the last dent's push, in the car's space.

    // Steering helper
    float oldRotation = 0; ///< Degrees: the heading at the last step.
    Ref<Object> velocityDirection, steeringDirection;
    float velocityAngle = 0; ///< Degrees a second of yaw, signed by the way the car rolls.
    float angle = 0;         ///< Degrees between the heading and the velocity on the ground: the slide.
    float angularVelo = 0;   ///< rad/s of yaw.

    // Assists
    bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
    /// Slips, as the wheels report them (-1 to 1), past which the assists step in. Traction control takes off slip x
    /// torque x `TCSStrength`; the stability check brakes a wheel with up to `ESPStrength` x `brakeTorque`.
    float ABSThreshold = 0.35f, TCSThreshold = 0.5f, TCSStrength = 1, ESPThreshold = 0.25f, ESPStrength = 0.5f;
    /// Shares of the helpers' full effect: the velocity turned with the heading, the yaw put back towards the steer,
    /// and the front grip given up per rad/s of yaw while steering against a slide.
    float steerHelperLinearVelStrength = 0.1f, steerHelperAngularVelStrength = 0.1f, tractionHelperStrength = 0.1f;
    bool ABSAct = false, TCSAct = false, ESPAct = false, underSteering = false, overSteering = false;
    bool driftingNow = false;
    float driftAngle = 0; ///< The rear wheel's sideways slip x 0.75, added to the steer as a counter-steer.
    bool applyCounterSteering = true;
    float counterSteeringFactor = 1;
    float frontSlip = 0, rearSlip = 0; ///< The sums of each axle's sideways slips.

    // Boost
    float turboBoost = 0;         ///< The turbo's pressure, 0 to 60, which only its sound follows.
    float NoS = 100;              ///< Percent of the nitrous bottle.
    float NoSConsumption = 25;    ///< Percent a second while it burns; it refills at two thirds of that.
    float NoSRegenerateTime = 10; ///< Seconds since it last burned; it refills from 3.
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
