// The race kit's vehicles, their wheels and tyre marks, and their driver, on a flat test ground.
#include "content/catalogue.h"
#include "content/races/opponents/opponent_vehicles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/opponent_control.h"
#include "racing/opponents/opponent_tags.h"
#include "racing/opponents/wheels.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using namespace racing::Kelvaro;

// Conversion comes before rounding: 10 m/s is 36 km/h exactly, but about 22.37 mph, which becomes
// 22. The inputs divided by 3.6 put the speed on a half, and it takes both of them to tell the
// rule apart: 2.5 goes down to 2 while 3.5 goes up to 4.
TEST(KitVehicleSpeed, CountsWholeUnitsWithHalvesToTheEvenNumber) {
    struct Case {
        float metresPerSecond;
        SpeedUnit unit;
        float expected;
    };
    for (const Case& c :
         {Case{10, SpeedUnit::KPH, 36}, Case{10, SpeedUnit::MPH, 22}, Case{2.5f / 3.6f, SpeedUnit::KPH, 2},
          Case{3.5f / 3.6f, SpeedUnit::KPH, 4}, Case{0, SpeedUnit::MPH, 0}})
        EXPECT_EQ(wholeSpeed(c.metresPerSecond, c.unit), c.expected) << c.metresPerSecond;
}

/// A wide flat ground with the race's surfaces on it, and a race under way that has a route of two nodes.
class KitVehicles : public WorldTest {
protected:
    KitVehicles() {
        content::defineResources(world.resources());
        // The box is 1 m thick with its centre at y -0.5, so its top face lies at y 0, the height
        // at which the tests spawn their vehicles. Along z it reaches from -200 to 4800, nearly
        // all of it ahead of the origin.
        Object& ground = world.create("Ground");
        // A long straight: a car at its top speed covers a kilometre in half a minute.
        ground.add<BoxCollider>(Vec3{400, 1, 5000}, Vec3{0, -0.5f, 2300}).material = asphalt;
        content::races::addRaceSurfaces(world.create("Race"));
        Object& path = world.create("Path");
        path.addChild("Node 1", {0, 0, 0});
        path.addChild("Node 2", {0, 0, 400});
        race = world.create("Race manager").addWith<RaceManager>([&](RaceManager& manager) {
            manager.pathContainer = path;
        });
        runFrames(1);
    }

    Object& spawn(const Template& recipe, Vec3 at = {}) {
        Object& vehicle = world.instantiate(recipe, {.position = at, .rotation = Quat{}});
        runFrames(30); // Settled on its springs.
        return vehicle;
    }

    // The settling frames in spawn run with the opponent's own driver still enabled, so its
    // steering is cleared here after the driver is switched off. Otherwise a left-over steering
    // angle could pull the car off its straight line.
    Car_Controller& car(Vec3 at = {}) {
        Object& made = spawn(content::races::opponentVehicles().front(), at);
        made.get<OpponentControl>()->setEnabled(false); // The test drives.
        Car_Controller& controller = *made.get<Car_Controller>();
        controller.steerInput = 0;
        controller.controllable = true;
        return controller;
    }

    // Both inputs are written again before each frame, and the last values stay in place on
    // return, so a test that calls runFrames afterwards keeps the same pedals pressed. A duration
    // of frameSeconds runs exactly one frame, which lets a caller look at the vehicle between
    // frames.
    void drive(KitVehicle& vehicle, float motor, float brake, float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds) {
            vehicle.motorInput = motor;
            vehicle.brakeInput = brake;
            runFrames(1);
        }
    }

    // As a member initialiser this runs before the constructor's body, which hands the material to
    // the ground's collider.
    PhysicsMaterialPtr asphalt = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Asphalt"});
    Ref<RaceManager> race;
};

