#pragma once

#include "platform/scene/behaviour.h"
#include "vehicles/traffic/ways.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::vehicles {

/// The driver of a city traffic car: it follows the nodes of its way at its lane offset, picks a way at each
/// intersection, brakes behind obstacles and at lights that are not green, and backs away when it is stuck. It hands
/// throttle, steering and brake to the car's physics. While the player drives the car, the physics copies the gearbox
/// and the engine here, for the HUD to show.
class AIVehicle final : public Behaviour {
public:
    /// Within this many metres of the player the car brakes, whatever the light.
    static constexpr float playerClearance = 5;

    VehicleStatus vehicleStatus = VehicleStatus::Player;
    int typeNumber = 0;          ///< The number of the drivable car that takes its place when the hero takes it over.
    float forwardSpeed = 1;      ///< The cruise value; the throttle is a fiftieth of it.
    float steerSpeed = 1;        ///< How quickly the steering follows its target.
    float nextNodeDistance = 10; ///< Metres at which a node counts as reached.
    float rayCastLentgh = 1, rayCastBackLentgh = 1, rayCastAngle = 1; ///< Scales of the obstacle rays.
    Ref<Object> raycastPoint; ///< Where the rays start, at the front; also what reaches the nodes.
    LayerMask layerMask = 0;  ///< What the rays hit.
    bool trafficStop = false; ///< It stands at a red or amber light.
    bool AIActive = true;
    Ref<Object> currentNode, lastNode, nextNode;
    WayMove wayMove = WayMove::Center;
    std::string myStatue;           ///< "PreviousPoint" while it moves `Right`, "NextPoint" while `Left`.
    float AIAccel = 0, AISteer = 0; ///< -1..1, for the physics.
    bool AIBrake = false;
    bool oneWay = false;
    float widthDistance = 0, minWidthDistance = 0, maxWidthDistance = 0; ///< Its lateral offset, and the band.
    float vehicleSpeed = 0;                                              ///< km/h, from the physics.
    Ref<AudioSource> horn;
    bool automaticGear = true, neutralGear = false;
    int currentGear = 0; ///< 0 is reverse.
    float motorRPM = 0;
    float powerShift = 100; ///< The boost charge, 0..100.
    float waitingTime = 0, stopTimer = 0, hittingTimer = 0;
    float raycastSteer = 0; ///< Degrees of swerve away from what the side rays see.
    float currentFwdSpeed = 0;
    float targetAngle = 0; ///< Degrees.
    int randomWays = 0;
    bool wayActive = false;
    bool waysActive = false; ///< A way has been drawn at the intersection that it is crossing.
    bool RearGear = false;   ///< It waits, then backs away.
    Ref<Object> player;
    Ref<Node> nodeComponenet;
    bool farAway = false; ///< Gliding far from the player: it looks out for nothing on the way.

    /// Moves on to the next node once this one is reached, and takes note of its light.
    void AIControl();
    /// Draws the way to take at an intersection of `ways` ways, never the one it came by; returns its node.
    Ref<Object> RandomWay(Ref<Object> next, int ways);
    /// Held by something that its rays do not see.
    bool isStalled() const { return stalled; }
    /// Stands until something else moves: waiting or backing away after a hit, held by what its rays miss, braking for
    /// the player close in front, or braking as a car that it sees waiting at a light does.
    bool isHeld() const { return RearGear || stalled || forPlayer || lastSight.queueBrake.value_or(false); }
    /// Draws a new lateral offset from the node's band, unless it has one from that band already.
    void widthDistanceRefrash(const Node& node);

private:
    /// What the rays saw when they were last cast.
    struct Sight {
        float left = 0, right = 0;
        bool blocked = false;
        int slowing = 0;                ///< Side rays that slow the car.
        std::optional<bool> queueBrake; ///< The brake of a car ahead that waits at a light.
    };
    /// The rays are cast every this many frames, each car in its own turn; what they saw holds in between.
    static constexpr int sightInterval = 3;

    void start() override;
    void update() override;

    Sight look();
    /// The rays' sight, cast afresh when it is this car's turn.
    const Sight& sight();
    void startWaiting(float least, float most);
    void watchStall(float dt);
    void waitAndReverse(bool blocked);
    void steer(const Sight& sight);
    void aim();

    Sight lastSight;
    int frame = 0;
    /// Seconds that it has pushed without moving; once that is long it counts as blocked, as by a ray, until it moves.
    float stallTime = 0;
    bool stalled = false;
    bool forPlayer = false; ///< It brakes for the player, close in front of it.
};

} // namespace korvanta::vehicles
