#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

#include <optional>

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
class ParticleSystem;
}
} // namespace korvanta

namespace korvanta::vehicles {

class AIVehicle;

/// The four-wheel physics of a city traffic car: an engine that follows the wheels, a gearbox, speed limits, grip that
/// changes with slip, a short boost, and the car's lights, engine, boost and tyre sounds and tyre smoke. Its driver
/// steers it while it is computer-driven; the relay's controls or the keys do while the player drives it.
class VehicleControl final : public Behaviour {
public:
    /// The wheel models, and which pair is driven.
    struct ConnectWheel {
        bool frontWheelDrive = true;
        Ref<Object> frontRight, frontLeft;
        bool backWheelDrive = true;
        Ref<Object> backRight, backLeft;
    };
    struct WheelSetting {
        float Radius = 0.4f;   ///< m
        float Weight = 1000;   ///< kg of each wheel, which resists its spin.
        float Distance = 0.2f; ///< m of suspension travel.
    };
    struct CarWheels {
        ConnectWheel wheels;
        WheelSetting setting;
    };
    struct CarLights {
        List<Ref<Object>> brakeLights, reverseLights;
    };
    struct CarSounds {
        Ref<AudioSource> IdleEngine, crash, horn, nitro, closeDoor, openDoor;
    };
    struct CarParticles {
        Template brakeParticlePerfab;                       ///< The tyre smoke made at each wheel.
        Ref<ParticleSystem> shiftParticle1, shiftParticle2; ///< The boost's exhaust.
        std::array<Ref<Object>, 4> wheelParticle;
    };
    /// What a ground of one tag sounds and looks like under the tyres.
    struct HitGround {
        std::string tag = "street";
        bool grounded = false;
        AudioClipPtr brakeSound, groundSound;
        Color brakeColor;
    };
    struct CarSetting {
        Ref<Object> carSteer; ///< The steering wheel's model.
        List<HitGround> hitGround;
        float springs = 25000, dampers = 1500;  ///< N/m and N per m/s.
        float carPower = 120, shiftPower = 150; ///< N·m of the engine before the gear's ratio, and with the boost.
        float brakePower = 8000;                ///< Kept by the scene data; the brakes use their own torques.
        Vec3 shiftCentre{0, -0.8f, 0};          ///< The centre of mass.
        float maxSteerAngle = 25;               ///< Degrees.
        float shiftDownRPM = 1500, shiftUpRPM = 2500, idleRPM = 500; ///< rpm
        float stiffness = 2; ///< Scales the tyres' grip curves, before the grip lost to slip divides it.
        bool automaticGear = true;
        List<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};            ///< Ratios; the first is reverse.
        float LimitBackwardSpeed = 60, LimitForwardSpeed = 220; ///< km/h
    };
    /// One wheel: its model, its collider and what the physics keeps of it.
    struct WheelComponent {
        Ref<Object> wheel;
        Ref<WheelCollider> collider;
        Vec3 startPos;
        float rotation = 0, rotation2 = 0; ///< Degrees of spin, and of steering as shown.
        float maxSteer = 0;                ///< Degrees.
        bool drive = false;
        float pos_y = 0; ///< m: the model's height on the car as made, the highest that it rides.
    };

    /// The efficiency of the engine by its speed, one entry for each `efficiencyTableStep` revolutions.
    static constexpr std::array<float, 22> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                                           1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                                           0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    static constexpr float efficiencyTableStep = 250;
    /// Revolutions a minute of the engine's limiter, and where it drops back to.
    static constexpr float redLine = 5500, limiterDrop = 5200;

    Ref<AIVehicle> AIVScript;
    CarWheels carWheels;
    Ref<Object> dummyWheelsFL, dummyWheelsFR, dummyWheelsRL, dummyWheelsRR;
    CarLights carLights;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    float steer = 0, accel = 0; ///< -1 to 1.
    bool brake = false, shift = false;
    bool shifmotor = false;
    float curTorque = 100;  ///< N·m of the engine in use, before the gear's ratio.
    float powerShift = 100; ///< The boost's charge, 0 to 100.
    float speed = 0;        ///< km/h
    float lastSpeed = -10;  ///< km/h, at the step before.
    bool Backward = false;
    bool carOff = true;   ///< Silent, as a parked car.
    float shiftTime = 0;  ///< 1.5 or 2 after a gear change; nothing else reads it.
    float shiftDelay = 0; ///< Game time, in seconds, before which it changes gear no more.
    int currentGear = 0;  ///< Into `gears`; 0 is reverse.
    bool NeutralGear = true;
    float motorRPM = 0, wantedRPM = 0; ///< rpm
    float w_rotate = 0;                ///< Degrees of spin at which a braked wheel's model is held.
    /// Grip lost to braking and sliding, and to hits: the grip curves are divided by their sum.
    float slip = 0, slip2 = 0;
    std::array<Ref<Object>, 4> Particle;
    Vec3 steerCurAngle;
    Ref<Body> myRigidbody;
    std::array<WheelComponent, 4> wheels; ///< Front right, front left, rear right, rear left.
    float brakeGlow = 0;                  ///< The brake lights' intensity, 0 to 8.
    /// Beyond the first many metres from the player and out of sight, the car glides along its way without its wheels;
    /// within the second, or in sight, it drives on them again.
    float glideFrom = 110, driveWithin = 90; ///< m
    bool gliding = false;

    void ShiftUp();
    void ShiftDown();
    /// Parks the car, dark and silent.
    void StopCar();

private:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    WheelComponent makeWheel(const Ref<Object>& model, bool front);
    void readInputs();
    void changeGears();
    void showBrakeLights();
    /// The wheel's torque, grip, spin and smoke for this step; returns what it adds to the engine's speed.
    float driveWheel(WheelComponent& wheel, int index, bool grounded);
    void smoke(WheelComponent& wheel, int index);
    void boost(float dt);
    void steerWheels();
    void soundEngine();
    /// Glides far away, and out of a wedge.
    void keepMoving();
    /// Whether the car should glide now; looked at now and then, as it costs a look through the cameras.
    bool shouldGlide();
    void setGliding(bool glide);
    /// Moves the car along its driver's line at the speed that its throttle would hold, as a kinematic body.
    void glide(float dt);
    /// Metres to the nearest other car within `reach` straight ahead of any part of the front, if there is one.
    std::optional<float> carAhead(float reach) const;

    int glideCheck = 0;
    float stalledFor = 0, glideHold = 0; ///< Seconds held fast, and left of gliding clear of what held it.
    float glideSpeed = 0;                ///< m/s
    static constexpr float queueGap = 2; ///< Metres that a glider keeps behind the car ahead of it.
};

} // namespace korvanta::vehicles
