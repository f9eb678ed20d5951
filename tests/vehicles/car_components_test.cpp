/*
 * Checks what happens to a player's car around stunts: the boost, the landing set-up, the doors
 * and the driver in the seat. The fixture spawns and fits a car, makes it the one that
 * CarComponents::instance names and lets it settle for a second. Tests then raise flags on the car
 * or in the statics, run frames and read back the car's settings, door angles and objects. Some of
 * these flags outlive the world, so the fixture clears them at the end.
 */
#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "content/templates/car_entry.h"
#include "hero/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"
#include "vehicles/stunts/ramp_flight.h"
#include "vehicles/stunts/roll_stunt.h"

namespace korvanta::vehicles {
namespace {

/// A player car fitted for the city on the proving ground, facing east, the one that the statics name.
class CarComponentsTest : public WorldTest {
protected:
    CarComponentsTest() {
        // Resources are defined before the car is spawned, and the car is fitted before its parts
        // are looked up, so that whatever fitting adds can be found.
        content::defineResources(world.resources());
        car = Zelt::SpawnZelt(world, content::fleetTemplate(0), {0, 0, 50}, fromEuler(0, 90, 0), true, true, true);
        content::fitCarEntry(car->object());
        parts = car->get<CarComponents>();
        flight = car->get<playerscript>();
        roll = car->get<stuntrollvxr>();
        CarComponents::instance = parts;
        runFrames(60);
    }
    // These flags are static, so one left up would start the next test in the middle of a stunt.
    ~CarComponentsTest() override { boostforce::instunt = stuntrollvxr::inroll = stuntrollvxr::inair_slow = false; }

    // 0 is shut and 20 open; the right door mirrors it, so its 20 degrees read as 340.
    float doorAngle() const { return parts->door->localEuler().y; }