// The gear table splits the top speed into sixths but puts its last entry 60 above the cap. With a
// top speed of 180 it would read 0, 30, 60, 90, 120, 240, so a car held at its cap never gets to
// the sixth gear.
TEST_F(KitVehicles, ACarShiftsUpToItsCapBrakesToAStandAndThenReverses) {
    Car_Controller& controller = car();
    EXPECT_EQ(controller.currentGear, 1);
    const float top = controller.topSpeed;
    ASSERT_EQ(controller.gearSpeeds.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(controller.gearSpeeds[std::size_t(i)], top * float(i) / 6);
    EXPECT_FLOAT_EQ(controller.gearSpeeds.back(), top + 60);

    int highestGear = 1;
    // Driving a single frame at a time checks the cap and the gear on every frame, so a brief
    // overshoot on the way up fails as well.
    for (float t = 0; t < 40; t += frameSeconds) {
        drive(controller, 1, 0, frameSeconds);
        highestGear = std::max(highestGear, controller.currentGear);
        ASSERT_LE(controller.currentSpeed, top + 1) << "the cap holds at " << t << " s";
    }
    EXPECT_GE(controller.currentSpeed, top - 3) << "it reaches its top speed";
    EXPECT_EQ(highestGear, 5) << "the top gear lies beyond the cap";

    // Full brake: the lamps show, it stands, then backs away no faster than its reverse cap.
    drive(controller, 0, 1, 0.2f);
    EXPECT_TRUE(controller.brakelightGroup->isActiveSelf());
    EXPECT_FALSE(controller.reversing);
    // The pedal has not changed since the lamps were checked: one brake input first stops the car
    // and then, when held, backs it away. Fifteen seconds cover both phases, and the speed limit
    // in force has by then switched to the reverse cap.
    drive(controller, 0, 1, 15);
    EXPECT_TRUE(controller.reversing);
    EXPECT_LT(controller.velocityDir.z, -1);
    EXPECT_LE(controller.currentSpeed, controller.maxReverseSpeed + 1);
    EXPECT_EQ(controller.speedLimit, controller.maxReverseSpeed);
}

TEST_F(KitVehicles, NitroRaisesTheCapOnlyWhileItBurnsAndRefillsOnlyWhenReleased) {
    Car_Controller& controller = car();
    const float top = controller.topSpeed;
    // Thirty seconds on full throttle bring the car up to its ordinary cap first, so any speed
    // beyond it can only come from the nitro.
    drive(controller, 1, 0, 30);
    controller.usingNitro = true;
    drive(controller, 1, 0, 2);
    EXPECT_EQ(controller.topSpeed, top + controller.nitroAddedSpeed);
    EXPECT_GT(controller.currentSpeed, top + 2) << "faster than the cap without it";
    // The tank starts full at 1 and the depletion rate is per second: at a rate of 0.1, two
    // seconds of burning would leave 0.8.
    EXPECT_NEAR(controller.nitroCapacity, 1 - 2 * controller.nitroDepletionRate, 0.05f);
    const float left = controller.nitroCapacity;
    controller.motorInput = 0; // Still asked for, but off the throttle: no burn and no refill.
    drive(controller, 0, 0, 1);
    EXPECT_EQ(controller.topSpeed, top);
    EXPECT_FLOAT_EQ(controller.nitroCapacity, left);
    // Only the nitro request is dropped while the throttle goes back on, which shows that the
    // refill waits for the release of the nitro and not of the throttle.
    controller.usingNitro = false;
    drive(controller, 1, 0, 1);
    EXPECT_NEAR(controller.nitroCapacity, left + controller.nitroRegenerationRate, 0.02f);
}

// The lean is kept apart from the body's own rotation: in a right turn the angle goes negative,
// down to minus the maximum, while the up vector of the root object hardly moves.
TEST_F(KitVehicles, TheBikeRidesUprightAndLeansIntoATurn) {
    Object& made = spawn(content::races::opponentBike());
    made.get<OpponentControl>()->setEnabled(false);
    Motorbike_Controller& bike = *made.get<Motorbike_Controller>();
    bike.steerInput = 0;
    bike.controllable = true;
    drive(bike, 1, 0, 6);
    EXPECT_GT(bike.currentSpeed, 50);
    bike.steerInput = 0.5f;
    drive(bike, 0.6f, 0, 2);
    EXPECT_NEAR(made.up().y, 1, 0.01f) << "the body stays upright";
    EXPECT_LT(bike.lean, -5) << "the chassis leans into a right turn";
    EXPECT_GE(bike.lean, -bike.maxLeanAngle);
}

TEST_F(KitVehicles, AWheelOffTheRoadSmokesAndSoundsAndStopsMarking) {
    // The same ground by another name, as a copy of its material is called.
    const auto grass = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Grass (Instance)"});
    world.findByName("Ground")->get<BoxCollider>()->material = grass;
    auto& table = *world.find<SurfaceManager>();
    SurfaceManager::PhysicMaterialSurface offRoad;
    offRoad.surfaceType = SurfaceManager::SurfaceType::OffRoad;
    offRoad.physicMaterial = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Grass"});
    offRoad.allowSkidmark = false;
    offRoad.isPenaltySurface = true;
    // The whole table is replaced by this one entry. The ground's material is a different object
    // whose name carries a suffix, so the flags below can only come from matching the two by name.
    table.physicMaterialSurface = {offRoad};
    Car_Controller& controller = car();
    drive(controller, 1, 0, 3);
    controller.motorInput = 0.3f; // Rolling straight, with no slip of its own.
    runFrames(2);
    const Wheels& rear = *controller.wheelsComponent[3];
    // Emission and marking are separate decisions: the off-road surface makes a wheel emit without
    // any slip, while allowSkidmark turns its marks off. The penalty flag is passed on from the
    // surface to the controller.
    EXPECT_TRUE(rear.shouldEmit);
    EXPECT_FALSE(rear.useSkidmarks);
    EXPECT_TRUE(controller.onPenaltySurface);
    // A value of -1 means that there is no earlier section to join, the same value that
    // AddSkidMark takes to begin a new mark.
    EXPECT_EQ(rear.lastSkid, -1);
}

// Each call returns the index of the section now at the end of the mark, and the caller passes it
// back to continue that mark. Passing -1 starts a new one, and -1 comes back when the intensity is
// below zero.
TEST_F(KitVehicles, ASkidMarkJoinsItsSectionsAMetreApartInARingOfThemAll) {
    Skidmark& marks = *world.find<Skidmark>();
    // The first section of a mark draws nothing; the next joins it with a quad.
    const int first = marks.AddSkidMark({0, 0, 0}, axis::up, 0.5f, -1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.5f}, axis::up, 0.5f, first), 1) << "index 0 has no spacing test";
    const int joined = marks.AddSkidMark({0, 0, 2}, axis::up, 2, 1);
    EXPECT_EQ(joined, 2);
    EXPECT_EQ(marks.skidmarks.sections[2].intensity, 1) << "an intensity above 1 counts as 1";
    // The point is 0.3 m across and 0.4 m along from section 2, so 0.5 m away. No section is added
    // and the old index comes back, to be passed in again later.
    EXPECT_EQ(marks.AddSkidMark({0.3f, 0, 2.4f}, axis::up, 0.5f, joined), joined) << "less than a metre on";
    EXPECT_EQ(marks.AddSkidMark({0, 0, 3}, axis::up, -0.1f, joined), -1);
    const Skidmark::MarkSection& section = marks.skidmarks.sections[2];
    EXPECT_NEAR(distance(section.posl, section.posr), Skidmark::MARK_WIDTH, 1e-4f);
    EXPECT_NEAR(section.pos.y, Skidmark::GROUND_OFFSET, 1e-5f);
    // Every section owns six entries of the index buffer, enough for the two triangles of a quad,
    // so section 2 begins at entry 12. Entries left at 0 make triangles without area.
    EXPECT_NE(marks.marksMesh->indices[2 * 6 + 1], 0u);
    EXPECT_EQ(marks.marksMesh->indices[0 * 6 + 1], 0u) << "no quad for the start of a mark";

    // Once the ring is full the oldest sections go first.
    int last = joined;
    // Sections 0 to 2 are in use, so the loop fills the rest of the ring. Its points lie 2 m
    // apart, beyond the one metre spacing, so that each call takes a fresh slot. The call after it
    // wraps round to slot 0, and the write index then stands at 1.
    for (int i = 3; i < Skidmark::MAX_MARKS; ++i)
        last = marks.AddSkidMark({0, 0, 2.f * float(i)}, axis::up, 0.5f, last);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 5000}, axis::up, 0.5f, last), 0);
    EXPECT_EQ(marks.markIndex(), 1);
}

