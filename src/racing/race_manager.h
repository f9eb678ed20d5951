#pragma once

#include "platform/core/per_run.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "racing/opponents/opponent_control.h"
#include "racing/race_rules.h"

#include <optional>

namespace korvanta::racing::Kelvaro {

class Statistics;

/// The heart of a race scene: it takes the player's car as a racer, lays the grid with the opponents, names them, runs
/// the countdown and the elimination clock, knocks racers out, puts them back on the route and ends the race.
class RaceManager final : public Behaviour {
public:
    static inline Ref<RaceManager> instance;

    RaceType _raceType = RaceType::Circuit;
    OpponentControl::AiDifficulty aiDifficulty = OpponentControl::AiDifficulty::Custom; ///< Handed to every opponent.
    RaceState _raceState = RaceState::StartingGrid;
    PlayerSpawnPosition _playerSpawnPosition = PlayerSpawnPosition::Randomized;
    AISpawnType _aiSpawnType = AISpawnType::Randomized;
    TimerType timerType = TimerType::CountUp;
    int totalLaps = 3;
    int totalRacers = 4;     ///< The player among them.
    int playerStartRank = 4; ///< The player's grid slot, from 1.
    int countdownFrom = 3;
    int currentCountdownTime = 0;
    float raceDistance = 0;           ///< Of one lap.
    float countdownDelay = 3;         ///< Seconds from the grid to the countdown.
    float countdownTimer = 1;         ///< Seconds left of the number on show.
    float initialCheckpointTime = 10; ///< Each racer's clock at the start of a race against checkpoints.
    float driftTimeLimit = 60;
    float eliminationTime = 30; ///< Seconds between eliminations.
    float eliminationCounter = 0;
    float goldDriftPoints = 10000, silverDriftPoints = 5000, bronzeDriftPoints = 1000;
    Ref<Object> pathContainer;       ///< Holds the route's nodes and its WaypointCircuit.
    Ref<Object> spawnpointContainer; ///< Its descendants are the grid slots, in order.
    Ref<Object> checkpointContainer;
    Ref<Object> playerCar;
    Template playerPointer, opponentPointer, racerName; ///< Markers over the racers and the name label.
    List<Template> opponentCars;                        ///< Used up as the grid is laid.
    List<Ref<Object>> spawnpoints;
    List<RaceRewards> raceRewards;              ///< By finishing position, first place first.
    std::vector<std::string> opponentNamesList; ///< Names still free.
    List<Ref<Statistics>> eliminationList;
    /// The racers of this race: the player's car and the opponents laid on the grid.
    List<Ref<Statistics>> racers;
    std::string playerName = "You";
    bool startCountdown = false;
    bool continueAfterFinish = true;
    bool showRacerNames = true, showRacerPointers = true, showRaceInfoMessages = true;
    bool forceWrongwayRespawn = false;
    bool raceStarted = false, raceCompleted = false;
    bool loadRacePreferences = false;
    bool allowDuplicateRacers = false;
    bool assignAiRacerNames = true, assignPlayerName = true;
    bool showStartingGrid = false;
    bool timeLimit = false;
    bool enableReplay = true, autoStartReplay = false; ///< Record the race to be watched again; play it at the end.
    bool enableGhostVehicle = true;                    ///< A time trial shows the best lap's ghost.
    bool useGhostMaterial = false;   ///< The ghost wears `ghostMaterial`, not faded copies of its own.
    bool timeTrialAutoDrive = false; ///< The time trial drives itself.
    float ghostAlpha = 0.3f;
    MaterialPtr ghostMaterial;
    Ref<Object> activeGhostCar;      ///< The ghost of the lap under way.
    Ref<Object> timeTrialStartPoint; ///< Where the car waits before its out lap to the line.

