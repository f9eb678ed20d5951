#include "avatar/keys.h"
#include "common/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/audio/mixer.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "racing/race_manager.h"
#include "racing/race_nodes.h"
#include "racing/race_progress.h"
#include "racing/race_ui.h"
#include "support/city_visit.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry/drive_vehicle.h"

namespace korvanta {
namespace {

namespace city = content::city;
using openworld::openWorldManager;
using racing::Kelvaro::RaceManager;
using racing::Kelvaro::RaceState;
using racing::Kelvaro::Statistics;
using vehicles::DriveVehicle;

/// Races through the city from the driver's seat: onto the grid, round the course with the pedals and the steering
/// buttons, to the results and the coins, and back to free roam.
class RacePlaythrough : public CityVisit {
protected:
    RacePlaythrough() { prefs().setInt("startfirsttime", 1); }

    openWorldManager& manager() const { return *openWorldManager::instance; }
    Statistics& record() const { return *manager().currentplayer->get<Statistics>(); }
    int money() { return prefs().getInt(common::keys::money); }

    void intoTheCarInTheCity(bool launched = false) {
        reachCity(launched);
        passIntro();
        intoTheCar();
    }

    /// Drives into the race marker of that level from some way short of it, and takes up its offer.
    void startRace(int level) {
        int seen = 0;
        const city::Spot* spot = nullptr;
        for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
            if (marker.kind == city::MissionKind::Race && ++seen == level) spot = &marker.spot;
        ASSERT_TRUE(spot);
        nearTheMarker(*spot);
        driveIntoTheOffer();
        EXPECT_TRUE(sees("Racing Challenge"));
        tap("Start");
        waitForControl("Race!");
        EXPECT_EQ(prefs().getInt("race_level"), level);
        EXPECT_TRUE(world().scenes().isLoaded("Race" + std::to_string(level)));
    }

    /// Races round the race's own nodes, lap after lap, until `done`.
    void driveRace(std::string_view what, const Condition& done, float atMost,
                   const std::function<void()>& onTheWay = {}) {
        std::vector<Vec2> nodes;
        for (const Ref<Object>& node : racing::Kelvaro::descendantsOf(*RaceManager::instance->pathContainer))
            nodes.push_back({node->position().x, node->position().z});
        const float setOff = world().time().now();
        const int backOffs = driveAlong(nodes, {.fastest = 150, .cornering = 3.5f, .braking = 6, .closed = true}, what,
                                        done, atMost, onTheWay);
        // How close the opponents came: how far each had got when the player was done.
        std::printf("%s: rank %d, backed off %d times, %.1f s;", std::string(what).c_str(), record().rank, backOffs,
                    world().time().now() - setOff);
        for (const Ref<Object>& opponent : world().findAllByTag(tags::opponent))
            if (const auto progress = opponent->get<racing::Kelvaro::ProgressTracker>())
                std::printf(" %.1f%%", progress->raceCompletion);
        std::printf("\n");
    }

    /// From the grid at the tap of its button, through the countdown, to the green light.
    void toTheStart() {
        tap("Race!");
        waitForText("3", 8);
        waitForText("GO!", 5);
        EXPECT_TRUE(RaceManager::instance->raceStarted);
        EXPECT_TRUE(car().isEnabled());
    }

