/*
 * Drives fleet cars on a proving ground through the on-screen controls and checks how they move,
 * then stands the fleet up for pictures. The driving fixture joins a test world with a Driver:
 * controls are held across simulated frames while a condition is polled, and speeds, headings and
 * positions are read from the car afterwards. A held control stays held until it is released, so
 * each phase of a drive starts from what the last one left pressed. The showcase tests need no
 * driving screen and place vehicles straight from their templates.
 */
#include "content/models/cars/fleet.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "support/driver.h"
#include "support/proving_ground.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/skidmarks.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta {
namespace {

using vehicles::Zelt_CarControllerV3;

/// Drives the cars on the proving ground through the driving screen, as a player does.
class CarPlaythrough : public WorldTest, public Driver {
protected:
    // WorldTest stands first among the bases, so its world is already built when Driver receives
    // it.
    CarPlaythrough() : Driver(TestWorld::world) {}

    float now() { return TestWorld::world.time().now(); }
    // Signed speed in km/h: the velocity is projected on the car's forward axis and multiplied by
    // 3.6, so rolling back at 2.5 m/s gives -9. A sideways slide adds nothing.
    float forwardSpeed(const Zelt_CarControllerV3& car) const {
        return dot(car.rigid->velocity(), car.object().forward()) * 3.6f;
    }
    /// Holds the controls until `condition`, and fails if the car rolls over on the way.
    void driveUntil(const Zelt_CarControllerV3& car, std::string_view what, const Condition& condition,
                    float atMost = 20) {
        waitUntil(
            what,
            [&] {
                // An upward component below 0.3 means a tilt of more than about 72.5 degrees. It
                // is tested before the condition, so a car that reaches its goal while rolling
                // over still fails.
                if (car.object().up().y < 0.3f)
                    throw PlayFailure(std::string("the car rolled over while ") + std::string(what));
                return condition();
            },
            atMost);
    }

