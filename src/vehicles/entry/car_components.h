#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/core/per_run.h"
#include "platform/physics/breakable.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Body;
class WheelCollider;
} // namespace physics
} // namespace korvanta

namespace korvanta::vehicles {

class Zelt_CarControllerV3;
class playerscript;

/// A player car's own parts: its side of getting in and out (door handles, hinges, seat, door sound, camera views),
/// and the watch on its wheels that readies it for a stunt's landing, pushes it through boost zones, shows the hero on
/// its seat and throws out a driver whose seat the hero takes.
class CarComponents final : public Behaviour {
public:
    /// The vehicle camera's views of this car.
    struct CameraViewSetting {
        List<Ref<Object>> cameraViews;
        float distance = 5, height = 1, Angle = 20; ///< Metres, metres, degrees.
    };
    struct CarSounds {
        Ref<AudioSource> closeDoor, openDoor;
    };

    /// Seconds from the first wheel on the ground to the landing set-up: after a flight, and after a ramp phase.
    static constexpr float landingDelay = 0.3f, rampLandingDelay = 0.2f;
    /// Seconds that a boost zone's push lasts.
    static constexpr float boostSeconds = 4;
    /// Seconds that an ejected driver lies in the street.
    static constexpr float ejectedSeconds = 10;
    /// The car's down force (N for each km/h) and drag, for landing and as they are on the road. On the road the drag
    /// is the air and rolling resistance that the car is built with.
    static constexpr float landingDownForce = 250, roadDownForce = 25;
    static constexpr float landingDrag = 0.5f, landingAngularDrag = 1, roadDrag = 0.02f, roadAngularDrag = 0.05f;

    /// The car that started last, or the one that the hero sat down in last.
    static inline Ref<CarComponents> instance;
    /// A watched wheel of the player's car is off the ground; cleared by the landing set-up.
    static inline PerScene<bool> inair{false};

    Ref<Object> handleTrigger;       ///< Where the hero stands to open the left door, and where a driver is thrown.
    Ref<Object> handleTrigger_right; ///< And the right.
    Ref<Object> door, door_right;    ///< The hinges; their local yaw is the door's angle.
    /// The driver's seat. It has one child of its own; the next holds the hero's models, one for each model number.
    Ref<Object> sitPoint;
    Ref<Object> driver; ///< Somebody else at the wheel, thrown out when the hero takes the car.
    List<Ref<WheelCollider>> wheels;
    List<AudioClipPtr> deathSoundClips; ///< One plays as the driver is thrown out.
    Vec3 forceDirection{0, 0, 1};
    float forceAmount = 10; ///< m/s each second of a boost's push.
    CameraViewSetting cameraViewSetting;
    bool driving = true; ///< The one at the wheel stays; cleared when the hero opens the door.
    Ref<Body> rb;
    Attack lastattack;      ///< The blow that the car deals to a crate that it runs into.
    Ref<Object> burnobject; ///< The nitro's burn at the exhaust, hidden until the dashboard shows it.
    CarSounds carSounds;
    bool doorsbool = false; ///< Nudge both doors shut once the car moves.
    Ref<Zelt_CarControllerV3> controller;

    /// The boost of the stunt level at hand: gentler on level 4, stronger on level 7.
    static float boostFor(int stuntLevel);

    void SetCarforLanding();
    void CarLanded();
    void CarLanded_ramps() { CarLanded(); }
    /// Also ends a gravity ramp's far camera.
    void CarLandedgrand();
    /// Ends any ramp flight at once.
    void defaultvalues();
    /// A flight begins: a landing felt on the ramp before it must not end it.
    void takeOff();
    void disableboost();
    /// One step of both doors open to 20 degrees, quickly.
    void doorsopen() { swingDoors(20, 250); }
    /// One step toward 30 degrees, slowly.
    void doorsopenslow() { swingDoors(30, 20); }
    void doorsclose() { swingDoors(0, 50); }
    /// One step of the left door toward `angle` degrees and the right toward minus that, at `speed` degrees a second.
    void swingDoors(float angle, float speed);
    /// The hero's model on the seat, if he sits there.
    Ref<Object> seatedHero() const;

private:
    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void boostPush();
    void wheelDown();
    void wheelUp();
    void carryDriver();
    void showSeatedHero(bool shown) const;

    Ref<playerscript> player_script;
};

/// Swings the player car's doors open after a roll, a slow ramp's landing or a hard hit on another car, and shut again
/// two seconds later.
class doorcontroller final : public Behaviour {
public:
    static inline Ref<doorcontroller> instance;

    bool stuntslow = false;

private:
    void awake() override { instance = this; }
    void start() override { stuntslow = false; }
    void onDisable() override;
    void update() override;
    Routine closing(bool& flag);
};

/// Keeps the dummy wheels that a roll shows turned as the real ones are.
class DummyWheelRotate final : public Behaviour {
public:
    Ref<Object> ParrentCarWheel_FR, ParrentCarWheel_BR;
    Ref<Object> dummyWheel_FR, dummyWheel_FL, dummyWheel_BR, dummyWheel_BL;

private:
    void update() override;
};

/// Spins its object about its own Z by the player car's speed: degrees a second for each km/h.
/// No scene places it: no car of ours has a part that spins about its length; the wheels turn with their models,
/// and the dummy wheels of a roll with `DummyWheelRotate`.
class rotate1 final : public Behaviour {
public:
    float zangle = 0;

private:
    void fixedUpdate() override;
};

/// Plays its animator's "play" while the player car's low beams are on.
class movelightobjects final : public Behaviour {
private:
    void update() override;
};

} // namespace korvanta::vehicles
