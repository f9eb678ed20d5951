#pragma once

#include "platform/scene/behaviour.h"
#include "racing/waypoint_circuit.h"

namespace korvanta::racing::Kelvaro {

class ProgressTracker;
enum class CheckpointType;

/// A racer's race: route nodes passed, lap, lap and race clocks, checkpoints, position, wrong way, respawn and finish.
class Statistics final : public Behaviour {
public:
    struct RacerDetails {
        std::string racerName;   ///< Shown for the racer.
        std::string vehicleName; ///< Its car's name.
    };

    /// Degrees off the route's heading between which a racer counts as driving the wrong way.
    static constexpr float wrongwayFrom = 120, wrongwayTo = 230;
    /// The least speed, in metres a second, at which a wrong way counts, and the seconds that it takes.
    static constexpr float wrongwaySpeed = 5, wrongwayDelay = 1;
    /// Seconds upside down (or the wrong way, where that respawns) before the racer is put back on the route.
    static constexpr float reviveDelay = 5;

    RacerDetails racerDetails;
    int rank = 0; ///< 1 is first.
    int lap = 0;  ///< Being driven, from 1.
    int checkpoint = 0;
    std::string currentLapTime, prevLapTime, totalRaceTime, bestLapTime;
    /// The lap clock, which counts down in a race against the clock, and the race clock.
    float lapTimeCounter = 0, totalTimeCounter = 0;
    /// The time driven in the last lap and in the best one; 0 before the first.
    float prevLapCounter = 0, bestLapCounter = 0;
    float lapDriven = 0;         ///< Seconds driven in this lap, whichever way the lap clock runs.
    float registerDistance = 10; ///< A node is passed once the look-ahead target comes this close to it.
    float reviveTimer = 0, wrongwayTimer = 0;
    Ref<Object> lastPassedNode; ///< Where a respawn puts the racer.
    Ref<Object> target;         ///< The look-ahead point that its tracker keeps on the route ahead.
    int currentNodeNumber = 0;  ///< The next node.
    List<Ref<Object>> path;
    std::vector<bool> passednodes;
    List<Ref<Object>> checkpoints; ///< Those that count in this race.
    std::vector<bool> passedcheckpoints;
    bool finishedRace = false, knockedOut = false, goingWrongway = false, passedAllNodes = false;
    bool infiniteLaps = false;
    float speedRecord = 0;  ///< The racer's speeds at the traps passed, added up.
    int lapEndedFrame = -1; ///< The frame in which the last lap ended.

    /// Starts a fresh race: every count back to its start, the route and checkpoints of the race under way.
    /// Disables itself when there is no race.
    void BeginRace();
    void FinishRace();
    void NewLap();
    void CheckForBestTime();
    /// At the end of a lap of a time trial: keeps the best lap and sends its ghost round.
    void GhostVehicleLogic(bool firstLap, bool beatLastLap);
    void RegisterCheckpoint(CheckpointType type, float timeAdd);
    bool isPlayer() const;
    /// The lap that a crossing of the line in this frame completes, whichever of the line and the record saw it
    /// first; 0 when it completes none.
    int lapCompletedHere() const;

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void registerNodes();
    void runClocks(float elapsed);
    void watchWrongway(float elapsed);
    void watchRespawn(float elapsed);

    float unusedTime = 0; ///< Game time since the last update, which runs every second frame.
    bool begun = false;
};

/// How far a racer has come along the route, and the look-ahead point that its record and its driver aim at.
class ProgressTracker final : public Behaviour {
public:
    Ref<WaypointCircuit> circuit;
    float lookAheadForTargetOffset = 20, lookAheadForTargetFactor = 0.1f;
    float lookAheadForSpeedOffset = 20, lookAheadForSpeedFactor = 0.5f;
    Ref<Object> target; ///< Made for itself; named after the racer.
    Ref<Statistics> _statistics;
    float progressDistance = 0; ///< Metres along the route since the start, all laps.
    float lapDist = 0;          ///< In this lap.
    float raceCompletion = 0;   ///< Percent of the race, two decimals.
    Vec3 lastPosition;
    float speed = 0;
    WaypointCircuit::RoutePoint progressPoint;
    int interval = 3; ///< Runs on every third frame.

    /// Back to the start of the route of the race under way.
    void BeginRace();

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void findRoute();
};

/// The live order of a race: sorted by completion every frame, positions handed out twice a second.
class RankManager final : public Behaviour {
public:
    struct Ranker {
        Ref<Object> racer;
        float raceCompletion = 0, speedRecord = 0;
    };
    static constexpr int mostRacers = 100;
    static constexpr float rankPeriod = 0.5f; ///< Seconds.

    static inline Ref<RankManager> instance;

    std::vector<Ranker> racerRanks = std::vector<Ranker>(mostRacers);
    List<Ref<ProgressTracker>> racerStats; ///< Of the racers still in the race.
    int totalRacers = 0;
    int currentRacers = 0;

    void RefreshRacerCount();
    void SetCarRank();

private:
    void awake() override;
    void start() override;
    void update() override;
};

} // namespace korvanta::racing::Kelvaro
