#include "common/tags.h"
#include "content/models/mesh_builder.h"
#include "content/traffic/traffic_cars.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/world_test.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"
#include "vehicles/traffic/create_ai.h"
#include "vehicles/traffic/skidmarks.h"
#include "vehicles/traffic/traffic_switches.h"
#include "vehicles/traffic/vehicle_control.h"

#include <fmt/core.h>

namespace korvanta::vehicles {
namespace {

constexpr int nodeLayer = 14;

/// Ground, the registry with its player at the middle, and whatever the test adds.
struct TrafficWorld : TestWorld {
    explicit TrafficWorld(int memory = 8192) : TestWorld(DeviceProfile{.memoryMb = memory}) {
        world.create("Ground").add<BoxCollider>(Vec3{2000, 1, 2000}, Vec3{0, -0.5f, 0});
        player = world.create("Player");
        registry = world.create("Registry").add<AIContoller>();
        registry->showStatus = false;
        registry->player = player;
    }

    Ref<Object> player;
    Ref<AIContoller> registry;
};

/// A plain car: a solid that the spawner keeps clear, and a driver.
Template plainCar() {
    return {"Car", [](Object& root) {
                root.addChild("Colliders").setTag(tags::vehicle).add<BoxCollider>(Vec3{1.8f, 1.4f, 4.4f});
                root.add<AIVehicle>().vehicleStatus = VehicleStatus::AI;
            }};
}

TEST(CreateAI, MakesNoMoreCarsThanTheRegistryAllowsEvenOnceTheFirstAreGone) {
    TrafficWorld test;
    test.registry->maxVehicles = 8;
    // Twelve nodes round the ring where cars appear, far enough apart that each is clear of the others' cars.
    for (int i = 0; i < 12; ++i) {
        const float angle = 2 * pi * float(i) / 12;
        Object& node = test.world.create("Node", {225 * std::sin(angle), 1, 225 * std::cos(angle)});
        node.setLayer(nodeLayer).add<SphereCollider>(0.5f).setTrigger();
        node.add<Node>();
    }
    auto& spawner = test.world.create("Spawner").add<CreateAI>();
    spawner.nodeMask = layerBit(nodeLayer);
    spawner.vehiclesPrefabs = {plainCar()};
    spawner.createHumans = false;
    test.run(1);
    List<Ref<AIVehicle>> made = test.world.findAll<AIVehicle>();
    EXPECT_EQ(made.count(), 8);
    EXPECT_EQ(test.registry->currentVehicles, 8);
    for (const Ref<AIVehicle>& car : made) {
        EXPECT_EQ(car->object().name(), "AIVehicle");
        EXPECT_NEAR(car->object().position().y, 0.5f, 0.01f) << "half a unit above the ground under its node";
        car->object().destroy();
    }
    test.run(10);
    EXPECT_TRUE(test.world.findAll<AIVehicle>().empty()) << "the ninth never comes";
    EXPECT_EQ(test.registry->currentVehicles, 8);
}

/// A car's body, far from the player, and a camera that may look at it.
struct FarCar : TrafficWorld {
    FarCar() {
        content::MeshBuilder shape;
        shape.box({0, 0.7f, 0}, {1.8f, 1.4f, 4.4f});
        car = world.create("Car", {0, 0, 150});
        auto& body = car->add<MeshRenderer>(shape.build(), List<MaterialPtr>{litMaterial()});
        camera = world.create("Camera", {0, 2, 0}).setTag(Camera::mainTag);
        camera->add<Camera>();
        removal = car->add<DestroyGameObject>();
        removal->myBody = body;
    }

    Ref<Object> car, camera;
    Ref<DestroyGameObject> removal;
};

TEST(DestroyGameObject, KeepsAFarCarWhileACameraSeesItAndRemovesItOnceNoneDoes) {
    FarCar test;
    test.run(2);
    EXPECT_TRUE(test.car) << "still on screen, however far";
    test.camera->setRotation(fromEuler(0, 180, 0));
    test.run(1);
    EXPECT_FALSE(test.car);
}

TEST(DestroyGameObject, KeepsACarNearThePlayerOutOfSight) {
    FarCar test;
    test.camera->setRotation(fromEuler(0, 180, 0));
    test.car->setPosition({0, 0, 80});
    test.run(2);
    EXPECT_TRUE(test.car);
}

/// A zone with a switch, and the player's car that drives into it and out again.
struct Zone : TrafficWorld {
    explicit Zone(int memory) : TrafficWorld(memory) {
        Object& volume = world.create("Zone", {0, 1, 0});
        volume.add<BoxCollider>(Vec3{10, 4, 10}).setTrigger();
        shown = world.create("Traffic");
        shown->setActive(false);
        enabler = volume.add<TrafficEnabler>();
        enabler->tarfficon = {shown};
        car = world.create("Player car", {0, 1, 30}).setTag(tags::player);
        auto& body = car->add<Body>();
        body.kinematic = true;
        car->add<BoxCollider>(Vec3{2, 1.4f, 4});
    }
    void driveTo(float z) {
        car->get<Body>()->moveTo({0, 1, z});
        run(0.5f);
    }

