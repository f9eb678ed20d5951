/*
 * Drives cars and a two-wheeler over slabs, a slope, a mesh and a kerb and checks them against
 * figures from weight, spring and friction. A car's control takes motor, brake and steering, which
 * stay set while time runs, so a test sets them once and lets frames pass. A second fixture
 * repeats its tests for a table of tunings. Some tests check a bound in every frame, because a car
 * that jumps or sinks for a moment can still end in the right place.
 */
#include "platform/physics/joints.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using WheelTest = WorldTest;

TEST_F(WheelTest, SettlesAcceleratesBrakesReversesAndTurns) {
    addGround(world);
    PlainCar car(world, {0, 0.3f, 0});
    run(4);
    const WheelCollider& front = *car.wheels[0];
    // Each wheel carries a quarter of the car, and its spring gives way by that weight over its
    // stiffness. The wheel then hangs below its mount by the full travel less this sag.
    const float weight = PlainCar::mass * 9.81f / 4, sag = weight / PlainCar::spring;
    const float hanging = front.object().position().y - front.worldPose().position.y;
    EXPECT_NEAR(PlainCar::travel - hanging, sag, sag * 0.05f);
    EXPECT_NEAR(front.worldPose().position.y, PlainCar::radius, 0.001f);
    EXPECT_NEAR(front.groundHit()->force, weight, weight * 0.02f);
    EXPECT_LT(car.body.speed() + length(car.body.angularVelocity()), 1e-3f);

    car.control(1000, 0);
    run(6);
    EXPECT_NEAR(car.forwardSpeed(), 22, 2);
    EXPECT_NEAR(car.object.position().x, 0, 0.05f);
    // To push the car a driven wheel has to turn faster than the road passes under it, which shows
    // as forward slip above 0.
    EXPECT_GT(car.wheels[2]->groundHit()->forwardSlip, 0.01f);
    EXPECT_NEAR(front.rpm() * pi / 30 * PlainCar::radius, car.forwardSpeed(), 0.3f);

    // Locked wheels slide with a friction of 0.75, so the way to a stop is about 33 from a speed
    // of 22. Speed and place have to be read before the brake goes on.
    const float lockedDistance = square(car.forwardSpeed()) / (2 * 0.75f * 9.81f), brakedAt = car.object.position().z;
    car.control(0, 60000);
    run(1);
    EXPECT_EQ(front.rpm(), 0);
    EXPECT_NEAR(front.groundHit()->forwardSlip, -1, 0.01f);
    run(5);
    EXPECT_NEAR(car.object.position().z - brakedAt, lockedDistance, lockedDistance * 0.1f);
    EXPECT_LT(car.body.speed(), 1e-3f);

    car.control(-600, 0);
    run(2);
    EXPECT_LT(car.forwardSpeed(), -3);

    car.control(600, 0, 15);
    run(7);
    EXPECT_GT(car.body.angularVelocity().y, 0.4f);
    EXPECT_LT(car.wheels[2]->groundHit()->sidewaysSlip, -0.01f) << "a right turn slides the tail to the left";
    EXPECT_GT(car.object.up().y, 0.98f);
}

/// Settings from across the game's vehicles, the wildest among them.
struct Tuning {
    const char* name;
    float wheelMass, spring, damper, motor, centerHeight;
    FrictionCurve forward, sideways;
};

// AsymptoteFirst differs from Player only in its sideways curve, whose third number, 0.25, lies
// below the first, 0.3; in the other curves it lies above.
const Tuning tunings[] = {
    {"Player", 70, 40000, 3000, 5000, 0.4f, {0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}},
    {"AsymptoteFirst", 70, 40000, 3000, 5000, 0.4f, {0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}},
    {"Arcade", 70, 40000, 3000, 5000, 0.2f, {0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}},
    {"Traffic", 1000, 25000, 1500, 10800, -0.1f, {2, 1, 20, 5000, 2}, {0.3f, 4, 2, 7500, 2}},
    {"Racer", 50, 25000, 2000, 4000, 0.2f, {0.4f, 1, 0.8f, 0.5f}, {0.2f, 1, 0.5f, 0.75f, 1.5f}},
    {"LightWheelsHugeTorque", 20, 60000, 4500, 60000, 0.3f, {0.4f, 1, 0.8f, 0.5f}, {0.2f, 1, 0.5f, 0.75f}},
    {"OnTheHardStop", 20, 8000, 500, 2000, 0.4f, {0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}},
};

