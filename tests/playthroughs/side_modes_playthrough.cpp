/*
 * Plays the two side modes from launch to the return to the menu, with taps, keys and a driven
 * car, and checks the state of the world along the way. Both tests launch a scene by name, wait on
 * a condition that is asked again and again, and leave by Home. Those repeated callbacks also take
 * the pictures and gather the counts, so each picture has a flag that lets it be taken once.
 */
#include "openworld/side_modes/rooftop.h"
#include "openworld/side_modes/runner.h"
#include "platform/scene/scenes.h"
#include "support/city_visit.h"
#include "vehicles/controller/car_controller.h"

namespace korvanta {
namespace {

using openworld::Gamemanager_rooftop;
using openworld::PoolManager;

/// The two modes that stand apart from the city, each started by its scene's name.
class SideModesPlaythrough : public CityVisit {};

TEST_F(SideModesPlaythrough, DrivesTheFirstRoofCourseToItsFinish) {
    launch("rooftop");
    waitForControl("Course 1");
    shot("rooftop-courses");
    tap("Course 1");
    wait(1.5f);
    // The back key pauses, and then answers the panel's Resume rather than the pause button under it.
    for (const float scale : {0.f, 1.f}) {
        // The same key has to give scale 0 on the first press and 1 on the second, so the order of
        // the list matters.
        press(Key::Escape);
        step(2);
        EXPECT_EQ(world().time().scale(), scale);
    }
    const Gamemanager_rooftop& manager = *Gamemanager_rooftop::instance;
    EXPECT_EQ(manager.levelnumber, 0);
    EXPECT_TRUE(manager.levels[0]->isActive());
    EXPECT_FALSE(manager.levels[1]->isActive()) << "one course at a time";
    const Object& start = *manager.spawnpositons[0];
    EXPECT_LT(distance(car().object().position(), start.position()), 1.5f) << "the car waits at its start";
    // Straight along the roofs to the banner at the far end.
    const Vec3 finish = manager.levels[0]->find("Finish")->position();
    bool shotTaken = false;
    // The way goes on 30 past the banner in x, so the car is still being driven as it crosses the
    // finish. The drive ends when the completion text shows, not at the last point.
    driveAlong(
        {{start.position().x, start.position().z}, {finish.x, finish.z}, {finish.x + 30, finish.z}}, {.fastest = 60},
        "the finish", [&] { return sees("Course complete!"); }, 40,
        [&] {
            if (!shotTaken && car().speed > 40) {
                shotTaken = true;
                shot("rooftop");
            }
        });
    EXPECT_GT(car().object().position().y, 20) << "still up on the roofs";
    tap("Again");
    waitUntil(
        "the course again", [&] { return canTap("Course 1"); }, 5);
    tap("Home");
    waitForScene("menu");
    EXPECT_EQ(world().time().scale(), 1);
}

TEST_F(SideModesPlaythrough, RunsTwoKilometresOnASteadyNumberOfTiles) {
    launch("runner");
    wait(0.5f);
    const Object& runner = *world().findByName("Runner");
    const float from = runner.position().z;
    // The button held down over the road.
    setHeld(Key::MouseLeft, true);
    bool shotTaken = false;
    std::size_t mostShown = 0;
    waitUntil(
        "two kilometres",
        [&] {
            // Counted afresh at each poll, with an active tile adding 1. Counts of 4, 5 and 4
            // leave the peak at 5, which a single count at the end would miss.
            std::size_t shown = 0;
            for (const Object* tile : world().findByName("Pools")->children()) shown += tile->isActiveSelf();
            mostShown = std::max(mostShown, shown);
            if (!shotTaken && runner.position().z - from > 600) {
                shotTaken = true;
                shot("runner");
            }
            return runner.position().z - from > 2000;
        },
        120);
    std::printf("runner: %.0f m, at most %zu tiles shown\n", runner.position().z - from, mostShown);
    EXPECT_LE(mostShown, 5u) << "the road behind is put away";
    setHeld(Key::MouseLeft, false);
    tap("Home");
    waitForScene("menu");
}

} // namespace
} // namespace korvanta
