/*
 * Checks the rules of a race by building small races in code and moving the player's car by hand.
 * The base fixture lays a square route, a grid, the player and the race manager, and each test
 * adjusts the manager through a callback before the race begins. Most tests then run the
 * countdown, place the car or call the manager, and read the results from the racers' statistics.
 * Each call that builds a race also replaces the fixture's player, so a test that builds several
 * must destroy both the race and the player in between. Drift races add a helper that slides the
 * car at a set speed.
 */
#include "common/tags.h"
#include "missions/keys.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "racing/drift_points.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_sound.h"
#include "racing/waypoint_circuit.h"
#include "support/world_test.h"

#include <set>

namespace korvanta {
namespace {

using namespace racing::Kelvaro;

/// A race on a square lap of 400 m, with the player in the first slot of the grid and still cars behind him.
class RaceRules : public WorldTest {
protected:
    static constexpr float side = 100;

    // The setUp callback runs last, after the defaults have been filled in, so it can override any
    // of them, including the list of opponent cars. The player is a root object of its own and not
    // a child of the race, which is why destroying the race leaves it behind.
    RaceManager& race(RaceType type, int racers, const std::function<void(RaceManager&)>& setUp = {}) {
        Object& root = world.create("Race");
        Object& route = root.addChild("Route");
        route.addWith<WaypointCircuit>([&](WaypointCircuit& circuit) {
            for (int i = 0; i < 16; ++i) {
                // Sixteen nodes stand 25 m apart round the square. Node 5 has gone 125 m and lies
                // at (100, 0, 25), node 10 is at (50, 0, 100), and node 15 at (0, 0, 25), the last
                // before the lap closes at the origin.
                const float along = float(i) * side / 4;
                const Vec3 at = along < side       ? Vec3{along, 0, 0}
                                : along < 2 * side ? Vec3{side, 0, along - side}
                                : along < 3 * side ? Vec3{3 * side - along, 0, side}
                                                   : Vec3{0, 0, 4 * side - along};
                circuit.waypointList.items.push_back(route.addChild("Node", at));
            }
        });
        // Slot 0 is nearest to the line, at z 10, with the next ones at 18 and 26. The half turn
        // makes the cars face down the z axis, the way the lap runs on this side.
        Object& grid = root.addChild("Grid");
        // On the last side of the square, short of the corner where the lap begins.
        for (int i = 0; i < racers; ++i) grid.addChild("Slot", {0, 0, 10.f + 8.f * float(i)}, fromEuler(0, 180, 0));
        player = world.create("Player car");
        player->setTag(tags::player);
        // A kinematic body stays where a test puts it, without falling, as there is no ground in
        // this world.
        player->add<Body>().kinematic = true;
        player->add<BoxCollider>(Vec3{1});
        player->add<Statistics>();
        player->add<ProgressTracker>();
        root.addChild("Ranking").add<RankManager>();
        return root.addWith<RaceManager>([&](RaceManager& manager) {
            manager._raceType = type;
            manager.totalRacers = racers;
            manager._playerSpawnPosition = PlayerSpawnPosition::Selected;
            manager.playerStartRank = 1;
            manager.pathContainer = route;
            manager.spawnpointContainer = grid;
            manager.playerCar = player;
            // There is one template for each racer although the player takes a slot himself, so
            // the list is one longer than needed. These cars have no driver and no body, and stay
            // in their slots.
            for (int i = 0; i < racers; ++i)
                manager.opponentCars.push_back({"Opponent", [](Object& car) {
                                                    car.setTag(tags::opponent);
                                                    car.add<Statistics>();
                                                    car.add<ProgressTracker>();
                                                }});
            if (setUp) setUp(manager);
        });
    }
    Statistics& record() { return *player->get<Statistics>(); }
    /// Runs until "GO!": three seconds on the grid, a silent one and three numbers.
    void toTheStart() { run(7.2f); }

