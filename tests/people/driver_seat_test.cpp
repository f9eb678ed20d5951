/*
 * Checks how a driver is put in a seat when the seat is switched on. One index is picked for the
 * driver's body, the walker and the skeleton, so the three belong together, and the body stays
 * hidden until the skeleton has been given a moment later.
 */
#include "content/models/people/human_skeleton.h"
#include "openworld/people/pedestrians.h"
#include "platform/animation/animator.h"
#include "support/world_test.h"

namespace korvanta::openworld {
namespace {

using DriverSeat = WorldTest;

TEST_F(DriverSeat, SeatsOneOfItsDriversAMomentLaterWithThatDriversSkeletonAndKeepsTheWalkerAside) {
    const List<SkeletonPtr> skeletons{content::humanSkeleton(content::Sex::Male),
                                      content::humanSkeleton(content::Sex::Female)};
    // Kept inactive until the lists are filled, because the driver is chosen as soon as the seat
    // is switched on.
    Object& seat = world.create("Seat").setActive(false);
    seat.add<Animator>(share(StateMachine{}));
    seat.addWith<RunAway>([&](RunAway& driver) {
        for (const char* name : {"Driver A", "Driver B"})
            driver.driverBody.push_back({name, [](Object& root) { root.addChild("Face"); }});
        for (const char* name : {"Walker A", "Walker B"}) driver.Ai.push_back({name, [](Object&) {}});
        driver.avatar = skeletons;
    });
    seat.setActive(true);
    const RunAway& driver = *seat.get<RunAway>();
    // Either driver may be picked, so the later checks go by the index found here.
    ASSERT_TRUE(driver.index == 0 || driver.index == 1);
    ASSERT_TRUE(driver.bodyToSpawn && driver.aiToSpawn);
    EXPECT_EQ(driver.bodyToSpawn->parent(), Ref(seat));
    EXPECT_EQ(driver.bodyToSpawn->name(), driver.index == 0 ? "Driver A(Clone)" : "Driver B(Clone)");
    EXPECT_EQ(driver.aiToSpawn->name(), driver.index == 0 ? "Walker A(Clone)" : "Walker B(Clone)");
    EXPECT_FALSE(driver.bodyToSpawn->isActiveSelf()) << "not before its skeleton is given";
    // Just long enough for the delayed step that gives the skeleton and then shows the body.
    run(0.15f);
    EXPECT_TRUE(driver.bodyToSpawn->isActiveSelf());
    EXPECT_EQ(seat.get<Animator>()->skeleton(), skeletons[driver.index]);
    EXPECT_FALSE(driver.aiToSpawn->isActiveSelf()) << "the walker waits for whatever lets the driver out";
}

TEST_F(DriverSeat, AnEmptySeatStaysEmpty) {
    Object& seat = world.create("Seat");
    // With no drivers to choose from, neither the start nor the delayed step may create anything.
    seat.add<RunAway>();
    run(0.2f);
    EXPECT_EQ(seat.childCount(), 0);
}

} // namespace
} // namespace korvanta::openworld
