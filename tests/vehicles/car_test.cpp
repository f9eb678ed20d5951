/*
 * Spawns a car, feeds it inputs and checks what its controller makes of them in the wheels, body,
 * lamps, sounds, dashboard, camera and recorder. A test sets public fields such as gasInput or
 * maxspeed, runs frames so that the controller can act, then reads the outcome from the platform's
 * own components: torques, poses, intensities, pitches. The body's velocity is set in m/s while
 * the controller's speeds are in km/h, so 3 m/s counts as 10.8. The accessor and skidmark tests at
 * the end need no proving ground and work on a bare test world.
 */
#include "common/tags.h"
#include "content/models/cars/car_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "support/physics_props.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/chassis.h"
#include "vehicles/companions/lamps.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/companions/skidmarks.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/scene/scene_manager.h"
#include "vehicles/settings/vehicle_settings.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::vehicles {
namespace {

using WheelType = Zelt_CarControllerV3::WheelType;

/// The default car on the proving ground, fed by hand rather than by the driving screen.
class CarTest : public WorldTest {
protected:
    // Member initialisers run before this body, so the car is already spawned when the 30 frames
    // begin. They give it time to settle on its wheels before a test touches it.
    explicit CarTest(ProvingGround::Screen screen = ProvingGround::Screen::None) : ground(world, screen) {
        runFrames(30);
    }

    /// Keeps the car rolling slowly, so that it does not sleep.
    void roll(float seconds) {
        // The velocity is written again before every frame, since one push would fade under
        // friction and brakes. The frame itself runs in the loop's step, after the write.
        for (float t = 0; t < seconds; t += frameSeconds, runFrames(1)) car.rigid->setVelocity({0, 0, 1});
    }

    // Reads what has reached the physics wheel, not what the controller was asked for, so a test
    // sees the effect of drive type, speed limit and engine state together.
    float motor(const Ref<Zelt_WheelCollider>& wheel) const { return wheel->wheelCollider().motorTorque; }
    float brake(const Ref<Zelt_WheelCollider>& wheel) const { return wheel->wheelCollider().brakeTorque; }