    Ref<Object> player;
};

// Forty draws give every outcome ample chance to turn up, so the sets can be compared exactly: a
// missing slot, car or name fails, and so does one that should not appear.
TEST_F(RaceRules, ARandomGridCanPutThePlayerInAnySlotButTheLastAndDrawsEveryCarAndName) {
    std::set<int> playerSlots;
    std::set<std::string> cars, names;
    for (int draw = 0; draw < 40; ++draw) {
        RaceManager& manager = race(RaceType::Circuit, 3, [](RaceManager& setUp) {
            setUp._playerSpawnPosition = PlayerSpawnPosition::Randomized;
            // The three templates are cut to two, exactly the number of opponents in a race of
            // three. With duplicates allowed, one draw may still pick the same car twice.
            setUp.opponentCars.resize(2);
            setUp.opponentCars[0].name = "Red";
            setUp.opponentCars[1].name = "Blue";
            setUp.allowDuplicateRacers = true;
            setUp.opponentNamesList = {"Ash", "Bo", "Cy"};
        });
        runFrames(1);
        playerSlots.insert(manager.playerStartRank);
        for (const Ref<Statistics>& racer : manager.racers)
            if (&racer->object() != player.get()) {
                cars.insert(racer->object().name());
                names.insert(racer->racerDetails.racerName);
            }
        manager.object().destroy();
        player->destroy();
        runFrames(1);
    }
    EXPECT_EQ(playerSlots, (std::set<int>{1, 2})) << "never the last slot of three";
    EXPECT_EQ(cars.size(), 2u) << "either car may be drawn";
    EXPECT_EQ(names, (std::set<std::string>{"Ash", "Bo", "Cy"}));
}

TEST_F(RaceRules, TheCountdownReleasesTheRacersAfterThreeNumbers) {
    RaceManager& manager = race(RaceType::Circuit, 3);
    runFrames(1);
    // The state reads Racing from the first frame, even during the countdown. It is raceStarted
    // that tells whether the cars have been let go.
    EXPECT_EQ(manager._raceState, RaceState::Racing);
    EXPECT_EQ(manager.racers.size(), 3u);
    EXPECT_EQ(player->position().z, 10);
    // With the first frame this is just short of seven seconds, the full length of the wait and
    // the countdown, so the last number is still showing. The next 0.3 s cross the start.
    run(6.9f);
    EXPECT_FALSE(manager.raceStarted);
    EXPECT_EQ(manager.currentCountdownTime, 1);
    run(0.3f);
    EXPECT_TRUE(manager.raceStarted);
    // The clocks run at the rate of game time.
    run(10);
    // The start falls at about 7 s and the countdown part of the test ends at 7.2, so 0.2 s are on
    // the clock before the ten seconds begin.
    EXPECT_NEAR(record().totalTimeCounter, 10.2f, 0.05f);
    EXPECT_EQ(record().totalRaceTime.substr(0, 5), "00:10");
}

TEST_F(RaceRules, TheLapsAreCountedAtTheLineAndTheLastOneFinishes) {
    RaceManager& manager = race(RaceType::Circuit, 1, [](RaceManager& m) { m.totalLaps = 2; });
    toTheStart();
    // Carried round by hand: the start lets the car go.
    player->get<Body>()->kinematic = true;
    // The trigger is centred on the corner where the lap closes and is 8 m deep along z, so the
    // car is already inside it as it comes down the last side.
    Object& line = world.create("Line", {0, 0, 0});
    line.setTag(tags::finishLine);
    line.add<BoxCollider>(Vec3{1, 4, 8}).setTrigger();
    // Round the lap in steps, as a car would go, and over the line.
    const auto driveLap = [&] {
        // The last step has gone 400 m, which the final branch turns into z 0, so every lap ends
        // on the line itself. Steps of 2 m are short against the 25 m between nodes, so no node is
        // jumped over.
        for (float along = 2; along <= 4 * side; along += 2) {
            const Vec3 at = along < side       ? Vec3{along, 0, 0}
                            : along < 2 * side ? Vec3{side, 0, along - side}
                            : along < 3 * side ? Vec3{3 * side - along, 0, side}
                                               : Vec3{0, 0, 4 * side - along};
            player->setPosition(at);
            runFrames(2);
        }
    };
    // From the grid over the line: that is no lap.
    for (float z = 10; z >= 0; z -= 1) {
        player->setPosition({0, 0, z});
        runFrames(2);
    }
    EXPECT_EQ(record().lap, 1) << "a line crossed before the lap is driven counts for nothing";
    driveLap();
    EXPECT_EQ(record().lap, 2);
    EXPECT_FALSE(record().bestLapTime.empty());
    EXPECT_EQ(record().currentNodeNumber, 0) << "the nodes count again on every lap";
    driveLap();
    EXPECT_TRUE(record().finishedRace);
    EXPECT_TRUE(manager.raceCompleted);
}

TEST_F(RaceRules, AnEliminationPutsTheLastOutEveryThirtySecondsUntilThePlayerIsLeft) {
    RaceManager& manager = race(RaceType::Elimination, 3);
    toTheStart();
    // Thirty metres into the lap the player leads, while the two opponents still wait in their
    // slots short of the line.
    player->setPosition({30, 0, 0});
    // The start was 0.2 s ago, so the checks fall at about 29.2, 30.7 and 60.7 s of racing: just
    // before the first knock-out, just after it, and just after the second. With nobody else left
    // the player has finished, without driving a lap.
    run(29);
    EXPECT_EQ(RankManager::instance->currentRacers, 3);
    run(1.5f);
    EXPECT_EQ(RankManager::instance->currentRacers, 2);
    EXPECT_FALSE(record().knockedOut);
    run(30);
    EXPECT_EQ(RankManager::instance->currentRacers, 1);
    EXPECT_TRUE(record().finishedRace);
    EXPECT_TRUE(manager.raceCompleted);
}

TEST_F(RaceRules, APlayerLastInAnEliminationIsOutAndStaysOutThroughAPause) {
    RaceManager& manager = race(RaceType::Elimination, 3);
    toTheStart();
    // At z 40 the player is behind both opponents, who stand at 18 and 26, and so is last when the
    // first thirty seconds are up.
    player->setPosition({0, 0, 40});
    run(31);
    EXPECT_TRUE(record().knockedOut);
    EXPECT_EQ(manager._raceState, RaceState::KnockedOut);
    // PauseRace works as a toggle. The second call must bring back the state from before the pause
    // and not simply Racing, or a knocked-out player would be back in the race.
    manager.PauseRace();
    EXPECT_EQ(manager._raceState, RaceState::Paused);
    manager.PauseRace();
    EXPECT_EQ(manager._raceState, RaceState::KnockedOut);
}

TEST_F(RaceRules, AnEndReportedTwicePaysTheRewardListOnce) {
    RaceManager& manager = race(RaceType::Circuit, 1, [](RaceManager& m) { m.raceRewards = {{.currency = 1500}}; });
    toTheStart();
    manager.EndRace(1);
    manager.EndRace(1);
    // The reward goes into the stored preferences, and a second payment would show as 3000.
    EXPECT_EQ(world.host().prefs.getInt("Currency"), 1500);
    run(1.6f);
    EXPECT_EQ(manager._raceState, RaceState::Complete);
    manager.PauseRace();
    EXPECT_EQ(manager._raceState, RaceState::Complete) << "a finished race cannot be paused";
}

// The loader has to exist before the race is built, as the difficulty is already settled when race
// returns, with no frame run. The stored word is "Medium" while the enumerator is spelled Meduim,
// so storing the enumerator's spelling matches nothing and leaves Custom.
TEST_F(RaceRules, StoredSettingsChangeTheDifficultyOnlyByANameThatTheyKnowAndOnlyWithALoader) {
    using Level = OpponentControl::AiDifficulty;
    Object& settings = world.create("Settings");
    settings.add<DataLoader>();
    for (const auto& [stored, level] : {std::pair{"Easy", Level::Easy},
                                        {"Medium", Level::Meduim},
                                        {"Hard", Level::Hard},
                                        {"Meduim", Level::Custom},
                                        {"", Level::Custom}}) {
        prefs.setString("AiDifficulty", stored);
        RaceManager& manager = race(RaceType::Circuit, 1, [](RaceManager& m) { m.loadRacePreferences = true; });
        EXPECT_EQ(manager.aiDifficulty, level) << '"' << stored << '"';
        manager.object().destroy();
        player->destroy();
        runFrames(1);
    }
    settings.destroy();
    runFrames(1);
    prefs.setString("AiDifficulty", "Hard");
    RaceManager& manager = race(RaceType::Circuit, 1, [](RaceManager& m) { m.loadRacePreferences = true; });
    EXPECT_EQ(manager.aiDifficulty, Level::Custom) << "without a loader the scene's values stand";
}

TEST_F(RaceRules, AFinishedOpponentDrivesOnOnlyWhereTheRaceLetsIt) {
    for (const bool drivesOn : {true, false}) {
        RaceManager& manager = race(RaceType::Circuit, 2, [&](RaceManager& m) {
            m.continueAfterFinish = drivesOn;
            // This replaces the build step given by the fixture with one that also adds a driver,
            // since the enabled state of that driver is what the test reads.
            for (Template& car : m.opponentCars)
                car.build = [](Object& made) {
                    made.setTag(tags::opponent);
                    made.add<Statistics>();
                    made.add<ProgressTracker>();
                    made.add<OpponentControl>();
                };
        });
        toTheStart();
        Statistics& opponent = *manager.racers.back();
        // The opponent is expected at the back of the list; finishing the player by mistake would
        // test something else.
        ASSERT_FALSE(opponent.isPlayer());
        opponent.FinishRace();
        EXPECT_TRUE(opponent.finishedRace);
        EXPECT_EQ(opponent.get<OpponentControl>()->isEnabled(), drivesOn);
        EXPECT_FALSE(manager.raceCompleted) << "an opponent's finish does not end the player's race";
        manager.object().destroy();
        player->destroy();
        runFrames(1);
    }
}

TEST_F(RaceRules, TheObjectivePointOfALevelHidesWhileThatLevelIsRaced) {
    Object& marker = world.create("Marker");
    // The marker starts inactive because the level is compared when it is switched on. Each round
    // stores the raced level first and then activates the marker, and switching it off again
    // prepares the next round.
    marker.setActive(false);
    Object& point = marker.addChild("Objective");
    racing::getlevel& level = marker.addWith<racing::getlevel>([&](racing::getlevel& g) {
        g.levelnum = 2;
        g.objectivepoint = point;
    });
    for (const auto& [raced, shown] : {std::pair{2, false}, {3, true}, {0, true}}) {
        prefs.setInt(missions::keys::raceLevel, raced);
        marker.setActive(true);
        EXPECT_EQ(point.isActiveSelf(), shown) << "race level " << raced;
        marker.setActive(false);
    }
    EXPECT_EQ(level.levelnum, 2);
}

TEST_F(RaceRules, ARandomMusicTrackIsAnyButTheOneJustPlayed) {
    world.addSystem<Mixer>(Speakers::openLoopback());
    SoundManager& sounds = world.create("Sounds").add<SoundManager>();
    sounds.playMode = SoundManager::PlayMode::Random;
    sounds.backgroundMusic.resize(3);
    std::set<int> drawn;
    for (int draw = 0; draw < 60; ++draw) {
        // The last index runs through 0, 1 and 2, so each track is ruled out in a third of the
        // draws and is open to be drawn in the rest.
        sounds.lastIndex = draw % 3;
        const int next = sounds.NewRandomTrack();
        EXPECT_NE(next, sounds.lastIndex);
        drawn.insert(next);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2})) << "the last track of the list comes up too";
    // With a single track left there is nothing to choose between, and the result must still be a
    // valid index.
    sounds.backgroundMusic.resize(1);
    EXPECT_EQ(sounds.NewRandomTrack(), 0);
}

