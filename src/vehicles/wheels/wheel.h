#pragma once

#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/scene/behaviour.h"
#include "vehicles/settings/vehicle_settings.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
inline namespace render {
class ParticleSystem;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;
class Zelt_Skidmarks;

/// One wheel of a car: drives, brakes and steers its wheel collider, sets its grip by the ground, and places its model.
class Zelt_WheelCollider final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> carController;
    Ref<Body> rigid;
    List<Ref<Zelt_WheelCollider>> allWheelColliders;

    Ref<Object> wheelModel;
    float wheelRotation = 0; ///< Degrees of spin.
    float camber = 0;        ///< Degrees; the garage writes it before WheelAlign.

    /// The wheel's turning as a road speed: rpm x radius / 2.9, the kit's rounding of km/h (rpm x 2π x radius x 60 /
    /// 1000 would be rpm x radius / 2.65), which every gear table of the controller is built in.
    float wheelRPMToSpeed = 0;
    float rpm = 0; ///< Revolutions a minute, forwards positive.

    Ref<Zelt_Skidmarks> skidmarks;
    float startSlipValue = 0.25f; ///< The summed slip past which it skids, marks and squeals.
    int lastSkidmark = -1;

    /// The sizes of the ground's forward and sideways slips (0 to 1, as the wheel collider reports them), and their
    /// sum, eased over about a third of a second.
    float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0, totalSlip = 0;
    FrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;

    Ref<AudioSource> audioSource; ///< The car's one skid sound.
    AudioClipPtr audioClip;       ///< The ground's skid sound.
    List<Ref<ParticleSystem>> allWheelParticles;

    float tractionHelpedSidewaysStiffness = 1; ///< A share of the sideways grip, written by the traction helper.
    /// The bounds, as shares of the load, of the grip that a drifting car keeps at the peak and past it.
    float minForwardStiffness = 0.75f, maxForwardStiffness = 1;
    float minSidewaysStiffness = 0.75f, maxSidewaysStiffness = 1;

    float compression = 0; ///< 0..1, of the model.
    float xposition = 0;   ///< m across the car, where it was mounted when last disabled.

    WheelCollider& wheelCollider() const;
    /// Places the model by the suspension, spin, steer and camber.
    void WheelAlign();
    static FrictionCurve SetFrictionCurves(FrictionCurve curve, float extremumSlip, float extremumValue,
                                           float asymptoteSlip, float asymptoteValue);
    bool isSkidding() const { return totalSlip > startSlipValue; }
    /// Whether the car is beyond its top speed, so that no torque reaches the road.
    bool OverTorque() const;
    /// The row of the ground table under the wheel: 0 in the air or on an unknown surface.
    int groundIndex() const;

private:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onDisable() override;

    void ApplyMotorTorque(float torque);
    void ApplyBrakeTorque(float torque);
    void driveAndBrake();
    void stabilityBraking();
    void frictions();
    void skid();
    void skidSound();
    bool isFront() const;
    bool isRear() const;
    void applyFrictionPreset();
    void createSkidSound();
    void createParticles();
    void makePivot();

    Ref<WheelCollider> collider;
    Ref<Object> pivot;
};

} // namespace korvanta::vehicles
