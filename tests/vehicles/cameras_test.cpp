/*
 * Checks the cameras that share the main camera's object and hand it to one another, along with
 * the driver's hands and the hold on freshly spawned bodies. The fixture puts four camera
 * components on one rig and names the hero, the orbit camera and the follow camera in a registry.
 * A camera test picks a target, raises a flag such as fIsPressed or presses a key, and runs
 * frames. It then looks at where the rig stands, which cameras are enabled and which flags are
 * still up.
 */
#include "hero/camera/player_camera.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/world_test.h"
#include "vehicles/camera/drivers_hands.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/camera/front_camera.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/scene/spawn_settling.h"

namespace korvanta::vehicles {
namespace {

/// The main camera with all its drivers, the registry that names them, the hero and a car facing +Z at the origin.
class ShowcaseTest : public WorldTest {
protected:
    ShowcaseTest() {
        Object& hero = world.create("Hero", {0, 0, -8});
        heroCollider = hero.add<CapsuleCollider>(0.3f, 1.8f);
        walker = hero.addWith<DriveVehicle>(
            [&](DriveVehicle& entry) { entry.characterComponents.myCollider = heroCollider; });
        Object& rig = world.create("Main camera", {0, 2, -12});
        orbit = rig.add<hero::PlayerCamera>();
        follower = rig.add<VehicleCamera>();
        // The orbit and follow cameras move the same object, so just one of the two starts
        // enabled.
        follower->setEnabled(false);
        front = rig.add<FrontCamera>();
        fight = rig.add<fightingcam>();
        world.create("Registry").addWith<AIContoller>([&](AIContoller& registry) {
            registry.showStatus = false;
            registry.player = hero;
            registry.playerCamera = orbit;
            registry.vehicleCamera = follower;
        });
        car = world.create("Car");
        // Gives the components a first frame before a test touches them.
        runFrames(1);
    }

    // Any of the four camera components would do here, since they sit on the same object.
    Object& camera() const { return front->object(); }
    /// Where the camera stands from the car.
    Vec3 fromCar() const { return camera().position() - car->position(); }
    /// How far it has stood back, along its line of sight, from `height` metres above the car.
    float reach(float height) const { return distance(camera().position(), car->position() + Vec3{0, height, 0}); }