    // Must stay declared before the car: members are initialised in order of declaration, and the
    // car's initialiser calls spawn on the ground.
    ProvingGround ground;
    Zelt_CarControllerV3& car = ground.spawn(0);
};

/// The same with the driving screen, whose controls stand aside while the test feeds the car.
class DrivingScreenTest : public CarTest {
protected:
    // The flag goes up only after the base has spawned the car and run its 30 frames; from then on
    // the inputs a test writes are not replaced by those of the screen.
    DrivingScreenTest() : CarTest(ProvingGround::Screen::Driving) { car.externalController = true; }
};

// The table spreads the top speed evenly over the gears. With 180 km/h and 6 gears a gear's
// maximum is 1.1 * 180 / 6 = 33 times its number, so sixth reaches 198, and the shift points lie
// at 0.85 * 180 / 6 = 25.5 times the number. There are only five of those, as the top gear has
// nothing to shift up to. The first gear's torque curve falls from 2 at standstill to 0 at that
// gear's maximum of 33.
TEST_F(CarTest, RebuildsItsGearTableWhenTheTopSpeedChanges) {
    car.totalGears = 6; // the controller's own gearbox, whatever the fleet gives the car
    car.maxspeed = 180;
    // The table is rebuilt while frames run, not when the fields are assigned, so it must not be
    // read before this.
    runFrames(2);
    const float maxima[] = {33, 66, 99, 132, 165, 198}, shifts[] = {25.5f, 51, 76.5f, 102, 127.5f};
    ASSERT_EQ(car.maxSpeedForGear.count(), 6);
    ASSERT_EQ(car.targetSpeedForGear.count(), 5);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(car.maxSpeedForGear[i], maxima[i], 0.01f);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(car.targetSpeedForGear[i], shifts[i], 0.01f);
    EXPECT_NEAR(car.engineTorqueCurve[0].at(0), 2, 1e-4f);
    EXPECT_NEAR(car.engineTorqueCurve[0].at(33), 0, 1e-4f);
}

// The bias is 100 in all four cases, yet only BIASED heeds it: there 100 sends everything to the
// rear, while AWD still drives both axles. The later checks reuse the gas input and the rear drive
// left by the last case, so a rear torque of zero there can't come from the choice of drive.
TEST_F(CarTest, SendsTheTorqueToTheWheelsOfItsDriveAndNoneBeyondTheTopSpeed) {
    car.gasInput = 1;
    struct Case {
        WheelType drive;
        float biased;
        bool front, rear;
    };
    for (const Case& drive : {Case{WheelType::AWD, 100, true, true}, Case{WheelType::BIASED, 100, false, true},
                              Case{WheelType::FWD, 100, true, false}, Case{WheelType::RWD, 100, false, true}}) {
        car._wheelTypeChoise = drive.drive;
        car.biasedWheelTorque = drive.biased;
        // The drive type is changed on a living car, so a few frames pass before the torques of
        // the new type are read.
        runFrames(3);
        const float front = motor(car.FrontLeftWheelCollider), rear = motor(car.RearLeftWheelCollider);
        EXPECT_EQ(front != 0, drive.front) << int(drive.drive);
        EXPECT_EQ(rear != 0, drive.rear) << int(drive.drive);
        if (drive.front && drive.rear) {
            // Front and rear are compared with a tolerance of a fifth, because the wheels need not
            // turn at quite the same speed. Torque halved between the axles would still pass here;
            // what fails is an axle that gets clearly less than the other.
            EXPECT_NEAR(front, rear, std::abs(rear) * 0.2f) << "each wheel the full torque";
        }
    }
    // First the car rolls at 1 m/s, or 3.6 km/h, which is below the new limit of 5. Then 3 m/s, or
    // 10.8 km/h, takes it past the limit, and the torque must be gone one frame later.
    car.maxspeed = 5;
    roll(0.1f);
    car.rigid->setVelocity({0, 0, 3});
    runFrames(1);
    EXPECT_EQ(motor(car.RearLeftWheelCollider), 0) << "beyond the top speed";
    // The limit goes back up first, so that the zero torque below can only be due to the engine.
    car.maxspeed = 220;
    car.KillEngine();
    runFrames(3);
    EXPECT_EQ(motor(car.RearLeftWheelCollider), 0) << "with the engine off";
}

// The front wheels are the yardstick: they get no brake torque, and the rear sideways stiffness is
// measured as a share of theirs. Raising the front grip therefore raises the rear figure expected
// here as well.
TEST_F(CarTest, TheHandbrakeHoldsTheRearWheelsAndLoosensTheirGrip) {
    car.handbrakeInput = 1;
    roll(0.1f);
    EXPECT_EQ(brake(car.FrontLeftWheelCollider), 0);
    EXPECT_GT(brake(car.RearLeftWheelCollider), 0);
    const float rear = car.RearLeftWheelCollider->wheelCollider().sidewaysFriction.stiffness;
    const float front = car.FrontLeftWheelCollider->wheelCollider().sidewaysFriction.stiffness;
    EXPECT_NEAR(rear, 0.75f * front, 0.01f);
}

TEST_F(CarTest, TiltsItsWheelsByTheCamberAndKnowsTheGroundUnderThem) {
    for (const auto& wheel : car.allWheelColliders) {
        wheel->camber = 3;
        wheel->WheelAlign(); // As the garage does after each change.
    }
    // The sides mirror each other, so the same camber of 3 turns the left wheel by -3 and the
    // right by +3. deltaAngle gives the signed turn from zero, so that 357 degrees reads as -3.
    const float left = car.FrontLeftWheelCollider->object().localEuler().z;
    const float right = car.FrontRightWheelCollider->object().localEuler().z;
    EXPECT_NEAR(deltaAngle(0, left), -3, 0.01f);
    EXPECT_NEAR(deltaAngle(0, right), 3, 0.01f);
    EXPECT_EQ(car.FrontLeftWheelCollider->groundIndex(), 0);
    // The block is 1 m high and centred at -0.4, so its top lies at 0.1, just above the road. The
    // wheels then stand on the block and not on the road beneath it.
    addBlock(world, {0, -0.4f, 60}, {10, 1, 10});
    car.object().setPosition({0, 0.5f, 60});
    runFrames(30);
    EXPECT_EQ(car.FrontLeftWheelCollider->groundIndex(), 0) << "a surface outside the table counts as the first";
    // x = 30 is well clear of the block, which reaches only 5 m to either side.
    car.object().setPosition({30, 0.5f, 60});
    runFrames(30);
    EXPECT_EQ(car.FrontLeftWheelCollider->groundIndex(), 1) << "grass";
}

// The road lies at height 0, so a wheel model that rests on it has its hub exactly one radius up.
// More would show it floating, less would show it sunk into the road.
TEST_F(CarTest, TheWheelModelsRestOnTheRoad) {
    runFrames(60);
    for (const auto& wheel : car.allWheelColliders) {
        const Vec3 hub = wheel->wheelModel->position();
        EXPECT_NEAR(hub.y, wheel->wheelCollider().radius, 0.02f) << wheel->object().name();
    }
}

// The controller rights the car by lifting it in one go, so a rise of more than 2 m within a
// single frame is taken as the moment of righting; no fall or bounce climbs that fast. At 90 and
// 180 degrees it must come after about a second, while at 50 it must not come within the three
// seconds watched.
TEST_F(CarTest, PutsItselfUprightOnlyWhenItLiesOverturned) {
    struct Case {
        float roll;
        bool righted;
    };
    for (const Case& lying : {Case{90, true}, Case{180, true}, Case{50, false}}) {
        car.object().setPose({{0, 1.2f, 0}, fromEuler(0, 20, lying.roll)});
        car.rigid->setVelocity({});
        car.rigid->setAngularVelocity({});
        // Clears the time counted so far, so that an earlier case does not shorten the wait of
        // this one.
        car.resetTime = 0;
        // Stays negative for as long as no lift is seen, which also ends the loop at the first
        // lift.
        float liftedAt = -1;
        for (float t = 0; t < 3 && liftedAt < 0; t += frameSeconds) {
            const float before = car.object().position().y;
            runFrames(1);
            if (car.object().position().y > before + 2) liftedAt = t;
        }
        if (lying.righted) {
            // Slightly less than a second is accepted, because t is the time at the start of the
            // frame in which the car rose.
            EXPECT_GE(liftedAt, 0.98f) << lying.roll << " after a second on its side or roof";
            EXPECT_LT(liftedAt, 2) << lying.roll;
            // Leaves time to drop from the lift and settle before the roof is checked to point up.
            run(2);
            EXPECT_GT(car.object().up().y, 0.95f) << lying.roll;
        } else {
            EXPECT_LT(liftedAt, 0) << "tilted by " << lying.roll << " it falls back on its wheels";
        }
        // Puts the car back on its wheels just above the road and lets it settle, so that the next
        // case starts from rest.
        car.object().setPose({{0, 0.3f, 0}, {}});
        run(1);
    }
}

// One car goes through the whole sequence: brake at a standstill until reverse engages, gas until
// it drives forward again, then inputs that are NaN. The direction left by one stage is the
// starting point of the next, so the order matters.
TEST_F(CarTest, BrakingToAStandstillEngagesReverseAndTheClutchStaysANumber) {
    car.brakeInput = 1;
    for (int i = 0; i < 60; ++i, runFrames(1)) {
        ASSERT_TRUE(std::isfinite(car.clutchInput));
        ASSERT_TRUE(std::isfinite(car.engineRPM));
    }
    EXPECT_EQ(car.direction, -1);
    // _gasInput() gives the gas after the controller has sorted out the pedals. Here it is near 1
    // although gasInput itself was never set.
    EXPECT_GT(car._gasInput(), 0.9f) << "in reverse the brake pedal drives";
    car.brakeInput = 0;
    car.gasInput = 1; // The gas pedal brakes a reversing car, then drives it forward.
    run(2);
    EXPECT_EQ(car.direction, 1);
    // The projection on the car's own forward axis keeps its sign, so rolling backwards fast would
    // not pass.
    EXPECT_GT(dot(car.rigid->velocity(), car.object().forward()), 1);

    // A NaN spreads through every sum and product it enters, so if it got past the inputs it would
    // show up in the wheel torque.
    car.gasInput = car.steerInput = NAN;
    runFrames(10);
    EXPECT_TRUE(std::isfinite(motor(car.RearLeftWheelCollider))) << "an input that is no number counts as none";
}

TEST_F(CarTest, TheEngineSoundsRiseWithTheRevolutions) {
    const Object& sounds = *car.object().find("All Audio Sources");
    const auto layer = [&](std::string_view name) { return sounds.find(name)->get<AudioSource>(); };
    run(0.5f);
    // The pitch at idle is kept as the baseline, and the later check asks for a rise of 0.3 over
    // it instead of a fixed value.
    const float idlePitch = layer("Engine Sound Low AudioSource")->pitch;
    EXPECT_GT(layer("Engine Sound Idle AudioSource")->volume, layer("Engine Sound High AudioSource")->volume);
    car.gasInput = 1;
    // Stops as soon as the engine reaches 5500 and gives up after 120 frames. The assertion below
    // then reports an engine that never got there, before the sounds are compared.
    for (int i = 0; i < 120 && car.engineRPM < 5500; ++i) runFrames(1);
    ASSERT_GE(car.engineRPM, 5500);
    EXPECT_GT(layer("Engine Sound Low AudioSource")->pitch, idlePitch + 0.3f);
    EXPECT_GT(layer("Engine Sound High AudioSource")->volume, layer("Engine Sound Idle AudioSource")->volume);
    EXPECT_GT(layer("Engine Sound High AudioSource")->volume, layer("Engine Sound High Off AudioSource")->volume)
        << "on the gas the loaded layers lead";
}

TEST_F(CarTest, OnlyAnotherCarMakesSparksDentsAndACrash) {
    // A copy, so it holds the undamaged positions whatever later happens to the mesh.
    const std::vector<Vec3> before = car.originalMeshData.front().original();
    // The largest distance that a vertex has moved from its undamaged place, in metres. The mesh
    // is looked up on each call, so the result belongs to the one drawn now.
    const auto dented = [&] {
        const Mesh& mesh = *car.deformableMeshFilters.front()->get<MeshRenderer>()->mesh;
        float most = 0;
        for (std::size_t i = 0; i < before.size(); ++i) most = std::max(most, distance(mesh.positions[i], before[i]));
        return most;
    };
    // The wall's near face is 11.5 m from the origin, so at 15 m/s the car meets it well within
    // the 1.5 s. The wall carries no car tag, and that is what must keep the body whole.
    Object& wall = addBlock(world, {0, 1, 12}, {6, 2, 1});
    car.rigid->setVelocity({0, 0, 15});
    run(1.5f);
    EXPECT_EQ(dented(), 0) << "a wall";
    EXPECT_TRUE(car.repaired);
    wall.setActive(false);

    car.object().setPose({{0, 0, 40}, {}});
    PlainCar other(world, {0, 0, 50});
    // The tag makes the difference to the wall: the approach speed is the same 15 m/s.
    other.object.setTag(tags::car);
    car.rigid->setVelocity({0, 0, 15});
    run(1.5f);
    EXPECT_GT(dented(), 0.01f);
    EXPECT_LE(dented(), car.maximumDamage + 0.01f);
    EXPECT_FALSE(car.repaired);
    // The mending goes on over many frames, so six seconds are allowed, and up to 5 cm of dent may
    // remain once the car reports itself repaired.
    car.repairNow = true;
    run(6);
    EXPECT_TRUE(car.repaired);
    EXPECT_LT(dented(), 0.05f);
}

TEST_F(CarTest, BlinkersLampsAndTheirGlowFollowTheController) {
    const Object& lamps = *car.object().findBelow("Lamps");
    const auto intensity = [&](std::string_view lamp) { return lamps.find(lamp)->get<Light>()->intensity; };
    car.indicatorsOn = Zelt_CarControllerV3::IndicatorsOn::Right;
    // Starts the blink from a known phase. The lamp is lit in the first half second and dark in
    // the next, so it is looked at after 0.3 s and again after 0.8 s.
    car.indicatorTimer = 0;
    run(0.3f);
    EXPECT_GT(intensity("Front Indicator Right"), 0.9f);
    EXPECT_LT(intensity("Front Indicator Left"), 0.01f);
    run(0.5f);
    EXPECT_LT(intensity("Front Indicator Right"), 0.1f) << "off in the second half";
    car.indicatorsOn = Zelt_CarControllerV3::IndicatorsOn::Off;

    car.lowBeamHeadLightsOn = true;
    run(0.5f);
    // The brake lamps double as tail lamps: with the low beam on they burn at a quarter, and the
    // brake raises them to full, even at half pedal.
    EXPECT_NEAR(intensity("Brake Light Left"), 0.25f, 0.01f) << "a car without park lamps";
    EXPECT_NEAR(intensity("Headlight Left"), 0.5f, 0.01f);
    car.brakeInput = 0.5f;
    run(0.5f);
    EXPECT_NEAR(intensity("Brake Light Left"), 1, 0.01f);
    // The glow is read from this renderer's own overrides, not from its material.
    const Renderer& glass = *lamps.find("Brake Light Left/Glass")->get<MeshRenderer>();
    EXPECT_GT(glass.overrides.color(property::emission).r, 0.5f) << "the lamp's glass glows";
}

// Record() and Play() both work as switches: a second call ends what the first began. The replay
// has to bring the car back to the recorded start by itself, since it is first moved 20 m aside
// and turned by 90 degrees.
TEST_F(CarTest, ReplaysARecordedDriveFromItsFirstPose) {
    Zelt_SceneManager& manager = *Zelt_SceneManager::instance;
    Zelt_Recorder& recorder = *manager.recorder;
    const Vec3 start = car.object().position();
    recorder.Record();
    car.gasInput = 1;
    run(3);
    car.gasInput = 0;
    recorder.Record();
    runFrames(1);
    const Vec3 end = car.object().position();
    ASSERT_GT(distance(start, end), 5);
    EXPECT_EQ(manager.recordMode, Zelt_SceneManager::RecordMode::Neutral);

    car.object().setPose({{20, 0, 0}, fromEuler(0, 90, 0)});
    recorder.Play();
    runFrames(2);
    EXPECT_EQ(manager.recordMode, Zelt_SceneManager::RecordMode::Play);
    // A little longer than the three seconds recorded, so the replay runs out by itself, returns
    // to Neutral and hands the car back to its normal controls.
    run(3.2f);
    // The replay may end up to a fifth of the driven distance away from the first run's end, so it
    // need not match it exactly.
    EXPECT_LT(distance(car.object().position(), end), 0.2f * distance(start, end)) << "the same drive again";
    EXPECT_EQ(recorder.mode, Zelt_Recorder::Mode::Neutral);
    EXPECT_TRUE(car.externalController == false);

    recorder.Play();
    recorder.Play();
    EXPECT_EQ(recorder.mode, Zelt_Recorder::Mode::Neutral) << "pressing Play again ends it";
}

// 100 / 3.6 m/s is 100 km/h, of which the dashboard shows 87 percent, so 87 is both the number and
// the label expected. The speed is set again before each frame to keep drag from lowering the
// reading.
TEST_F(DrivingScreenTest, TheDashboardShowsEightySevenPercentAndGoesOffWithoutACar) {
    Zelt_UIDashboardDisplay& dashboard = *Zelt_UIDashboardDisplay::instance;
    for (int i = 0; i < 20; ++i, runFrames(1)) car.rigid->setVelocity({0, 0, 100 / 3.6f});
    EXPECT_NEAR(dashboard.speed, 87, 0.6f);
    EXPECT_EQ(dashboard.KMHLabel->text, "87");
    // The dashboard is expected to go off with this setting on; disabling the car then leaves no
    // player vehicle.
    Zelt_SceneManager::instance->disableUIWhenNoPlayerVehicle = true;
    car.setEnabled(false);
    runFrames(2);
    EXPECT_EQ(dashboard.displayType, Zelt_UIDashboardDisplay::DisplayType::Off);
    EXPECT_FALSE(dashboard.gauges->isActiveSelf());
    car.setEnabled(true);
    runFrames(2);
    EXPECT_EQ(dashboard.displayType, Zelt_UIDashboardDisplay::DisplayType::Full);
}

// The views follow each other as FPS, WHEEL, TPS. A car without a hood camera has no FPS view, so
// the step after TPS goes straight to WHEEL.
TEST_F(DrivingScreenTest, TheCameraCyclesItsViewsAndPullsInFrontOfAWall) {
    Zelt_Camera& camera = *Zelt_SceneManager::instance->activePlayerCamera;
    for (const auto mode :
         {Zelt_Camera::CameraMode::FPS, Zelt_Camera::CameraMode::WHEEL, Zelt_Camera::CameraMode::TPS}) {
        camera.ChangeCamera();
        EXPECT_EQ(camera.cameraMode, mode);
    }
    car.object().find("Body Kits/Body/Hood Camera")->destroy();
    runFrames(1);
    // Makes the camera look over the car's parts again, now that the hood camera is gone.
    camera.GetTarget();
    camera.ChangeCamera();
    EXPECT_EQ(camera.cameraMode, Zelt_Camera::CameraMode::WHEEL) << "no hood view on this car";
    // Moves on from WHEEL to TPS, the view that the wall check below is about.
    camera.ChangeCamera();

    runFrames(60);
    const Vec3 behind = car.object().position() - car.object().forward() * 3.f;
    // The wall is centred 3 m behind the car and 0.3 m thick, so its near face is 2.85 m behind.
    // The camera must end up close to that face, between 2.6 and 2.9 m.
    addBlock(world, behind + Vec3{0, 1, 0}, {8, 4, 0.3f});
    runFrames(2);
    // Only the distance along the car's axis counts; the camera's height and sideways offset drop
    // out.
    const float behindCar = dot(car.object().position() - camera.thisCam->object().position(), car.object().forward());
    EXPECT_LT(behindCar, 2.9f) << "in front of the wall";
    EXPECT_GT(behindCar, 2.6f);
}

// Instance() makes the part when the world has none and returns the same one afterwards. The parts
// must then get through a second without a player's car, after which the dashboard has switched
// itself off.
TEST(CarAccessors, MakeIdleParts) {
    TestWorld test;
    content::defineCarAssets(test.world.resources());
    Zelt_CarControllerV3& car = Zelt_CarControllerV3::Instance(test.world);
    Zelt_SceneManager& manager = Zelt_SceneManager::Instance(test.world);
    Zelt_UIDashboardDisplay& dashboard = Zelt_UIDashboardDisplay::Instance(test.world);
    EXPECT_EQ(car.object().name(), Zelt_SceneManager::holderName);
    EXPECT_EQ(&Zelt_CarControllerV3::Instance(test.world), &car);
    EXPECT_EQ(&Zelt_SceneManager::Instance(test.world), &manager);
    test.run(1);
    EXPECT_EQ(describeStops(test.world), "");
    EXPECT_FALSE(dashboard.isEnabled());
}

// AddSkidMark returns the index of the mark laid, to be passed back as the last argument so that
// the next one joins it; -1 starts a new trail. Marks 1 and 1.3 m along are laid but one at 1.2 m
// is not, being only 0.2 m from the last, and a negative intensity lays none and returns -1. Three
// marks in a row make two quads, since the first has nothing to join.
TEST(Skidmarks, JoinCloseMarksAndOverwriteTheOldest) {
    TestWorld test;
    Zelt_Skidmarks& marks = test.world.create("Marks").add<Zelt_Skidmarks>();
    int last = marks.AddSkidMark({0, 0, 0}, axis::up, 1, -1);
    last = marks.AddSkidMark({0, 0, 1}, axis::up, 1, last);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 1.2f}, axis::up, 1, last), last) << "closer than about 0.224 m";
    EXPECT_EQ(marks.AddSkidMark({0, 0, 1.3f}, axis::up, 1, last), last + 1);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, axis::up, -1, -1), -1);
    EXPECT_EQ(marks.quadCount(), 2);
    last = -1;
    for (int i = 0; i < marks.maxMarks; ++i) last = marks.AddSkidMark({5, 0, float(i)}, axis::up, 1, last);
    // The count goes on past the capacity. With 1024 slots and three marks already laid, the last
    // three of the loop land in slots 0, 1 and 2.
    EXPECT_EQ(marks.numMarks(), marks.maxMarks + 3);
    EXPECT_EQ(marks.skidmarks.sections[0].pos.x, 5) << "the 1025th mark overwrites the first";
    EXPECT_LT(marks.quadCount(), marks.maxMarks) << "a section whose predecessor has gone draws nothing";
    // The mesh is compared only after a frame has run; a quad takes two triangles.
    test.runFrames(1);
    EXPECT_EQ(marks.object().get<MeshRenderer>()->mesh->triangleCount(), 2 * marks.quadCount());
}

