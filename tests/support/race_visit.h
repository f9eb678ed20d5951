#pragma once

#include "support/city_visit.h"

namespace korvanta::racing::Kelvaro {
class Statistics;
}

namespace korvanta::inline support {

/// The fixture of playthroughs that race in the city: to a race marker, onto the grid, round the course and off.
class RaceVisit : public CityVisit {
protected:
    RaceVisit();

    /// From the menu into the car that waits in the city.
    void intoTheCarInTheCity(bool launched = false);
    /// Drives into the race marker of that level from some way short of it, and takes up its offer.
    void startRace(int level);
    /// From the grid at the tap of its button, through the countdown, to the green light.
    void toTheStart();
    /// Races round the race's own nodes, lap after lap, until `done`. Prints how close the opponents came.
    void driveRace(std::string_view what, const Condition& done, float atMost,
                   const std::function<void()>& onTheWay = {}, RouteStyle style = raceStyle);
    bool resultsShown() const;

    racing::Kelvaro::Statistics& record() const;
    int money();

    static constexpr RouteStyle raceStyle{.fastest = 150, .cornering = 3.5f, .braking = 6, .closed = true};
};

} // namespace korvanta::inline support