/// A drift of the player's car at 11 mph, just under the least speed at which a wrong way counts.
class DriftScoring : public RaceRules {
protected:
    // The fixture does not give the player this component. It is there once a race of type Drift
    // has been set up, so call this only after that.
    DriftPointController& drift() { return *player->get<DriftPointController>(); }
    // The drifting flag is set by hand, so no real slip is needed. Gravity is off because there is
    // no ground, and the velocity is written on every frame to hold the speed steady: 4.8 m/s is
    // about 10.7 mph. Clearing the flag at the end starts the wait before the points are counted.
    void slideFor(float seconds) {
        Body& body = *player->get<Body>();
        body.kinematic = false;
        body.useGravity = false;
        drift().drifting = true;
        for (float t = 0; t < seconds; t += frameSeconds) {
            body.setVelocity({0, 0, -4.8f});
            runFrames(1);
        }
        drift().drifting = false;
        body.setVelocity({});
    }
};

TEST_F(DriftScoring, ADriftCountsThreeSecondsAfterTheSlideAndTheMultiplierComesAfterFive) {
    race(RaceType::Drift, 1);
    toTheStart();
    ASSERT_EQ(RaceManager::instance->_raceState, RaceState::Racing);
    slideFor(3.2f);
    // Points come at 500 a second, so 3.2 s make 1600. They stay in the current drift until three
    // seconds have passed without sliding; the two runs that follow stop at 2.9 and 3.1 s, on
    // either side of that moment.
    EXPECT_NEAR(drift().currentDriftPoints, 1600, 20);
    EXPECT_EQ(drift().driftMultiplier, 1);
    run(2.9f);
    EXPECT_EQ(drift().totalDriftPoints, 0) << "not yet counted";
    run(0.2f);
    EXPECT_NEAR(drift().totalDriftPoints, 1600, 20);
    EXPECT_EQ(drift().currentDriftPoints, 0);
    // A long slide doubles: 5.5 s of points at multiplier 2.
    slideFor(5.5f);
    EXPECT_EQ(drift().driftMultiplier, 2);
    run(3.1f);
    // The multiplier applies to the whole drift and not only to the part after five seconds: 5.5 s
    // make 2750 points, doubled to 5500, for a total of 7100.
    EXPECT_NEAR(drift().totalDriftPoints, 1600 + 2 * 2750, 40);
    EXPECT_NEAR(drift().longestDrift, 5.5f, 0.05f);
}

TEST_F(DriftScoring, TheRankIsTheMedalThatThePointsReach) {
    race(RaceType::Drift, 1);
    toTheStart();
    // The scores are not in order, so the rank has to fall from 1 to 4 and then climb back to 2.
    // It follows the present total and does not keep the best or worst rank seen so far.
    for (const auto& [points, rank] : {std::pair{12000.f, 1}, {4200.f, 3}, {500.f, 4}, {5000.f, 2}}) {
        drift().totalDriftPoints = points;
        run(0.6f);
        EXPECT_EQ(record().rank, rank) << points << " points";
    }
}

} // namespace
} // namespace korvanta
