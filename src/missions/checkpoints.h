#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace korvanta {
inline namespace audio {
class AudioSource;
}
} // namespace korvanta

namespace korvanta::ui {
class Text;
}

namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::vehicles {
class playerscript;
}

// The checkpoints of the vehicle missions: a stunt course's chain, which puts the car back at the last one reached,
// the time challenge's checkpoints and clock, and the respawn points along the roads.
namespace korvanta::missions {

/// The waypoints of one stunt course, in course order.
struct allwaypoints {
    List<Ref<Object>> waypoints;
};

/// A stunt course's checkpoint chain: its marker walks from waypoint to waypoint as the car reaches them, and a reset
/// puts the car back on the last one reached.
class WayPointer final : public Behaviour {
public:
    /// Metres from a waypoint at which it counts as reached.
    static constexpr float reachDistance = 40;
    static constexpr float soundVolume = 2;

    List<allwaypoints> mywaypoints; ///< By stunt level.
    int i = 0;                      ///< The next waypoint to reach.
    Ref<Object> player;
    Ref<Object> checkpoint;             ///< Stands at the next waypoint.
    Ref<Object> checkpointdisableafter; ///< Moved to the last reached one, and hidden, as the car is put back.
    int counter = 0;
    AudioClipPtr checkpointsound;
    Ref<AudioSource> source;
    Ref<vehicles::playerscript> player_script;

    /// Back to the last waypoint reached, with every stunt ended. The driving screen's Reset asks for it, by a tap
    /// or by its key.
    void Continue();

private:
    void start() override;
    void update() override;
    const List<Ref<Object>>* waypointsOfLevel() const;
};

/// What the checkpoints before a time challenge's finish share: the player's car that passes reveals the next one,
/// and the checkpoint then removes itself.
class PassedCheckpoint : public Behaviour {
public:
    Ref<Object> waypointobject; ///< The next checkpoint.

protected:
    /// What else passing it does, after the next one shows.
    virtual void passed() {}

private:
    void onTriggerEnter(Collider& other) override;
};

/// A checkpoint of a time challenge: reveals the next one, then removes itself.
class waypoint final : public PassedCheckpoint {};

/// A middle checkpoint, which also sounds the camera's flash.
class waypoint_next final : public PassedCheckpoint {
    void passed() override;
};

/// A time challenge's finish: unlike the checkpoints before it, it reveals nothing; the clock stops and the course is
/// won.
class waypoint_last final : public Behaviour {
public:
    Ref<Object> destropobject; ///< Removed at the finish.

private:
    void onTriggerEnter(Collider& other) override;
};

/// Shows the next checkpoint when its own object goes.
/// No scene places it: each checkpoint of a time challenge reveals the next one itself.
class NxtChckENB final : public Behaviour {
public:
    Ref<Object> NextCheckpointObjjj;

private:
    void onDisable() override;
};

/// Hides the next two when a cut-scene plane passes, and removes itself.
/// No scene places it: no course of ours has a cut-scene plane.
class NxtChckENB1 final : public Behaviour {
public:
    List<Ref<Object>> NextCheckpointObjjj;

private:
    void onTriggerEnter(Collider& other) override;
};

/// A reset zone of a stunt course: the car that falls in goes back to its last checkpoint.
class resetmanager final : public Behaviour {
public:
    Ref<WayPointer> pointer;
    Ref<openworld::openWorldManager> openWorldManager;
    bool resetbool = false;

private:
    void start() override;
    void onTriggerEnter(Collider& other) override;
    void putBack();
};

/// The time challenge's clock: counts down from the challenge's time and fails it when the time is up.
class clockTimer final : public Behaviour {
public:
    /// Seconds that the first two challenges always have.
    static constexpr float firstChallengesTime = 60;

    static inline Ref<clockTimer> instance;

    float timeremaining = 0; ///< Seconds.
    Ref<ui::Text> text;
    bool timerstart = false;
    /// Seconds of each challenge, by level number, beyond the first two. A level without one keeps what it has.
    List<float> leveltimes;

private:
    void start() override { instance = this; }
    void onEnable() override;
    void update() override;
    void showTime();
};

/// Sounds an alarm on the vehicle's first touch of each obstacle, up to a number of hits.
class car_hit_check final : public Behaviour {
public:
    int carhit = 0;
    int totalhits = 5; ///< The most hits that sound the alarm.
    bool once = true;
    Template alarm;          ///< Made when the vehicle starts; its instance is the alarm.
    Ref<Object> carhitalram; ///< The alarm, shown while the vehicle touches an obstacle.
    AudioClipPtr hit;

    void delayinlevelfail() { cancelCalls("delayinlevelfail"); }

private:
    void start() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
};

/// A respawn point along the road: the car is put back at the last one passed.
class checkrespawn final : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override;
};

/// A respawn point of the wrong-way zone: a vehicle or the hero that passes it is sent back here.
class checkpoints final : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace korvanta::missions
