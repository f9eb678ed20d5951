/*
 * Plays whole races from the driver's seat and checks the grid, the outcome, the pay and what is
 * left in the world afterwards. The tests get into the car in the city, start a race by its
 * number, go from the grid to the start and, where the race is to be driven out, hand the car to
 * driveRace until the results show. An optional callback watches the drive on the way. The
 * player's record and the race manager's racers give the outcome, and both are read before the
 * race is left, since the manager goes with it.
 */
#include "avatar/keys.h"
#include "common/keys.h"
#include "common/tags.h"
#include "content/tables/street_plan.h"
#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/audio/mixer.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "racing/opponents/opponent_control.h"
#include "racing/race_manager.h"
#include "racing/race_nodes.h"
#include "racing/race_progress.h"
#include "racing/race_ui.h"
#include "support/race_visit.h"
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
class RacePlaythrough : public RaceVisit {
protected:
    openWorldManager& manager() const { return *openWorldManager::instance; }

    /// Takes up the offer of that race and waits for its grid.
    void startRace(int level) {
        RaceVisit::startRace(level);
        waitForControl("Race!");
    }
};

TEST_F(RacePlaythrough, TwoRacesInARowFromTheGridToTheirRewards) {
    intoTheCarInTheCity();
    // Pay is checked against this sum, so the test does not depend on how much the player starts
    // with.
    const int before = money();

    startRace(1);
    EXPECT_EQ(RaceManager::instance->racers.size(), 4u);
    wait(1);
    EXPECT_FALSE(car().isEnabled()) << "the car waits on the grid";
    const Ref<racing::Kelvaro::Sensor> gridSensor = world().find<racing::Kelvaro::Sensor>();
    ASSERT_TRUE(gridSensor);
    EXPECT_TRUE(gridSensor->somethingFront) << "the opponents stand on the grid";
    EXPECT_TRUE(sees("You"));
    EXPECT_FALSE(racing::Kelvaro::RaceUI::instance->startingGrid.back().name->text.empty()) << "every driver named";
    shot("race-grid");
    toTheStart();
    // Each flag stays set once its event was seen, because a message may be gone again by the time
    // the results show.
    bool shotTaken = false, finalLap = false, bestTime = false, gridLeft = false;
    const float setOff = world().time().now();
    driveRace(
        "the end of the circuit", [&] { return resultsShown(); }, 420,
        [&] {
            // Both readings must be clear in the same look: nothing in front of the sensor and no
            // object counted in it.
            gridLeft = gridLeft || (gridSensor && !gridSensor->somethingFront && gridSensor->numberOfObjects == 0);
            finalLap = finalLap || sees("Final Lap!");
            bestTime = bestTime || sees("New best time!");
            // The shot waits for 25 seconds of world time, so that it shows the race under way and
            // not the start.
            if (!shotTaken && world().time().now() - setOff > 25) {
                shotTaken = true;
                shot("race-running");
            }
        });
    EXPECT_TRUE(finalLap);
    EXPECT_TRUE(bestTime);
    EXPECT_TRUE(gridLeft) << "the opponents drove off the grid";
    EXPECT_TRUE(sees("RACE COMPLETED") || sees("Results"));
    wait(1);
    EXPECT_EQ(record().lap, 3);
    EXPECT_EQ(money(), before + 5000);
    EXPECT_TRUE(sees("You")) << "the player's line in the results";
    waitForControl("Back to the city");
    shot("race-results");
    // The extra two seconds give a second payment time to show up, if there were one.
    wait(2);
    EXPECT_EQ(money(), before + 5000) << "paid once";
    tap("Back to the city");
    wait(1);
    // Leaving must take away the scene, the manager and the opponents, or the next race would
    // start among the remains of this one.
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
    // Two prizes of 5000 on top of the sum from before the first race.
    EXPECT_EQ(money(), before + 10000);
    waitForControl("Back to the city");
    tap("Back to the city");
    wait(1);
    EXPECT_FALSE(world().scenes().isLoaded("Race3"));
}