    ProvingGround ground{TestWorld::world};
};

TEST_F(CarPlaythrough, TheDefaultCarAcceleratesTracksStopsReversesAndTurns) {
    Zelt_CarControllerV3& car = ground.spawn(0, {ProvingGround::rightLane, 0, 0});
    step(30);
    ASSERT_EQ(vehicles::Zelt_SceneManager::instance->activePlayerVehicle.get(), &car);

    hold("Gas");
    const float start = now();
    // -1 marks a reading not yet taken. The first frame at or after one second fills it, and later
    // frames leave it alone.
    float afterOneSecond = -1;
    driveUntil(
        car, "100 km/h",
        [&] {
            if (afterOneSecond < 0 && now() - start >= 1) afterOneSecond = car.speed;
            return car.speed >= 100;
        },
        12);
    const float toHundred = now() - start;
    EXPECT_GE(toHundred, 3);
    EXPECT_LE(toHundred, 9);
    EXPECT_GE(afterOneSecond, 12) << "a launch that bites at once";
    EXPECT_NEAR(car.object().position().x, ProvingGround::rightLane, 0.5f) << "hands off, it keeps straight";
    shot("drive-chase");

    release("Gas");
    hold("Brake");
    // The car was spawned without a turn and runs along z, so the difference in z is the braking
    // distance. Stopping from 100 km/h, or 27.8 m/s, within 70 m takes about 5.5 m/s² on average.
    const float brakedAt = car.object().position().z;
    driveUntil(car, "a stop", [&] { return car.speed < 0.5f; });
    const float stoppedIn = car.object().position().z - brakedAt;
    EXPECT_LT(stoppedIn, 70);
    std::printf("0-100 km/h in %.2f s (%.0f km/h after 1 s), 100-0 in %.1f m\n", toHundred, afterOneSecond, stoppedIn);

    // The brake is still held from the stop; holding it on is what sends the car backwards.
    driveUntil(
        car, "reverse", [&] { return forwardSpeed(car) < -8; }, 10);
    EXPECT_EQ(car.direction, -1);
    // In reverse the pedals swap: the gas pedal brakes, then drives forward again.
    release("Brake");
    hold("Gas");
    driveUntil(car, "100 km/h again", [&] { return car.speed >= 100; });
    const float heading = car.object().euler().y;
    hold("Steer right");
    wait(3);
    // Checked on every frame, since a car that tips and falls back would pass a single check at
    // the end. 0.6 allows a lean of about 53 degrees.
    for (int i = 0; i < 90; ++i, step()) ASSERT_GT(car.object().up().y, 0.6f) << "full lock at speed";
    EXPECT_GT(deltaAngle(heading, car.object().euler().y), 30);
    releaseAll();
}

TEST_F(CarPlaythrough, TheDefaultCarReachesNearlyItsTopSpeed) {
    Zelt_CarControllerV3& car = ground.spawn(0, {ProvingGround::rightLane, 0, 0});
    step(30);
    hold("Gas");
    float best = 0;
    driveUntil(
        car, "its top speed",
        [&] {
            best = std::max(best, car.speed);
            // The goal is 85 % of the car's own limit, so a limit of 200 would ask for 170.
            return car.speed >= 0.85f * car.maxspeed;
        },
        80);
    EXPECT_NEAR(car.object().position().x, ProvingGround::rightLane, 1.5f);
    std::printf("top: %.1f km/h of %.0f after %.0f m, %.2f m off the line\n", best, car.maxspeed,
                car.object().position().z, car.object().position().x - ProvingGround::rightLane);
    tap("Camera");
    step(20);
    shot("drive-hood");

    // Let go, it slows as a real car does, rather than rolling on at the same speed.
    release("Gas");
    // Both bounds hang on the speed at release: from 170 km/h, five seconds later the car must be
    // between 85 and 158.1.
    const float letGoAt = car.speed;
    wait(5);
    EXPECT_LT(car.speed, letGoAt * 0.93f);
    EXPECT_GT(car.speed, letGoAt * 0.5f) << "coasting, not braking";
}

TEST_F(CarPlaythrough, TheHoodViewLeavesOutWhoeverSitsInTheDriversSeat) {
    Zelt_CarControllerV3& car = ground.spawn(0, {ProvingGround::rightLane, 0, 0});
    Object& driver = car.object().find("Body Kits/Body/Seat")->addChild("Driver");
    // The figure borrows the body's mesh and has no materials. The test only watches whether its
    // renderer is enabled, so its looks do not matter.
    auto& drawn =
        driver.add<MeshRenderer>(car.object().find("Body Kits/Body")->get<MeshRenderer>()->mesh, List<MaterialPtr>{});
    step(30);
    tap("Camera");
    step(2);
    EXPECT_FALSE(drawn.isEnabled()) << "the eyes are the driver's own";
    tap("Camera");
    step(2);
    EXPECT_TRUE(drawn.isEnabled()) << "the wheel view sees the driver again";
    // The views go round in threes: the first tap gave the hood and the second the wheel, so the
    // fourth is the hood again.
    tap("Camera");
    tap("Camera");
    step(2);
    ASSERT_FALSE(drawn.isEnabled());
    // Leaves the seat while the hood view is still on, so the renderer must come back without a
    // change of view.
    driver.setParent(nullptr);
    step(2);
    EXPECT_TRUE(drawn.isEnabled()) << "one who gets out is seen again";
}

TEST_F(CarPlaythrough, SlidesOnTheHandbrakeAndRightsItselfFromItsRoof) {
    Zelt_CarControllerV3& car = ground.spawn(0, ProvingGround::padCenter + Vec3{0, 0, -50});
    step(30);
    hold("Gas");
    driveUntil(car, "70 km/h", [&] { return car.speed >= 70; });
    release("Gas");
    hold("Handbrake");
    hold("Steer left");
    float slide = 0;
    for (int i = 0; i < 60; ++i, step()) {
        const Vec3 velocity = car.rigid->velocity();
        // The slide is the angle between where the car moves and where it points, and the largest
        // one is kept. At 3 m/s or less it is skipped, as the direction of a nearly still car says
        // little.
        if (length(velocity) > 3) slide = std::max(slide, toDegrees(angleBetween(velocity, car.object().forward())));
        if (i == 40) shot("drive-skid");
    }
    EXPECT_GT(slide, 20) << "the tail steps out";
    const auto skid = car.object().find("All Audio Sources/Skid Sound AudioSource")->get<AudioSource>();
    EXPECT_GT(skid->volume, 0.1f) << "the tyres squeal";
    EXPECT_GT(TestWorld::world.find<vehicles::Zelt_Skidmarks>()->numMarks(), 10);
    releaseAll();
    driveUntil(car, "rest", [&] { return car.speed < 1; });

    // Rolled by 180 degrees and lifted 1.5 m to drop on its roof. A plain wait follows, because
    // driveUntil would throw at once for a car lying upside down.
    car.object().setPose({car.object().position() + Vec3{0, 1.5f, 0}, fromEuler(0, 30, 180)});
    wait(4);
    EXPECT_GT(car.object().up().y, 0.95f) << "back on its wheels";
}

/// Notes the farthest that the player's car has been steered to the right.
class SteerWatch final : public Behaviour {
public:
    Ref<Zelt_CarControllerV3> car;
    float most = 0;

private:
    void update() override {
        // Sampled on each update, because the steering springs back after release and a reading
        // taken then would miss the peak. Starting from 0, it ignores steering to the left.
        if (car) most = std::max(most, car->steerInput);
    }
};

TEST_F(CarPlaythrough, SteersInEveryModeAndWorksTheScreenInEitherLayout) {
    using Mode = vehicles::Zelt_Settings::MobileController;
    auto& settings = vehicles::Zelt_Settings::Instance(TestWorld::world.resources());
    Zelt_CarControllerV3& car = ground.spawn(5, ProvingGround::padCenter);
    auto& watch = TestWorld::world.create("Watch").add<SteerWatch>();
    watch.car = car;
    step(30);
    // Clears the peak, performs the gesture and returns the highest steering seen during it. The
    // gesture must step the world itself, or nothing is sampled.
    const auto steered = [&](const std::function<void()>& steer) {
        watch.most = 0;
        steer();
        return watch.most;
    };

    for (const bool rightHanded : {false, true}) {
        prefs.setInt(shell::keys::pakistaniToggle, rightHanded ? 1 : 0);
        settings.mobileController = Mode::TouchScreen;
        // The mode is changed in the settings directly, and two frames pass before the new
        // controls are used.
        step(2);
        EXPECT_GT(steered([&] {
                      hold("Steer right");
                      wait(0.5f);
                      release("Steer right");
                  }),
                  0.9f);
        settings.mobileController = Mode::Gyro;
        step(2);
        EXPECT_FALSE(canTap("Steer right")) << "tilt steers alone";
        settings.mobileController = Mode::SteeringWheel;
        step(2);
        const Vec2 middle = control("Steering wheel").get<ui::Element>()->screenRect().center();
        // From the top of the wheel to its right side, a quarter turn clockwise, with y counted
        // upwards.
        EXPECT_GT(steered([&] { dragAt(middle + Vec2{0, 80}, middle + Vec2{80, 0}, 0.3f); }), 0.2f);
        step(30);
        EXPECT_EQ(car.steerInput, 0) << "the wheel springs back";
        settings.mobileController = Mode::Joystick;
        step(2);
        EXPECT_GT(steered([&] {
                      moveStick({1, 0}, "Steering stick");
                      step(10);
                      release("Steering stick");
                  }),
                  0.9f);
        // Lets the stick's steering die away before the next layout is measured.
        step(30);
    }
    settings.mobileController = Mode::TouchScreen;

    hold("Gas");
    hold("Nitro");
    wait(1);
    EXPECT_NEAR(car.boostInput, 2.5f, 0.01f) << "the nitro button shows on a car that has it";
    EXPECT_TRUE(car.object().find("Exhaust/Flame")->get<ParticleSystem>()->emitting) << "flames with nitro";
    releaseAll();
    tap("Lights");
    EXPECT_TRUE(car.lowBeamHeadLightsOn);
    tap("Left blinker");
    EXPECT_EQ(car.indicatorsOn, Zelt_CarControllerV3::IndicatorsOn::Left);
    press(Key::E);
    EXPECT_EQ(car.indicatorsOn, Zelt_CarControllerV3::IndicatorsOn::Right) << "a key presses the control";
    tap("Record");
    hold("Gas");
    wait(1);
    releaseAll();
    tap("Record");
    tap("Replay");
    EXPECT_TRUE(sees("Playing"));
    waitUntil("the end of the replay", [&] { return !sees("Playing"); });
    auto& camera = *vehicles::Zelt_SceneManager::instance->activePlayerCamera;
    // The camera's place is taken relative to the car, so the car's own movement does not pass for
    // a swing of the view.
    const Vec3 behind = camera.thisCam->object().position() - car.object().position();
    dragAt({640, 420}, {900, 420}, 0.3f);
    EXPECT_GT(std::abs(camera.orbitX), 10) << "a finger swings the view round";
    EXPECT_GT(distance(camera.thisCam->object().position() - car.object().position(), behind), 1);
    // Three taps pass through all the views and end at the one the drive began with.
    for (int i = 0; i < 3; ++i) tap("Camera");
    EXPECT_EQ(camera.cameraMode, vehicles::Zelt_Camera::CameraMode::TPS);
}

/// Every car of the fleet moves off, takes a bend and comes to rest.
TEST_F(CarPlaythrough, EveryCarDrivesOffTurnsAndStops) {
    for (int number = 0; number < content::fleetSize; ++number) {
        // Fleet numbers also cover vehicles that are not cars, and these are skipped. A failed
        // wait throws and ends the whole test, so the trace below names the car it happened to.
        if (!content::isCar(number)) continue;
        SCOPED_TRACE(content::fleetSpec(number).title);
        Zelt_CarControllerV3& car = ground.spawn(number, ProvingGround::padCenter + Vec3{-20, 0, -40});
        // Starts to the left of and behind the middle of the pad, which leaves room ahead and for
        // the bend to the right.
        step(30);
        hold("Gas");
        driveUntil(
            car, "moving off", [&] { return car.speed > 30; }, 15);
        const float heading = car.object().euler().y;
        hold("Steer right");
        // The turn is taken as an angle difference, so that a heading going from 350 to 60 counts
        // as 70 and not as -290.
        driveUntil(
            car, "the bend", [&] { return deltaAngle(heading, car.object().euler().y) > 60; }, 12);
        releaseAll();
        hold("Brake");
        driveUntil(
            car, "rest", [&] { return car.speed < 0.5f; }, 15);
        // The brake must be let go before the next car spawns, or that car would start with it
        // held. The two frames give the removal time to take effect, as the next car uses the same
        // spot.
        release("Brake");
        car.object().destroy();
        step(2);
    }
}

} // namespace
} // namespace korvanta

