/*
 * Drives the rooftop course manager and the endless runner through small made-up worlds and checks
 * what they leave behind. The rooftop tests fill a manager with courses and starts, send it text
 * commands through setfunc, and read the course number, the car's pose and the time scale. The
 * runner tests put a camera and a tile pool in place before the runner, let frames pass, and read
 * the tiles back from the pool's active children.
 */
#include "openworld/side_modes/rooftop.h"
#include "openworld/side_modes/runner.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using openworld::Gamemanager_rooftop;
using openworld::PoolManager;
using openworld::Runner;

/// Sixteen empty courses with their starts along +X, and a car body waiting to be put on one.
class Rooftops : public WorldTest {
protected:
    Rooftops() {
        world.scenes().define({"splash", 0, [](Scene&) {}});
    }

    // Each call adds a further car and manager to the same world. The setUp callback runs last, so
    // a test can override what is filled in here.
    Gamemanager_rooftop& manager(const std::function<void(Gamemanager_rooftop&)>& setUp = {}) {
        Object& car = world.create("Car");
        car.add<Body>().kinematic = true;
        return world.create("Rooftop").addWith<Gamemanager_rooftop>([&](Gamemanager_rooftop& rooftop) {
            rooftop.currentplayer = car;
            for (int i = 0; i < Gamemanager_rooftop::levelCount; ++i) {
                Object& level = world.create("Course");
                level.setActive(false);
                rooftop.levels.push_back(level);
                // Course i starts at x = 10 * i, so course 3 is at (30, 20, 0).
                rooftop.spawnpositons.push_back(world.create("Start", {10.f * float(i), 20, 0}));
            }
            if (setUp) setUp(rooftop);
        });
    }
};

TEST_F(Rooftops, AFreshInstallStartsOnTheFirstCourseAndHandsOverOnlyOnceTheNextIsOpen) {
    Gamemanager_rooftop& rooftop = manager();
    EXPECT_EQ(rooftop.levelnumber, 0);
    EXPECT_TRUE(rooftop.levels[0]->isActiveSelf());
    EXPECT_EQ(rooftop.currentplayer->position(), (Vec3{0, 20, 0}));
    rooftop.setfunc("menu");
    EXPECT_EQ(rooftop.levelnumber, 0) << "the next course is still shut";
    // Both courses are opened together, so the second "menu" below stays at 1 because of the
    // single hand-over and not because a course is shut.
    prefs.setInt("levelrooftop1", 1);
    prefs.setInt("levelrooftop2", 1);
    rooftop.setfunc("menu");
    EXPECT_EQ(rooftop.levelnumber, 1);
    rooftop.setfunc("menu");
    EXPECT_EQ(rooftop.levelnumber, 1) << "one hand-over a scene";
    rooftop.setfunc("pause");
    EXPECT_EQ(world.time().scale(), 0);
    rooftop.setfunc("resume");
    EXPECT_EQ(world.time().scale(), 1);
}

TEST_F(Rooftops, AChosenCourseFacesItsOwnWayAndOneOutsideTheTableShowsNothing) {
    const auto faced = [&](int level) {
        Gamemanager_rooftop& rooftop = manager([&](Gamemanager_rooftop& chosen) {
            chosen.manual = true;
            chosen.leveltoplay = level;
        });
        return rooftop.currentplayer->euler().y;
    };
    EXPECT_NEAR(faced(3), 90, 0.01f);
    EXPECT_NEAR(faced(14), 270, 0.01f);
    EXPECT_NEAR(faced(15), 45, 0.01f);
    Gamemanager_rooftop& beyond = manager([](Gamemanager_rooftop& chosen) {
        chosen.manual = true;
        // Courses count from 0 to 15, so 16 is the first number past the end.
        chosen.leveltoplay = 16;
    });
    for (const Ref<Object>& level : beyond.levels) EXPECT_FALSE(level->isActiveSelf());
}

/// A runner on a road of as many tile templates as asked, each tile a marked object.
class Runners : public WorldTest {
protected:
    Runner& runner(int templates) {
        Object& eye = world.create("Eye");
        eye.setTag(Camera::mainTag);
        camera = eye.add<Camera>();
        camera->fieldOfView = 70;
        world.create("Pools").add<PoolManager>();
        return world.create("Runner").addWith<Runner>([&](Runner& road) {
            for (int i = 0; i < templates; ++i) road.Tiles.push_back({"Tile " + std::to_string(i), [](Object&) {}});
        });
    }
    /// The names of the tiles shown, from the nearest on.
    std::vector<std::string> laid() {
        // Only active children count, so pooled tiles not in use are left out. Sorting by z is
        // needed because child order need not be road order.
        std::vector<Object*> tiles;
        for (Object* tile : world.findByName("Pools")->children())
            if (tile->isActiveSelf()) tiles.push_back(tile);
        std::ranges::sort(tiles, {}, [](const Object* tile) { return tile->position().z; });
        std::vector<std::string> names;
        names.reserve(tiles.size());
        for (const Object* tile : tiles) names.push_back(tile->name());
        return names;
    }
    Ref<Camera> camera;
};

TEST_F(Runners, TwoTemplatesAlternateOneRepeatsAndNoneLaysNothing) {
    // Two tiles at the start, and a third once it has moved.
    runner(2).speed = 1;
    runFrames(3);
    const std::vector<std::string> two = laid();
    ASSERT_EQ(two.size(), 3u);
    // With two templates the three tiles read 0, 1, 0 or 1, 0, 1, so each differs from its
    // neighbour.
    EXPECT_NE(two[0], two[1]);
    EXPECT_NE(two[1], two[2]);
    // laid() finds the pool by name, so the old one has to go before the next is made.
    world.findByName("Runner")->destroy();
    world.findByName("Pools")->destroy();
    runFrames(1);
    runner(1);
    runFrames(2);
    EXPECT_EQ(laid().size(), 2u) << "its two copies, in turn";
    world.findByName("Runner")->destroy();
    world.findByName("Pools")->destroy();
    runFrames(1);
    runner(0);
    runFrames(2);
    EXPECT_TRUE(laid().empty());
}

TEST_F(Runners, ALetGoRunnerSlowsBySquareRootOfItsSpeedAndTheViewNarrows) {
    Runner& road = runner(2);
    road.speed = 1;
    // After half a second the formula gives (1 - 0.25)^2 = 0.5625. The tolerance allows for
    // stepping in whole frames.
    run(0.5f);
    // d(speed)/dt = -sqrt(speed): from 1, speed = (1 - t/2)^2.
    EXPECT_NEAR(road.speed, 0.5625f, 0.02f);
    EXPECT_LT(camera->fieldOfView, 70);
    EXPECT_GE(camera->fieldOfView, 60);
}

} // namespace
} // namespace korvanta
