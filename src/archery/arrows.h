#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace animation {
class ClipPlayer;
}
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Body;
}
inline namespace render {
class ParticleSystem;
class LineRenderer;
} // namespace render
} // namespace korvanta

// The arrows of the archery range, what they hit and score, and the cameras that follow them.
namespace korvanta::archery {

class Follow_Arrow_archer;
class SmoothFollow_arrow;
class camerSlowMo;

/// Points by the tag of what an arrow hit: the normal arrow's, and the slow-motion arrow's.
struct TargetPoints {
    std::string_view tag;
    int normal, slowMotion;
};
/// The points of a tag, or none.
int pointsOf(std::string_view tag, bool slowMotion);

/// A normal arrow: flies where it was loosed, sticks in what it hits, scores, and films the hit with its camera.
class arrowcollision final : public Behaviour {
public:
    /// Seconds after which an arrow that has met nothing that scores counts as a miss.
    static constexpr float lostAfter = 4;

    Ref<Body> rb;
    Ref<ClipPlayer> arrow; ///< Plays "doudong", the quiver of a hit.
    bool once = true;
    Ref<Object> cam;
    Ref<SmoothFollow_arrow> smoothscript;
    Ref<Follow_Arrow_archer> followscript;
    Ref<ParticleSystem> particleeffect;
    Ref<AudioSource> adsource;
    AudioClipPtr hitsound, perfectsound, platesound, watermeloncrush, bottlecrush;
    Ref<Object> arrowmesh, neweffect;
    Template brust; ///< The burst of a balloon.

    /// Turns the camera to the board, and gives the bow back.
    void disbable();

private:
    void start() override;
    void onCollisionEnter(const Collision& collision) override;
    Routine active_arrowcamera();
    Routine disbable_arrowcamera();
    Routine disbable_arrowcameraballoon();
    void flightOff();
    void stick(Object& into);
    void score(int points);
    void pickupHit();
    void lost();
    bool ended = false; ///< It has hit, or missed: the bow has been or will be given back.
};

/// The slow-motion arrow of a perfect aim: pushed on each step, spinning, filmed by a rig whose events slow and restore
/// time.
class bulletRotation final : public Behaviour {
public:
    static inline Ref<bulletRotation> insctance;
    static inline PerScene<bool> hitbool{false};
    static inline Ref<Object> boarddistance;
    /// N along its forward axis, every physics step.
    static constexpr float thrust = 50;
    /// Seconds after its start at which an arrow that has met nothing that scores counts as a miss.
    static constexpr float lostAfter = 3;

    Ref<Body> rigid;
    Ref<Object> bullet;      ///< The spinning part.
    Ref<Object> MycameraPos; ///< The camera rig.
    bool isFollowing = true;
    float count = 0; ///< The trail's length.
    Template blood;
    Ref<Object> playerForDist;
    int ActivationDistance = 30;
    Ref<SmoothFollow_arrow> smoothscript;
    Ref<camerSlowMo> followscript;
    Ref<Object> particleeffect;
    Ref<LineRenderer> trail;
    Ref<ClipPlayer> arrow;
    bool once = true;
    Ref<Object> cam;
    AudioClipPtr arrowfly, hitsound, perfectsound;
    Ref<AudioSource> asource;

    /// Spins the live arrow's spinning part, unless it has hit.
    static void spinLive(float degrees);

    // The rig's animation events.
    void AnimationFunction();
    void Animationslow();
    void flysound();

private:
    void awake() override;
    void start() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    Routine active_arrowcamera();
    Routine disbable_arrowcamera();
    void quicken();
    void miss();
};

/// The slow-motion arrow's camera rig: its animation's events reach the live arrow.
class camerSlowMo final : public Behaviour {
public:
    static inline Ref<Object> cam; ///< "cameraPos".

    void move();
    void stop();
    void fly();
    void uni();
    void delay();

private:
    void start() override;
};

/// A target that an arrow breaks: it drops out of sight and reach at once, and is removed once the arrow's camera has
/// had its look, so that its respawner puts up a new one.
class brokenByArrow final : public Behaviour {
public:
    /// Seconds: longer than an arrow's camera sequence, which the arrow runs from inside the target.
    static constexpr float removeAfter = 1.5f;

    Template pieces; ///< What flies off as it breaks; may be empty.

private:
    void onCollisionEnter(const Collision& collision) override;
    bool broken = false;
};

/// Keeps its object at a fixed offset from a target.
class Follow_Arrow_archer final : public Behaviour {
public:
    Ref<Object> target;
    Vec3 offset{0, 7.5f, 0};

private:
    void lateUpdate() override;
};

/// Swings its object round behind the board, at a height, looking at it.
class SmoothFollow_arrow final : public Behaviour {
public:
    Ref<Object> target;
    float distance = 10, height = 5;
    float rotationDamping = 0, heightDamping = 0;

private:
    void start() override;
    void lateUpdate() override;
};

/// An arrow body that flies under its own gravity.
/// No scene places it: the bow's two arrows fly by rules of their own, so no arrow carries this body.
class ArrowProjectile final : public Behaviour {
public:
    float speed = 10;      ///< m/s
    float gravity = 9.81f; ///< m/s²
    Ref<Body> rb;

private:
    void start() override;
    void fixedUpdate() override;
};

} // namespace korvanta::archery