TEST_F(RacePlaythrough, TheGridTheRaceAndItsResultsHoldOnTheSmallestAndTheWidestScreen) {
    for (const Int2& screen : {Int2{800, 480}, Int2{2400, 1080}}) {
        // The size is set before the game is entered, and each pass ends with quit, so the second
        // pass starts afresh on its own screen.
        options.device.screen = screen;
        // Puts the size in front of the shot's name, as in "800x480/race-grid", so the two passes
        // do not share names.
        const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y) + "/";
        intoTheCarInTheCity();
        startRace(3);
        wait(1);
        EXPECT_TRUE(sees("6 checkpoints")) << "the grid tells the rules of this race, which has no laps to win";
        shot(size + "race-grid");
        toTheStart();
        bool shotTaken = false;
        const float setOff = world().time().now();
        driveRace(
            "the end of the checkpoint run", [&] { return resultsShown(); }, 300,
            [&] {
                if (!shotTaken && world().time().now() - setOff > 15) {
                    shotTaken = true;
                    shot(size + "race-running");
                }
            });
        waitForControl("Back to the city");
        shot(size + "race-results");
        quit();
    }
}

TEST_F(RacePlaythrough, TheLastOneLeftInAnEliminationWins) {
    intoTheCarInTheCity();
    const int before = money();
    // Left from the pause, a race takes its scene and its cars with it and gives back the clock and the sound.
    startRace(2);
    toTheStart();
    tap("Race pause");
    // The pause works by setting the time scale to 0, so leaving from it has to set the scale back
    // to 1, or the city would stand still.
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
    EXPECT_FALSE(record().knockedOut) << "the player outlasted them";
    EXPECT_EQ(record().rank, 1);
    // The player's own record is among the racers, so it is told apart by its address and skipped.
    for (const Ref<Statistics>& racer : RaceManager::instance->racers)
        if (&*racer != &record()) {
            EXPECT_TRUE(racer->knockedOut) << racer->object().name() << " is knocked out";
        }
    wait(1);
    // Three starts but one prize: the race left from the pause and the one left from the grid paid
    // nothing.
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
    // He sits on the handbrake, whoever comes up behind him.
    hold("Handbrake");
    // The clock stands still behind the pause.
    tap("Race pause");
    EXPECT_EQ(world().time().scale(), 0.f);
    // A copy of the shown lap time. Two seconds of waiting at time scale 0 must leave the text the
    // same.
    const std::string clock = record().currentLapTime;
    wait(2);
    EXPECT_EQ(record().currentLapTime, clock);
    press(Key::Escape); // The back key answers the panel's Resume.
    step(2);
    EXPECT_EQ(world().time().scale(), 1.f);
    EXPECT_EQ(RaceManager::instance->_raceState, RaceState::Racing);
    // Nobody drives here, so the race can end only by its time limit, which has to run out within
    // this wait.
    waitForText("TIMED OUT", 40);
    EXPECT_TRUE(sees("You ran out of time."));
    tap("Back to the city");
    wait(1);
    // Running out of time pays nothing, and the lines below check that the clock runs again and
    // the player's record is switched off.
    EXPECT_EQ(money(), before);
    EXPECT_EQ(world().time().scale(), 1.f);
    EXPECT_FALSE(record().isEnabled());
    EXPECT_TRUE(world().findAllByTag(tags::opponent).empty());
}

TEST_F(RacePlaythrough, AFirstRunRacesForTheCoinsOfItsSecondCar) {
    // Clearing the store comes first, so that the creator and the starting coins are those of a
    // new player.
    prefs().removeAll();
    throughTheCreator();
    ASSERT_EQ(money(), 5100) << "the starting coins and the first day's reward";

    // The first car bought leaves too little for the second.
    tap("Garage");
    wait(1.5f);
    for (int page = 0; page < 6; ++page) tap("Next car");
    wait(1);
    tap("Buy");
    step(2);
    // The car cost 4500, as 5100 - 4500 = 600.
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
    // The 600 left over and the prize of 5000.
    EXPECT_EQ(money(), 5600);
    tap("Back to the city");
    wait(1);
    tap("Pause");
    tap("Home");
    waitForScene("menu");
    step(2);

    tap("Garage");
    wait(1.5f);
    // One page fewer than the six taken forward, which ends on the second car, next to the first.
    for (int page = 0; page < 5; ++page) tap("Previous car");
    wait(1);
    EXPECT_TRUE(sees("Pico"));
    tap("Buy");
    step(2);
    // This car costs 5100, as 5600 - 5100 = 500, so the 600 left before the race could not have
    // bought it.
    EXPECT_EQ(money(), 500) << "the winnings bought it";
    EXPECT_TRUE(sees("Your car"));
}

} // namespace
} // namespace korvanta
