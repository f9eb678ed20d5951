/*
 * Sends a real car over tagged triggers and through guide volumes, and checks how the stunt
 * scripts take over its speed, spin, drag and the world's time, and how they hand them back. A
 * test lays its pieces along +Z, drives the car into them with driveThrough, then lets time run
 * and reads the car's components or its body. Once a flight has begun, the helper stops setting
 * the speed, so the guidance alone moves the car. Some flight flags are static and outlive a
 * world, so the fixture clears them when a test ends.
 */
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
#include "platform/render/camera.h"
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
    // The follow camera is built before the car is spawned and is kept by the manager, from which
    // the camera test reads its field of view. The 30 frames let the car settle on its wheels.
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
    // These statics belong to no object, so a test that leaves one set would start the next test
    // in the middle of a stunt.
    ~StuntTest() override { boostforce::instunt = stuntrollvxr::inroll = stuntrollvxr::inair_slow = false; }

    // Two metres deep and reaching up to a height of 3, so a car is inside within a metre before
    // or after `z`.
    Object& trigger(std::string_view tag, float z) {
        Object& made = world.create(tag, {0, 1, z});
        made.setTag(tag);
        made.add<BoxCollider>(Vec3{10, 4, 2}).setTrigger();
        return made;
    }
    // The target is filled in as the component is added, and the frame afterwards lets the
    // component start before the car can reach it.
    stuntdata& ramp(std::string_view tag, float z, Object& target) {
        auto& data = trigger(tag, z).addWith<stuntdata>([&](stuntdata& made) { made.Target = target; });
        runFrames(1);
        return data;
    }
    /// Rolls the car along +Z at `kmh` until it has passed `z`.
    void driveThrough(float z, float kmh) {
        // Gives up after 600 frames, ten seconds, without a failure of its own, so callers check
        // the state they expect afterwards.
        for (int frame = 0; frame < 600 && car->object().position().z < z; ++frame) {
            // Converts km/h to m/s, so 100 gives 27.8. The speed is renewed each frame against
            // drag and friction, but left alone in a stunt, where it would fight the flight.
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
    // A quarter of the km/h figure taken as m/s: 100 / 4 = 25. The tolerance allows for speed lost
    // before the trigger.
    EXPECT_NEAR(flight->StuntSpeed, 25, 1.5f) << "100 on the car's speed, 25 m/s in the air";
    // The speed of 0 is not applied, because a stunt is under way; the call just waits while the
    // flight carries the car through the second ramp at z = 30.
    driveThrough(31, 0);
    EXPECT_EQ(flight->StuntTarget.get(), &far) << "the flight goes on to its own target";
    const Vec3 from = car->object().position();
    run(1);
    // One second of flight should cover as many metres as the speed says.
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
    // Speed 2 times direction -1 times 3 gives -6, worked out by the ramp as it starts and placed
    // on the z axis.
    EXPECT_THAT(data.Dir, IsNear(Vec3(0, 0, -6), 1e-4f));
    // Clear of the floor, whose grip would hold the spin back.
    car->rigid->useGravity = false;
    // High enough to clear the road, yet below the trigger's top at 3, so the car still meets it.
    car->object().setPosition({0, 2.5f, 0});
    // Pushes the car until the stunt begins instead of to a fixed z, since the spin is to be read
    // right at the start of the flight.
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
    // One course with one waypoint, near enough to the parked car to count as passed at once.
    // Without it the reset would have no place to put the car back.
    chain.mywaypoints = {{{world.create("Start", {0, 0, 5})}}};
    prefs.setInt(missions::keys::stuntLevel, 0);
    runFrames(2);
    EXPECT_EQ(chain.i, 1);
    Object& target = world.create("Target", {0, 25, 300});
    ramp("stunt2", 20, target);
    driveThrough(20.5f, 90);
    // A "stunt2" ramp sets both flags, so the reset has both to clear.
    ASSERT_TRUE(flight->stuntStarted && flight->stuntstarted_ramps);
    // Raised by hand, along with the slowed time below, so that one reset meets every kind of
    // guidance together.
    stuntrollvxr::inroll = stuntrollvxr::inair_slow = boostforce::instunt = true;
    world.time().setScale(0.7f);
    chain.Continue();
    // Read before another frame runs: the reset must clear the flags in the call itself.
    EXPECT_FALSE(flight->stuntStarted || flight->stuntstarted_ramps || flight->inAir);
    EXPECT_FALSE(stuntrollvxr::inroll || stuntrollvxr::inair_slow || boostforce::instunt);
    EXPECT_EQ(world.time().scale(), 1);
    EXPECT_TRUE(roll->orginalwheelsmodel->isActiveSelf()) << "the real wheels are back";
    run(1);
    // A guidance still at work would be lifting the car towards its target at a height of 25.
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
    // The request is used up when acted on. Were it left set, the next frame would put the time
    // back to 1 and break a pause.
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
    // The reward of 5000 and the score of 40, paid at one of the two triggers and not at the
    // other.
    EXPECT_EQ(prefs.getInt(common::keys::money), 100 + 5040) << "two rolls, one reward";
    // Marks the start of another course, which makes the reward payable again but not the score
    // already credited.
    roll->rearm();
    car->object().setPosition({0, 0.3f, 0});
    driveThrough(21, 60);
    EXPECT_EQ(prefs.getInt(common::keys::money), 100 + 5040 + 5000) << "the score is not paid again";
}

TEST_F(StuntTest, AGuideTakesAQuarterOfTheEntrySpeedAndFliesTheCarToItsTargetToLand) {
    Object& guide = world.create("Guide", {0, 5, 110});
    // Two hundred metres long, from z 10 to 210, so the car stays inside it for the whole way to
    // the target at 200.
    guide.add<BoxCollider>(Vec3{20, 30, 200}).setTrigger();
    auto& view = guide.add<stunt_view>();
    view.target = world.create("Target", {0, 10, 200});
    driveThrough(12, 100);
    ASSERT_TRUE(view.instunt);
    EXPECT_NEAR(view.speed, 25, 1.5f);
    // The guide keeps its own flag, and the shared one used by the boost must stay down.
    EXPECT_FALSE(boostforce::instunt);
    // About 188 m at 25 m/s takes some 7.5 s, so nine seconds leave room for the arrival.
    run(9);
    EXPECT_LT(distance(car->object().position(), view.target->position()), stunt_view::landingDistance);
    EXPECT_LT(length(car->rigid->angularVelocity()), 0.01f) << "readied to land";
    EXPECT_EQ(car->rigid->drag, CarComponents::landingDrag);
}

TEST_F(StuntTest, TheFastGuideCarriesTheCarOntoItsTargetAndItsLeavingGivesTheRoadsDrag) {
    Object& guide = world.create("Fast guide", {0, 5, 60});
    guide.add<BoxCollider>(Vec3{20, 20, 80}).setTrigger();
    auto& view = guide.add<stunt_view1>();
    // Just over the road, as on a course, where the wheels find the ground as the car arrives.
    view.target = world.create("Target", {0, car->object().position().y + 0.3f, 90});
    // A value unlike the road's, so that the last check proves the drag was set on leaving.
    car->rigid->drag = 3;
    // The volume begins at z = 20, so the car's nose is already in it when its centre passes 19.
    driveThrough(19, 36);
    ASSERT_TRUE(view.instunt);
    // The remaining 71 m in two seconds needs over 35 m/s, far more than the 10 m/s the car
    // entered with.
    run(2);
    EXPECT_FALSE(view.instunt) << "arrived";
    EXPECT_GT(car->rigid->velocity().z, -0.5f) << "set down on the target, not thrown back off it";
    // Past the volume's end at z = 100, since the drag is given back on the way out.
    driveThrough(110, 60);
    EXPECT_EQ(car->rigid->drag, CarComponents::roadDrag);
}

TEST_F(StuntTest, ACourseBringsItsSecondPiecesInHalfASecondAfterItShows) {
    const Ref<Object> first = world.create("Pieces").setActive(false), second = world.create("More").setActive(false);
    Object& course = world.create("Course").setActive(false);
    // Filled in while the course is still inactive, so the half second counts from the moment it
    // is shown. The checks stand at 0.45 s and 0.55 s, either side of it.
    course.addWith<stunttrack>([&](stunttrack& track) { track.stunttracks = first, track.stunttrack2 = second; });
    course.setActive(true);
    run(0.45f);
    EXPECT_FALSE(first->isActiveSelf() || second->isActiveSelf());
    run(0.1f);
    EXPECT_TRUE(first->isActiveSelf() && second->isActiveSelf());
}

TEST_F(StuntTest, TheFlightCameraGlidesToAFlightViewpointWhileTheCarFliesOffARamp) {
    Object& rig = world.create("Flight camera rig");
    Object& lens = rig.addChild("Lens");
    lens.add<Camera>().fieldOfView = 30;
    // The order is the meaning: index 0 is the view from the road, 1 and 2 are the views for a
    // flight.
    const List<Ref<Object>> anchors{world.create("Road view", {0, 2, -8}), world.create("Left view", {-10, 5, 0}),
                                    world.create("Right view", {10, 5, 0})};
    rig.addWith<slowlerb>([&](slowlerb& glide) { glide.lerb = anchors, glide.cam = lens; });
    run(3);
    EXPECT_THAT(rig.position(), IsNear(anchors[0]->position(), 0.2f));
    // The lens began at 30, so an equal value must have been copied from the car's camera.
    EXPECT_EQ(lens.get<Camera>()->fieldOfView, manager->camer_zelt->thisCam->fieldOfView) << "it sees as the car does";
    Object& far = world.create("Target", {0, 20, 300});
    // The ramp's top, which the car leaves at speed.
    ramp("stunt2", 20, far).object().setPosition({0, 6, 20});
    // Level with the raised trigger and 6 m short of it. At 100 km/h that takes about 0.2 s, too
    // short a time to drop out of its reach.
    car->object().setPosition({0, 6, 14});
    driveThrough(20.5f, 100);
    ASSERT_TRUE(flight->stuntstarted_ramps);
    run(0.3f);
    ASSERT_TRUE(flight->stuntstarted_ramps) << "still flying";
    // Either flight view may be chosen, so the test accepts both and measures against the one
    // taken.
    const int viewpoint = rig.get<slowlerb>()->i;
    ASSERT_TRUE(viewpoint == 1 || viewpoint == 2) << viewpoint;
    // About 13.2 m from the road view to either flight view, so at most 9.2 m may be left after
    // the short glide.
    const float start = distance(anchors[0]->position(), anchors[viewpoint]->position());
    EXPECT_LT(distance(rig.position(), anchors[viewpoint]->position()), 0.7f * start) << "well on the way there";
}

} // namespace
} // namespace korvanta::vehicles
