/*
 * Puts a computer-driven car into a stepped physics world and judges it by the inputs it gives the
 * car and by where the car ends up, on waypoints, among obstacles, stuck, in a brake zone and on a
 * chase. A test that needs a way calls waypoints() before driver(), because driver() hands over
 * whatever `way` holds at that moment. After that the tests run frames and read the driver and its
 * car controller, with wide limits where the motion comes out of the physics.
 */
#include "content/models/cars/fleet.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/kit/ai_car_controller.h"
#include "vehicles/scene/scene_manager.h"

namespace korvanta::vehicles {
namespace {

/// A computer-driven car on the proving ground's pad, which lies round (0, 0, -200).
class AICarTest : public WorldTest {
protected:
    AICarTest() : ground(world, ProvingGround::Screen::None) {
        Zelt_SceneManager::Instance(world);
        runFrames(2);
    }

    /// The car of the fleet's first number at `at`, facing `heading`, driven by a new driver on a new way.
    Zelt_AICarController& driver(Vec3 at, float heading = 0) {
        Zelt_CarControllerV3& car = ground.spawn(0, at, heading);
        Zelt_AICarController& ai = car.object().add<Zelt_AICarController>();
        // Set before the first frame runs, so the driver begins with its way; it is empty when the
        // test has laid out no points.
        ai.waypointsContainer = way;
        runFrames(1);
        return ai;
    }

    void waypoints(std::initializer_list<Vec3> points) {
        way = world.create("Way").add<Zelt_AIWaypointsContainer>();
        for (const Vec3& point : points) way->waypoints.push_back(way->object().addChild("Waypoint", point));
    }

    void wall(Vec3 center, Vec3 size, float yaw = 0) {
        walls.push_back(world.create("Wall", center, fromEuler(0, yaw, 0)));
        walls.back()->add<BoxCollider>(size);
    }
    /// Those short of `z`.
    void clearWalls(float z = INFINITY) {
        // The list keeps its references after a wall is gone, so the check on `block` lets a later
        // call pass over walls already destroyed.
        for (const Ref<Object>& block : walls)
            if (block && block->position().z < z) block->destroy();
    }