    Ref<Object> shown, car;
    Ref<TrafficEnabler> enabler;
};

TEST(TrafficEnabler, ShowsItsTrafficOnlyOnADeviceWithMoreMemoryThanItAsksAndGoesWhenLeft) {
    for (const int memory : {2048, 2049}) {
        Zone test(memory);
        test.driveTo(0);
        EXPECT_EQ(test.shown->isActiveSelf(), memory > 2048) << memory << " MB";
        test.driveTo(30);
        EXPECT_FALSE(test.shown->isActiveSelf());
        EXPECT_FALSE(test.enabler) << "it removes itself";
    }
}

TEST(Skidmarks, JoinEachSectionToTheOneBeforeAndGiveTheFirstItsEdges) {
    TestWorld test;
    auto& marks = test.world.create("Marks").add<Skidmarks>();
    test.runFrames(1);
    EXPECT_EQ(marks.AddSkidMark({}, axis::up, -0.1f, -1), -1) << "a negative intensity makes nothing";
    const int first = marks.AddSkidMark({0, 0, 0}, axis::up, 0.5f, -1);
    const int second = marks.AddSkidMark({0, 0, 1}, axis::up, 3, first);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const Skidmarks::Section& made = marks.skidmarks.sections[1];
    EXPECT_EQ(made.intensity, 1) << "capped";
    const float half = marks.markWidth / 2;
    EXPECT_THAT(made.posl - made.posr, IsNear(Vec3{-2 * half, 0, 0}, 1e-4f)) << "its left edge on its left";
    // The first section takes the second's edges, at the second's place.
    EXPECT_THAT(marks.skidmarks.sections[0].posl, IsNear(made.posl, 1e-5f));
    test.runFrames(1);
    const Mesh& mesh = *test.world.findByName("Marks")->get<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh.positions.size(), 4u) << "one quad, from the first to the second";
    EXPECT_EQ(mesh.indices.size(), 6u);
    EXPECT_EQ(mesh.colors[2].a, 255);
}

} // namespace
} // namespace korvanta::vehicles

namespace korvanta::vehicles {
namespace {

/// Far from the player and out of every camera's sight, a traffic car glides; one comes up behind a car that stands
/// in its lane, as a glider stands at a red light, and keeps its place in the queue rather than glide into it. Two
/// cars of one direction may keep anywhere across its lanes, so the one ahead may stand half a car aside; a glider
/// that went into its corner shoved it onto the pavement, or over the line on red, once it took to its wheels again.
TEST(VehicleControl, AGlidingCarStopsShortOfTheCarAheadInsteadOfGlidingIntoIt) {
    for (const float aside : {0.f, 1.4f, -1.4f}) {
        SCOPED_TRACE(fmt::format("the car ahead {} m aside", aside));
        TrafficWorld test;
        test.player->setPosition({0, 0, -400});
        Object& car = test.world.instantiate(content::traffic::trafficCars().front(), {.position = Vec3{0, 0.5f, 0}});
        Object& standing = test.world.create("Standing", {aside, 0.8f, 30});
        standing.setLayer(car.layer());
        standing.add<Body>().kinematic = true;
        standing.add<BoxCollider>(Vec3{1.8f, 1.4f, 4.4f});
        const Ref<VehicleControl> glider = car.get<VehicleControl>();
        ASSERT_TRUE(glider);
        test.run(1);
        ASSERT_TRUE(glider->gliding);
        test.run(25);
        const float front = car.get<AIVehicle>()->raycastPoint->position().z, back = standing.position().z - 2.2f;
        EXPECT_LT(front, back) << "behind it, not in it";
        EXPECT_GT(front, back - 4) << "close up behind it";
        EXPECT_LT(glider->speed, 1);
    }
}

} // namespace
} // namespace korvanta::vehicles
