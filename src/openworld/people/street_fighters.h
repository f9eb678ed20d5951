#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace animation {
class Animator;
}
inline namespace navigation {
class NavigationAgent;
}
inline namespace physics {
class Body;
class Collider;
class CapsuleCollider;
} // namespace physics
} // namespace korvanta
namespace korvanta::hero {
class Health;
class ThirdPersonCharacter;
} // namespace korvanta::hero
namespace korvanta::ui {
class Slider;
}
namespace korvanta::vehicles {
class DriveVehicle;
}

namespace korvanta::openworld {

class Pedestrian;
class AiHumanController;
class AiHumanController1;

/// What every street fighter does once the hero has struck it: faces him, runs in and strikes on a beat until one of
/// them is down, and stops to look at what it bumps into.
class StreetFighter : public Behaviour {
public:
    /// Metres beyond which it runs in flat out.
    static constexpr float farOff = 6;
    /// Seconds that it looks at what it bumped into, at most.
    static constexpr float lookTime = 5;
    /// km/h of a vehicle that throws it down.
    static constexpr float runOverSpeed = 20;
    /// Seconds that one run over lies before it goes.
    static constexpr float liesAfterRunOver = 3;
    /// Its attacks, one picked at random each time.
    static constexpr std::string_view attacks[]{"Enemy1_Attack1", "Enemy1_Attack2", "Enemy1_Attack3"};

    bool fight = false; ///< Fighting the hero.
    Ref<Object> target; ///< The hero.
    Ref<Animator> anim;
    Ref<hero::Health> health, playerhealth;
    bool targetClose = false;
    float minDistToAttack = 1.5f; ///< Metres.
    float attackInterval = 0.7f;  ///< Seconds.
    bool firstAttack = true;
    float lastAttackTime = 0;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<Body> rb;
    bool dead = false;
    float s = 3;            ///< m/s of its run at the hero.
    Ref<Object> ragdoll;    ///< Shown in its place when a vehicle runs it over.
    Template ragdollFigure; ///< Or made for that then, so that every one stays light until it is needed.
    Ref<Object> body;       ///< The figure, hidden then.
    Ref<vehicles::DriveVehicle> dv;
    bool looking = false;   ///< It has stopped to look at something.
    bool fightLock = false; ///< Made ready to fight: it looks at nothing else from then on.
    float timer = lookTime;
    bool bumpedIn = false;

    virtual void ReadyForFight();
    void Terminate() { object().destroy(); }

protected:
    void start() override;

    /// Faces the hero and sets the pace of the run by how far off he is.
    void measure();
    void strike();
    /// Closes in on the hero, or strikes once he is in reach; not while he sits in a vehicle.
    void engage();
    /// The hero is down: it stops fighting.
    bool heroDown() const;
    /// A vehicle has run it over: it falls as a ragdoll and is cleared away a little later.
    void runOver();
    virtual void giveBackSlot() = 0;
    virtual void playRunOverSound() = 0;
};

/// The fight of a pedestrian: besides the street fighter's, it jumps out of the way of a fast car.
class PedestrianFighter : public StreetFighter {
public:
    /// m/s of a jump out of the way.
    static constexpr float diveSpeed = 8;
    /// km/h of a car from which it jumps.
    static constexpr float diveFrom = 10;

    List<std::string> obsticleArray; ///< The tags of what it stops to look at.
    float dist = 0;                  ///< Metres to the last point of its path.
    Ref<Object> positionright;       ///< Where it jumps to.
    bool dive = false;
    bool male_soundbool = true, female_soundbool = true; ///< Its cry is still to come.

    /// The end of a jump, at the end of its clip.
    void delaypostionset() { dive = false; }
    virtual Pedestrian& walker() const = 0;

protected:
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void giveBackSlot() override;
    void playRunOverSound() override;

    /// Something particular to the kind, before the rest of the frame.
    virtual void beforeFrame() {}
    /// It has just died, of its blows or under a vehicle.
    virtual void died() {}
    /// It bumped into something while walking forward, with a previous point behind it.
    virtual bool turnsBackAtObstacles() const = 0;
    virtual void noPointToTurnTo() {}

private:
    void bump(Collider& other);
    void reactToVehicle(Collider& other);
    void jumpAside();
    Routine stopAndLook(Ref<Object> obstacle);
};

/// The fight of a pedestrian of a path.
class AiHumanFight final : public PedestrianFighter {
public:
    Ref<AiHumanController> aiHumanController;

