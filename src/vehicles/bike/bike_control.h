#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "vehicles/control/game_control.h"

#include <array>

namespace korvanta {
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Body;
class WheelCollider;
} // namespace physics
inline namespace render {
class Light;
class ParticleSystem;
} // namespace render
} // namespace korvanta

namespace korvanta::vehicles {

class Status;
class Zelt_Skidmarks;

/// The player's motorbike: two wheel colliders of its own, a body that code keeps upright while the visible frame
/// banks into turns and lifts into wheelies, an engine with gears and a boost, and its lights, sounds and dust.
class BikeControl final : public Behaviour {
public:
    /// Seconds after a crash until the motorbike stands on its wheels again, ready to ride.
    static constexpr float crashRecovery = 3;
    /// The rigid body's m/s times this is `speed`, the figure that every rule of the motorbike reads.
    static constexpr float speedFactor = 2.7f;
    /// Revolutions a minute of the engine per entry of the efficiency table.
    static constexpr float efficiencyTableStep = 250;

    /// A ground surface: its sounds, and the colour of the dust that the wheels kick up on it.
    struct HitGround {
        std::string tag = "street";
        bool grounded = false; ///< The wheels raise dust on it just by rolling.
        AudioClipPtr brakeSound, groundSound;
        Color brakeColor = colors::white;
    };
    struct ConnectWheel {
        Ref<Object> wheelFront, wheelBack, AxleFront, AxleBack;
    };
    struct WheelSetting {
        float Radius = 0.3f;   ///< m
        float Weight = 1000;   ///< kg
        float Distance = 0.2f; ///< m of suspension travel.
    };
    struct BikeWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };
    struct BikeLights {
        List<Ref<Light>> brakeLights;
    };
    struct BikeSounds {
        Ref<AudioSource> IdleEngine, LowEngine, HighEngine, lowCrash, nitro, switchGear;
    };
    struct BikeParticles {
        Template brakeParticlePrefab;                       ///< The dust of a wheel, with its sound.
        Ref<ParticleSystem> shiftParticle1, shiftParticle2; ///< The flames of the boost.
    };
    struct BikeSetting {
        List<HitGround> hitGround;
        List<Ref<Object>> cameraSwitchView;
        Ref<Object> MainBody;                     ///< The visible frame, which banks and lifts.
        Ref<Object> bikeSteer;                    ///< The handlebar.
        float maxWheelie = 40, speedWheelie = 30; ///< Degrees, and degrees a second.
        float slipBrake = 3;                   ///< What the rear grip is divided by, at most, while braking on the gas.
        float springs = 35000, dampers = 4000; ///< N/m, and N per m/s.
        /// N·m of the engine before the gear's ratio, and with the boost; N·m on a braked wheel.
        float bikePower = 120, shiftPower = 150, brakePower = 8000;
        Vec3 shiftCentre{0, -0.6f, 0}; ///< The centre of mass.
        float maxSteerAngle = 30; ///< Degrees of the front wheel at a crawl; the lock narrows with `speed` past it.
        float maxTurn = 1.5f;     ///< Degrees of bank for each degree of the handlebar; none at a crawl.
        float shiftDownRPM = 1500, shiftUpRPM = 4000, idleRPM = 700; ///< rpm
        float stiffness = 1;                                         ///< Scales both tyres' grip curves.
        bool automaticGear = true;
        List<float> gears{-10, 9, 6, 4.5f, 3, 2.5f}; ///< Gear 0 is reverse.
        /// In `speed`'s units: no drive past the limits, and at `maxSpeed` the bank has halved.
        float LimitBackwardSpeed = 60, LimitForwardSpeed = 220, maxSpeed = 200;
    };
    /// One wheel as the motorbike made it when it started.
    struct WheelComponent {
        Ref<Object> wheel, axle;
        Ref<WheelCollider> collider;
        Vec3 startPos;
        float rotation = 0; ///< Degrees of spin of the wheel's model.
        float maxSteer = 0; ///< Degrees.
        bool drive = false;
        bool held = false;        ///< Braked: its model does not spin.
        int skidMark = -1;        ///< The last mark of the strip that it lays; -1 when it lays none.
        Ref<ParticleSystem> dust; ///< Made the first time the wheel touches ground.
        Ref<AudioSource> dustSound;
    };

    ControlMode controlMode = ControlMode::touch;
    bool activeControl = false; ///< Input is taken.
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    bool BikeSoundOnBool = false;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeSetting bikeSetting;

    Quat SteerRotation;
    bool grounded = true;
    float MotorRotation = 0; ///< Degrees of bank of the visible frame.
    bool crash = false;
    float steer = 0; ///< -1..1
    float slip = 1;  ///< What the rear grip is divided by: 1 holds the road.
    bool Backward = false;
    float steer2 = 0; ///< Degrees that the handlebar is turned.
    float accel = 0;  ///< -1..1
    bool shifmotor = false;
    float curTorque = 100;  ///< N·m of the engine in use, before the gear's ratio.
    float powerShift = 100; ///< The boost's charge, 0..100.
    float flipRotate = 0;   ///< Degrees of roll that it is kept at: 180 once it lies upside down.
    float speed = 0;        ///< The rigid body's m/s times `speedFactor`.
    List<float> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
    float shiftDelay = 0;            ///< Game time, in seconds, before which it changes gear no more.
    float Pitch = 1, PitchDelay = 0; ///< Times the engine clips' own pitch: now, and at the last step.
    float shiftTime = 0; ///< Falls from 1 or 2 by 0.1 a step after a gear change, while the engine sound eases.
    int currentGear = 0;
    bool NeutralGear = true;
    float motorRPM = 0, wantedRPM = 0; ///< rpm
    Ref<Body> myRigidbody;
    bool shifting = false;
    float Wheelie = 0; ///< Degrees that the front is lifted.
    List<WheelComponent> wheels;
    Ref<Status> bikeStatus;
    Ref<Zelt_Skidmarks> skidmarks; ///< The scene's tyre marks, where it has them.

    void ShiftUp();
    void ShiftDown();

    /// The share of the drive that the engine gives at `rpm`.
    float efficiency(float rpm) const;
    /// The wheel collider of the front wheel, which steers, and of the rear, which drives.
    WheelCollider& frontWheel() const;
    WheelCollider& rearWheel() const;

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

    // Set-up.
    WheelComponent& makeWheel(const Ref<Object>& model, const Ref<Object>& axle, bool front);

    // The physics step, by topic.
    void takeInput();
    void lightBrakes();
    void changeGears();
    void driveWheel(WheelComponent& wheel, float& wheelRPM, int& driven);
    void brakeWheel(WheelComponent& wheel);
    void boost();
    void spinWheel(WheelComponent& wheel);
    void touchGround(WheelComponent& wheel);
    void runEngine(float wheelRPM, int driven);
    void steerWheels();
    void soundEngine();

    void crashInto(Vec3 what);
    /// Back on its wheels where it lies, heading kept, still and ready to ride.
    void standUp();

    Vec3 crashedInto; ///< Where the thing that it last ran into stands.
    const HitGround* surfaceOf(const Collider& ground) const;
    /// This step's hand brake and boost, from the controls of the mode in use.
    bool handBrake = false, boosting = false;
};

} // namespace korvanta::vehicles