namespace korvanta {
namespace {

using FleetShowcase = WorldTest;

// Number 25 is in none of the rows, so this test neither places nor checks it.
TEST_F(FleetShowcase, TheFleetStandsInRows) {
    ProvingGround ground(world, ProvingGround::Screen::None);
    // The garage's ten in front, the city's cars behind them, and the large vehicles at the back.
    const std::vector<std::vector<int>> rows{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                             {10, 11, 12, 13, 14, 15, 16, 17},
                                             {18, 19, 20, 21, 22, 23, 24},
                                             {26, 27, 28, 29, 30, 31}};
    std::vector<std::pair<Ref<Object>, Vec3>> placed;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The row is centred by half its width. Ten cars at 3.1 m span 27.9 m, so x runs from
        // -13.95 to 13.95; the four rows stand at z 14, 5, -4 and -13. The last row gets wider
        // gaps for its larger vehicles.
        const float spacing = row == 3 ? 4.6f : 3.1f, width = spacing * float(rows[row].size() - 1);
        for (std::size_t i = 0; i < rows[row].size(); ++i) {
            const Vec3 at = ProvingGround::padCenter + Vec3{spacing * float(i) - width / 2, 0, 14 - 9.f * float(row)};
            placed.emplace_back(world.instantiate(content::fleetTemplate(rows[row][i]),
                                                  {.position = at, .rotation = fromEuler(0, 28, 0)}),
                                at);
        }
    }
    auto& camera = world.create("Camera").add<Camera>();
    camera.fieldOfView = 42;
    camera.object()
        .setPosition(ProvingGround::padCenter + Vec3{3, 11, 38})
        .lookAt(ProvingGround::padCenter + Vec3{0, 0, 1});
    run(1);
    // Each has settled on its wheels where it was put, and stands in the picture.
    for (const auto& [vehicle, at] : placed) {
        ASSERT_TRUE(vehicle);
        const Vec3 now = vehicle->position();
        // Drift over the ground is held to 0.3 m, while height has a looser limit of its own,
        // since settling on the wheels changes it.
        EXPECT_LT(distance(Vec2{now.x, now.z}, Vec2{at.x, at.z}), 0.3f) << vehicle->name() << " stayed put";
        EXPECT_LT(std::abs(now.y - at.y), 0.6f) << vehicle->name() << " stands on the pad";
        EXPECT_GT(vehicle->up().y, 0.98f) << vehicle->name() << " stands upright";
        // A positive z means in front of the camera; without that test a point behind it could
        // also give x and y within range. The 2 % margin applies to the vehicle's position, not to
        // its outline.
        const Vec3 seen = camera.worldToViewport(now);
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.02f && seen.x < 0.98f && seen.y > 0.02f && seen.y < 0.98f)
            << vehicle->name() << " is in the picture";
    }
    saveShot(world, "fleet");
}

} // namespace
} // namespace korvanta