    Pedestrian& walker() const override;

private:
    void start() override;
    bool turnsBackAtObstacles() const override;
};

/// The fight of a pedestrian of a mission, which in the missions that count the dead starts by itself near the hero.
class AiHumanFight1 final : public PedestrianFighter {
public:
    /// Metres from the hero within which it starts to fight, in those missions.
    static constexpr float closeIn = 15;
    /// The deaths that complete such a mission, and the seconds after the last.
    static constexpr int deathsToWin = 3;
    static constexpr float winDelay = 1;

    Ref<AiHumanController1> aiHumanController;

    Pedestrian& walker() const override;
    /// Completes the mission.
    void RemoveBody();

private:
    void start() override;
    void beforeFrame() override;
    void died() override;
    bool turnsBackAtObstacles() const override { return false; }
    void noPointToTurnTo() override;
    bool inKillMission() const;
};

/// The fight of a street fighter who roams the navigation mesh.
class Fight final : public StreetFighter {
public:
    /// The "Forward" of a driver who goes about its way.
    static constexpr float driverPace = 0.8f;
    /// The "Forward" with which it walks on after a look.
    static constexpr float walkOn = 0.4f;

    Ref<NavigationAgent> agent;
    bool driver = false;
    Ref<hero::ThirdPersonCharacter> tpc;

    Fight() {
        minDistToAttack = 1;
        attackInterval = 1.5f;
    }
    void ReadyForFight() override;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void giveBackSlot() override;
    void playRunOverSound() override;

    Routine stopAndLook();
};

/// Walks a street fighter about the navigation mesh, from one point picked at random to the next.
class AICharacterControl : public Behaviour {
public:
    /// m/s of a body that knocks it over.
    static constexpr float knockedBy = 10;
    /// Seconds that it lies before it goes.
    static constexpr float liesFor = 10;

    Ref<NavigationAgent> agent;
    Ref<hero::ThirdPersonCharacter> character;
    Ref<Object> playerRoot; ///< The root of the figure's bones, which carry the ragdoll.
    List<AudioClipPtr> deathSoundClips;
    Vec3 minBoundsPoint, maxBoundsPoint;
    float boundsSize = -INFINITY; ///< Not measured yet.

    /// Gives the agent somewhere new to go once it has stopped.
    virtual void MuckAbout();
    /// A point of the mesh, picked at random; none when there is no mesh near the point drawn.
    std::optional<Vec3> GetRandomTargetPoint();
    /// Lets the figure fall as a ragdoll (true), or holds it in its animation (false).
    void DisableRagdoll(bool active);

private:
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
};

/// Sends street fighters onto the navigation mesh from a ring round the player, a few at a time.
class AiSpawner final : public Behaviour {
public:
    static constexpr int ringPoints = 16;
    /// Metres from the player to the ring, how far the mesh may lie from a point of it, and the room that a new one
    /// needs clear of others and of cars.
    static constexpr float ringRadius = 100, meshReach = 100, room = 6;

    static inline Ref<AiSpawner> instance;

    float InstantiateTime = 2; ///< Seconds between tries.
    float humanTimer = 0;
    bool createHumans = true;
    int currentHumans = 0, maxHumans = 8;
    Ref<Object> player;
    Ref<hero::Health> playerHealthScript;
    Ref<ui::Slider> PlayerHealthSlider;
    List<Template> humans;
    std::array<Vec3, ringPoints> SpawmPoints{};
    Vec3 p1, p2;

private:
    void awake() override { instance = this; }
    void start() override;
    void update() override;

    Routine UpdateHumanSpawnPoints();
    void tryToCreate(const Template& human);
};

/// A vehicle's speed as its own physics gives it, from the root of what struck: the player's car and a kit car of the
/// streets in km/h, a motorbike in its own unit; nothing for anything else.
std::optional<float> vehicleSpeed(Object& root);

} // namespace korvanta::openworld
