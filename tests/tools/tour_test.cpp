/*
 * Starts the open world with the device marked unreachable and lets a Tour play it for 9000 steps,
 * then checks where the hero and his car ended up.
 */
#include "common/tags.h"
#include "openworld/open_world_manager.h"
#include "probe/tour.h"
#include "support/playthrough.h"
#include "vehicles/entry/drive_vehicle.h"

namespace korvanta {
namespace {

using openworld::openWorldManager;

using ProbeTour = Playthrough;

TEST_F(ProbeTour, WalksToTheCarGetsInAndDrivesOnRoundDowntown) {
    options.device.reachable = false;
    launch("openworld");
    probe::Tour tour(world());
    Vec3 parked, last;
    float driven = 0;
    for (int frame = 0; frame < 150 * 60; ++frame) {
        tour.act();
        step();
        const Ref<Object> car = openWorldManager::instance ? openWorldManager::instance->currentplayer : nullptr;
        if (!car) continue;
        if (parked == Vec3{}) parked = last = car->position();
        // Adds up the path step by step, so a loop counts in full though it ends near its start.
        // The checks below use both this length and the straight distance from where the car was
        // parked.
        driven += distance(car->position(), last);
        last = car->position();
    }
    const Ref<Object> hero = world().findByTag(tags::playerbot);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->get<vehicles::DriveVehicle>()->incarsit) << "he sits at the wheel";
    std::printf("driven %.0f m\n", driven);
    EXPECT_GT(driven, 1000) << "a lap's worth of the loop";
    EXPECT_LT(distance(last, parked), 700) << "downtown, not off into the distance";
    EXPECT_GT(last.y, -1) << "on the road";
}

} // namespace
} // namespace korvanta