/// The default car with its body hung on the sprung joint rather than leaned by hand.
class JointedChassisTest : public WorldTest {
protected:
    // This body runs after the members are initialised, so the car is already spawned when the
    // setting changes. The fixture runs no frames of its own, so those of the test come after the
    // change.
    JointedChassisTest() { Zelt_Settings::Instance(world.resources()).dontUseChassisJoint = false; }

    /// The body's pitch and roll on the car, in degrees.
    Vec2 lean() const {
        // Undoing the car's own rotation first leaves only what the body does on top of it, so a
        // turn or slope of the whole car does not count as lean.
        const Vec3 turn = toEuler(inverse(car.object().rotation()) * body->rotation());
        return {deltaAngle(0, turn.x), deltaAngle(0, turn.z)};
    }

    ProvingGround ground{world, ProvingGround::Screen::None};
    Zelt_CarControllerV3& car = ground.spawn(0, {ProvingGround::rightLane, 0, -300});
    // Looked up at once and kept, because the body later hangs below another object and is no
    // longer a direct child of the car.
    Ref<Object> body = car.object().find("Body Kits");
};

TEST_F(JointedChassisTest, HangsTheBodyOnAJointThatStandsLevelAndLeansInABend) {
    runFrames(60);
    const Ref<Object> hanger = body->parent();
    ASSERT_TRUE(hanger && hanger->get<Joint>());
    EXPECT_EQ(hanger->parent().get(), &car.object());
    EXPECT_EQ(hanger->get<Joint>()->connectedBody().get(), car.rigid.get());
    EXPECT_TRUE(car.object().find("Colliders")->get<BoxCollider>()) << "the colliders stay on the car";
    // Both start beyond the readings expected, so the first sample replaces them. Afterwards they
    // hold the extremes of pitch and roll over 60 frames.
    Vec2 low{90}, high{-90};
    for (int i = 0; i < 60; ++i, runFrames(1)) low = glm::min(low, lean()), high = glm::max(high, lean());
    EXPECT_LT(std::max(std::abs(low.x), std::abs(low.y)), 0.1f) << "level at rest";
    // With the lowest reading within 0.1 degree of level and a spread below 0.02, the highest
    // stays within 0.12.
    EXPECT_LT(std::max(high.x - low.x, high.y - low.y), 0.02f) << "and still";

    car.gasInput = 1;
    // Speeds up to 70 km/h, in at most 600 frames, and lets go of the gas before steering, since
    // the lean needs sideways force.
    for (int i = 0; i < 600 && car.speed < 70; ++i) runFrames(1);
    car.gasInput = 0;
    car.steerInput = 0.5f;
    float most = 0;
    // Takes the largest roll to either side, so the check does not depend on which way the body
    // leans.
    for (int i = 0; i < 90; ++i, runFrames(1)) most = std::max(most, std::abs(lean().y));
    EXPECT_GT(most, 0.5f) << "it leans in the bend";
    EXPECT_LE(most, 3.01f) << "within the joint's limits";
}

} // namespace
} // namespace korvanta::vehicles