class TunedWheelTest : public WorldTest, public testing::WithParamInterface<Tuning> {
protected:
    // The car is returned by value, yet the copy steers the same car: its objects live in the
    // world.
    PlainCar tunedCar(Vec3 position = {}, Quat rotation = {}) {
        const Tuning& tuning = GetParam();
        PlainCar car(world, position, rotation);
        car.body.setCenterOfMass({0, tuning.centerHeight, 0});
        for (WheelCollider* wheel : car.wheels) {
            wheel->mass = tuning.wheelMass;
            wheel->suspension = {tuning.spring, tuning.damper};
            wheel->forwardFriction = tuning.forward;
            wheel->sidewaysFriction = tuning.sideways;
        }
        return car;
    }
};

TEST_P(TunedWheelTest, HoldsOnASlopeWhicheverWayItFaces) {
    const Quat slope = fromEuler(15, 0, 0);
    // The slab is 2 thick and its centre lies 1 along its own down, so the upper face runs through
    // the origin, where the first car stands.
    addBlock(world, slope * axis::down, {100, 2, 100}, slope);
    std::vector<PlainCar> cars;
    // The yaw also sets x to 0, 10 and 18, which parks the cars clear of one another, facing
    // along, askew to and across the slope.
    for (const float yaw : {0.f, 50.f, 90.f}) {
        cars.push_back(tunedCar({yaw / 5, 0, 0}, slope * fromEuler(0, yaw, 0)));
        cars.back().control(0, 2000);
    }
    run(5);
    std::vector<Vec3> parkedAt;
    parkedAt.reserve(cars.size());
    for (const PlainCar& car : cars) parkedAt.push_back(car.object.position());
    run(10);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_THAT(cars[i].object.position(), IsNear(parkedAt[i], 0.01f));
        EXPECT_LT(cars[i].body.speed(), 0.002f);
    }
}

TEST_P(TunedWheelTest, StaysUprightUnderFullPowerFullLockAndFullBrake) {
    addGround(world);
    PlainCar car = tunedCar();
    // A failed ASSERT leaves only this lambda, so the test itself goes on. An up.y of 0.9 allows a
    // lean of about 26 degrees.
    const auto drive = [&](float seconds, float motor, float brake, float steer) {
        car.control(motor, brake, steer);
        for (float t = 0; t < seconds; t += frameSeconds) {
            runFrames(1);
            ASSERT_GT(car.object.up().y, 0.9f) << t << " s with " << motor << ", " << brake << ", " << steer;
            ASSERT_NEAR(car.object.position().y, 0, 0.3f);
        }
    };
    // Full motor until 100 km/h or for 12 s at most; the check after the loop tells whether the
    // speed was reached.
    for (int tenths = 0; tenths < 120 && car.forwardSpeed() < 100 / 3.6f; ++tenths) drive(0.1f, GetParam().motor, 0, 0);
    EXPECT_GT(car.forwardSpeed(), 100 / 3.6f);
    EXPECT_NEAR(car.object.position().x, 0, 0.5f);
    drive(3, 0, 0, 15);
    drive(9, 0, 60000, 0);
    EXPECT_LT(car.body.speed(), 0.005f);
}

// The tuning's name ends the name of its test, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Vehicles, TunedWheelTest, testing::ValuesIn(tunings),
                         [](const auto& info) { return info.param.name; });

TEST_F(WheelTest, RollsOverSeamsAndAKerb) {
    for (const float speed : {3.f, 15.f, 60.f}) {
        // Slabs run from z = -10 to 30, the mesh on to 70, and there a kerb rises 0.24 / 2 = 0.12.
        // The car hangs under the course too, so that one switch clears the way for the next
        // speed.
        Object& course = world.create("course");
        for (int i = 0; i < 10; ++i) addBlock(world, {0, -0.5f, 4.f * i - 8}, {40, 1, 4}).setParent(course);
        course.addChild("mesh", {0, 0, 50}).add<MeshCollider>(gridMesh(40, 20));
        addBlock(world, {0, 0, 270}, {40, 0.24f, 400}).setParent(course);
        PlainCar car(world);
        car.object.setParent(course);
        // Without damping a free wheel loses nothing, so the speed at the end can be held against
        // the one at the start.
        for (WheelCollider* wheel : car.wheels) wheel->dampingRate = 0;
        // Holds the forward speed but leaves the vertical one alone, which lets the springs
        // settle. At a speed of 60 this takes the car to z = 60, still short of the kerb.
        for (int i = 0; i < 60; ++i, runFrames(1)) car.body.setVelocity({0, car.body.velocity().y, speed});
        const float start = car.forwardSpeed();
        for (int i = 0; i < 2000 && car.object.position().z < 80 + speed; ++i, runFrames(1))
            ASSERT_LT(std::abs(car.body.velocity().y), car.object.position().z < 66 ? 0.05f : 1.2f) << speed;
        EXPECT_NEAR(car.forwardSpeed(), start, 0.3f);
        // The kerb's 0.12 and the 0.014 at which a settled car stands above level ground.
        EXPECT_NEAR(car.object.position().y, 0.134f, 0.02f);
        course.setActive(false);
    }
}

