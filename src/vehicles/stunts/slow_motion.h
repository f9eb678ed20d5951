#pragma once

#include "platform/core/list.h"
#include "platform/scene/behaviour.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace physics {
class Body;
}
inline namespace render {
class Camera;
}
} // namespace korvanta

namespace korvanta::vehicles {

class playerscript;

/// A camera that trails its target at a distance and a height, easing its turn and its climb.
class SmoothFollow final : public Behaviour {
public:
    Ref<Object> target;                           ///< The player's vehicle when unset.
    float distance = 10, height = 5;              ///< Metres.
    float heightDamping = 2, rotationDamping = 3; ///< How quickly it catches up, each a second.

private:
    void lateUpdate() override;
};

/// A slow-motion ramp: time slows to 0.7, a cinematic camera takes over, an effect shows on the car, and the car is
/// steered to the ramp's end while the course's spiral runs.
class slowmocameraaction final : public Behaviour {
public:
    static constexpr float slowScale = 0.7f;
    /// Of the frame time, added to the time scale at each entry while it is slowed.
    static constexpr float scaleCreep = 0.008f;
    /// Metres and degrees a second of the steer toward the end point.
    static constexpr float steerSpeed = 20;
    /// Metres from the end point within which the steer stops.
    static constexpr float arriveDistance = 10;

    static inline Ref<slowmocameraaction> instnce; ///< The one started last.

    List<Ref<Camera>> cam; ///< The first is the slow-motion camera.
    Ref<Camera> playercam; ///< The car's follow camera.
    Ref<SmoothFollow> cams;
    bool slow = false;
    Ref<Object> amazing; ///< Shown on entry.
    Ref<Animator> anim;  ///< Of the cinematic camera.
    Ref<Object> childcam;
    bool exitanim = false;
    bool stuntend = false; ///< The steer toward `target` runs.
    Ref<Object> car;
    bool animationslowcam = false, smoothflowcam = false;
    Ref<Object> target;
    bool stuntstart = false; ///< On the ramp.
    int rand = 0;            ///< Which of the car's effects shows.
    float stuntspeed = 0;
    Ref<Body> rb;

    /// On landing in the air's wake: the car's camera back and the stunt camera away.
    void playercamera();
    void delayplay();
    void delay() { stuntend = false; }

private:
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void findPlayerCamera();
    void showStuntCamera(bool shown);
};

/// A camera rig that glides between anchors: to a random one while slowed or on a ramp, to the first otherwise.
class slowlerb final : public Behaviour {
public:
    List<Ref<Object>> lerb;
    int i = 0;
    int Speed = 2;
    Ref<Object> cam;
    Ref<playerscript> play;
    int rand = 1;

    void reverse();

private:
    void onEnable() override;
    void update() override;
    void glideTo(int anchor);
    void copyFieldOfView(const Ref<Camera>& from);
};

/// Where slow motion ends: normal time, the car's camera and its controller back, which `endslowmo1` leaves alone.
/// No scene places it: on our slow-motion ramps, leaving the ramp's volume brings normal time back and the landing,
/// which carries `endslowmo1`, the car's camera: this trigger would do both again, and brake the car on the deck.
class endslowmo final : public Behaviour {
public:
    Ref<Camera> slowcam;
    Ref<SmoothFollow> scriptcam;
    Ref<Camera> playercam;

private:
    void awake() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
};

/// Ends the slow ramp's steer and its slow camera, once: unlike `endslowmo` it then retires itself.
class endslowmo1 final : public Behaviour {
public:
    void disactivecollider();

private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanta::vehicles