namespace korvanta {
namespace {

TEST_F(FleetShowcase, TheDriversDoorSwingsOpenOnItsHinge) {
    ProvingGround ground(world, ProvingGround::Screen::None);
    Object& car = world.instantiate(content::fleetTemplate(0), {.position = ProvingGround::padCenter});
    const Ref<Object> door = car.find("Body Kits/Body/Door Left");
    ASSERT_TRUE(door);
    // The rotation turns the door about its own origin, so it swings like a real one only if that
    // origin lies on the hinge.
    door->setLocalRotation(fromEuler(0, 68, 0));
    // Swung open, the door stands out from the side and its lined face turns to the back, where the driver gets in.
    const Bounds swung = door->get<MeshRenderer>()->bounds();
    // The car is not turned, so its left side faces -x. With a width of 2 the door would have to
    // reach beyond -1.5.
    EXPECT_LT(swung.min.x - ProvingGround::padCenter.x, -content::fleetSpec(0).shape.width / 2 - 0.5f);
    // The lined face is the door's local +x. Turned by 68 degrees, that axis has z = -sin 68 =
    // -0.93, which meets the limit; a closed door would give 0.
    EXPECT_LT(door->directionToWorld({1, 0, 0}).z, -0.8f);
    auto& camera = world.create("Camera").add<Camera>();
    camera.fieldOfView = 26;
    camera.object()
        .setPosition(ProvingGround::padCenter + Vec3{-6.4f, 1.9f, -3.4f})
        .lookAt(ProvingGround::padCenter + Vec3{-0.5f, 0.75f, -0.2f});
    run(1);
    saveShot(world, "car-door");
}

} // namespace
} // namespace korvanta
