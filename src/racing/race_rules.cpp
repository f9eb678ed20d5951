#include "racing/race_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace korvanta::racing::Kelvaro {

void applyRaceTypeRules(RaceSettings& s) {
    switch (s.raceType) {
    case RaceType::Circuit: s.timerType = TimerType::CountUp; break;
    case RaceType::LapKnockout:
        // Run as a circuit of one lap fewer than there are racers; nobody is put out on the way.
        s.totalRacers = std::max(s.totalRacers, 2);
        s.totalLaps = s.totalRacers - 1;
        s.timerType = TimerType::CountUp;
        break;
    case RaceType::TimeTrial:
        s.enableReplay = false;
        s.showStartingGrid = false;
        s.timerType = TimerType::CountUp;
        s.totalRacers = 1;
        break;
    case RaceType::SpeedTrap: break;
    case RaceType::Checkpoints: s.timerType = TimerType::CountDown; break;
    case RaceType::Elimination:
        s.totalRacers = std::max(s.totalRacers, 2);
        s.eliminationCounter = s.eliminationTime;
        s.timerType = TimerType::CountDown;
        break;
    case RaceType::Drift:
        s.totalRacers = 1;
        s.showStartingGrid = false;
        s.timerType = s.timeLimit ? TimerType::CountDown : TimerType::CountUp;
        break;
    }
}

std::string formatRaceTime(float seconds) {
    // Each part is cut toward zero and keeps the sign of the time, as the clocks of a count-down may go below 0.
    const int minutes = int(std::floor(seconds / 60));
    const int wholeSeconds = int(std::trunc(seconds)) % 60;
    const int hundredths = int(std::trunc(seconds * 100)) % 100;
    return fmt::format("{:02}:{:02}:{:02}", minutes, wholeSeconds, hundredths);
}

std::string formatWhole(long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

bool parseRaceType(std::string_view name, RaceType& type) {
    static constexpr std::array<std::string_view, 7> names{"Circuit",     "LapKnockout", "TimeTrial", "SpeedTrap",
                                                           "Checkpoints", "Elimination", "Drift"};
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return false;
    type = RaceType(found - names.begin());
    return true;
}

} // namespace korvanta::racing::Kelvaro
