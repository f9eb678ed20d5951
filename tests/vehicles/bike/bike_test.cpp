/*
 * Rides the motorbike through simulated frames and checks its gears, lean, boost, crash and
 * idling. The fixture spawns the bike and lets it settle; a test then mounts it or leaves it
 * riderless, writes the static values of GameControl and runs frames for BikeControl to act on
 * them. Those values are shared, so a test that sets one puts it back to zero or false before it
 * ends.
 */
#include "common/tags.h"
#include "content/bike/motorbike.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/bike/bike_components.h"
#include "vehicles/bike/bike_control.h"
#include "vehicles/control/game_control.h"

namespace korvanta::vehicles {
namespace {

/// The motorbike on the proving ground's straight, fed through the shared controls as the on-screen ones feed it.
class BikeTest : public WorldTest {
protected:
    // The bike starts 5 cm up, and half a second of frames lets it come to rest on its wheels
    // before a test begins.
    BikeTest() : ground(world, ProvingGround::Screen::None) {
        root = world.instantiate(content::motorbikeTemplate(), {.position = Vec3{0, 0.05f, 10}});
        bike = root->get<BikeControl>();
        status = root->get<Status>();
        body = root->get<Body>();
        runFrames(30);
    }
    // Both are needed: without the Player status, running frames clears activeControl again, as
    // the test of the riderless bike checks.
    void mount() {
        status->vehicleStatus = Status::VehicleStatus::Player;
        bike->activeControl = true;
    }
    /// Holds the gas until the speed figure passes `figure`.
    void speedUpTo(float figure) {
        *GameControl::accelFwd = 1;
        // Gives up after 1800 frames, 30 simulated seconds, so a bike that can't reach the figure
        // fails the check instead of looping forever. The gas is still held on return.
        for (int frame = 0; bike->speed < figure && frame < 60 * 30; ++frame) runFrames(1);
        ASSERT_GE(bike->speed, figure);
    }
    // Turns the Euler angle into a signed lift, positive with the front up: 350 degrees reads as
    // 10.
    float frameLift() const { return deltaAngle(bike->bikeSetting.MainBody->localEuler().x, 0); }

