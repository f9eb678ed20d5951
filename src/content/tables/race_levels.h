#pragma once

#include "racing/race_rules.h"

#include <array>
#include <string_view>

/// The races of the city, by level: the scene that the race marker loads, its kind, its course and its rules.
namespace korvanta::content::races {

struct RaceLevel {
    std::string_view scene;
    racing::Kelvaro::RaceType type;
    std::string_view route; ///< A race route of the street plan.
    int laps;
    int racers; ///< The player among them.
    /// Seconds between knock-outs; of the clock at the start; and added by each checkpoint.
    float eliminationTime = 30, startTime = 10, checkpointTime = 10;
    int checkpoints = 0; ///< Time checkpoints, or speed traps in a speed-trap race, along a lap.
};

inline constexpr std::array<RaceLevel, 6> raceLevels{{
    {"Race1", racing::Kelvaro::RaceType::Circuit, "Downtown", 2, 4},
    {"Race2", racing::Kelvaro::RaceType::Elimination, "Ring road", 2, 5, 30},
    {"Race3", racing::Kelvaro::RaceType::Checkpoints, "Harbour run", 1, 4, 30, 25, 16, 6},
    {"Race4", racing::Kelvaro::RaceType::SpeedTrap, "Cross town", 1, 4, 30, 10, 10, 4},
    {"Race5", racing::Kelvaro::RaceType::Drift, "Park loop", 1, 1},
    {"Race6", racing::Kelvaro::RaceType::TimeTrial, "Avenues", 3, 1},
}};

/// Opponents' speed, in km/h, in the stretch before a corner.
inline constexpr float cornerSpeed = 72;

} // namespace korvanta::content::races
