#pragma once

#include "common/direct_keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/input/keys.h"
#include "platform/physics/collider.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"

namespace korvanta::vehicles {

namespace directKeys = common::directKeys;

/// The settings that all cars share: one asset for the whole run.
struct Zelt_Settings {
    static constexpr std::string_view path = "Zelt Assets/Zelt_Settings";

    enum class BehaviorType { Simulator, Racing, SemiArcade, Drift, Fun, Custom };
    enum class ControllerType { Keyboard, Mobile, Custom };
    enum class Units { KMH, MPH };
    enum class UIType { UI };
    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    static Zelt_Settings& Instance(Resources& resources) { return resources.get<Zelt_Settings>(path); }

    std::string ZeltVersion = "3.2b";
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;  ///< Seconds.
    float maxAngularVelocity = 6; ///< rad/s, of every car's body.
    BehaviorType behaviorType = BehaviorType::Simulator;
    bool useFixedWheelColliders = true; ///< A wheel weighs a twentieth of its car.
    ControllerType controllerType = ControllerType::Keyboard;

    std::string verticalInput = "Vertical", horizontalInput = "Horizontal";
    Key handbrakeKB = directKeys::kitHandbrake.key, startEngineKB = directKeys::kitEngine.key;
    Key lowBeamHeadlightsKB = directKeys::kitLowBeam.key, highBeamHeadlightsKB = directKeys::kitHighBeam.key;
    Key rightIndicatorKB = directKeys::kitRightBlinker.key, leftIndicatorKB = directKeys::kitLeftBlinker.key;
    Key hazardIndicatorKB = directKeys::kitHazards.key;
    Key shiftGearUp = directKeys::kitGearUp.key, shiftGearDown = directKeys::kitGearDown.key;
    Key NGear = directKeys::kitNeutral.key, boostKB = directKeys::kitBoost.key;
    Key slowMotionKB = directKeys::kitSlowMotion.key, changeCameraKB = directKeys::kitCamera.key;
    Key recordKB = directKeys::kitRecord.key, playbackKB = directKeys::kitReplay.key;
    Key lookBackKB = directKeys::kitLookBack.key;

    bool useAutomaticGear = true, runEngineAtAwake = true, autoReverse = true, autoReset = true;
    Template contactParticles; ///< The sparks of a hit.
    Units units = Units::KMH;
    UIType uiType = UIType::UI;
    bool useTelemetry = false; ///< Gates the gear-shift sound.
    MobileController mobileController = MobileController::TouchScreen;
    /// Input a second, of 0 to 1, that an on-screen pedal gains while held and loses once let go.
    float UIButtonSensitivity = 3, UIButtonGravity = 5;
    float gyroSensitivity = 2; ///< Steer for each unit of the device's sideways tilt (a share of gravity).
    bool useLightsAsVertexLights = true, useLightProjectorForLightingEffect = false;

    Template chassisJoint, skidmarksManager, projector;
    LayerMask projectorIgnoreLayer = 0;
    int ZeltLayer = 0; ///< The layer of the cars' own parts, which the wheel view's line test ignores.
    bool dontUseAnyParticleEffects = false, dontUseChassisJoint = false, dontUseSkidmarks = false;
    bool useAccelerometerForSteering = false, useSteeringWheelForSteering = false;

    List<AudioClipPtr> gearShiftingClips, crashClips;
    AudioClipPtr reversingClip, windClip, brakeClip, indicatorClip, NOSClip, turboClip;
    List<AudioClipPtr> blowoutClip, exhaustFlameClips;
    bool useSharedAudioSources = true;
    float maxGearShiftingSoundVolume = 0.25f, maxCrashSoundVolume = 1, maxWindSoundVolume = 0.1f; ///< 0 to 1.
    float maxBrakeSoundVolume = 0.1f;                                                             ///< 0 to 1.
};

/// The tyres' grip, slip, damping, particles and sound on one surface.
struct GroundMaterialFrictions {
    PhysicsMaterialPtr groundMaterial;
    float forwardStiffness = 1, sidewaysStiffness = 1; ///< Scale the tyres' grip curves: 1 is a dry road.
    float slip = 0.25f;                                ///< Above this total slip the surface's particles fly.
    float damp = 1;                                    ///< The wheels' damping rate, N·m per rad/s.
    Template groundParticles;
    AudioClipPtr groundSound;
};

/// The ground-friction table: one asset for the whole run.
struct Zelt_GroundMaterials {
    static constexpr std::string_view path = "Zelt Assets/Zelt_GroundMaterials";

    static Zelt_GroundMaterials& Instance(Resources& resources) { return resources.get<Zelt_GroundMaterials>(path); }

    List<GroundMaterialFrictions> frictions;
    bool useTerrainSplatMapForGroundFrictions = false;
    PhysicsMaterialPtr terrainPhysicMaterial;
};

} // namespace korvanta::vehicles
