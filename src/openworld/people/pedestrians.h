#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace animation {
class Animator;
struct Skeleton;
} // namespace animation
inline namespace audio {
class AudioSource;
}
inline namespace physics {
class Body;
class Collider;
} // namespace physics
} // namespace korvanta
namespace korvanta::hero {
class Health;
}

namespace korvanta::openworld {

class AiHumanController;
class AiHumanSpawner;
class AiHumanFight;
class AiHumanFight1;
class PedestrianFighter;

/// The physics layer of the pedestrians, who walk through one another.
inline constexpr int pedestrianLayer = 8;

/// Turns `object` about the vertical only, to face `point`; its pitch and roll stay.
void faceLevel(Object& object, Vec3 point);

/// A point of a pedestrians' path, with a trigger volume that turns a walker on to the next point.
class MyNode final : public Behaviour {
public:
    Ref<Object> nextNode, previousNode; ///< Either is empty at an end of the path.

    /// Turns a walker who has come to this point on to the next one, or back at an end of the path.
    void pass(AiHumanController& walker);

private:
    void onTriggerEnter(Collider& other) override;
};

/// What both kinds of pedestrian do on foot: walk to a point, pause, take and give blows, and make their sounds.
class Pedestrian : public Behaviour {
public:
    /// Metres a second and degrees a second of a stroll.
    static constexpr float walkSpeed = 1, walkTurn = 80;
    /// The "Forward" of a stroll.
    static constexpr float strolling = 0.4f;
    /// Seconds between two aims at the point walked to.
    static constexpr float aimPeriod = 1;
    /// Seconds of the pause at an end of a path.
    static constexpr float endPause = 5;
    /// Loudness of the cry of one who jumps out of a car's way.
    static constexpr float cryVolume = 10;

    List<AudioClipPtr> hitSounds, deathSounds;
    List<AudioClipPtr> malesound, femalesound; ///< Cries of one who jumps out of a car's way.
    Ref<AudioSource> m_AudioSource;
    Ref<AiHumanSpawner> aiHumanSpawner; ///< Empty for one placed by hand.
    Vec3 targetPosition;
    Ref<Body> rb;
    Ref<hero::Health> health;
    bool forwardDirection = true; ///< Walking on to the next points, rather than back to the previous ones.
    int p = 0;                    ///< The kind of its blows, which picks the hero's reaction.
    bool endOfLine = false;       ///< At an end of its path, about to pause.
    bool wait_ = false;           ///< Pausing.
    bool deathAudioPlayed = false;
    Ref<Object> boxPos; ///< The middle of its hit box.
    Ref<Animator> anim;
    Ref<MyNode> myNode; ///< The last point of the path passed.
    float directionTimer = 0;
    bool directionChanged = false; ///< The way to the point has been aimed.
    Template HitEffect;
    Vec3 dir; ///< The way to the point, as last aimed.

    /// Stands still for `x` seconds of game time, counted every 0.02 s, then heads for the point again.
    Routine Wait(float x);
    void FollowPath();
    /// Lands its blow on the hero if the hit box holds him; called by the clips at the striking frame.
    void HitBox();
    void HitAnimation(int pp);
    void DeathAnimation();
    void PlayHitAudio();
    void PlayDeathAudio();
    void Playhitmale();
    void Playhitfemale();
    void AddForce() {}
    void ShowHitEffect();

    /// Its fight, whichever kind.
    virtual PedestrianFighter* fighter() const = 0;

protected:
    void start() override;
    void update() override;

    /// Whether it goes on walking this frame, when nothing else holds it.
    virtual bool walksNow() const { return true; }
    /// The routine that runs while it pauses.
    RoutineId pausing = 0;

private:
    void playOnce(const List<AudioClipPtr>& clips, float volume);
};

/// A pedestrian who walks a path back and forth, tagged "WalkingAi".
///
/// Far from the player, where nobody sees it and no car that drives on its wheels is near, it rests: out of the
/// simulation and with its clips stopped, it walks on from point to point of its path by itself, turning where its
/// solid would have entered a point's volume. Nearer, or with such a car about, it is a body that meets things again.
class AiHumanController final : public Pedestrian {
public:
    /// Metres from the player beyond which it may rest, and within which it wakes. People are drawn within 70, and
    /// within 105 at the highest quality.
    static constexpr float restFrom = 150, wakeWithin = 130;
    /// Frames between two looks at the distance.
    static constexpr int restStride = 10;

    Ref<AiHumanFight> aiHumanFight;

    PedestrianFighter* fighter() const override;
    bool isResting() const { return resting; }
    /// Whether the point's volume, entered as it wakes, is one that it passed while resting; asked once a point.
    bool passedWhileResting(const MyNode& point);

private:
    void start() override;
    void update() override;
    /// While it rests, it looks in each step for the volumes that its solid would have met in it.
    void fixedUpdate() override;

    bool shouldRest() const;
    void setResting(bool rest);
    /// The points along its way whose volumes hold its solid, as the solid stood when it went to rest.
    List<Ref<MyNode>> pointsHolding();

    bool resting = false;
    int restCount = 0;
    List<Ref<Collider>> restedColliders;
    Bounds solid;                     ///< Its solid's box, about its position.
    List<Ref<MyNode>> inside, wokeIn; ///< The points whose volumes hold it, while resting and as it wakes.
    /// The volumes of the points either side of `volumesOf`, the last point passed when they were looked up.
    struct PointVolume {
        Ref<MyNode> node;
        Bounds volume;
    };
    List<PointVolume> volumes;
    Ref<MyNode> volumesOf;
};

/// A pedestrian of a mission, tagged "WalkingAi2": it walks straight at the hero, and only in the missions that
/// send people against him.
class AiHumanController1 final : public Pedestrian {
public:
    Ref<AiHumanFight1> aiHumanFight1;
    Ref<Object> player; ///< The hero.

    PedestrianFighter* fighter() const override;

private:
    void start() override;
    void update() override;
    bool walksNow() const override;
};

/// Sends pedestrians along a path, one at a time, while the player is far enough off not to see them appear and near
/// enough for them to matter.
class AiHumanSpawner final : public Behaviour {
public:
    /// The player's distance from the spawner in which it sends someone: metres, both ends left out.
    static constexpr float nearest = 100, farthest = 300;
    /// Frames between two measures of the distance.
    static constexpr int checkEvery = 10;
    /// Seconds between two tries of the routine.
    static constexpr float retry = 3;

    Ref<Object> player;
    float distance = 0;
    int aiCounter = 0; ///< Its pedestrians alive: at most one.
    bool spawnai = false;
    int frameCounter = 0;
    List<Template> pedestrians;
    bool running = false; ///< Its routine runs.
    bool dir = true;      ///< The way that the next one walks.
    Ref<Object> peoplecontainer;

private:
    void start() override;
    void update() override;
    void onDisable() override;

    Routine spawnRoutine();
};

/// Puts a driver in a vehicle's seat: one of several bodies with its skeleton, and the pedestrian that would climb out.
/// No scene places it: no car that the hero can take has anybody at the wheel, and the traffic's drivers are drawn
/// with their cars.
class RunAway final : public Behaviour {
public:
    Ref<Object> parent;
    List<Template> driverBody;
    Ref<Object> aiToSpawn, bodyToSpawn;
    Ref<Animator> anim;
    List<std::shared_ptr<const Skeleton>> avatar;
    List<Template> Ai; ///< Beside `driverBody`.
    int index = 0;

    void AssignAnimator();

private:
    void awake() override;
};

} // namespace korvanta::openworld
