#include "platform/physics/collider.h"
#include "support/world_test.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"
#include "vehicles/traffic/ways.h"

namespace korvanta::vehicles {
namespace {

/// A junction of three two-way ways, each a path of two nodes named from "1" at the junction, but the third, which
/// ends there; and the registry with the player at the junction.
class Crossroads : public WorldTest {
protected:
    Crossroads() {
        player = world.create("Player");
        world.create("Registry").add<AIContoller>().player = player;
        // Built whole before it wakes, as a scene is.
        Object& network = world.create("Network");
        network.setActive(false);
        Object& middle = network.addChild("Junction", {0, 1, 0});
        for (int k = 0; k < 3; ++k) {
            Object& path = network.addChild("Path-" + std::to_string(k));
            path.add<VehiclePath>();
            const Vec3 out = k == 0 ? Vec3{0, 0, 1} : k == 1 ? Vec3{1, 0, 0} : Vec3{0, 0, -1};
            // The third runs toward the junction: its node "2" is the one at the junction.
            const bool toward = k == 2;
            Object& near = path.addChild(toward ? "2" : "1", out * 15.f + Vec3{0, 1, 0});
            Object& far = path.addChild(toward ? "1" : "2", out * 30.f + Vec3{0, 1, 0});
            auto& nearNode = near.add<Node>();
            auto& farNode = far.add<Node>();
            (toward ? nearNode.nextNode : nearNode.previousNode) = middle;
            (toward ? nearNode.previousNode : nearNode.nextNode) = far;
            (toward ? farNode.nextNode : farNode.previousNode) = near;
            path.get<VehiclePath>()->firstNode = toward ? far : near;
            ends[k] = near;
        }
        middle.add<Node>();
        crossing = middle.addWith<WaysControl>([&](WaysControl& control) {
            control.ways = 3;
            control.TCActive = true;
            control.TrafficTime = 5;
            control.TrafficWays = 2;
            control.trafficNumbers = {0b101, 0b010};
            for (int k = 0; k < 3; ++k) {
                control.way[k] = ends[k];
                control.wayMode[k] = 1;
            }
        });
        network.setActive(true);
        driver = world.create("Car").add<AIVehicle>();
        driver->vehicleStatus = VehicleStatus::AI;
        driver->raycastPoint = driver->object().addChild("Front", {0, 0, 2});
        runFrames(1);
    }

    TrafficMode modeOf(int way) const { return ends[way]->get<Node>()->trafficMode; }