/// An opponent on the ground, its driver at work, in a race that has started.
class Driver : public KitVehicles {
protected:
    // The base constructor has laid the ground by the time spawn runs here. The car settles on its
    // springs before the race is started and the controller released, so each test begins with it
    // at rest near the origin.
    Driver() : racer(spawn(content::races::opponentVehicles().front())) {
        driver = *racer.get<OpponentControl>();
        controller = *racer.get<Car_Controller>();
        race->raceStarted = true;
        controller->controllable = true;
    }

    /// Puts the look-ahead point of its tracker, which has no route here to move it.
    void aimAt(Vec3 at, Quat rotation = {}) { racer.get<ProgressTracker>()->target->setPose({at, rotation}); }

    // The collider is 10 m wide and stands on the ground. It is 1 m thick, so a wall placed at z 6
    // shows its near face at 5.5.
    Object& wall(Vec3 at) {
        Object& made = world.create("Wall", at);
        made.add<BoxCollider>(Vec3{10, 3, 1}, Vec3{0, 1.5f, 0});
        return made;
    }

    Object& racer;
    Ref<OpponentControl> driver;
    Ref<Car_Controller> controller;
};

TEST_F(Driver, SteersForItsPointSlowsForABendAndMirrorsItsSteeringWhileBackingUp) {
    // The point lies about 18 degrees to the right of the car but is itself turned by 90. The
    // steering follows its position, while the caution follows its rotation, which stands for the
    // direction of the road there.
    aimAt({10, 0, 30}, fromEuler(0, 90, 0));
    runFrames(3);
    EXPECT_GT(driver->targetAngle, 0);
    EXPECT_GT(controller->steerInput, 0) << "to the right";
    EXPECT_NEAR(driver->aproachingAngle, 90, 1);
    EXPECT_NEAR(driver->requiredSpeed, driver->topSpeed * driver->cautionSpeed, 1) << "full caution";
    driver->cautionAngle = 0;
    runFrames(2);
    EXPECT_EQ(driver->requiredSpeed, driver->topSpeed) << "no caution at all";

    // Backing up is done with the brake, as the controller reverses when the brake is held at a
    // stand. The steering changes sign because a car going backwards swings its nose the opposite
    // way for the same lock.
    driver->reverse = true;
    runFrames(2);
    EXPECT_EQ(controller->motorInput, 0);
    EXPECT_EQ(controller->brakeInput, 1);
    EXPECT_LT(controller->steerInput, 0) << "mirrored";
}