    /// Makes the open world's current vehicle the player's racer.
    void updateplayer();
    Routine Countdown(float delay);
    void StartRace();
    void SwitchRaceState(RaceState state);
    /// Ends the race for the player, who came in at `rank`. Once a race.
    void EndRace(int rank);
    void KnockoutRacer(Statistics& racer);
    Ref<Statistics> GetLastPlace() const;
    void AllOpponentsEliminated();
    void CalculateRaceRewards(int pos);
    void PauseRace();
    /// A see-through copy of the racer's car that drives its kept lap, in place of the last one.
    void CreateGhostVehicle(Object& racer);
    void ChangeMaterial(Object& ghost);
    /// Takes the wheel from whoever drove the racer and counts it finished, for a ghost or a replay.
    void DisableRacerInput(Object& racer);
    /// Plays the race again as soon as it is over, where it was recorded.
    void AutoStartReplay();
    /// Puts a racer back on the route, just above `node`, standing still.
    void RespawnRacer(Object& racer, const Object& node, float ignoreCollisionTime);
    static std::string FormatTime(float seconds) { return formatRaceTime(seconds); }
    static std::string ReplaceString(std::string stringValue, std::string_view toRemove);
    /// Reads the race preference keys that are present.
    /// The player's own racer, while there is one.
    Ref<Statistics> playerStatistics() const;
    bool isRunning() const { return _raceState == RaceState::Racing; }

private:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void ConfigureNodes();
    void SpawnRacers();
    void SetRacerPreferences();
    Routine EndRaceRoutine();

    RaceState pausedFrom = RaceState::Racing;
    /// The car's handling before a drift race changed it: a behaviour type of the vehicle settings.
    std::optional<int> handlingBefore;
};

/// The kit's purse, kept in its own preference.
struct PlayerData {
    static inline PerScene<int> currency{0};
    static void AddCurrency(Preferences& prefs, int amount);
    static void SaveCurrency(Preferences& prefs);
};

/// Applies the race settings that the store holds, if any, to the race manager as it is made.
class DataLoader final : public Behaviour {
public:
    void LoadRacePreferences();
};

enum class CheckpointType { Speedtrap, TimeCheckpoint };

/// A trigger that a racer drives through: a speed trap, or a checkpoint that adds time to its clock.
class Checkpoint final : public Behaviour {
public:
    CheckpointType checkpointType = CheckpointType::Speedtrap;
    float timeToAdd = 10; ///< Seconds.
};

/// The time trial's hold on the player's car: it drives its out lap, and the clock starts at the line.
class TimeTrialConfig final : public Behaviour {
public:
    bool runningRoutine = false;

    Routine StartTimeTrial();

private:
    void start() override;
    void onTriggerEnter(Collider& other) override;
};

/// The stretch before a corner, inside which a driven opponent keeps to `targetSpeed`.
class Brakezone final : public Behaviour {
public:
    float targetSpeed = 50;
};

} // namespace korvanta::racing::Kelvaro

namespace korvanta::racing {

/// The finish line of a race scene: notes the player's last crossing for the race HUD and holds his brake a moment.
class Finishline_script final : public Behaviour {
public:
    static inline Ref<Finishline_script> instance;

    bool comp = false;         ///< The finish brake is held.
    Ref<Object> player;        ///< What crossed.
    bool complete = false;     ///< A finish waits for the HUD.
    bool completerace = false; ///< The player has finished in this scene.
    bool levelclear = true;    ///< The finish has still to be reported.

    void disableinput();

private:
    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
};

/// Takes an opponent's car off the street a few seconds after the finish.
class distroyrace_cars final : public Behaviour {
public:
    static constexpr float delay = 3; ///< Seconds.
    void hide();

private:
    void update() override;
};

/// Switches the race manager on its object on whenever the object is.
class getracemanger final : public Behaviour {
    void onEnable() override;
};

/// Shows its objective point, whenever its object comes on, unless the race running is its own level.
/// No scene places it: a race spot's marker goes with all the city's markers while its race runs, and hidden when they
/// come back, it would keep the player from running that race again.
class getlevel final : public Behaviour {
public:
    int levelnum = 0;
    Ref<Object> objectivepoint;

private:
    void onEnable() override;
};

} // namespace korvanta::racing