    Ref<Object> player;
    std::array<Ref<Object>, 3> ends;
    Ref<WaysControl> crossing;
    Ref<AIVehicle> driver;
};

TEST_F(Crossroads, AnIntersectionMakesItsWaysTwoWayAndItsPathsFollowTheirFirstNode) {
    // The third path begins away from the junction, with a node of the default one-way mode.
    for (int k = 0; k < 3; ++k) {
        const Object& path = *world.findByName("Path-" + std::to_string(k));
        for (const Object* node : path.children())
            EXPECT_EQ(node->get<Node>()->mode, k < 2 ? wayModes::twoWay : wayModes::oneWay) << path.name();
    }
    // The third path's node at the junction leads to it; the others' lead away from it.
    EXPECT_EQ(ends[2]->get<Node>()->nodeState, nodeStates::nextPoint);
    EXPECT_EQ(ends[0]->get<Node>()->nodeState, nodeStates::previousPoint);
}

TEST_F(Crossroads, PhasesTurnGreenInTurnWithAmberBetweenAndStandStillWhenThePlayerIsFar) {
    using enum TrafficMode;
    EXPECT_EQ((std::array{modeOf(0), modeOf(1), modeOf(2)}), (std::array{Go, Stop, Go}));
    run(5.5f);
    EXPECT_EQ((std::array{modeOf(0), modeOf(1), modeOf(2)}), (std::array{Wait, Wait, Wait}));
    run(3);
    EXPECT_EQ((std::array{modeOf(0), modeOf(1), modeOf(2)}), (std::array{Stop, Go, Stop}));
    EXPECT_EQ(crossing->TrafficNumber, 2);
    player->setPosition({0, 0, 301});
    run(20);
    EXPECT_EQ(crossing->TrafficNumber, 2) << "frozen while he is away";
    EXPECT_EQ(modeOf(1), Go);
}

TEST_F(Crossroads, NeverDrawsTheWayItCameByAndDrivesEachWayFromItsEnd) {
    AIVehicle& car = *driver;
    for (int draw = 0; draw < 40; ++draw) {
        car.currentNode = crossing->object();
        car.lastNode = ends[1];
        const Ref<Object> next = car.RandomWay({}, 3);
        ASSERT_TRUE(next);
        EXPECT_NE(next, ends[1]);
        // Named "1": driven along its next nodes; named higher: along its previous ones.
        EXPECT_EQ(car.wayMove, next->name() == "1" ? WayMove::Right : WayMove::Left);
        EXPECT_EQ(car.myStatue, next->get<Node>()->nodeState);
    }
}

TEST_F(Crossroads, KeepsWithinTheLanesOfTheWayItTurnsInto) {
    // It comes off a wide road into narrow streets: it takes up the streets' offset as it turns, not one of the road
    // that it leaves, which would aim it past the street's kerb.
    AIVehicle& car = *driver;
    ends[1]->get<Node>()->widthDistance = 5.25f;
    for (const int k : {0, 2}) ends[k]->get<Node>()->widthDistance = 2;
    for (int draw = 0; draw < 20; ++draw) {
        car.currentNode = crossing->object();
        car.lastNode = ends[1];
        car.maxWidthDistance = car.widthDistance = 5.25f;
        car.RandomWay({}, 3);
        EXPECT_FLOAT_EQ(car.widthDistance, 3) << "as far right as a two-way street allows, and no farther";
    }
}

TEST_F(Crossroads, TurnsBackWhereTheWayBackIsTheOnlyWayOn) {
    AIVehicle& car = *driver;
    crossing->way[1] = crossing->way[2] = {};
    car.currentNode = crossing->object();
    car.lastNode = ends[0];
    EXPECT_EQ(car.RandomWay({}, 3), ends[0]);
}

TEST_F(Crossroads, StopsAtARedLightFacingItAndForThePlayerEvenOnGreen) {
    AIVehicle& car = *driver;
    // Coming up the third way toward the junction, its node at the junction in reach.
    car.object().setPose({{0, 1, -20}, {}});
    car.wayMove = WayMove::Right;
    car.myStatue = std::string(nodeStates::previousPoint);
    car.currentNode = world.findByName("Path-2")->find("1");
    car.nextNode = ends[2];
    // The junction's lights stand still while he is far away.
    player->setPosition({0, 0, 400});
    ends[2]->get<Node>()->trafficMode = TrafficMode::Stop;
    runFrames(1);
    EXPECT_TRUE(car.trafficStop);
    EXPECT_TRUE(car.AIBrake);
    EXPECT_EQ(car.currentNode, ends[2]);

    ends[2]->get<Node>()->trafficMode = TrafficMode::Go;
    runFrames(1);
    EXPECT_FALSE(car.AIBrake) << "green";
    EXPECT_GT(car.AIAccel, 0);
    player->setPosition(car.raycastPoint->position() + Vec3{0, 0, 4});
    runFrames(1);
    EXPECT_TRUE(car.AIBrake) << "the player is in front of it";
    EXPECT_FALSE(car.trafficStop);
}

TEST_F(Crossroads, GivesWayToACarCrossingFromAnotherWayButFollowsOneFromItsOwn) {
    AIVehicle& car = *driver;
    player->setPosition({0, 0, 400});
    car.object().setPose({{0, 1, -20}, {}});
    car.wayMove = WayMove::Right;
    car.myStatue = std::string(nodeStates::previousPoint);
    car.currentNode = world.findByName("Path-2")->find("1");
    car.nextNode = ends[2];
    // Another is in the middle of the junction, come by the first way.
    auto& other = world.create("Other", {0, 1, 0}).add<AIVehicle>();
    other.vehicleStatus = VehicleStatus::AI;
    other.raycastPoint = other.object();
    other.lastNode = ends[0];
    other.currentNode = other.nextNode = crossing->object();
    runFrames(2);
    ASSERT_EQ(car.currentNode, ends[2]);
    EXPECT_TRUE(car.AIBrake) << "it waits while the other crosses";
    other.lastNode = ends[2];
    runFrames(1);
    EXPECT_FALSE(car.AIBrake) << "one from its own way is followed";

    // One from another way that stands, backing off what it ran into or braking for the player close in front of it,
    // is not crossing: the cars that wait for it may be what holds it there.
    other.lastNode = ends[0];
    runFrames(1);
    ASSERT_TRUE(car.AIBrake);
    other.RearGear = true;
    runFrames(1);
    EXPECT_FALSE(car.AIBrake) << "it goes on past one that backs off";
    other.RearGear = false;
    player->setPosition({0, 0, 3});
    runFrames(2);
    EXPECT_TRUE(other.AIBrake);
    EXPECT_FALSE(car.AIBrake) << "it goes on past one that waits for the player";
}

} // namespace
} // namespace korvanta::vehicles
