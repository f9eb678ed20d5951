#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace physics {
class Body;
}
} // namespace korvanta

namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::vehicles {

class Zelt_CarControllerV3;

/// A ramp of a stunt course: where it flies the car to, and the spin that it gives it on the way.
class stuntdata final : public Behaviour {
public:
    enum class Direction { forward, up, right };

    float StuntSpeed = 0; ///< Degrees a second of spin; tripled for a roll about the car's length.
    Ref<Object> Target;   ///< The landing target.
    Direction stuntDirection = Direction::forward;
    float camDistance = 6, camHeight = 1.55f; ///< Of the stunt camera on a ramp that asks for it, in metres.
    Vec3 Dir;                                 ///< The spin, worked out when the ramp is created.
    int StuntDirection = 1;                   ///< 1 or -1: which way it spins.
    bool useStunt = false;                    ///< Spin the car at all.

private:
    void awake() override;
};

/// The player car's guided flight off a ramp: flown to the ramp's target at a quarter of its speed and turned to the
/// target's heading as it nears it, until it lands or an end trigger lets it go.
class playerscript final : public Behaviour {
public:
    /// Metres from the target within which the spin stops and the car turns to the target's rotation.
    static constexpr float alignDistance = 60;
    /// Degrees a second of that turn.
    static constexpr float alignSpeed = 500;
    /// Of the car's speed on the display, in metres a second of flight: a car at 100 flies at 25.
    static constexpr float flightShare = 0.25f;

    Ref<Body> rb;
    Ref<stuntdata> stuntDataScript; ///< Of the ramp in use.
    float StuntSpeed = 0;           ///< m/s.
    bool stuntStarted = false;      ///< A flight is running.
    bool stuntstarted_ramps = false;
    bool grandstunt = false; ///< A gravity ramp's far camera is on.
    Ref<Zelt_CarControllerV3> controller;
    Vec3 position;
    Ref<Object> StuntTarget;
    bool inAir = false; ///< Left a ramp and not landed.
    Vec3 stuntDirection;
    Ref<openworld::openWorldManager> gameplay;
    bool isbike = false;

    /// Heavier in the turn and pressed down, so that the car does not bounce off its landing.
    void SetCarforLanding();

private:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void startFlight(const Object& ramp, bool withCamera);
};

/// What the two ramp guides share: the player's car that enters is turned towards the guide's heading and carried
/// to its target while `instunt`.
class RampGuide : public Behaviour {
public:
    bool instunt = false;
    Ref<Object> target;
    Ref<Object> car;

protected:
    /// What the guide does with the player's car that has just come in, now `car`.
    virtual void entered() = 0;
    /// Turns the car towards the guide's heading by one step at `degreesPerSecond`, and starts carrying it.
    void takeCar(float degreesPerSecond);
    /// Carries the car one step towards the target at `metresPerSecond`; false while nothing is carried.
    bool carry(float metresPerSecond);

private:
    void onTriggerEnter(Collider& other) override;
};

/// A long guide volume that flies the car, at a quarter of its entry speed, to a target, and readies its landing.
class stunt_view final : public RampGuide {
public:
    /// Metres from the target within which the car is readied to land.
    static constexpr float landingDistance = 10;

    static inline Ref<stunt_view> instance;

    bool inner = true; ///< Turn the car to the guide's heading as it enters.
    float speed = 0;   ///< m/s.
    Ref<Body> rb;

    void delay() { instunt = false; }

private:
    void awake() override;
    void fixedUpdate() override;
    void entered() override;
    void onTriggerExit(Collider& other) override;
};

/// A guide that carries the car to its target at a fixed 50 m/s: unlike the long guide it stops on the target, and
/// the car leaves with its road drag.
class stunt_view1 final : public RampGuide {
public:
    static constexpr float carrySpeed = 50; ///< m/s, and degrees a second of the turn on entry.

    static inline Ref<stunt_view1> instance;

private:
    void awake() override;
    void fixedUpdate() override;
    void entered() override;
    void onTriggerExit(Collider& other) override;
};

/// A boost zone: the car that enters is pushed along the world's +Z for four seconds by its own parts.
class boostforce final : public Behaviour {
public:
    static inline PerScene<bool> instunt{false}; ///< A boost is running.

private:
    void awake() override { instunt = false; }
    void onTriggerEnter(Collider& other) override;
};

/// Brings a course's second set of pieces in half a second after the first.
class stunttrack final : public Behaviour {
public:
    Ref<Object> stunttracks, stunttrack2;

    void delay();

private:
    void onEnable() override;
};

/// The way off a stunt course back to the city: the HUD and the markers return and the course goes.
class distroy_prefeb final : public Behaviour {
public:
    Ref<Object> level_to_Destroy;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Moves a guided body to `next` in this step, at the speed of that move.
void glideTo(Body& body, Vec3 next);

/// The vehicle that a collider belongs to, when that vehicle is the player's: its root tagged "Player".
Ref<Object> playerVehicleOf(const Collider& other);

} // namespace korvanta::vehicles
