/*
 * Drives a parked car, a bike and an opponent through trigger volumes and checks what the mission
 * scripts do to panels, saved numbers and objects. The fixture wires a manager by hand to bare
 * panels and one marker, so a test reads results from active flags, canvas alphas and prefs.
 * Movement is mostly by teleport: a vehicle is placed, then a few frames run so that physics can
 * report the entry or exit. Level keys are written before the clock or chain that depends on them
 * is started. The opponent test at the end builds a world of its own, without the car.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "content/templates/car_entry.h"
#include "missions/checkpoints.h"
#include "missions/coins.h"
#include "missions/keys.h"
#include "missions/mission_end.h"
#include "missions/mission_marker.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "racing/race_manager.h"
#include "support/world_test.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta::missions {
namespace {

using openworld::openWorldManager;

/// A manager with its mission panels and a marker set, a time challenge's marker on a flat floor, and the player's
/// car parked short of it.
class MissionTest : public WorldTest {
protected:
    // Builds in dependency order: resources and floor come before the car, which is spawned from a
    // fleet template and needs ground to settle on. The vehicle missions are switched on last,
    // once the car stands still.
    MissionTest() {
        content::defineResources(world.resources());
        world.create("Floor", {0, -0.5f, 0}).add<BoxCollider>(Vec3{400, 1, 400});
        Object& hub = world.create("Open world");
        manager = hub.add<openWorldManager>();
        manager->hudnav = world.create("Navigation");
        manager->hudnav->add<ui::CanvasGroup>();
        manager->Gameplay_HUD_canvas = world.create("HUD");
        manager->Gameplay_HUD_canvas->add<ui::CanvasGroup>();
        // All five start hidden, so a panel found active later was opened by the code under test.
        for (Ref<Object>* panel : {&manager->levelcomplete_panel, &manager->level_fail_panel, &manager->adloadingscreen,
                                   &manager->clock, &offer})
            *panel = &world.create("Panel").setActive(false);
        manager->openworldcheck = world.create("Vehicle missions");
        // The name matters: the marker turns it into the level number, which the first test reads
        // back as 3.
        Object& spot = manager->openworldcheck->addChild("3", {0, 0, 20});
        // Eight metres square around z = 20, so it spans z 16 to 24. A car at 21 is still inside,
        // one at 60 is well clear.
        spot.add<BoxCollider>(Vec3{8, 4, 8}, Vec3{0, 2, 0}).setTrigger();
        marker = spot.add<stuntmode_trigger>();
        marker->bonusmode = true;
        marker->stunt_mode_canvas = offer;
        car = vehicles::Zelt::SpawnZelt(world, content::fleetTemplate(0), {0, 0, 0}, {}, true, true, true);
        content::fitCarEntry(car->object());
        runFrames(30);
        // As when the hero sits at the wheel.
        manager->openworldcheck->setActive(true);
        runFrames(1);
    }

    // Places the vehicle instead of driving it. The three frames give physics time to notice what
    // it now overlaps or has left, so skipping them would leave the triggers silent.
    void driveTo(Object& vehicle, Vec3 at) {
        vehicle.setPosition(at);
        runFrames(3);
    }

    Ref<openWorldManager> manager;
    Ref<Object> offer;
    Ref<stuntmode_trigger> marker;
    Ref<vehicles::Zelt_CarControllerV3> car;
};

TEST_F(MissionTest, AMarkerOffersOnceAVisitAndAgainAfterTheCarHasLeft) {
    driveTo(car->object(), {0, 0.3f, 20});
    EXPECT_TRUE(offer->isActive());
    EXPECT_TRUE(manager->bonusmode);
    EXPECT_EQ(prefs.getInt(keys::bonusOffered), 3) << "the level is the marker's name";
    // Closed by hand, as a player would, so that a second offer would show up as the panel turning
    // active again.
    offer->setActive(false);
    driveTo(car->object(), {0, 0.3f, 21});
    EXPECT_FALSE(offer->isActive()) << "still inside: no second offer";
    driveTo(car->object(), {0, 0.3f, 60});
    // Leaving clears the mode and sets the level back to 0, which is what lets the next entry
    // offer afresh.
    EXPECT_FALSE(manager->bonusmode);
    EXPECT_EQ(prefs.getInt(keys::bonusLevel), 0);
    driveTo(car->object(), {0, 0.3f, 20});
    EXPECT_TRUE(offer->isActive());
}

TEST_F(MissionTest, AMarkerHiddenWhileItOffersWithdrawsItAndOffersAgainOnceBack) {
    driveTo(car->object(), {0, 0.3f, 20});
    manager->openworldcheck->setActive(false);
    // Checked without running a frame: the offer has to go in the same call that hides the
    // marker's parent.
    EXPECT_FALSE(offer->isActive());
    runFrames(2);
    manager->openworldcheck->setActive(true);
    runFrames(3);
    EXPECT_TRUE(offer->isActive()) << "no exit was heard, yet it offers again";
}

TEST_F(MissionTest, ABikeGetsNoOfferOfACarsMissionButADiveMarkerOffersToAnyVehicle) {
    // Takes the player's car out of the way, so that an offer could come from the bike alone.
    car->object().setPosition({0, 0, -100});
    Object& bike = world.create("Bike", {0, 0, -60});
    bike.setTag(tags::player);
    // Without gravity the bike stays at the height it is placed at, having no wheels to stand on.
    bike.add<Body>().useGravity = false;
    // The collider sits on a child with its own tag while the root carries the player's tag, so
    // the marker is touched by the child and not by the root itself.
    bike.addChild("Colliders").setTag(tags::vehicleChild).add<BoxCollider>(Vec3{0.6f, 1.2f, 2});
    runFrames(2);
    driveTo(bike, {0, 0.6f, 20});
    EXPECT_FALSE(offer->isActive());
    // The bike must leave before the marker changes its mode, since the offer is made on entry.
    driveTo(bike, {0, 0.6f, 60});
    const Ref<Object> dive = &world.create("Dive offer").setActive(false);
    marker->bonusmode = false;
    marker->scubamode = true;
    marker->scuba_mode_canvas = dive;
    driveTo(bike, {0, 0.6f, 20});
    EXPECT_TRUE(dive->isActive()) << "a marker of the dive alone offers it";
}

TEST_F(MissionTest, TheFirstTwoClocksAlwaysHaveAMinuteTheOthersTheirTableTime) {
    auto& clock = manager->clock->add<clockTimer>();
    // Indexed by level, with slot 0 unused here. Levels 1 and 2 hold 10 seconds, yet 60 is
    // expected, which shows that the minute overrides the table; level 3 reads 80 and level 4
    // reads 100.
    clock.leveltimes = {0, 10, 10, 80, 100};
    for (const auto& [level, seconds] : {std::pair{1, 60.f}, {2, 60.f}, {3, 80.f}, {4, 100.f}}) {
        prefs.setInt(keys::bonusLevel, level);
        // A leftover value that must be overwritten when the clock is switched on, or the
        // comparison below would see 5.
        clock.timeremaining = 5;
        manager->clock->setActive(true);
        EXPECT_EQ(clock.timeremaining, seconds) << level;
        manager->clock->setActive(false);
    }
}

TEST_F(MissionTest, AClockThatRunsDownToNothingFailsOnceAndOneGivenNothingNeverDoes) {
    auto& clock = manager->clock->add<clockTimer>();
    prefs.setInt(keys::bonusLevel, 5);
    // Zero at the start means "no limit", unlike a zero reached by counting down, which fails the
    // level.
    clock.timeremaining = 0;
    manager->clock->setActive(true);
    run(2);
    EXPECT_FALSE(manager->level_fail_panel->isActive()) << "a clock given no time runs for ever";
    manager->clock->setActive(false);
    // Exactly a whole number of frames, so that it lands on 0.
    clock.leveltimes = {0, 0, 0, 0, 0, 30 * frameSeconds};
    manager->clock->setActive(true);
    // Thirty frames use up the 30 frames' worth of time in slot 5, the slot for the level set
    // above.
    runFrames(30);
    EXPECT_TRUE(manager->level_fail_panel->isActive());
    EXPECT_FALSE(clock.timerstart);
}

TEST_F(MissionTest, ACheckpointCoursePaysTheRewardAndTheScoreOnceAndOnlyTheFirstShowsTheAdvertScreen) {
    prefs.setInt(common::keys::money, 1000);
    prefs.setInt(common::keys::totalScore, 120);
    manager->checkpoint_levelcomplete();
    // 1000 at the start, plus the reward of 5000, plus the score of 120.
    EXPECT_EQ(prefs.getInt(common::keys::money), 1000 + 5120);
    EXPECT_EQ(prefs.getInt(common::keys::totalScore), 120) << "credited, not spent";
    EXPECT_TRUE(manager->adloadingscreen->isActive());
    EXPECT_EQ(manager->Gameplay_HUD_canvas->get<ui::CanvasGroup>()->alpha, 0);
    // Returns to play between the two completions, as the first one has faded the HUD out.
    manager->gameplay();
    // Hidden by hand, so that the second completion would have to open it again to be noticed.
    manager->adloadingscreen->setActive(false);
    manager->checkpoint_levelcomplete();
    // The saved score is still 120, yet just 5000 is added, so the manager has to remember that it
    // was credited.
    EXPECT_EQ(prefs.getInt(common::keys::money), 1000 + 5120 + 5000) << "the score is paid once";
    EXPECT_FALSE(manager->adloadingscreen->isActive()) << "the second of the visit";
    manager->levelfail();
    EXPECT_EQ(prefs.getInt(common::keys::money), 1000 + 5120 + 5000) << "a failure pays nothing";
    EXPECT_EQ(manager->Gameplay_HUD_canvas->get<ui::CanvasGroup>()->alpha, 1) << "the HUD stays behind it";
}

// Entering the zone at z = 40 fills the points at z = 80; driving there collects the coins, and
// coming back to the zone refills what is empty.
TEST_F(MissionTest, CoinsCountOnceEachAndTheSpawnerRefillsOnlyEmptyPoints) {
    auto& zone = world.create("Coin zone", {0, 1, 40}).add<coingenerate>();
    zone.object().add<BoxCollider>(Vec3{6}).setTrigger();
    zone.prefeb = {"Coin", [](Object& coin) {
                       coin.setTag(tags::coin);
                       coin.add<SphereCollider>(0.8f).setTrigger();
                   }};
    // Two metres apart, so the car dropped between them touches both coins in the same step.
    for (const float x : {-1.f, 1.f}) zone.point.push_back(world.create("Point", {x, 1, 80}));
    runFrames(2);
    prefs.setInt(common::keys::totalScore, 7);
    driveTo(car->object(), {0, 0.3f, 40});
    EXPECT_EQ(zone.point[0]->childCount(), 1);
    EXPECT_EQ(zone.point[1]->childCount(), 1);
    driveTo(car->object(), {0, 0.3f, 80});
    runFrames(2);
    // 7 before, plus one for each of the two coins. A coin counted by several of the car's
    // colliders would push this past 9.
    EXPECT_EQ(prefs.getInt(common::keys::totalScore), 9) << "both coins in one step, each counted once";
    // Occupies the second point with something that isn't a coin. Its count staying at 1 below
    // also shows that the collected coin is gone.
    zone.point[1]->addChild("Still here");
    driveTo(car->object(), {0, 0.3f, 40});
    EXPECT_EQ(zone.point[0]->childCount(), 1) << "a new coin where one was collected";
    EXPECT_EQ(zone.point[1]->childCount(), 1) << "none where something still lies";
}

TEST_F(MissionTest, AStuntResetBeforeTheFirstWaypointLeavesTheCarAndAfterItPutsItBack) {
    auto& chain = world.create("Chain").add<WayPointer>();
    // The outer list is indexed by stunt level: level 0 has no waypoints, level 1 has two, at z
    // 100 and 200.
    chain.mywaypoints = {{}, {{world.create("First", {0, 0, 100}), world.create("Second", {0, 0, 200})}}};
    prefs.setInt(keys::stuntLevel, 1);
    car->object().setTag(tags::player);
    runFrames(2);
    chain.Continue();
    runFrames(1);
    EXPECT_LT(car->object().position().z, 1) << "nothing to go back to yet";
    // Beyond the first waypoint and short of the second, so one is counted as passed.
    driveTo(car->object(), {0, 0.3f, 130});
    EXPECT_EQ(chain.i, 1);
    // Off to the side and further on, so that a return to (0, 0, 100) can't be mistaken for
    // staying put.
    car->object().setPosition({30, 0.3f, 150});
    chain.Continue();
    runFrames(1);
    EXPECT_THAT(car->object().position(), IsNear(Vec3(0, 0, 100), 0.5f));
}

TEST_F(MissionTest, AnObstacleSoundsTheAlarmOnceEachTouchAndNoMoreThanItsHits) {
    auto& alarm = *car->get<car_hit_check>();
    ASSERT_TRUE(alarm.carhitalram);
    alarm.totalhits = 2;
    Object& cone = world.create("Cone", {0, 0.5f, 12});
    cone.setTag(tags::obstacle);
    cone.add<BoxCollider>(Vec3{3, 1, 0.5f});
    // Starts each run clear of the cone, which ends the previous touch, then sets the speed anew
    // every frame because the collision would otherwise stop the car and let it rest or bounce.
    const auto ram = [&] {
        car->object().setPosition({0, 0.3f, 5});
        runFrames(2);
        for (int frame = 0; frame < 90; ++frame) {
            car->rigid->setVelocity({0, 0, 6});
            runFrames(1);
        }
    };
    ram();
    EXPECT_EQ(alarm.carhit, 1) << "pressed against it for a second and a half, one hit";
    EXPECT_TRUE(alarm.carhitalram->isActiveSelf());
    // Backing away ends the contact, and the alarm has to fall silent with it.
    car->object().setPosition({0, 0.3f, 0});
    runFrames(3);
    EXPECT_FALSE(alarm.carhitalram->isActiveSelf());
    // Three separate touches in all against a limit of 2: the count goes 1, 2 and stays at 2.
    ram();
    ram();
    EXPECT_EQ(alarm.carhit, 2) << "no more than its hits";
}

/// A volume past the finish takes an opponent off the street a second after it drives in, once the player has
/// finished, and leaves it alone before.
TEST(OpponentRemoval, OnlyAfterThePlayersFinishAndASecondOnce) {
    TestWorld stand;
    auto& finish = stand.world.create("Finish").add<racing::Finishline_script>();
    Object& volume = stand.world.create("Past the finish", {0, 0, 50});
    volume.add<BoxCollider>(Vec3{10, 4, 10}, Vec3{0, 2, 0}).setTrigger();
    auto& remover = volume.add<opponet_distroy>();
    Object& opponent = stand.world.create("Opponent");
    // Kinematic, so the opponent stays exactly where it is placed and passes the volume by being
    // moved in and out.
    opponent.add<Body>().kinematic = true;
    Object& shape = opponent.addChild("Shape");
    // The tag is on the shape, while the object to be removed is the root above it.
    shape.setTag("crash");
    shape.add<BoxCollider>(Vec3{2, 1.4f, 4}, Vec3{0, 0.7f, 0});
    const auto driveThrough = [&] {
        opponent.setPosition({0, 0, 50});
        stand.runFrames(3);
        opponent.setPosition({0, 0, 0});
        stand.runFrames(3);
    };
    stand.runFrames(1);
    driveThrough();
    // Longer than the one-second delay, so a removal wrongly armed by the first pass would have
    // happened by now.
    stand.run(1.5f);
    ASSERT_TRUE(Ref<Object>(opponent)) << "before the player's finish it races on";
    EXPECT_FALSE(remover.opp);
    finish.completerace = true;
    driveThrough();
    EXPECT_EQ(remover.opp.get(), &opponent);
    // A Ref tests false once its object is destroyed, so it can be asked about the opponent after
    // the removal.
    const Ref<Object> taken = opponent;
    // The pass itself took six frames, about 0.1 s, so this ends near 0.9 s after the entry, just
    // before the removal. The 0.5 s that follow take it past one second.
    stand.run(0.8f);
    EXPECT_TRUE(taken);
    stand.run(0.5f);
    EXPECT_FALSE(taken);
    EXPECT_EQ(describeStops(stand.world), "");
}

} // namespace
} // namespace korvanta::missions
