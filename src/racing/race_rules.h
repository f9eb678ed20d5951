#pragma once

#include <string>
#include <string_view>

/// The kinds and states of a race, and the one way every race display writes a time.
namespace korvanta::racing::Kelvaro {

enum class RaceType { Circuit, LapKnockout, TimeTrial, SpeedTrap, Checkpoints, Elimination, Drift };
enum class RaceState { StartingGrid, Racing, Paused, Complete, KnockedOut, Replay };
enum class PlayerSpawnPosition { Randomized, Selected };
enum class TimerType { CountUp, CountDown };
enum class AISpawnType { Randomized, Order };

/// What the rules of a race type change of a race's settings before the grid is laid.
struct RaceSettings {
    RaceType raceType = RaceType::Circuit;
    TimerType timerType = TimerType::CountUp;
    int totalLaps = 3, totalRacers = 4;
    bool enableReplay = true, showStartingGrid = false, timeLimit = false;
    float eliminationCounter = 0, eliminationTime = 30;
};

/// Applies the rules of `settings.raceType` to the rest of `settings`.
void applyRaceTypeRules(RaceSettings& settings);

/// "mm:ss:hh": minutes, seconds and hundredths, each cut toward zero.
std::string formatRaceTime(float seconds);

/// A whole number with a comma between each three digits: 12,500.
std::string formatWhole(long value);

/// The reward of one finishing position, from first place down.
struct RaceRewards {
    int currency = 0;          ///< Of the kit's own purse.
    std::string vehicleUnlock; ///< An int preference set to 1; empty for none.
    std::string trackUnlock;
};

/// The race type of that name, as the race preference spells it.
bool parseRaceType(std::string_view name, RaceType& type);

} // namespace korvanta::racing::Kelvaro