    ProvingGround ground;
    Ref<Zelt_AIWaypointsContainer> way;
    List<Ref<Object>> walls;
};

TEST_F(AICarTest, GoesRoundItsWaypointsLapAfterLapAndBrakesIntoTheCorners) {
    const Vec3 pad = ProvingGround::padCenter;
    // A square with its corners 35 m from the centre along each axis; the car starts halfway along
    // the side at x -35, facing +z.
    waypoints({pad + Vec3{35, 0, 35}, pad + Vec3{35, 0, -35}, pad + Vec3{-35, 0, -35}, pad + Vec3{-35, 0, 35}});
    Zelt_AICarController& ai = driver(pad + Vec3{-35, 0.4f, 0}, 0);
    ai.nextWaypointPassRadius = 12;
    ai.limitSpeed = true;
    ai.maximumSpeed = 40;
    Zelt_CarControllerV3& car = *ai.carController;
    float fastest = 0, hardestBrake = 0, farthest = 0;
    // Ends at the second lap or after 70 s, so a lost driver fails the checks below instead of
    // hanging the test.
    for (float t = 0; t < 70 && ai.lap < 2; t += frameSeconds) {
        runFrames(1);
        fastest = std::max(fastest, car.speed);
        // Braking counts only in a bend, so slowing on a straight to hold the speed limit can't
        // pass for braking into a corner.
        if (std::abs(car.steerInput) > 0.3f) hardestBrake = std::max(hardestBrake, car.brakeInput);
        const Vec3 off = car.object().position() - pad;
        farthest = std::max({farthest, std::abs(off.x), std::abs(off.z)});
    }
    EXPECT_EQ(ai.lap, 2) << "it came round twice";
    EXPECT_EQ(ai.totalWaypointPassed, 8);
    EXPECT_NEAR(fastest, ai.maximumSpeed, 4) << "full gas on the straights, up to its limit";
    EXPECT_GT(hardestBrake, 0.1f) << "it brakes into the turns";
    EXPECT_LT(farthest, 60) << "and stays on the pad";
    EXPECT_THAT(Zelt_SceneManager::Instance(world).allVehicles, testing::Contains(ai.carController))
        << "the scene's manager knows it";
    car.object().destroy();
    runFrames(1);
    EXPECT_TRUE(Zelt_SceneManager::Instance(world).allVehicles.empty());
}

TEST_F(AICarTest, SteersAwayFromWhatItsRaysSeeAndLetsTheWaypointGoWhileItIsClose) {
    struct Case {
        float side; ///< 1 for obstacles on the right.
        float rayInput;
    };
    for (const Case& side : {Case{1, -1.5f}, Case{-1, 1.5f}}) {
        SCOPED_TRACE(side.side);
        // Each side gets a lane of its own, with the waypoint dead ahead so that it pulls the
        // steering neither way.
        const float x = side.side * 30;
        waypoints({{x, 0, 400}});
        Zelt_AICarController& ai = driver({x, 0.4f, 20});
        // The car is held while it settles, since the blocks are measured from where it then
        // stands.
        ai.carController->canControl = false;
        runFrames(30);
        const Vec3 axle = ai.navigator->object().position();
        // Blocks across the three rays on that side, at 40% of their lengths.
        for (const auto& [angle, reach] :
             {std::pair{25.f, ai.wideRayLength}, {7.f, ai.tightRayLength}, {90.f, ai.sideRayLength}}) {
            const float yaw = angle * side.side;
            const Vec3 along = fromEuler(0, yaw, 0) * axis::forward;
            // The block is 0.2 m deep, so a centre 0.1 m past 40% of the ray puts its near face at
            // 40%; the yaw turns that face square to the ray.
            wall(axle + along * (0.4f * reach + 0.1f), {0.6f, 2, 0.2f}, yaw);
        }
        ai.carController->canControl = true;
        // Two frames are enough to cast the rays but too few for the car to move far from the
        // measured distances.
        runFrames(2);
        EXPECT_NEAR(ai.rayInput, side.rayInput, 0.02f);
        EXPECT_TRUE(ai.raycasting);
        EXPECT_TRUE(ai.ignoreWaypointNow);
        // The ray input may pass 1 either way but the steering may not: -1.5 comes out as full
        // lock at -1.
        EXPECT_NEAR(ai.steerInput, std::clamp(side.rayInput, -1.f, 1.f), 0.01f) << "the rays alone steer";
        ai.carController->object().destroy();
        clearWalls();
        runFrames(1);
    }
}

TEST_F(AICarTest, BacksOffWhenStuckAndDrivesOnAgain) {
    waypoints({{0, 0, 400}});
    Zelt_AICarController& ai = driver({0, 0.4f, 20});
    Zelt_CarControllerV3& car = *ai.carController;
    // Boxed in, nose and tail against a wall.
    const content::CarShape& shape = content::fleetSpec(0).shape;
    const float tail = content::rearEnd(shape), nose = tail + shape.length;
    wall({0, 1, 20 + nose + 0.25f}, {6, 2, 0.4f});
    wall({0, 1, 20 + tail - 0.25f}, {6, 2, 0.4f});
    float backedAt = -1, onAgainAt = -1;
    for (float t = 0; t < 6 && onAgainAt < 0; t += frameSeconds) {
        runFrames(1);
        if (backedAt < 0 && car.direction == -1) backedAt = t;
        if (backedAt >= 0 && car.direction == 1) onAgainAt = t;
    }
    // It counts as stuck once it has settled on its wheels.
    EXPECT_NEAR(backedAt, Zelt_AICarController::backOffAfter, 0.15f);
    // One count runs through both thresholds, so the time spent in reverse is the difference
    // between them.
    EXPECT_NEAR(onAgainAt - backedAt, Zelt_AICarController::driveOnAfter - Zelt_AICarController::backOffAfter, 0.05f);
    EXPECT_EQ(ai.resetTime, 0);

    // With room behind, it backs off until it is going fast enough.
    clearWalls(20);
    // The wall behind, centred short of z 20, is gone and the one ahead stays. Starting the count
    // at its threshold skips the wait for the car to get stuck again.
    ai.resetTime = Zelt_AICarController::backOffAfter;
    runFrames(1);
    float quickest = 0;
    for (float t = 0; t < 6 && car.direction == -1; t += frameSeconds) {
        runFrames(1);
        if (car.direction == -1) quickest = std::max(quickest, car.speed);
    }
    EXPECT_EQ(car.direction, 1);
    EXPECT_GT(quickest, 15) << "it backed away";
    EXPECT_LT(car.object().position().z, 17);
}

TEST_F(AICarTest, SlowsToTheBrakeZonesSpeed) {
    waypoints({{0, 0, 900}});
    Object& zone = world.create("Brake zone", {0, 1, 400});
    // 200 m long about z 400, so it reaches from z 300 to 500, the bounds used in the loop below.
    zone.add<BoxCollider>(Vec3{12, 4, 200}).setTrigger();
    zone.add<Zelt_AIBrakeZone>().targetSpeed = 30;
    Zelt_AICarController& ai = driver({0, 0.4f, 20});
    Zelt_CarControllerV3& car = *ai.carController;
    float before = 0, leaving = 0;
    while (car.object().position().z < 500 && world.time().now() < 60) {
        runFrames(1);
        const float z = car.object().position().z;
        if (z < 300) before = car.speed;
        if (z > 470 && z < 500) {
            EXPECT_TRUE(ai.inBrakeZone);
            // The fastest reading in the last 30 m must be near the target, after some 170 m in
            // which to slow down.
            leaving = std::max(leaving, car.speed);
        }
    }
    EXPECT_GT(before, 60);
    EXPECT_NEAR(leaving, 30, 4);
    EXPECT_EQ(ai.maximumSpeedInBrakeZone, 30);
    runFrames(200);
    EXPECT_FALSE(ai.inBrakeZone);
    EXPECT_GT(car.speed, 40) << "and speeds up beyond it";
}

TEST_F(AICarTest, ChasesTheNearestCarOfThePlayerAndStandsWithoutAWay) {
    Zelt_AICarController& ai = driver(ProvingGround::padCenter + Vec3{-30, 0.4f, -30}, 45);
    ai._AIType = Zelt_AICarController::AIType::ChaseTarget;
    Zelt_CarControllerV3& player = ground.spawn(1, ProvingGround::padCenter + Vec3{30, 0.4f, -30}, 0);
    player.object().setTag("Player");
    // This car is as far from the driver as the player's, 60 m, so the tag and not the distance
    // decides.
    ground.spawn(2, ProvingGround::padCenter + Vec3{-30, 0.4f, 30}, 0).object().setTag("Car"); // not the player's
    runFrames(10);
    ASSERT_EQ(ai.targetsInZone.count(), 1);
    EXPECT_EQ(ai.targetChase, Ref(player.object()));
    const float start = distance(ai.object().position(), player.object().position());
    run(5);
    EXPECT_LT(distance(ai.object().position(), player.object().position()), start / 2) << "it closes in";

    player.object().setActive(false);
    runFrames(2);
    EXPECT_TRUE(ai.targetsInZone.empty());
    EXPECT_FALSE(ai.targetChase);

    ai._AIType = Zelt_AICarController::AIType::FollowWaypoints;
    // No container and an empty one must end the same way, with the brake fully on.
    ai.waypointsContainer = {};
    runFrames(2);
    EXPECT_EQ(ai.carController->gasInput, 0);
    EXPECT_EQ(ai.carController->brakeInput, 1);
    ai.waypointsContainer = world.create("Empty way").add<Zelt_AIWaypointsContainer>();
    runFrames(2);
    EXPECT_EQ(ai.carController->brakeInput, 1);
    // Stop() sets the inputs itself: no frame runs before they are read.
    ai.Stop();
    EXPECT_EQ(ai.steerInput, 0);
    EXPECT_EQ(ai.brakeInput, 1);
}

} // namespace
} // namespace korvanta::vehicles