TEST_F(Driver, BacksAwayFromAWallAfterThreeSecondsAndRespawnsWhenStillStuck) {
    const Ref<Object> node = world.findByName("Node 2");
    // Node 2 is 400 m up the straight, far beyond what the car could drive here, so being found
    // there can only mean a respawn.
    racer.get<Statistics>()->lastPassedNode = node;
    aimAt({0, 0, 60});
    wall({0, 0, 6});
    // Thirty seconds keep the respawn out of the first half of the test, which is about reversing
    // alone. It is cut to four further down, once the car has been made unable to move.
    driver->respawnTime = 30;
    EXPECT_TRUE(driver->isEnabled());
    for (float t = 0; t < 12 && !driver->reverse; t += frameSeconds) runFrames(1);
    ASSERT_TRUE(driver->reverse) << "stuck against the wall";
    EXPECT_TRUE(driver->somethingFront);
    const float from = racer.position().z;
    // The reversing lasts three seconds: after 2.5 it is still backing, and one second more goes
    // past the end.
    run(2.5f);
    EXPECT_LT(racer.position().z, from - 0.5f) << "backed away";
    run(1);
    EXPECT_FALSE(driver->reverse) << "for three seconds";

    // Still and unable to move: after the respawn time it is put back at its last node.
    controller->controllable = false;
    controller->rigid->setVelocity({});
    driver->respawnTime = 4;
    run(6);
    EXPECT_THAT(racer.position(), IsNear(node->position(), 1.5f));
}

TEST_F(Driver, PullsOutToPassARacerAheadForFiveSecondsAtMost) {
    aimAt({0, 0, 300});
    Object& slower = spawn(content::races::opponentVehicles()[1], {0, 0, 12});
    slower.get<OpponentControl>()->setEnabled(false);
    run(1.2f);
    EXPECT_EQ(driver->aiState, OpponentControl::AiState::Overtaking);
    EXPECT_EQ(driver->overtakeTarget.get(), &slower);
    EXPECT_EQ(driver->avoidOffset, -driver->overtakeStrength) << "dead ahead counts as on the right: it pulls out left";
    // Keep it alongside: the overtake still ends on time.
    for (float t = 0; t < 5.2f; t += frameSeconds) {
        // Placed again on each frame, 3 m to the right and half a metre ahead, the other car is
        // never passed. Only the time limit can therefore end the overtake.
        slower.setPosition(racer.position() + racer.right() * 3.f + racer.forward() * 0.5f);
        runFrames(1);
    }
    EXPECT_EQ(driver->aiState, OpponentControl::AiState::FollowingPath);
}