    bool resultsShown() const {
        return RaceManager::instance && RaceManager::instance->_raceState == RaceState::Complete;
    }
};

TEST_F(RacePlaythrough, TwoRacesInARowFromTheGridToTheirRewards) {
    intoTheCarInTheCity();
    const int before = money();

    startRace(1);
    EXPECT_EQ(RaceManager::instance->racers.size(), 4u);
    wait(1);
    EXPECT_FALSE(car().isEnabled()) << "the car waits on the grid";
    EXPECT_TRUE(sees("You"));
    EXPECT_FALSE(racing::Kelvaro::RaceUI::instance->startingGrid.back().name->text.empty()) << "every driver named";
    shot("race-grid");
    toTheStart();
    bool shotTaken = false, finalLap = false, bestTime = false;
    const float setOff = world().time().now();
    driveRace(
        "the end of the circuit", [&] { return resultsShown(); }, 420,
        [&] {
            finalLap = finalLap || sees("Final Lap!");
            bestTime = bestTime || sees("New best time!");
            if (!shotTaken && world().time().now() - setOff > 25) {
                shotTaken = true;
                shot("race-running");
            }
        });
    EXPECT_TRUE(finalLap);
    EXPECT_TRUE(bestTime);
    EXPECT_TRUE(sees("RACE COMPLETED") || sees("Results"));
    wait(1);
    EXPECT_EQ(record().lap, 3);
    EXPECT_EQ(money(), before + 5000);
    EXPECT_TRUE(sees("You")) << "the player's line in the results";
    waitForControl("Back to the city");
    shot("race-results");
    wait(2);
    EXPECT_EQ(money(), before + 5000) << "paid once";
    tap("Back to the city");
    wait(1);
    EXPECT_FALSE(world().scenes().isLoaded("Race1"));
    EXPECT_FALSE(RaceManager::instance);
    EXPECT_TRUE(world().findAllByTag(tags::opponent).empty());

    // The next race runs from a fresh record.
    startRace(3);
    EXPECT_EQ(record().lap, 1);
    EXPECT_EQ(record().checkpoint, 0);
    toTheStart();
    driveRace(
        "the end of the checkpoint run", [&] { return resultsShown(); }, 300);
    wait(1);
    EXPECT_EQ(record().checkpoint, 6);
    EXPECT_EQ(money(), before + 10000);
    waitForControl("Back to the city");
    tap("Back to the city");
    wait(1);
    EXPECT_FALSE(world().scenes().isLoaded("Race3"));
}

TEST_F(RacePlaythrough, TheLastOneLeftInAnEliminationWins) {
    intoTheCarInTheCity();
    const int before = money();
    // Left from the pause, a race takes its scene and its cars with it and gives back the clock and the sound.
    startRace(2);
    toTheStart();
    tap("Race pause");
    EXPECT_EQ(world().time().scale(), 0.f);
    tap("Leave race");
    wait(1);
    EXPECT_EQ(world().time().scale(), 1.f);
    EXPECT_EQ(world().system<Mixer>().listenerVolume, 1.f);
    EXPECT_FALSE(world().scenes().isLoaded("Race2"));
    EXPECT_TRUE(world().findAllByTag(tags::opponent).empty());
    EXPECT_TRUE(canTap("Get out")) << "the door is the player's again";
    // And from the grid, before the start, the car is his to drive again.
    startRace(2);
    tap("Leave");
    wait(1);
    EXPECT_FALSE(world().scenes().isLoaded("Race2"));
    EXPECT_TRUE(car().isEnabled());

    startRace(2);
    toTheStart();
    driveRace(
        "the last one left", [&] { return resultsShown(); }, 200);
    EXPECT_GE(world().time().now(), 0.f);
    wait(1);
    EXPECT_EQ(money(), before + 5000);
    EXPECT_TRUE(sees("Knocked Out"));
    waitForControl("Home");
    tap("Home");
    waitForScene("menu");
}

TEST_F(RacePlaythrough, APlayerWhoStopsIsTimedOutAndCanLeave) {
    intoTheCarInTheCity();
    const int before = money();
    startRace(3);
    toTheStart();
    // The clock stands still behind the pause.
    tap("Race pause");
    EXPECT_EQ(world().time().scale(), 0.f);
    const std::string clock = record().currentLapTime;
    wait(2);
    EXPECT_EQ(record().currentLapTime, clock);
    tap("Resume");
    step(2);
    EXPECT_EQ(world().time().scale(), 1.f);
    EXPECT_EQ(RaceManager::instance->_raceState, RaceState::Racing);
    waitForText("TIMED OUT", 40);
    EXPECT_TRUE(sees("You ran out of time."));
    tap("Back to the city");
    wait(1);
    EXPECT_EQ(money(), before);
    EXPECT_EQ(world().time().scale(), 1.f);
    EXPECT_FALSE(record().isEnabled());
    EXPECT_TRUE(world().findAllByTag(tags::opponent).empty());
}

TEST_F(RacePlaythrough, AFirstRunRacesForTheCoinsOfItsSecondCar) {
    prefs().removeAll();
    launch();
    waitForScene("creator");
    step(30);
    tap("Look 3");
    type("Name", "Mira");
    tap("Customise");
    wait(1.2f);
    tap("Save");
    tap("Done");
    waitForScene("menu");
    step(2);
    ASSERT_EQ(money(), 5100) << "the starting coins and the first day's reward";

    // The first car bought leaves too little for the second.
    tap("Garage");
    wait(1.5f);
    for (int page = 0; page < 6; ++page) tap("Next car");
    wait(1);
    tap("Buy");
    step(2);
    ASSERT_EQ(money(), 600);
    tap("Back");
    wait(1);

    intoTheCarInTheCity(true);
    EXPECT_EQ(manager().currentplayer->name(), "6") << "the car just bought waits in the city";
    startRace(1);
    toTheStart();
    driveRace(
        "the end of the circuit", [&] { return resultsShown(); }, 420);
    waitForControl("Back to the city");
    EXPECT_EQ(money(), 5600);
    tap("Back to the city");
    wait(1);
    tap("Pause");
    tap("Home");
    waitForScene("menu");
    step(2);

    tap("Garage");
    wait(1.5f);
    for (int page = 0; page < 5; ++page) tap("Previous car");
    wait(1);
    EXPECT_TRUE(sees("Pico"));
    tap("Buy");
    step(2);
    EXPECT_EQ(money(), 500) << "the winnings bought it";
    EXPECT_TRUE(sees("Your car"));
}

} // namespace
} // namespace korvanta
