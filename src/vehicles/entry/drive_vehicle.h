#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
class Collider;
} // namespace physics
} // namespace korvanta

namespace korvanta::hero {
class ThirdPersonCharacter;
class ThirdPersonUserControl;
} // namespace korvanta::hero

namespace korvanta::vehicles {

class BikeAnimation;
class BikeComponents;
class BikeControl;
class CarComponents;
class FrontCamera;
class Status;
class Zelt_AL;

/// Takes the hero into and out of vehicles: offers the way in at a door handle, then walks him, step by step with
/// his animation, to the door, in, onto the seat and out again, handing the car its controls and its cameras.
class DriveVehicle final : public Behaviour {
public:
    /// The hero's parts for going on foot, switched off while he is in a vehicle.
    struct CharacterComponents {
        Ref<Body> myRigidbody;
        Ref<Collider> myCollider, myCollider_trigger;
        Ref<Behaviour> myNavMeshObstacle;
        Ref<hero::ThirdPersonCharacter> myThirdPersonCharacter;
        Ref<hero::ThirdPersonUserControl> myThirdPersonUserControl;
    };
    /// The steps of getting into a car and out of it; the animator's "CarStatus" follows them from 1.
    enum class PlayerCarStatus { Idle, OpenDoor, inCar, RollDoor, Sit, OutCar, CloseDoor };
    /// The steps of getting onto the motorbike and off it; the animator's "BikeStatus" follows them from 1.
    enum class PlayerBikeStatus { Idle, GettingOn, Sit, GettingOff };

    /// m/s and degrees a second of the hero's walk to the handle and the seat, and of his turn.
    static constexpr float stepSpeed = 3, turnSpeed = 250;
    /// Degrees a second of the door's swings; the left door opens to +45 degrees of yaw, the right to -45.
    static constexpr float doorFling = 300, doorSwing = 250, doorOpen = 45;

    static inline Ref<DriveVehicle> instance;

    CharacterComponents characterComponents;
    PlayerCarStatus playerCarStatus = PlayerCarStatus::Idle;
    PlayerBikeStatus playerBikeStatus = PlayerBikeStatus::Idle;
    /// Of the motorbike's way round from its right, the points still to walk.
    std::size_t bikeWayLeft = 0;
    bool gettingOnCar = false, gettingOnBike = false;
    Ref<Animator> m_Animator;
    Ref<CarComponents> carComponents;
    Ref<BikeComponents> bikeComponents;
    Ref<Status> m_AIVehicle; ///< The motorbike's record of its rider's points.
    Ref<Zelt_AL> m_zelt;
    Ref<BikeControl> m_BikeControl;
    Ref<Object> handleTrigger, handleTrigger_right; ///< Where he stands at the left and right doors.
    Ref<Object> door, door_right;
    Ref<Object> sitPoint;
    bool zelt_controls = false;           ///< A kit car: its controller, its follow camera and the seat flags.
    bool traffic_controls = false;        ///< A plain car: only its body is let go.
    Ref<Object> currentplayer;            ///< The vehicle that he drives.
    Ref<Object> current_Trigger_vehiclel; ///< The same, kept while he sits; his get-out request reads it.
    Ref<Object> player;                   ///< His own object, once he has sat down.
    Ref<FrontCamera> fc;                  ///< Shows off the car as he gets in and out, while the engine hint is on.
    bool inCar = false;                   ///< The street fighters keep away while it is set.
    List<Template> prefabcar;             ///< Drivable cars, by a traffic car's type number.
    bool incarsit = false, inbikesit = false;
    Ref<Object> arrow;                ///< The last car-area marker entered; its first child is its arrow.
    bool right = false, left = false; ///< Which door he uses.
    Ref<Status> vehicleStatus;        ///< The motorbike's, whose occupancy the steps keep.
    bool inBike = false;
    Ref<BikeAnimation> bikeAnimationScript; ///< His riding, beside this component.
    Ref<Object> customhemet;                ///< A helmet shown when he gets off the motorbike.
    Ref<Object> missions;                   ///< Hidden when he takes the motorbike.

    /// The vehicle that he sits in, or is getting into or out of; empty while he walks.
    Ref<Object> occupied() const {
        return gettingOnCar || gettingOnBike || incarsit || inbikesit ? vehicle : Ref<Object>{};
    }
    /// Switches his parts for going on foot.
    void ComponentsStatus(bool on);
    /// One step of getting into or out of the car, each frame while `gettingOnCar`.
    void GetinCar();
    /// One step of getting onto or off the motorbike, each frame while `gettingOnBike`.
    void GetinBike();
    /// Half a second after he is off the motorbike: he lets go of it and finishes his step to where he got off.
    void resetbikepos();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void offerCar(const Collider& handle);
    /// At a traffic car's handle: on a request, a drivable car of its number takes its place, and he gets into that.
    void offerTrafficCar(const Collider& handle);
    /// Puts his phone and his on-foot buttons away for the door of that side.
    void acceptRequest(bool rightSide);
    bool entryRequested() const;
    bool exitRequested() const;
    void putPhoneAway();
    /// The car's number, from the name of its root; 0 when that is no number.
    static int carNumber(const Object& car);
    bool engineHintOn() const;
    void beginCar(Object& vehicle, bool rightSide);
    void beginBike(Object& bike, bool fromRight);

    /// The steps of the sequence, and what the seated and leaving steps switch each frame.
    void walkToHandle();
    void climbIn();
    void sitStill();
    void climbOut();
    void closeBehind();
    void seated();
    void leaving();
    void nameAsPlayersCar();
    void advance(PlayerCarStatus next);

    /// The motorbike's steps, and what the seated and the leaving steps switch each frame.
    void walkToBike();
    void mountBike();
    void rideBike();
    void dismountBike();
    void advance(PlayerBikeStatus next);
    bool bikeExitRequested() const;
    /// The helmet of the hero model that plays.
    Ref<Object> helmet() const;

    Animator& animator() const;
    float progress() const;
    Object& standPoint() const { return *(right ? handleTrigger_right : handleTrigger); }
    Object& doorHinge() const { return *(right ? door_right : door); }
    /// Turns the door toward `angle` degrees of opening, at `speed` degrees a second.
    void swingDoor(float angle, float speed);
    void stepTo(const Object& target);
    void playDoorSound();

    Ref<Object> vehicle; ///< The root of the car that he is getting into, sitting in or leaving.
};

} // namespace korvanta::vehicles