TEST_F(WheelTest, LandsFromAHeightWithoutSinkingOrBouncingOff) {
    world.create("ground").add<MeshCollider>(gridMesh(100, 10));
    PlainCar car(world, {0, 30, 0});
    // A fall of 30 takes sqrt(60 / 9.81) = 2.47 s, so the car has only just landed, at a speed of
    // about 24, when the checks begin.
    run(2.6f);
    for (int i = 0; i < 200; ++i, runFrames(1)) ASSERT_NEAR(car.object.position().y, 0, 0.4f);
    EXPECT_NEAR(car.object.position().y, 0.014f, 0.01f);
}

TEST_F(WheelTest, ASprungChassisLeansInABendAndStaysOnItsCar) {
    addGround(world);
    PlainCar car(world);
    Object& chassis = car.object.addChild("chassis", {0, 0.4f, 0});
    // With its mass centred 0.5 above the joint, the chassis is thrown outwards in a bend, and the
    // spring has to hold the lean short of the limit of 5.
    chassis.add<Body>().setCenterOfMass({0, 0.5f, 0});
    Joint& joint = chassis.add<Joint>();
    joint.connect(car.body);
    joint.lowLimit = -(joint.highLimit = {5, 0, 5});
    joint.spring = 100;
    joint.damper = 10;
    car.control(600, 0, 10);
    run(6);
    for (int i = 0; i < 30; ++i, runFrames(1)) ASSERT_THAT(chassis.localPosition(), IsNear(Vec3(0, 0.4f, 0), 0.02f));
    EXPECT_THAT(deltaAngle(0, chassis.localEuler().z), testing::AllOf(testing::Gt(0.5f), testing::Lt(5.f)));
}

TEST_F(WheelTest, ATwoWheelerWithItsRollFrozenDrivesTurnsAndStops) {
    addGround(world);
    Object& bike = world.create("bike", {0, 0.6f, 0});
    bike.add<BoxCollider>(Vec3{0.5f, 0.6f, 2}, Vec3{0, 0.3f, 0});
    Body& body = bike.add<Body>().setCenterOfMass({0, -0.6f, 0});
    body.mass = 600;
    // Wheels in one line cannot keep the bike from tipping sideways, so roll is frozen; yaw and
    // pitch stay free.
    body.frozenRotation.z = true;
    WheelCollider& front = bike.addChild("front", {0, 0, 0.75f}).add<WheelCollider>();
    front.radius = 0.3f;
    front.suspensionDistance = 0.2f;
    front.suspension = {35000, 4000};
    front.mass = 1000;
    // The copy is made after the front wheel's settings, so the rear starts with the same ones and
    // only the lines below set the two apart.
    WheelCollider& rear =
        *world.copy(front.object(), {.parent = bike}).setLocalPosition({0, 0, -0.75f}).get<WheelCollider>();
    // With no more grip behind than in front, a turn beyond the tyres ends in a spin.
    front.sidewaysFriction.stiffness = 1.2f;
    rear.sidewaysFriction.stiffness = 2;
    rear.motorTorque = 1500;
    run(6);
    EXPECT_GT(body.velocity().z, 12);
    rear.motorTorque = 0;
    front.steerAngle = 20;
    run(2);
    EXPECT_GT(bike.forward().x, 0.4f);
    front.brakeTorque = rear.brakeTorque = 8000;
    run(6);
    EXPECT_LT(body.speed(), 0.005f);
    EXPECT_GT(bike.up().y, 0.99f);
}

TEST_F(WheelTest, ASettingThatIsNoNumberIsAStopAndNeverMovesTheCar) {
    addGround(world);
    PlainCar car(world);
    car.wheels[0]->motorTorque = NAN;
    car.wheels[1]->forwardFriction.stiffness = INFINITY;
    run(1);
    expectStop("a wheel setting that is not finite");
    EXPECT_THAT(car.object.position(), IsNear(Vec3{}, 0.5f));
}

} // namespace
} // namespace korvanta
