#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::vehicles {

class BikeControl;

/// The hero as he rides: his pose from the motorbike's speed, steering and contact with the ground, and his hands on
/// the bars and his feet on the pegs.
class BikeAnimation final : public Behaviour {
public:
    /// The points that his hands and feet reach for.
    struct IKPointsClass {
        Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    };

    /// `speed` above which his steering follows the motorbike's, and above which his left foot finds its peg.
    static constexpr float steerFollowSpeed = 50, leftFootSpeed = 30;
    /// Seconds that he stays set for the ground after the wheels leave it, counted down ten times as fast.
    static constexpr float groundedHold = 2;

    Ref<Animator> animator;
    bool ikActive = false;
    IKPointsClass IKPoints;
    Ref<Object> myBike, player, eventPoint;
    Ref<Body> bikeRigidbody;
    Ref<BikeControl> BikeScript;
    Vec3 myPosition;
    Quat myRotation;
    float timer = 0, steer = 0, speed = 0, groundedTime = 0;
    bool grounded = true;
    bool openWorldPlayer = false; ///< He sits where the way onto the motorbike put him, not re-seated on the frame.

    /// His body's parts go limp when `active`, and are held by the animation otherwise.
    void DisableRagdoll(bool active);

private:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void placeLimbs();
};

} // namespace korvanta::vehicles
