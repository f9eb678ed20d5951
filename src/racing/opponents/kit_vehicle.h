#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::racing::Kelvaro {

class Wheels;

/// Multiplies metres a second into the unit that a kit vehicle counts its speeds in.
enum class SpeedUnit { MPH, KPH };
float speedFactor(SpeedUnit unit);
/// A body's speed in whole units, halves to the even number.
float wholeSpeed(float metresPerSecond, SpeedUnit unit);
/// Lets the race's own car or motorbike of a racer drive, or holds it; a racer without one is left as it is.
void setControllable(Object& racer, bool controllable);

/// What the race's own cars and motorbikes share: gears, speed cap, boost, slipstream, nitro and their sounds.
/// Whoever drives it writes the inputs in every physics step; nothing moves until `controllable` is set.
class KitVehicle : public Behaviour {
public:
    using SpeedUnit = Kelvaro::SpeedUnit;

    SpeedUnit _speedUnit = SpeedUnit::MPH;
    List<Ref<Object>> wheeltransformList;
    List<Ref<WheelCollider>> wheelcolliderList;
    List<Ref<Wheels>> wheelsComponent;
    float forwardSlipLimit = 0.4f, sidewaySlipLimit = 0.35f; ///< Slips (-1 to 1) past which a wheel smokes and marks.
    float engineTorque = 800, brakeTorque = 2000;            ///< N·m on each driven or braked wheel.
    float maxSteerAngle = 30;                                ///< Degrees at standstill.
    float topSpeed = 150;                                    ///< In `_speedUnit`; raised while nitro burns.
    float boost = 100;                                       ///< N forward below the cap.
    float currentSpeed = 0;                                  ///< Whole units.
    float currentSteerAngle = 0;                             ///< Degrees of lock at this speed.
    float brakeForce = 15000;                                ///< N backward while braking.
    int numberOfGears = 6;
    int currentGear = 0;           ///< 1 once set up.
    std::vector<float> gearSpeeds; ///< The up-shift speed of each gear, in `_speedUnit`.
    Ref<Body> rigid;
    Vec3 centerOfMass;        ///< In the body's space.
    float downforce = 50;     ///< N per m/s.
    float steerHelper = 0.8f; ///< The share of a turn that the velocity follows.
    float traction = 0.5f;    ///< Added to the driven wheels' sideways grip scale, over the 1 of a plain tyre.
    Ref<AudioSource> engineAudioSource, nitroAudioSource;
    AudioClipPtr engineSound, nitroSound;
    List<AudioClipPtr> crashSounds;
    bool controllable = false, reversing = false;
    bool enableSlipstream = false, enableNitro = false, usingNitro = false;
    bool onPenaltySurface = false;
    Ref<Object> brakelightGroup;
    float speedLimit = 0;      ///< In `_speedUnit`: the cap of this step.
    Vec3 velocityDir;          ///< The body's velocity in its own frame.
    float currentRotation = 0; ///< Yaw at the last steer help, degrees.
    float topspeedCache = 0;   ///< `topSpeed` as set up, which the nitro gives back.
    /// m above the body and m ahead that it looks for a racer to draft, and the m/s² that drafting one gives.
    float slipstreamRayHeight = 0, slipstreamRayLength = 20, slipstreamStrength = 2.5f;
    float nitroStrength = 5;    ///< m/s² forward while nitro burns.
    float addedNitroSpeed = 25; ///< Kept by the scene data; the cap rises by `nitroAddedSpeed`.
    float nitroRegenerationRate = 0.1f, nitroDepletionRate = 0.25f; ///< Of the capacity, a second.
    float nitroCapacity = 1;                                        ///< 0..1.
    float nitroAddedSpeed = 20, nitroTopSpeed = 0; ///< In `_speedUnit`: the rise of the cap, and the cap, with nitro.
    Ref<Object> nitroGroup;                        ///< Its children's particle systems are the flames.
    float motorInput = 0, brakeInput = 0, steerInput = 0; ///< 0..1, 0..1 (also reverse), -1..1.

    /// The body's speed as a multiple of metres a second.
    float unitFactor() const { return speedFactor(_speedUnit); }

protected:
    /// Set-up shared by both kinds, after the wheel lists are filled.
    void setUpGearsAudioAndNitro();
    /// One gear up or down by the speed, then the engine's pitch and volume follow.
    void shiftGears(const WheelCollider& testedWheel);
    void updateEngineSound();
    /// For each wheel, whether it slips enough to smoke and mark the road.
    void markWheelSpin();
    /// Caps the body's speed at `speedLimit`; the wheels in `driven` lose their motor torque over it.
    void limitSpeed(std::initializer_list<int> driven);
    void applyDownforce();
    /// Braking while standing or rolling back reverses, up to `reverseCap`; anything else drives forwards.
    void followDirection(float reverseCap);
    void applyBoost();
    /// Turns the body's velocity with its yaw when every wheel is on the ground.
    void helpSteer(float share);
    void stiffenTraction(std::initializer_list<int> driven);
    void applySlipstream();
    void applyNitro();
    void showBrakeLights(bool on);
    WheelCollider& wheel(int index) const { return *wheelcolliderList.at(index); }

private:
    void onCollisionEnter(const Collision& collision) override;
};

/// A racing car of the race kit: engine through a gear table, steering that narrows with speed, brakes and handbrake,
/// coasting drag, downforce, anti-roll bars, steer help, traction, slipstream and nitro.
class Car_Controller final : public KitVehicle {
public:
    enum class Propulsion { RWD, FWD };
    enum class VehicleTyres { Race, Drift };

    Propulsion _propulsion = Propulsion::RWD;
    Ref<Object> FL_Wheel, FR_Wheel, RL_Wheel, RR_Wheel;
    Ref<WheelCollider> FL_WheelCollider, FR_WheelCollider, RL_WheelCollider, RR_WheelCollider;
    float handbrakeTourque = 6000; ///< N·m on each rear wheel at full handbrake.
    float maxReverseSpeed = 75;    ///< In `_speedUnit`.
    float antiRollAmount = 8000;   ///< N between an axle's wheels for a whole suspension travel of difference.
    Ref<Object> steeringWheel;
    float handbrakeInput = 0;

private:
    void start() override;
    void update() override;
    void fixedUpdate() override;

    void drive();
    void brake();
    void antiRoll(int left, int right);
    std::initializer_list<int> drivenWheels() const;
};

/// A racing motorbike of the race kit: the rear wheel drives, the front steers, and the body leans into turns.
class Motorbike_Controller final : public KitVehicle {
public:
    /// The cap while reversing, in `_speedUnit`.
    static constexpr float reverseSpeed = 10;

    Ref<Object> frontWheelTransform, rearWheelTransform;
    Ref<WheelCollider> frontWheelCollider, rearWheelCollider;
    float leanAmount = 60;    ///< Degrees of lean for each rad/s of yaw.
    float maxLeanAngle = 40;  ///< Degrees.
    float leanDamping = 2.5f; ///< The share of the way to the wanted lean that it goes each second.
    float lean = 0;           ///< Degrees.
    Ref<Object> chassis;      ///< The visual body that leans.
    Ref<Object> handlebars;

    Motorbike_Controller();

private:
    void start() override;
    void update() override;
    void fixedUpdate() override;

    void ride();
    void alignWheels(float elapsed);
    void leanChassis();
    bool replaying() const;
};

} // namespace korvanta::racing::Kelvaro