    Ref<Collider> heroCollider;
    Ref<DriveVehicle> walker;
    Ref<hero::PlayerCamera> orbit;
    Ref<VehicleCamera> follower;
    Ref<FrontCamera> front;
    Ref<fightingcam> fight;
    Ref<Object> car;
};

TEST_F(ShowcaseTest, TheVehicleCameraKeyGoesThroughTheFixedViewsAndBackToFollowing) {
    follower->setEnabled(true);
    follower->target = car;
    for (const float x : {-3.f, 0.f, 3.f}) follower->cameraSwitchView.push_back(world.create("View", {x, 5, 0}));
    std::vector<int> views;
    for (int press = 0; press < 4; ++press) {
        // Down and up each get a frame of their own, so each turn of the loop is a separate press.
        input.post(events::KeyChange{Key::C, true});
        runFrames(1);
        input.post(events::KeyChange{Key::C, false});
        runFrames(1);
        views.push_back(follower->Switch);
        if (follower->Switch > 0) {
            // Switch 0 means following, so view n is at index n - 1.
            const Vec3 view = follower->cameraSwitchView[follower->Switch - 1]->position();
            EXPECT_THAT(camera().position(), IsNear(view, 1e-3f));
        }
    }
    EXPECT_EQ(views, (std::vector{1, 2, 3, 0}));
    // Two seconds let the camera settle behind the car before its place is compared.
    run(2);
    // The expected place is height above the car, then distance backwards along a line pitched by
    // Angle.
    EXPECT_THAT(fromCar(), IsNear(Vec3(0, follower->height, 0) +
                                      fromEuler(follower->Angle, 0, 0) * axis::back * follower->distance,
                                  0.05f))
        << "following, it stands behind the car and above it";
}

TEST_F(ShowcaseTest, TheFrontCameraShowsACarFromInFrontThenLeavesTheHeroStill) {
    front->target = car;
    front->fIsPressed = true;
    // Stops while the showing is still on, with the camera in front of the car; the 0.6 s further
    // down takes it past the end.
    run(1);
    EXPECT_FALSE(orbit->isEnabled());
    EXPECT_FALSE(follower->isEnabled());
    EXPECT_NEAR(camera().euler().y, 180, 2) << "it faces the car's front";
    EXPECT_GT(fromCar().z, 10) << "in front of it";
    // Measured from the point height1 above the car, through which the line of sight runs, so the
    // distance is the length of that line.
    EXPECT_NEAR(reach(front->height1), front->distance1 + 5, 0.01f) << "the sight line and five metres more";
    run(0.6f);
    EXPECT_FALSE(front->fIsPressed || front->runtimer);
    EXPECT_FALSE(heroCollider->isEnabled()) << "his walking parts are off again";
    EXPECT_FALSE(orbit->isEnabled()) << "the orbit camera waits for the way out";

    // The way out has a flag of its own. The hero's camera stays off until it has run its course,
    // so a showing needs both flags, one after the other.
    front->ffIsPressed = true;
    run(1.6f);
    EXPECT_FALSE(front->ffIsPressed);
    EXPECT_TRUE(orbit->isEnabled()) << "after the way out he has his own camera back";
}

TEST_F(ShowcaseTest, ABusIsShownFromFurtherOffAndAMotorbikeCloserForGood) {
    front->target = car;
    front->isBus = true;
    front->fIsPressed = true;
    run(1.6f);
    // A bus adds 11.5 where a car adds 5, from a point 0.1 higher.
    EXPECT_NEAR(reach(front->height1 + 0.1f), front->distance1 + 11.5f, 0.01f);
    front->isBus = false;
    front->bike = front->fIsPressed = true;
    run(1.1f);
    EXPECT_FALSE(front->fIsPressed) << "a motorbike's showing lasts a second";
    EXPECT_NEAR(reach(front->height1), 3, 0.01f);
    front->bike = false;
    front->ffIsPressed = true;
    run(1);
    EXPECT_FLOAT_EQ(front->angle1, 23);
    // The bike flag is down again, yet the sight line keeps the motorbike's length of 3, so the
    // usual extra 5 gives 8.
    EXPECT_NEAR(reach(front->height1), 3 + 5, 0.01f) << "the motorbike's sight line stays";
}

TEST_F(ShowcaseTest, AFrontCameraSwitchedOffHoldsItsFlagUntilItIsOnAgain) {
    front->target = car;
    front->ffIsPressed = true;
    // Switched off with the flag already up: two seconds, longer than a whole way out takes, must
    // leave the timer at 0 and the hero's camera on.
    front->setEnabled(false);
    const Vec3 before = camera().position();
    run(2);
    EXPECT_TRUE(front->ffIsPressed);
    EXPECT_TRUE(orbit->isEnabled());
    EXPECT_EQ(front->timer, 0);
    front->setEnabled(true);
    run(0.5f);
    EXPECT_FALSE(orbit->isEnabled());
    EXPECT_GT(distance(camera().position(), before), 1);
}

TEST_F(ShowcaseTest, TheFightCameraFramesFromBehindForAsLongAsTheFightAsks) {
    // A yaw of 90 degrees turns the car to face +X, so behind it means a negative x, and the
    // camera has the same yaw.
    car->setEuler({0, 90, 0});
    fight->target = car;
    fight->fIsPressed = fight->ffIsPressed = true;
    run(1.6f);
    EXPECT_NEAR(camera().euler().y, 90, 2) << "it looks the way the target faces";
    EXPECT_LT(fromCar().x, -1);
    EXPECT_FALSE(fight->fIsPressed);
    EXPECT_FALSE(heroCollider->isEnabled());
    // Makes 3.6 s in all, well past the 1.6 s after which the front camera has lowered this flag
    // by itself.
    run(2);
    EXPECT_TRUE(fight->ffIsPressed) << "only the fight's end lets go";
    EXPECT_FALSE(orbit->isEnabled());
}

TEST_F(ShowcaseTest, TheDriversHandsShowOnlyInTheHoodView) {
    Object& holder = world.create("Car");
    // Kept inactive while the five parts are filled in, so the component starts up with its list
    // complete.
    holder.setActive(false);
    auto& hands = holder.add<activedriverhands>();
    for (Ref<Object>& part : hands.objects) part = holder.addChild("Part");
    holder.setActive(true);
    runFrames(1);
    const auto shown = [&] {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (hands.objects[std::size_t(i)]->isActiveSelf()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(activedriverhands::instance.get(), &hands);
    // Parts 3 and 4 show while the flag is down, 0 and 2 while it is up; part 1 shows in neither
    // case.
    EXPECT_EQ(shown(), (std::vector{3, 4}));
    // The flag is static, and the test calls camerachange after each change to have it applied. It
    // is left false for whatever runs next.
    Zelt_Camera::camerachangebool = true;
    hands.camerachange();
    EXPECT_EQ(shown(), (std::vector{0, 2}));
    Zelt_Camera::camerachangebool = false;
    hands.camerachange();
    EXPECT_EQ(shown(), (std::vector{3, 4}));
}

TEST(StabilityHelperAtSpawn, HoldsAFreshBodyStillForHalfASecond) {
    TestWorld test;
    Object& crate = test.world.create("Crate", {0, 3, 0});
    auto& body = crate.add<Body>();
    crate.add<BoxCollider>(Vec3{1});
    crate.add<StabilityHelperAtSpawn>();
    // The checks fall on both sides of the half second: held at 0.4 s, released by 0.6 s, and at
    // 1.1 s fallen by more than half a metre.
    test.run(0.4f);
    EXPECT_TRUE(body.kinematic);
    EXPECT_FLOAT_EQ(crate.position().y, 3);
    test.run(0.2f);
    EXPECT_FALSE(body.kinematic);
    test.run(0.5f);
    EXPECT_LT(crate.position().y, 2.5f) << "then it falls";
}

} // namespace
} // namespace korvanta::vehicles
