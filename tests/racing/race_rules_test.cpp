/*
 * Checks race rules and labels against worked values: how times and whole numbers are written,
 * what each race type does to the settings, how a closed waypoint route is measured, and how
 * opponent names are drawn. The formatting and rule checks are plain calls on tables of cases. The
 * route and name checks build components in a test world, through fixtures that first supply the
 * waypoints or the game's resources.
 */
#include "content/catalogue.h"
#include "platform/scene/resources.h"
#include "racing/race_rules.h"
#include "racing/racer_labels.h"
#include "racing/waypoint_circuit.h"
#include "support/world_test.h"

#include <set>

namespace korvanta {
namespace {

using namespace racing::Kelvaro;

TEST(RaceTime, IsMinutesSecondsAndHundredthsCutTowardZero) {
    const std::pair<float, std::string_view> table[] = {
        {0, "00:00:00"}, {59.999f, "00:59:99"}, {75.25f, "01:15:25"}, {3600, "60:00:00"}, {9.5f, "00:09:50"},
    };
    // Hundredths are cut, not rounded: 59.999 stays at 00:59:99 and never becomes a full minute.
    // Minutes do not roll over into hours, so 3600 seconds reads 60:00:00.
    for (const auto& [seconds, text] : table) EXPECT_EQ(formatRaceTime(seconds), text) << seconds;
    EXPECT_EQ(formatWhole(5000), "5,000");
    EXPECT_EQ(formatWhole(1234567), "1,234,567");
    EXPECT_EQ(formatWhole(999), "999");
}

TEST(RaceTypeRules, SetTheClockTheLapsAndTheRacers) {
    struct Row { // NOLINT(clang-analyzer-optin.performance.Padding): a table, in the order that reads best
        RaceType type;
        int racers, laps;
        bool timeLimit;
        TimerType timer;
        int wantedRacers, wantedLaps;
        bool replay, grid;
    };
    const Row table[] = {
        {RaceType::Circuit, 4, 3, false, TimerType::CountUp, 4, 3, true, true},
        {RaceType::LapKnockout, 1, 3, false, TimerType::CountUp, 2, 1, true, true},
        {RaceType::LapKnockout, 5, 3, false, TimerType::CountUp, 5, 4, true, true},
        {RaceType::TimeTrial, 4, 3, false, TimerType::CountUp, 1, 3, false, false},
        {RaceType::SpeedTrap, 4, 3, false, TimerType::CountUp, 4, 3, true, true},
        {RaceType::Checkpoints, 4, 2, false, TimerType::CountDown, 4, 2, true, true},
        {RaceType::Elimination, 1, 3, false, TimerType::CountDown, 2, 3, true, true},
        {RaceType::Drift, 4, 3, false, TimerType::CountUp, 1, 3, true, false},
        {RaceType::Drift, 4, 3, true, TimerType::CountDown, 1, 3, true, false},
    };
    for (const Row& row : table) {
        RaceSettings settings{.raceType = row.type,
                              .timerType = TimerType::CountDown,
                              .totalLaps = row.laps,
                              .totalRacers = row.racers,
                              .showStartingGrid = true,
                              .timeLimit = row.timeLimit};
        // The other rows start from CountDown, so where they end at CountUp the rules must have
        // changed it. Speed trap starts at CountUp and has to keep it.
        if (row.type == RaceType::SpeedTrap) settings.timerType = TimerType::CountUp;
        applyRaceTypeRules(settings);
        SCOPED_TRACE(int(row.type));
        EXPECT_EQ(settings.timerType, row.timer);
        EXPECT_EQ(settings.totalRacers, row.wantedRacers);
        // Lap knockout takes its laps from the racers, one fewer than their number, whatever was
        // asked for: 5 racers give 4 laps, and 1 racer is first raised to 2, which gives 1 lap.
        EXPECT_EQ(settings.totalLaps, row.wantedLaps);
        EXPECT_EQ(settings.enableReplay, row.replay);
        // Every row asks for the grid, so a false here means that the rules switched it off, as
        // they do for the time trial and drift.
        EXPECT_EQ(settings.showStartingGrid, row.grid);
        EXPECT_EQ(settings.eliminationCounter, row.type == RaceType::Elimination ? settings.eliminationTime : 0.f);
    }
    RaceType type = RaceType::Circuit;
    EXPECT_TRUE(parseRaceType("Elimination", type));
    EXPECT_EQ(type, RaceType::Elimination);
    EXPECT_FALSE(parseRaceType("Marathon", type));
    // A name that is not known leaves the output as it was, here still Elimination from the
    // successful parse above.
    EXPECT_EQ(type, RaceType::Elimination);
}

class RouteSpline : public WorldTest {
protected:
    /// A square lap of 40 m through four corners.
    WaypointCircuit& square(int corners = 4) {
        Object& route = world.create("Route");
        const Vec3 points[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
        // The list is filled inside the callback, and the tests read the length and distances
        // right after this call, with no separate step to build the route. At most four corners
        // can be asked for, as there are only four points.
        return route.addWith<WaypointCircuit>([&](WaypointCircuit& circuit) {
            for (int i = 0; i < corners; ++i) circuit.waypointList.items.push_back(route.addChild("Node", points[i]));
        });
    }
};

TEST_F(RouteSpline, PassesThroughItsWaypointsAndWrapsRoundTheLap) {
    WaypointCircuit& route = square();
    EXPECT_FLOAT_EQ(route.Length, 40);
    EXPECT_EQ(route.numPoints, 4);
    // One entry more than there are waypoints, because the side back to the start counts too.
    // Entries are running totals: entry 3 is 30, after three sides of 10 m.
    ASSERT_EQ(route.distances.size(), 5u);
    EXPECT_FLOAT_EQ(route.distances[3], 30);
    const std::pair<float, Vec3> table[] = {
        {10, {10, 0, 0}}, {20, {10, 0, 10}}, {30, {0, 0, 10}}, {40, {0, 0, 0}}, {50, {10, 0, 0}}, {-10, {0, 0, 10}},
    };
    // Distances outside the lap wrap both ways: 50 is 10 m into the second lap, and -10 is the
    // same place as 30.
    for (const auto& [along, point] : table) EXPECT_THAT(route.GetRoutePosition(along), IsNear(point, 1e-3f)) << along;
    // Between corners the spline bulges outward a little, and runs along the side.
    const Vec3 halfway = route.GetRoutePosition(15);
    EXPECT_NEAR(halfway.z, 5, 1e-3f);
    EXPECT_GT(halfway.x, 10);
    EXPECT_THAT(route.GetRoutePoint(15).direction, IsNear(Vec3(0, 0, 1), 0.05f));
}

TEST_F(RouteSpline, WithFewerThanTwoWaypointsHasNoEffect) {
    for (const int corners : {0, 1}) {
        WaypointCircuit& route = square(corners);
        EXPECT_EQ(route.Length, 0);
        EXPECT_TRUE(route.distances.empty());
        // The count still follows the list, even though no distances are built.
        EXPECT_EQ(route.numPoints, corners);
        EXPECT_THAT(route.GetRoutePosition(12), IsNear(Vec3{}, 1e-6f));
    }
}

/// The name pick, on the game's own table of countries.
class NamePick : public WorldTest {
protected:
    NamePick() { content::defineResources(world.resources()); }
};

TEST_F(NamePick, DrawsEveryCountryAndKeepsTheLastNameCounterForTheCountriesWithoutTheirOwn) {
    const auto table = world.resources().find<racing::Kelvaro::NameTable>(racing::Kelvaro::NamesScrptss::tablePath);
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0].country, (*table)[31].country) << "the first slot repeats the thirty-second";
    auto& pick = world.create("Names").add<racing::Kelvaro::NamesScrptss>();
    std::set<int> countries;
    for (int draw = 0; draw < 400; ++draw) {
        // Read before the draw, because a country without names of its own must leave this counter
        // untouched.
        const int before = pick.User2NameCounter;
        pick.CountrySelection();
        const int country = pick.User2CountryCounter;
        countries.insert(country);
        const auto& drawn = (*table)[std::size_t(country)];
        EXPECT_EQ(pick.Country2Str, drawn.country);
        if (country == 0 || country > racing::Kelvaro::NamesScrptss::ownNamesUpTo) {
            EXPECT_EQ(pick.User2NameCounter, before) << "country " << country;
        }
        // A kept counter is used on the new country's names, so it has to be a valid index there
        // as well.
        EXPECT_EQ(*racing::Kelvaro::NamesScrptss::Name2Str, drawn.names[std::size_t(pick.User2NameCounter)]);
    }
    // The set holds slot numbers, not country names, so slots 0 and 31 count separately though
    // they share a country, and each slot must come up within the 400 draws.
    EXPECT_EQ(countries.size(), table->size());
}

} // namespace
} // namespace korvanta
