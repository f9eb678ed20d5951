/*
 * Plays the on-foot and driving controls from end to end and checks what the world holds at each
 * stage. The first test is one long chain: approach, entry, drive, exit and walking away, where
 * every stage starts from the state the one before it left. It follows the entry through the
 * walker's status and the animator's progress, so its waits must stay in that order. The second
 * test covers only when the get-in button appears, approaching along the car from both ends.
 */
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/entry_ground.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {
namespace {

using Status = DriveVehicle::PlayerCarStatus;

/// The hero walks to a car, gets in, drives it a little and gets out, through his on-screen controls.
class EntryPlaythrough : public EntryGround {
protected:
    // Signed yaw of the door relative to its parent: 350 becomes -10, so a door a little to the
    // other side of shut still compares as near 0.
    float doorAngle() const {
        const float yaw = car->get<CarComponents>()->door->localEuler().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    bool heroCameraOn() const { return camera->object().get<Camera>()->isEnabled(); }
};

TEST_F(EntryPlaythrough, WalksToTheCarGetsInDrivesAndGetsOut) {
    // From a few steps away, toward the driver's door.
    const Vec3 door = standPoint(*car);
    // The offset is along the world axes, not the car's. It leaves way at (1.5, 0, 3), about 3.4 m
    // to walk on a heading of about 27 degrees.
    const Vec3 start = door + Vec3{-1.5f, 0, -3};
    const Vec3 way = door - start;
    place(start, toDegrees(std::atan2(way.x, way.z)));
    EXPECT_FALSE(canTap("Get in")) << "away from the car there is nothing to get into";
    moveStick({0, 0.6f});
    waitUntil(
        "the get-in button", [&] { return canTap("Get in"); }, 6);
    releaseAll();
    wait(0.3f);
    // Taken before the drive, to be compared at the very end with where the parked car then
    // stands.
    const Vec3 parkedPlace = parked->object().position();
    const Vec3 parkedFacing = parked->object().forward();

    tap("Get in");
    const float tappedIn = world.time().now();
    waitUntil(
        "the door to open", [&] { return walker->playerCarStatus == Status::inCar; }, 6);
    EXPECT_NEAR(doorAngle(), DriveVehicle::doorOpen, 1) << "the door swings open before he climbs in";
    waitUntil(
        "him ducking in", [&] { return animator->normalizedTime() > 0.22f; }, 3);
    shot("entry-door");
    // The status alone would already hold at the start of this stage; the progress check lets a
    // little of the clip play before the door is measured.
    waitUntil(
        "him on the seat",
        [&] { return walker->playerCarStatus == Status::RollDoor && animator->normalizedTime() > 0.05f; }, 5);
    EXPECT_NEAR(doorAngle(), DriveVehicle::doorOpen, 1) << "he sits down before he shuts the door";
    shot("entry-seat");
    waitUntil(
        "the door to close", [&] { return walker->playerCarStatus == Status::Sit; }, 5);
    EXPECT_NEAR(doorAngle(), 0, 1);
    waitUntil(
        "him seated", [&] { return walker->incarsit; }, 3);
    // Read before the extra steps below, so they don't count in the printed time.
    const float gettingIn = world.time().now() - tappedIn;
    step(5);
    EXPECT_EQ(hero->parent(), car->get<CarComponents>()->sitPoint);
    EXPECT_EQ(&car->get<CarComponents>()->sitPoint->child(1), hero.get())
        << "the seated hero is the seat's second child";
    EXPECT_TRUE(followCamera->isActive());
    EXPECT_FALSE(heroCameraOn());
    EXPECT_TRUE(canTap("Gas")) << "the driving screen takes over";
    EXPECT_FALSE(canTap("Jump")) << "and the on-foot buttons are gone";
    wait(1);
    shot("entry-chase");

    // Whatever asks for the player's car now finds this one, and not the one parked behind.
    EXPECT_EQ(CarComponents::instance, car->get<CarComponents>());
    EXPECT_EQ(Zelt_CameraConfig::instance, car->get<Zelt_CameraConfig>());
    EXPECT_EQ(Zelt_SceneManager::instance->activePlayerVehicle, car);
    EXPECT_EQ(world.findByTag("Player").get(), &car->object());
    EXPECT_EQ(walker->currentplayer.get(), &car->object());
    EXPECT_EQ(openworld::openWorldManager::instance->currentplayer.get(), &car->object());

    const Vec3 from = car->object().position();
    hold("Gas");
    wait(2.5f);
    release("Gas");
    hold("Brake");
    waitUntil(
        "a stop", [&] { return car->speed < 1; }, 8);
    release("Brake");
    // A straight line from start to stop, braking included, so a curved path would measure shorter
    // than the road covered.
    const float driven = distance(from, car->object().position());
    EXPECT_GT(driven, 8) << "the pedals drive the car he sits in";
    std::printf("drove %.1f m\n", driven);

    tap("Get out");
    const float tappedOut = world.time().now();
    waitUntil(
        "him out and the door shut", [&] { return !walker->gettingOnCar; }, 8);
    std::printf("in from the tap to the wheel in %.2f s, out from the tap to his feet in %.2f s\n", gettingIn,
                world.time().now() - tappedOut);
    EXPECT_FALSE(walker->incarsit);
    EXPECT_FALSE(walker->inCar);
    EXPECT_FALSE(hero->parent());
    EXPECT_NEAR(doorAngle(), 0, 1);
    // The stand point is worked out afresh because the car has moved; door still holds the place
    // from before the drive.
    EXPECT_LT(distance(hero->position(), standPoint(*car)), 0.05f) << "he stands at the door he came out of";
    EXPECT_TRUE(heroCameraOn());
    EXPECT_FALSE(followCamera->isActive());
    wait(0.5f);
    EXPECT_TRUE(canTap("Jump")) << "the on-foot buttons come back";
    EXPECT_FALSE(canTap("Gas"));
    EXPECT_TRUE(car->rigid->kinematic) << "the car he left stays where he stopped it";

    // And he walks off.
    const Vec3 stood = hero->position();
    moveStick({0, 1});
    wait(1.5f);
    releaseAll();
    EXPECT_GT(distance(stood, hero->position()), 1.5f);
    EXPECT_LT(distance(parked->object().position(), parkedPlace), 0.01f) << "the parked car has not moved";
    // For unit vectors this allows a turn of about 0.8 degrees.
    EXPECT_GT(dot(parked->object().forward(), parkedFacing), 0.9999f);
}

TEST_F(EntryPlaythrough, TheOfferComesAsHeWalksUpAlongTheCarFromEitherEnd) {
    const Vec3 door = standPoint(*car), along = car->object().forward();
    for (const float end : {1.f, -1.f}) {
        SCOPED_TRACE(end > 0 ? "from the front" : "from behind");
        // With end at 1 he starts 4 m ahead of the door point and faces backwards along the car;
        // with -1 he starts 4 m behind it and faces forwards.
        const Vec3 start = door + along * (4 * end);
        place(start, toDegrees(std::atan2(-along.x * end, -along.z * end)));
        wait(0.5f);
        EXPECT_FALSE(canTap("Get in"));
        moveStick({0, 0.5f});
        waitUntil(
            "the get-in button", [&] { return canTap("Get in"); }, 6);
        releaseAll();
        // Metres short of where he stands to open the door: from the front, by the wing mirror or before.
        const float early = dot(hero->position() - door, along) * end;
        std::printf("offered %.2f m short of the door\n", early);
        EXPECT_GT(early, end > 0 ? 1.5f : 0.5f);
    }
}

} // namespace
} // namespace korvanta::vehicles
