#pragma once

#include "platform/scene/object.h"

#include <optional>

namespace korvanta::inline physics {

namespace sim {
class Rigid;
class Simulation;
} // namespace sim

/// How a push acts. The first two last for one fixed step; Acceleration and VelocityChange take no account of mass.
enum class Push { Force, Acceleration, Impulse, VelocityChange };

/// A choice among the three axes.
struct Axes {
    bool x = false, y = false, z = false;

    bool operator==(const Axes&) const = default;
};
inline constexpr Axes noAxes{}, allAxes{true, true, true};

/// Lets the simulation move its object. The colliders on and below the object, down to the next body, are its shape.
/// The fields may be written at any time. Writing the object's pose takes the body there at once.
class Body final : public Component {
public:
    float mass = 1;            ///< kg
    float drag = 0;            ///< The share of the velocity lost in a second.
    float angularDrag = 0.05f; ///< Likewise for turning.
    float maxAngularSpeed = 7; ///< rad/s
    bool useGravity = true;
    bool kinematic = false;   ///< Moved only by its object and by moves. It pushes others, and keeps no velocity.
    bool interpolated = true; ///< Between fixed steps, the object glides from the last pose but one to the last.
    Axes frozenPosition;      ///< World axes.
    Axes frozenRotation;      ///< The body's own axes.

    Vec3 velocity() const { return kinematic ? Vec3{} : motion->linear; }
    float speed() const { return length(velocity()); }
    /// In rad/s about the world's axes.
    Vec3 angularVelocity() const { return kinematic ? Vec3{} : motion->angular; }
    Vec3 velocityAt(Vec3 worldPoint) const;
    Body& setVelocity(Vec3 velocity);
    Body& setAngularVelocity(Vec3 velocity);

    /// In metres along the body's own axes, unscaled. Until one is set, the middle of the solid colliders.
    Vec3 centerOfMass() const;
    Vec3 worldCenterOfMass() const;
    Body& setCenterOfMass(Vec3 center);

    // Pushes add up and take effect in the next fixed step. One that is not finite is a stop and changes nothing.

    void addForce(Vec3 force, Push push = Push::Force);
    void addForceAt(Vec3 force, Vec3 worldPoint, Push push = Push::Force);
    void addTorque(Vec3 torque, Push push = Push::Force);
    void addLocalForce(Vec3 force, Push push = Push::Force) { addForce(object().directionToWorld(force), push); }
    void addLocalTorque(Vec3 torque, Push push = Push::Force) { addTorque(object().directionToWorld(torque), push); }

    /// A kinematic body travels there during the next fixed step, pushing what is in the way. Any other is put there.
    void moveTo(Vec3 position);
    void turnTo(Quat rotation);

    bool isSleeping() const;

private:
    friend class sim::Rigid;
    friend class sim::Simulation;

    /// What has been asked of the body since the last step.
    struct Orders {
        Vec3 impulse, velocityChange, angularImpulse, spinChange;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        bool wake = false;
    };
    struct Motion {
        Vec3 linear, angular;
    };

    void onEnable() override;
    void onDisable() override;
    void onMoved(Object& written) override;
    Vec3 overOneStep(Vec3 amount, Push push);

    std::optional<Vec3> chosenCenter;
    Uncopied<Motion> motion;
    Uncopied<Orders> orders;
    Uncopied<sim::Rigid*> rigid;
};

} // namespace korvanta::inline physics