    ProvingGround ground{world, ProvingGround::Screen::None};
    Ref<Zelt_CarControllerV3> car;
    Ref<CarComponents> parts;
    Ref<playerscript> flight;
    Ref<stuntrollvxr> roll;
};

TEST_F(CarComponentsTest, TheBoostFollowsTheStuntLevelPushesAlongTheWorldsZAndEndsFourSecondsAfterItBegan) {
    // Levels 4 and 7 have boosts of their own, while 0 and 3 both get 10.
    for (const auto& [level, boost] : {std::pair{4, 5.f}, {7, 12.f}, {0, 10.f}, {3, 10.f}})
        EXPECT_EQ(CarComponents::boostFor(level), boost) << level;
    // Off the ground, where no tyre holds it back.
    car->rigid->useGravity = false;
    car->object().setPosition({0, 30, 50});
    boostforce::instunt = true;
    run(1);
    const Vec3 pushed = car->rigid->velocity();
    // A boost of 10 held for one second from rest gives a speed of about 10, so it works as an
    // acceleration.
    EXPECT_NEAR(pushed.z, 10, 1) << "along +Z, though the car faces +X";
    EXPECT_LT(std::abs(pushed.x), 1);
    // The car stays in the zone: the zone raises the flag again every frame.
    for (float t = 1; t < 3.9f; t += frameSeconds) {
        boostforce::instunt = true;
        runFrames(1);
    }
    EXPECT_TRUE(boostforce::instunt);
    run(0.2f);
    EXPECT_FALSE(boostforce::instunt) << "four seconds from its first frame";
}

TEST_F(CarComponentsTest, ALandingCarKeepsItsLandingSetUpUntilThreeTenthsAfterItsWheelsTouch) {
    parts->SetCarforLanding();
    flight->inAir = flight->stuntStarted = true;
    EXPECT_EQ(car->downForce, CarComponents::landingDownForce);
    EXPECT_EQ(car->rigid->drag, CarComponents::landingDrag);
    // This is 15 frames, short of the 0.3 s the wheels must stay down; the next 0.1 s makes 0.35.
    run(0.25f);
    EXPECT_EQ(car->downForce, CarComponents::landingDownForce) << "the wheels are down, but not for long enough";
    run(0.1f);
    EXPECT_EQ(car->downForce, CarComponents::roadDownForce);
    EXPECT_FLOAT_EQ(car->rigid->drag, CarComponents::roadDrag);
    EXPECT_FLOAT_EQ(car->rigid->angularDrag, CarComponents::roadAngularDrag);
    EXPECT_FALSE(flight->inAir || flight->stuntStarted || CarComponents::inair);
}

TEST_F(CarComponentsTest, AfterARollTheDoorsSwingOpenStayAWhileAndClose) {
    roll->outroll = true;
    // At 250 degrees a second the 20 degrees take 0.08 s, so 0.1 s is enough to open the doors.
    run(0.1f);
    EXPECT_NEAR(doorAngle(), 20, 0.5f);
    EXPECT_NEAR(parts->door_right->localEuler().y, 340, 0.5f) << "the right door swings the other way";
    run(1.8f);
    EXPECT_NEAR(doorAngle(), 20, 0.5f) << "open until about two seconds after the landing";
    run(0.8f);
    EXPECT_NEAR(doorAngle(), 0, 0.5f);
}

TEST_F(CarComponentsTest, AHardHitOnAnotherCarOpensTheDoorsSlowlyForASecond) {
    car->hitothercar = true;
    // The same 20 degrees take about a second here, against 0.08 s after a roll, so the door may
    // still be a little short of them.
    run(1.05f);
    EXPECT_FALSE(car->hitothercar);
    EXPECT_NEAR(doorAngle(), 20, 1.5f);
    run(2);
    EXPECT_NEAR(doorAngle(), 0, 0.5f);
}

TEST_F(CarComponentsTest, OnlyTheDrivenCarSwingsItsDoors) {
    Zelt_CarControllerV3& other =
        Zelt::SpawnZelt(world, content::fleetTemplate(0), {0, 0, 80}, fromEuler(0, 90, 0), false, true, true);
    content::fitCarEntry(other.object());
    runFrames(2);
    // Names the driven car again once the second one has had its first frames, in case it has put
    // itself there.
    CarComponents::instance = parts;
    // A parked car struck by another would swing the doors that the statics name, those of the driven car.
    other.hitothercar = true;
    run(0.5f);
    EXPECT_EQ(doorAngle(), 0);
    roll->outroll = true;
    runFrames(1);
    // 250 / 60 is about 4.2 degrees. Were both cars to step the same door it would read 8.3, well
    // outside the tolerance.
    EXPECT_NEAR(doorAngle(), 250 * frameSeconds, 0.5f) << "one step a frame, however many cars there are";
}

TEST_F(CarComponentsTest, InTheAirTheSeatShowsTheModelOfTheChosenHero) {
    // A seat's holder with three models, each with its seated figure second.
    Object& holder = parts->sitPoint->addChild("Hero models");
    for (int model = 0; model < 3; ++model) {
        Object& figure = holder.addChild("Model");
        figure.addChild("Standing");
        figure.addChild("Seated").setActive(false);
    }
    // The stored number is the index of the model under the holder, so 2 picks the third, and
    // child 1 of that is its seated figure.
    prefs.setInt(hero::keys::heroModel, 2);
    EXPECT_EQ(parts->seatedHero().get(), &holder.child(2).child(1));
    // Without gravity the car stays aloft for the frames that follow.
    car->rigid->useGravity = false;
    car->object().setPosition({0, 30, 50});
    runFrames(3);
    EXPECT_TRUE(CarComponents::inair);
    EXPECT_TRUE(holder.child(2).child(1).isActiveSelf());
    EXPECT_FALSE(holder.child(0).child(1).isActiveSelf());
    EXPECT_FLOAT_EQ(car->rigid->angularDrag, CarComponents::landingAngularDrag);
}

TEST_F(CarComponentsTest, ADriverRidesInTheSeatUntilTheDoorOpensThenIsThrownOutOnce) {
    Object& driver = world.create("Driver");
    Body& limb = driver.addChild("Limb").add<Body>();
    // While he rides, the limb is kinematic and its shape is off; being thrown out has to reverse
    // both.
    limb.kinematic = true;
    Collider& shape = limb.object().add<BoxCollider>(Vec3{0.3f});
    shape.setEnabled(false);
    driver.add<AudioSource>();
    parts->driver = driver;
    driver.setParent(car->object());
    runFrames(1);
    EXPECT_THAT(driver.position(), IsNear(parts->sitPoint->position(), 1e-3f));
    // Ends the drive. The next frame has to unparent the driver and clear parts->driver, which
    // leaves nobody to throw a second time.
    parts->driving = false;
    runFrames(1);
    EXPECT_FALSE(parts->driver);
    EXPECT_FALSE(driver.parent());
    EXPECT_FALSE(limb.kinematic);
    EXPECT_TRUE(shape.isEnabled());
    EXPECT_TRUE(driver.get<AudioSource>()->isPlaying());
    // A Ref turns false once its object is destroyed, which a plain reference can't show; driver
    // must not be used after the run below.
    const Ref<Object> thrown = driver;
    run(10.1f);
    EXPECT_FALSE(thrown) << "gone ten seconds later";
}

} // namespace
} // namespace korvanta::vehicles