    ProvingGround ground;
    Ref<Object> root;
    Ref<BikeControl> bike;
    Ref<Status> status;
    Ref<Body> body;
};

TEST_F(BikeTest, DrawsLessFromTheEngineAtHighRevsAndThrowsThemBackAboveTheLimit) {
    EXPECT_FLOAT_EQ(bike->efficiency(0), 0.6f);
    // With 5000 on entry 20 the table has an entry for every 250 revolutions, so 2000 reads entry
    // 8.
    EXPECT_FLOAT_EQ(bike->efficiency(2000), 1.0f);
    EXPECT_FLOAT_EQ(bike->efficiency(5000), 0.1f) << "entry 20";
    EXPECT_FLOAT_EQ(bike->efficiency(9000), 0.05f) << "the last entry holds beyond the table";
    mount();
    // Starts well over the limit of 5200 and gives the bike three frames to bring the figure down.
    bike->motorRPM = 5900;
    runFrames(3);
    EXPECT_LE(bike->motorRPM, 5200 + 1);
}

TEST_F(BikeTest, RidesThroughItsGearsBanksItsFrameInTurnsAndBrakesToAStandstill) {
    mount();
    speedUpTo(40);
    EXPECT_GE(bike->currentGear, 3) << "the automatic box shifts up";
    // The engine is heard at its revolutions, over its idle.
    const BikeControl::BikeSounds& engine = bike->bikeSounds;
    EXPECT_GT(bike->Pitch, 1);
    EXPECT_GT(std::max(engine.LowEngine->volume, engine.HighEngine->volume), 0.2f);
    EXPECT_EQ(engine.HighEngine->pitch, bike->Pitch);
    EXPECT_GT(root->position().z, 30);
    // Full lock: the body stays upright, the frame that is seen leans into the turn.
    *GameControl::steerAmount = 1;
    run(1.5f);
    EXPECT_GT(root->euler().y, 20) << "it turns right";
    EXPECT_LT(std::abs(deltaAngle(root->euler().z, 0)), 1);
    // A lean of 30 degrees to the right may be stored as 330; deltaAngle gives -30 either way, so
    // the sign tells the side.
    const float bank = deltaAngle(0, bike->bikeSetting.MainBody->localEuler().z);
    EXPECT_LT(bank, -20) << "the frame's top leans to the right";
    EXPECT_LT(std::abs(bike->bikeSetting.bikeSteer->localEuler().y), bike->bikeSetting.maxSteerAngle + 0.1f);
    *GameControl::steerAmount = 0;
    *GameControl::accelFwd = 0;
    *GameControl::accelBack = -1;
    run(5);
    EXPECT_LT(bike->speed, 2);
    EXPECT_LE(bike->currentGear, 1);
    *GameControl::accelBack = 0;
}

TEST_F(BikeTest, BoostsOnlyInASpeedingHigherGearAndLiftsItsFrontWhileItLasts) {
    mount();
    speedUpTo(30);
    *GameControl::shift = true;
    runFrames(10);
    EXPECT_FALSE(bike->shifting) << "too slow for the boost";
    // The boost control stays held from before, so the speed and gear gained are what let the
    // boost begin.
    speedUpTo(55);
    runFrames(10);
    EXPECT_TRUE(bike->shifting);
    EXPECT_GE(bike->currentGear, 2);
    EXPECT_EQ(bike->curTorque, bike->bikeSetting.shiftPower);
    EXPECT_LT(bike->powerShift, 100) << "the charge drains";
    EXPECT_GT(bike->bikeSounds.nitro->volume, 0) << "and the nitro roars";
    run(1);
    EXPECT_GT(frameLift(), 5) << "a wheelie";
    EXPECT_LE(frameLift(), bike->bikeSetting.maxWheelie + 1) << "held near its most";
    *GameControl::shift = false;
    // Taken after the control is let go and before more frames run, as the low mark that the
    // refill is measured from.
    const float drained = bike->powerShift;
    run(2);
    EXPECT_FALSE(bike->shifting);
    EXPECT_GT(bike->powerShift, drained) << "and fills again";
    EXPECT_LT(frameLift(), 1) << "the front is down again";
    *GameControl::accelFwd = 0;
}

TEST_F(BikeTest, StandsStillAndTakesNoInputWhileNobodyRidesIt) {
    body->setVelocity({0, 0, 8});
    *GameControl::accelFwd = 1;
    *GameControl::steerAmount = 1;
    // Set on purpose without a rider: the frames have to clear it, and the gas and steering held
    // above must have no effect.
    bike->activeControl = true;
    run(3);
    EXPECT_FALSE(bike->activeControl);
    EXPECT_EQ(body->drag, 8);
    EXPECT_LT(bike->speed, 1);
    EXPECT_EQ(bike->steer, 0);
    *GameControl::accelFwd = 0;
    *GameControl::steerAmount = 0;
}

TEST_F(BikeTest, GoesDownOnTrafficAndIsBackOnItsWheelsThreeSecondsLater) {
    mount();
    speedUpTo(25);
    // The bike rides along +Z, so this is straight ahead. The box is 4 long, which puts its near
    // face 6 m in front of the bike's origin.
    const Vec3 ahead = root->position() + Vec3{0, 0, 8};
    world.instantiate(Template{"Parked car",
                               [](Object& car) {
                                   car.setTag(tags::traffic);
                                   // Raising the centre by half the height of 1.4 stands the box
                                   // on the ground.
                                   car.add<BoxCollider>(Vec3{1.8f, 1.4f, 4}, Vec3{0, 0.7f, 0});
                               }},
                      {.position = withY(ahead, 0)});
    for (int frame = 0; !bike->crash && frame < 180; ++frame) runFrames(1);
    ASSERT_TRUE(bike->crash);
    *GameControl::accelFwd = 0;
    runFrames(2);
    const WheelCollider& front = bike->frontWheel();
    EXPECT_FALSE(front.isEnabled()) << "down on its side, not on its tyres";
    EXPECT_TRUE(bike->bikeWheels.wheels.wheelFront->get<Collider>()->isEnabled());
    EXPECT_EQ(body->frozenRotation, noAxes);
    EXPECT_EQ(bike->bikeSetting.MainBody->localRotation(), Quat{}) << "nor does its frame bank or lift";
    // Two frames have passed since the crash was seen, so this stops about 0.17 s short of
    // recovery, and the next run ends about 0.13 s past it.
    run(BikeControl::crashRecovery - 0.2f);
    EXPECT_TRUE(bike->crash);
    run(0.3f);
    EXPECT_FALSE(bike->crash);
    runFrames(2);
    EXPECT_TRUE(front.isEnabled());
    EXPECT_FALSE(bike->bikeWheels.wheels.wheelFront->get<Collider>()->isEnabled());
    EXPECT_LT(std::abs(deltaAngle(root->euler().z, 0)), 1);
    EXPECT_LT(std::abs(deltaAngle(root->euler().x, 0)), 1);
    EXPECT_TRUE(bike->activeControl) << "ready to ride on";
}

} // namespace
} // namespace korvanta::vehicles
