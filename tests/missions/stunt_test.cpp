#include "common/keys.h"
#include "common/tags.h"
#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "content/screens/driving/driving_screen.h"
#include "content/templates/car_entry.h"
#include "missions/checkpoints.h"
#include "missions/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"
#include "vehicles/stunts/slow_motion.h"

namespace korvanta::vehicles {
namespace {

/// The player's car on a long floor, and the pieces of a course laid along +Z ahead of it.
class StuntTest : public WorldTest {
protected:
    StuntTest() {
        content::defineResources(world.resources());
        world.create("Floor", {0, -0.5f, 200}).add<BoxCollider>(Vec3{60, 1, 600});
        manager = world.create("Open world").add<openworld::openWorldManager>();
        manager->camer_zelt = content::buildFollowCamera(world.scenes().active());
        car = Zelt::SpawnZelt(world, content::fleetTemplate(0), {0, 0, 0}, {}, true, true, true);
        content::fitCarEntry(car->object());
        car->object().setTag(tags::player);
        flight = car->get<playerscript>();
        roll = car->get<stuntrollvxr>();
        runFrames(30);
    }
    ~StuntTest() override { boostforce::instunt = stuntrollvxr::inroll = stuntrollvxr::inair_slow = false; }

    Object& trigger(std::string_view tag, float z) {
        Object& made = world.create(tag, {0, 1, z});
        made.setTag(tag);
        made.add<BoxCollider>(Vec3{10, 4, 2}).setTrigger();
        return made;
    }
    stuntdata& ramp(std::string_view tag, float z, Object& target) {
        auto& data = trigger(tag, z).addWith<stuntdata>([&](stuntdata& made) { made.Target = target; });
        runFrames(1);
        return data;
    }
    /// Rolls the car along +Z at `kmh` until it has passed `z`.
    void driveThrough(float z, float kmh) {
        for (int frame = 0; frame < 600 && car->object().position().z < z; ++frame) {
            if (!flight->stuntStarted) car->rigid->setVelocity({0, 0, kmh / 3.6f});
            runFrames(1);
        }
    }

    Ref<openworld::openWorldManager> manager;
    Ref<Zelt_CarControllerV3> car;
    Ref<playerscript> flight;
    Ref<stuntrollvxr> roll;
};

TEST_F(StuntTest, ARampFliesTheCarAtAQuarterOfItsSpeedAndASecondRampDoesNotRestartIt) {
    Object& far = world.create("Target", {0, 20, 300});
    ramp("stunt", 20, far);
    Object& other = world.create("Other target", {0, 5, 40});
    ramp("stunt", 30, other);
    driveThrough(20.5f, 100);
    ASSERT_TRUE(flight->stuntStarted);
    EXPECT_NEAR(flight->StuntSpeed, 25, 1.5f) << "100 on the car's speed, 25 m/s in the air";
    driveThrough(31, 0);
    EXPECT_EQ(flight->StuntTarget.get(), &far) << "the flight goes on to its own target";
    const Vec3 from = car->object().position();
    run(1);
    EXPECT_NEAR(distance(car->object().position(), from), flight->StuntSpeed, 2);
}

TEST_F(StuntTest, AForwardRampWithItsSpinReversedRollsTheCarTheOtherWayThreeTimesAsFast) {
    Object& target = world.create("Target", {0, 30, 400});
    stuntdata& data = trigger("stunt", 20).addWith<stuntdata>([&](stuntdata& made) {
        made.Target = target;
        made.StuntSpeed = 2;
        made.StuntDirection = -1;
        made.useStunt = true;
    });
    runFrames(1);
    EXPECT_THAT(data.Dir, IsNear(Vec3(0, 0, -6), 1e-4f));
    // Clear of the floor, whose grip would hold the spin back.
    car->rigid->useGravity = false;
    car->object().setPosition({0, 2.5f, 0});
    for (int frame = 0; frame < 300 && !flight->stuntStarted; ++frame) {
        car->rigid->setVelocity({0, 0, 80 / 3.6f});
        runFrames(1);
    }
    ASSERT_TRUE(flight->stuntStarted);
    runFrames(1);
    EXPECT_NEAR(car->rigid->angularVelocity().z, -6, 0.3f) << "about the car's own length, far from the target";
}

TEST_F(StuntTest, AResetInFlightEndsEveryGuidanceAndGivesBackTheTime) {
    auto& chain = world.create("Chain").add<missions::WayPointer>();
    chain.mywaypoints = {{{world.create("Start", {0, 0, 5})}}};
    prefs.setInt(missions::keys::stuntLevel, 0);
    runFrames(2);
    EXPECT_EQ(chain.i, 1);
    Object& target = world.create("Target", {0, 25, 300});
    ramp("stunt2", 20, target);
    driveThrough(20.5f, 90);
    ASSERT_TRUE(flight->stuntStarted && flight->stuntstarted_ramps);
    stuntrollvxr::inroll = stuntrollvxr::inair_slow = boostforce::instunt = true;
    world.time().setScale(0.7f);
    chain.Continue();
    EXPECT_FALSE(flight->stuntStarted || flight->stuntstarted_ramps || flight->inAir);
    EXPECT_FALSE(stuntrollvxr::inroll || stuntrollvxr::inair_slow || boostforce::instunt);
    EXPECT_EQ(world.time().scale(), 1);
    EXPECT_TRUE(roll->orginalwheelsmodel->isActiveSelf()) << "the real wheels are back";
    run(1);
    EXPECT_LT(car->object().position().y, 2) << "put back, and no longer carried";
}

TEST_F(StuntTest, TheEndOfSlowMotionActsOnceAndLeavesALaterPauseAlone) {
    auto& slow = world.create("Slow ramp").add<slowmocameraaction>();
    auto& end = world.create("End").add<endslowmo>();
    runFrames(1);
    world.time().setScale(0.7f);
    slow.exitanim = true;
    runFrames(1);
    EXPECT_EQ(world.time().scale(), 1);
    EXPECT_FALSE(slow.exitanim);
    world.time().setScale(0.1f);
    runFrames(3);
    EXPECT_FLOAT_EQ(world.time().scale(), 0.1f) << "the pause holds";
    (void)end;
}

TEST_F(StuntTest, TheLastJumpPaysOnceACourseAndAgainOnTheNextCourse) {
    prefs.setInt(common::keys::money, 100);
    prefs.setInt(common::keys::totalScore, 40);
    trigger("Roll_VXR", 20);
    trigger("Roll_VXR", 40);
    driveThrough(41, 60);
    EXPECT_EQ(prefs.getInt(common::keys::money), 100 + 5040) << "two rolls, one reward";
    roll->rearm();
    car->object().setPosition({0, 0.3f, 0});
    driveThrough(21, 60);
    EXPECT_EQ(prefs.getInt(common::keys::money), 100 + 2 * 5040);
}

} // namespace
} // namespace korvanta::vehicles
