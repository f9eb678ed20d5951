/*
 * Checks what happens when a mission or race ends: which panels and screen controls show, whether
 * race mode is over and how long each change takes. The fixture sets up a manager in the middle of
 * a race, and a test starts an ending by switching on the object that holds it. Delays are
 * bracketed by looking shortly before and shortly after the moment they should end. The checkpoint
 * test stands apart with a world of its own and follows objects being shown, hidden and removed.
 */
#include "missions/checkpoints.h"
#include "missions/keys.h"
#include "missions/mission_end.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "support/world_test.h"

namespace korvanta::missions {
namespace {

using openworld::openWorldManager;

/// A manager with its HUD and panels, in a race, and the panel that a level's end shows.
class MissionEndTest : public WorldTest {
protected:
    MissionEndTest() {
        manager = world.create("Open world").add<openWorldManager>();
        // The loop goes over addresses so that the new objects are stored in the manager's own
        // fields. Each canvas gets a group because the endings deal with its opacity.
        for (Ref<Object>* canvas : {&manager->hudnav, &manager->Gameplay_HUD_canvas}) {
            *canvas = world.create("Canvas");
            (*canvas)->add<ui::CanvasGroup>();
        }
        // The panels start hidden, so a test that finds one showing knows that the ending brought
        // it on.
        for (Ref<Object>* panel : {&manager->level_complete_panel_spider, &manager->adloadingscreen, &finish})
            *panel = &world.create("Panel").setActive(false);
        // The manager runs its first frames before the race flags are set, so nothing it does at
        // its start can overwrite them.
        runFrames(2);
        manager->racemode = manager->raceinplay = true;
    }

    /// Shows the end, `seconds` after which free roam is back.
    void expectFreeRoamAfter(float seconds) {
        // For a delay of 2 s this looks at 1.9 s, when the race must still be on, and at 2.1 s,
        // when it must be over.
        run(seconds - 0.1f);
        EXPECT_TRUE(manager->racemode) << "too early";
        run(0.2f);
        EXPECT_FALSE(manager->racemode);
        EXPECT_TRUE(manager->Gameplay_HUD_canvas->isActiveSelf());
    }

    Ref<openWorldManager> manager;
    Ref<Object> finish;
};

TEST_F(MissionEndTest, ARaceEndHidesTheHudAndGoesBackToFreeRoamTwoSecondsOn) {
    prefs.setInt(keys::raceLevel, 4);
    // The panel is already on when the component is added, so the ending begins without any
    // further switch.
    finish->setActive(true);
    finish->add<onlevelcomplete>().levelcomplete = finish;
    runFrames(1);
    EXPECT_FALSE(manager->Gameplay_HUD_canvas->isActiveSelf());
    expectFreeRoamAfter(2);
    EXPECT_FALSE(finish->isActiveSelf());
}

TEST_F(MissionEndTest, TheRaceResultGoesBackToFreeRoamThreeSecondsOn) {
    // Here the component is added while the panel is still off, and the time counts from the
    // panel's coming on.
    finish->add<autonext>();
    finish->setActive(true);
    expectFreeRoamAfter(3);
}

TEST_F(MissionEndTest, ALevelEndInItsOwnSceneGivesTheHudBackTwoSecondsOn) {
    finish->setActive(true);
    finish->add<onlevelcomplete1>().levelcomplete = finish;
    // The group is made fully transparent first, so the opacity of 1 found at the end must have
    // been put back by the ending.
    manager->Gameplay_HUD_canvas->get<ui::CanvasGroup>()->alpha = 0;
    runFrames(1);
    EXPECT_FALSE(manager->Gameplay_HUD_canvas->isActiveSelf());
    run(2.1f);
    EXPECT_TRUE(manager->Gameplay_HUD_canvas->isActiveSelf());
    EXPECT_EQ(manager->Gameplay_HUD_canvas->get<ui::CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(finish->isActiveSelf());
    EXPECT_TRUE(manager->racemode) << "a level of its own scene is no race";
}

TEST_F(MissionEndTest, ASpiderMissionEndsItsIntervalAfterItsEndComesOn) {
    // The object stays off until the interval is set, so the countdown cannot begin with another
    // value.
    Object& end = world.create("End").setActive(false);
    end.add<levelcompleteafter>().interval = 1.5f;
    end.setActive(true);
    // The object is expected to be destroyed, so it is followed through a Ref, which can be asked
    // whether its object still exists; the plain reference must not be used after that.
    const Ref<Object> ending = end;
    run(1.4f);
    EXPECT_FALSE(manager->level_complete_panel_spider->isActiveSelf());
    run(0.2f);
    EXPECT_TRUE(manager->level_complete_panel_spider->isActiveSelf());
    EXPECT_FALSE(ending) << "it goes with the end";
}

/// A checkpoint that shows the next when it goes, and a cut-scene plane's gate that hides the next two.
TEST(NextCheckpoint, OneShowsTheNextAsItGoesAndAPlanesGateHidesTheNextTwo) {
    TestWorld stand;
    const Ref<Object> next = stand.world.create("Next").setActive(false);
    Object& checkpoint = stand.world.create("Checkpoint");
    checkpoint.add<NxtChckENB>().NextCheckpointObjjj = next;
    stand.runFrames(1);
    EXPECT_FALSE(next->isActiveSelf());
    // No frame runs between this and the check, so the next checkpoint has to appear as part of
    // the switching off itself.
    checkpoint.setActive(false);
    EXPECT_TRUE(next->isActiveSelf());

    List<Ref<Object>> ahead;
    // Three are lined up although the gate hides two, so that the last one shows it stops there.
    for (int i = 0; i < 3; ++i) ahead.push_back(stand.world.create("Ahead"));
    Object& gate = stand.world.create("Gate", {0, 0, 20});
    // The gate fills z from 19 to 21, and the car and the plane start around the origin, well
    // clear of it.
    gate.add<BoxCollider>(Vec3{10, 10, 2}).setTrigger();
    gate.add<NxtChckENB1>().NextCheckpointObjjj = ahead;
    Object& car = stand.world.create("Car");
    // Kinematic bodies stay where they are put, so gravity does not carry them out of the gate,
    // and the car and the plane do not push each other apart where they overlap.
    car.add<Body>().kinematic = true;
    car.add<BoxCollider>(Vec3{2, 1.4f, 4});
    Object& plane = stand.world.create("Plane").setTag("cutsceneplane");
    plane.add<Body>().kinematic = true;
    plane.add<BoxCollider>(Vec3{4, 1, 4});
    const Ref<Object> gateStays = gate;
    // The car goes first: it has a body and a box just as the plane does, so what sets the plane
    // apart for the gate is its tag.
    car.setPosition({0, 0, 20});
    stand.run(0.5f);
    EXPECT_TRUE(ahead[0]->isActiveSelf()) << "a car is no plane";
    EXPECT_TRUE(gateStays);
    plane.setPosition({0, 0, 20});
    stand.run(0.5f);
    EXPECT_FALSE(ahead[0]->isActiveSelf());
    EXPECT_FALSE(ahead[1]->isActiveSelf());
    EXPECT_TRUE(ahead[2]->isActiveSelf());
    EXPECT_FALSE(gateStays);
    EXPECT_EQ(describeStops(stand.world), "");
}

} // namespace
} // namespace korvanta::missions
