#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::hero {

class ThirdPersonCharacter;
class ThirdPersonUserControl;

/// The hero's climb up a wall tagged "Hookable": he hangs on it, climbs with the stick up, goes over its top onto the
/// roof, travels to a landing point, or lets go with the get-off button. Switched on by the hook when he lands.
class WallClimbScript final : public Behaviour {
public:
    /// He hangs this far off the wall, in metres.
    static constexpr float wallGap = 0.5f;
    /// Pushes, as changes of his speed in m/s so that they carry him alike whatever he weighs: up over the top, up to
    /// a landing point, forward onto the roof, and back off the wall while he lets go.
    static constexpr float overTheTopLift = 12, landingLift = 15, ontoTheRoof = 5, getOffPush = 10;
    /// m/s towards a landing point.
    static constexpr float landingSpeed = 10;
    /// Metres of the camera: on the wall, and back on his feet.
    static constexpr float wallCameraDistance = 5, walkingCameraDistance = 3.5f;

    static inline Ref<WallClimbScript> instance; ///< The live one, published when it starts.

    float range = 1; ///< Metres of the climb ray.
    bool TouchingWall = false;
    bool TopWall = false;     ///< The step over the top is due.
    float UpwardSpeed = 3.3f; ///< m/s up the wall.
    Ref<Animator> anim;
    Ref<Object> raypos;              ///< Before his chest; the ray runs along its forward axis.
    Ref<Object> resposition;         ///< The landing point of the last "unhook_2" trigger.
    float v = 0, h = 0;              ///< The stick, on the wall.
    bool once = false;               ///< The impulse of the step over the top or onto a landing point is still due.
    Ref<WallClimbScript> wallscript; ///< What a finished climb switches off: his own.
    Ref<Body> rb;
    Ref<ThirdPersonCharacter> character;
    bool getpoints = true; ///< The one snap onto the wall is still due.
    bool onceenter = true; ///< "delayset23" may still be scheduled.
    bool TopWall2 = false; ///< He travels to a landing point.
    Vec3 targetPosition;
    Quat targetRotation;
    bool calloffbool = false; ///< The get-off push is on.
    Ref<Object> rotateobj;    ///< The side sensor's child under the wall at hand.
    Ref<Object> getoffbtn;    ///< Shown while he hangs on a wall.

    /// The get-off button: he lets go of the wall.
    void offclimb();
    void MoveCharacterForward();
    void delayset3();
    void delayset23();

private:
    void start() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;

    void Shoot();
    void climbOnWall();
    void overTheTop();
    void toLandingPoint();
    Routine moveforward();
    Routine activeinputcontrolls();
    Routine calloff();

    /// The climbing layer, or the base layer back.
    void climbingLayers(bool climbing);
    void walking(bool on);
    void setCameraDistance(float metres);
    void keepYawOnly();
    void setCapsule(bool on);
};

/// Puts the hero back on his feet once he stands on low ground after a climb: his walking, his base layer and his
/// camera.
class Checkwall final : public Behaviour {
public:
    /// Below this local height, in metres, he is on the ground.
    static constexpr float lowGround = 0.2f;
    /// Metres of the camera behind a sprinting hero.
    static constexpr float sprintCameraDistance = 6;

    Ref<WallClimbScript> wall_script;
    Ref<ThirdPersonCharacter> character;
    Ref<ThirdPersonUserControl> characterControl;
    Ref<Animator> anim;

private:
    void update() override;

    /// In or getting into a vehicle, or on the hook, another rule has his controls.
    bool othersHaveHim() const;
    /// A pause or a slow motion holds the time scale below 1.
    bool timeIsHeld() const;
};

} // namespace korvanta::hero