TEST_F(Driver, AKnockedOutRacerDrivesOnAtItsBrakeSpeed) {
    aimAt({0, 0, 390});
    racer.get<Statistics>()->knockedOut = true;
    run(15);
    EXPECT_EQ(driver->topSpeed, driver->brakeSpeed);
    // The limit is replaced outright, while the speed actually driven may swing by 8 to either
    // side of it.
    EXPECT_NEAR(controller->currentSpeed, driver->brakeSpeed, 8);
}

TEST_F(Driver, FiresNitroOnATriggerOnlyWithNothingJustAhead) {
    // A probability of 1 takes chance out of the test, so only the blocker can hold the nitro
    // back.
    driver->nitroProbability = 1;
    aimAt({0, 0, 390});
    Object& strip = world.create("Nitro", {0, 0, 20});
    strip.setTag(racing::opponentTags::nitroTrigger);
    strip.add<BoxCollider>(Vec3{20, 3, 2}, Vec3{0, 1.5f, 0}).setTrigger();
    Object& blocker = world.create("Blocker", {0, 0, 30});
    blocker.add<BoxCollider>(Vec3{0.5f, 3, 0.5f}, Vec3{0, 1.5f, 0});
    bool burnt = false;
    for (float t = 0; t < 4 && racer.position().z < 24; t += frameSeconds) {
        runFrames(1);
        // The flag is gathered over all frames, since a burn that began and ended within the loop
        // would not show afterwards.
        burnt = burnt || controller->usingNitro;
    }
    EXPECT_TRUE(driver->somethingFront);
    EXPECT_FALSE(burnt) << "something just ahead";

    blocker.destroy();
    // The first strip is already behind or beneath the car, so a new one is laid 25 m ahead for it
    // to enter with the road clear.
    Object& second = world.create("Nitro again", racer.position() + Vec3{0, 0, 25});
    second.setTag(racing::opponentTags::nitroTrigger);
    second.add<BoxCollider>(Vec3{20, 3, 2}, Vec3{0, 1.5f, 0}).setTrigger();
    for (float t = 0; t < 4 && !controller->usingNitro; t += frameSeconds) runFrames(1);
    EXPECT_TRUE(controller->usingNitro);
}

TEST_F(KitVehicles, ASensorCountsTheOpponentsInsideItAndNothingElse) {
    Object& volume = world.create("Sensor", {0, 0, 40});
    volume.add<BoxCollider>(Vec3{20, 3, 6}, Vec3{0, 1.5f, 0}).setTrigger();
    auto& sensor = volume.add<Sensor>();
    Object& crate = world.create("Crate", {0, 0, 40});
    crate.add<Body>().kinematic = true;
    crate.add<BoxCollider>(Vec3{1, 1, 1}, Vec3{0, 0.5f, 0});
    runFrames(2);
    EXPECT_FALSE(sensor.somethingFront) << "a crate is no opponent";
    // The crate moves well to the side so that the car can drive through the volume without
    // hitting it.
    crate.setPosition({50, 0, 40});
    runFrames(2);

    Car_Controller& controller = car();
    int most = 0;
    float speedSeen = 0;
    while (controller.object().position().z < 40) {
        drive(controller, 1, 0, frameSeconds);
        // The car's speed is noted whenever the count reaches a new high, as one car may bring in
        // several colliders. That is the moment to compare with the speed kept by the sensor,
        // because the car goes on accelerating inside.
        if (sensor.numberOfObjects > most) most = sensor.numberOfObjects, speedSeen = controller.currentSpeed;
    }
    EXPECT_GE(most, 1) << "an opponent's colliders sit below its tagged root";
    EXPECT_TRUE(sensor.somethingFront);
    EXPECT_NEAR(sensor.objectSpeed, speedSeen, 2) << "its speed as it came in";
    while (controller.object().position().z < 60) drive(controller, 1, 0, frameSeconds);
    // The volume ends at z 43, so at 60 the whole length of the car is out of it.
    EXPECT_EQ(sensor.numberOfObjects, 0);
    EXPECT_FALSE(sensor.somethingFront);
}

} // namespace
} // namespace korvanta
