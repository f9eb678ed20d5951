#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
class WheelCollider;
} // namespace physics
inline namespace render {
class Camera;
class Light;
} // namespace render
namespace ui {
class Text;
}
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_AICarController;
class Zelt_CarControllerV3;
class Zelt_WheelCollider;

/// A driver model's animation, by what its car does: the steering, a shift of gear, reversing and a knock.
/// No scene places it: the hero himself sits in the player's car, with his own animation.
class Zelt_CharacterController final : public Behaviour {
public:
    /// The relative speed, in m/s, of a knock that the driver feels.
    static constexpr float impactSpeed = 2.5f;

    Ref<Zelt_CarControllerV3> carController;
    Ref<Body> carRigid;
    Ref<Animator> animator;
    std::string driverSteeringParameter, driverShiftingGearParameter, driverDangerParameter, driverReversingParameter;
    float steerInput = 0, directionInput = 0, impactInput = 0, gearInput = 0;
    bool reversing = false;

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

/// A brake caliper, which steers with its wheel but does not turn with it.
/// No scene places it: our car models have no brake calipers.
class Zelt_Caliper final : public Behaviour {
public:
    Ref<Zelt_WheelCollider> wheelCollider;
    Ref<Object> newPivot;
    Quat defLocalRotation;

private:
    void start() override;
    void update() override;
};

/// A suspension arm that follows its wheel up and down, by sliding or by swinging.
/// No scene places it: our car models have no suspension arms to show.
class Zelt_SuspensionArm final : public Behaviour {
public:
    enum class SuspensionType { Position, Rotation };
    enum class Axis { X, Y, Z };

    Ref<Zelt_WheelCollider> wheelcollider;
    SuspensionType suspensionType = SuspensionType::Position;
    Axis axis = Axis::X;
    Vec3 orgPos;
    Quat orgRot;
    float totalSuspensionDistance = 0;
    float offsetAngle = 30, angleFactor = 150; ///< Degrees, and degrees a metre.

private:
    void start() override;
    void update() override;
    float wheelHeight() const;
};

/// The dials, read-outs and lamps of a car's interior dashboard.
class Zelt_DashboardObjects final : public Behaviour {
public:
    enum class RotateAround { X, Y, Z };

    Ref<Zelt_CarControllerV3> carController;
    Ref<Object> RPMMeterDial, speedOMeterDial, engineHeatDial, fuelDial;
    Quat RPMMeterDialStart, speedOMeterDialStart, engineHeatDialStart, fuelDialStart;
    float RPMMeterDialMultiplier = 1, speedOMeterDialMultiplier = 1, engineHeatDialMultiplier = 1,
          fuelDialMultiplier = 1;                ///< Degrees of each dial for each unit.
    RotateAround rotateAround = RotateAround::Z; ///< The dials turn about their forward axis whatever this says.
    Ref<ui::Text> RPMMeterText, speedOMeterText;
    List<Ref<Light>> dashboardLights;
    float lightIntensity = 1;

private:
    void awake() override;
    void update() override;
};

/// A rear-view mirror: a camera, mirrored side to side, that shows only while the car is driven.
/// No scene places it: our car models have no mirror camera; the race's mirror is its own.
class Zelt_Mirror final : public Behaviour {
public:
    Ref<Camera> cam;
    Ref<Zelt_CarControllerV3> carController;

private:
    void awake() override;
    void lateUpdate() override;
};

/// Keeps a shadow picture flat on the ground under its root, turned with the root's heading.
/// No scene places it: no car of ours carries a shadow picture.
class Zelt_ShadowRotConst final : public Behaviour {
public:
    Ref<Object> root;

private:
    void lateUpdate() override;
};

/// A trailer behind a lorry: its anti-roll bars, its centre of mass, and wheels driven by the lorry's gas.
/// No scene places it: no lorry of ours tows a trailer.
class Zelt_TruckTrailer final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> carController; ///< The lorry that tows it.
    Ref<Body> rigid;
    Ref<Object> COM;
    List<Ref<WheelCollider>> wheelColliders, leftWheelColliders, rightWheelColliders;
    float antiRoll = 50000; ///< N for a whole travel of difference.

private:
    void start() override;
    void fixedUpdate() override;
};

/// The flashing red and blue lamps of a police car.
class Zelt_PoliceSiren final : public Behaviour {
public:
    enum class SirenMode { Off, On };
    /// Seconds that each colour is lit in turn.
    static constexpr float flash = 1.f / 20;

    Ref<Zelt_AICarController> AI;
    SirenMode sirenMode = SirenMode::Off;
    List<Ref<Light>> redLights, blueLights;

    void SetSiren(SirenMode mode) { sirenMode = mode; }

private:
    void update() override;
};

/// Fills the tank of a car that stands in its volume.
/// No scene places it: the city has no fuel station.
class Zelt_FuelStation final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> targetVehicle;
    float refillSpeed = 1; ///< Litres a second.

private:
    float filledAt = -1; ///< The time of the last fill: a car with several solids is filled once a step.

    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanta::vehicles
