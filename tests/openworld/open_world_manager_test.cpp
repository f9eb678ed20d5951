#include "content/catalogue.h"
#include "hero/camera/player_camera.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/body.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "support/proving_ground.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/settings/vehicle_settings.h"

#include <fmt/core.h>

namespace korvanta::openworld {
namespace {

// Numbers run from 0 to 31. Number 25 keeps its place in the list but has no prefab behind it.
constexpr int vehicleCount = 32, motorbike = 25;

/// An open world of stand-ins: numbered vehicles that are bodies, six start points, a sun and a HUD navigation root,
/// with the city's additive scenes as empty ones that leave a root of their own name.
struct StandInCity : TestWorld {
    // The additive names decide which of the city's scenes exist at all; a test can leave some out
    // or add others.
    explicit StandInCity(int memory = 8192,
                         std::vector<std::string> additive = {"citytest", "sidestunts", "container_level"})
        : TestWorld(DeviceProfile{.memoryMb = memory}) {
        content::defineResources(world.resources());
        // Defined before the city is loaded, because the manager asks for them by name as soon as
        // it starts.
        for (const std::string& name : additive)
            world.scenes().define({name, SceneRecipe::unnumbered, [name](Scene& scene) { scene.create(name); }});
        // The recipe fills in this struct's own members, so they are set once the scene is built,
        // and the struct has to outlive its use.
        world.scenes().define({"openworld", 2, [this](Scene& scene) { build(scene); }});
        world.scenes().load(2);
    }

    void build(Scene& scene) {
        auto& registry = scene.create("Registry").add<vehicles::AIContoller>();
        registry.showStatus = false;
        registry.player = scene.create("Hero");
        registry.playerCamera = scene.create("Camera").add<hero::PlayerCamera>();
        manager = scene.create("Open world").add<openWorldManager>();
        for (int number = 0; number < vehicleCount; ++number) {
            if (number == motorbike) {
                // An empty entry, not a skipped one: without it the vehicles from 26 on would each
                // move down a place and no longer match their names.
                manager->playervehicels.push_back({});
                continue;
            }
            // The prefab carries its index as its name, so a test can tell from the placed object
            // which entry was used. The kinematic body keeps it exactly at its start point.
            manager->playervehicels.push_back(
                {std::to_string(number), [](Object& root) { root.add<Body>().kinematic = true; }});
        }
        for (int point = 0; point < vehicles::AIContoller::startPointCount; ++point) {
            // The starts lie 10 m apart, so comparing positions tells which one was taken.
            manager->spawnplayercar.push_back(scene.create("Start", {float(point) * 10, 0, 0}));
            registry.Playerspawnpoints.push_back(scene.create("Hero start", {float(point) * 10, 0, 8}));
        }
        sun = scene.create("Sun");
        manager->Directional_Light = sun;
        navigation = scene.create("Navigation").setTag("Navigation");
        // Starts invisible, so an alpha of 1 later means that the manager has shown it.
        navigation->add<ui::CanvasGroup>().alpha = 0;
        // The manager is given the tag and not the object, and has to find the navigation root
        // itself.
        manager->hudnavTag = "Navigation";
    }

    bool loaded(const std::string& scene) { return world.scenes().isLoaded(scene); }
    float navigationAlpha() const { return navigation->get<ui::CanvasGroup>()->alpha; }

    Ref<openWorldManager> manager;
    Ref<Object> sun, navigation;
};

// The containers need more than 2048 MB and the sun at least 2500. The cases sit on both sides of
// each limit: 2048 has neither, 2049 and 2499 have the containers alone, 2500 and above have both.
TEST(openWorldManager, LaysOutTheCityByMemoryAndTheSunByItsOwnThreshold) {
    const struct {
        int memory;
        bool containers, sun;
    } cases[] = {
        {2048, false, false}, {2049, true, false}, {2499, true, false}, {2500, true, true}, {3073, true, true}};
    for (const auto& c : cases) {
        StandInCity city(c.memory);
        city.runFrames(1);
        const std::string name = fmt::format("{} MB", c.memory);
        EXPECT_TRUE(city.loaded("citytest") && city.loaded("sidestunts")) << name << ": laid in at once";
        // Holds for the large devices too: the containers come later by delay, whatever the
        // memory.
        EXPECT_FALSE(city.loaded("container_level")) << name << ": not before half a second";
        city.run(1.5f);
        EXPECT_EQ(city.loaded("container_level"), c.containers) << name;
        // The scene's root is named after the scene, "container_level", so a search for
        // "containerholder" finds nothing and the reference stays empty.
        EXPECT_EQ(bool(city.manager->containerholder), false) << name << ": the stand-in has no container root";
        EXPECT_EQ(city.sun->isActiveSelf(), c.sun) << name;
        // The traffic and the pedestrians have no scenes yet: asking for them is left out, not a stop.
        EXPECT_EQ(describeStops(city.world), "") << name;
    }
}

TEST(openWorldManager, FindsTheRootsThatTheCityBringsHalfASecondAfterTheLastLoad) {
    StandInCity city(4096, {"citytest", "sidestunts", "container_level", "containerholder"});
    city.world.scenes().define(
        {"people", SceneRecipe::unnumbered, [](Scene& scene) { scene.create("containerholder"); }});
    // The search must fall between 1.4 s and 1.7 s, the two moments checked here.
    city.run(1.4f);
    EXPECT_FALSE(city.manager->containerholder);
    city.run(0.3f);
    EXPECT_TRUE(city.manager->containerholder) << "found by name once the pedestrians' scene is in";
    // No scene in this city brings a root for the traffic, so that reference stays empty while the
    // other is filled.
    EXPECT_FALSE(city.manager->TrafficHolder);
}

TEST(openWorldManager, PlacesTheChosenVehicleNamedByItsNumberAndTheFirstForAnyOther) {
    const struct {
        int whichcar;
        // 31 is the last valid number and 32 the first beyond it; -1 lies below the range, and 25
        // is in range but empty. The last three all fall back to vehicle 0.
        std::string name;
    } cases[] = {{5, "5"}, {0, "0"}, {31, "31"}, {32, "0"}, {-1, "0"}, {motorbike, "0"}};
    for (const auto& c : cases) {
        StandInCity city;
        // Written before any frame runs, as the manager reads the choice while it starts.
        city.prefs.setInt(keys::whichcar, c.whichcar);
        city.runFrames(2);
        ASSERT_TRUE(city.manager->currentplayer) << c.whichcar;
        EXPECT_EQ(city.manager->currentplayer->name(), c.name) << c.whichcar;
        EXPECT_EQ(city.manager->currentplayerRb.get(), city.manager->currentplayer->get<Body>().get());
        // The start point is the registry's choice, so the test reads it back instead of assuming
        // one. The vehicle must stand on the point with that same index.
        const int start = vehicles::AIContoller::instance->value;
        EXPECT_EQ(city.manager->currentplayer->position(), city.manager->spawnplayercar[start]->position());
    }
}

TEST(openWorldManager, ForcesTheTouchScreenAndAutoReverseWhateverTheMenuChose) {
    StandInCity city;
    auto& settings = vehicles::Zelt_Settings::Instance(city.world.resources());
    // Both settings are put to something other than what is expected, so that the check can't pass
    // on values that were there already.
    settings.mobileController = vehicles::Zelt_Settings::MobileController::SteeringWheel;
    settings.autoReverse = false;
    city.prefs.setInt(keys::firsttimeEngine, 1);
    city.runFrames(2);
    EXPECT_EQ(settings.mobileController, vehicles::Zelt_Settings::MobileController::TouchScreen);
    EXPECT_TRUE(settings.autoReverse);
    // The mark of the first engine start, set to 1 above, is cleared as well.
    EXPECT_EQ(city.prefs.getInt(keys::firsttimeEngine), 0);
}

TEST(openWorldManager, ShowsTheNavigationOnceAndPausesAtATenthOfTheTime) {
    StandInCity city;
    city.runFrames(2);
    EXPECT_EQ(city.navigationAlpha(), 1) << "shown on the first frame";
    openWorldManager& manager = *city.manager;
    manager.pauseapp();
    city.runFrames(2);
    // A tenth and not zero, so whatever counts the world's time keeps moving while paused, ten
    // times slower.
    EXPECT_FLOAT_EQ(city.world.time().scale(), 0.1f) << "the world goes on slowly behind the panel";
    EXPECT_EQ(city.navigationAlpha(), 0);
    manager.resumeapp();
    EXPECT_EQ(city.world.time().scale(), 1);
    EXPECT_EQ(city.navigationAlpha(), 1);

    // The same pair of calls in a race: the time is given back, but the navigation hidden by the
    // pause is not.
    manager.racemode = true;
    manager.pauseapp();
    manager.resumeapp();
    EXPECT_EQ(city.navigationAlpha(), 0) << "a race keeps its own HUD";
    EXPECT_EQ(describeStops(city.world), "");
}

TEST(openWorldManager, HomeLeavesForTheMenuAndUnloadsTheStunts) {
    StandInCity city;
    // The menu has to be defined first, with number 1, or going home would have no scene to arrive
    // in.
    city.world.scenes().define({"menu", 1, [](Scene& scene) { scene.create("Menu"); }});
    city.runFrames(2);
    city.manager->home();
    city.run(0.5f);
    EXPECT_EQ(city.world.scenes().active().number(), 1);
    EXPECT_FALSE(city.loaded("sidestunts"));
    EXPECT_EQ(describeStops(city.world), "");
}

/// The real car and its follow camera, for the respawn.
class Respawn : public WorldTest {
protected:
    // The manager is handed its vehicle and camera directly, as this world has no city to place
    // them. The camera is looked up after the spawn, which leaves one in the world.
    Respawn() {
        car = ground.spawn(0, {ProvingGround::rightLane, 0, 0});
        manager = world.create("Open world").add<openWorldManager>();
        manager->currentplayer = car->object();
        manager->camer_zelt = world.find<vehicles::Zelt_Camera>();
        runFrames(30);
    }

    // Members are built before the constructor's body, so the ground is ready when the car is
    // spawned on it.
    ProvingGround ground{world};
    Ref<vehicles::Zelt_CarControllerV3> car;
    Ref<openWorldManager> manager;
};

TEST_F(Respawn, PutsTheCarOnTheLastRespawnPointStillAndTurnedAsItFacesOrElseRightsItWhereItIs) {
    const vehicles::Zelt_CameraConfig& config = *car->get<vehicles::Zelt_CameraConfig>();
    Object& point = world.create("Respawn point", {0, 0.5f, 80}, fromEuler(0, 30, 0));
    // Gives the car a speed for the respawn to take away, and the line below moves the camera off
    // its normal distance for the same reason.
    car->rigid->setVelocity({0, 0, 20});
    manager->camer_zelt->TPSDistance = 20;

    const Vec3 where = car->object().position();
    // No respawn point is set yet, so this call takes the path that rights the car in place.
    manager->Continue();
    EXPECT_EQ(car->object().position(), where) << "with no point passed, the car stays where it is";
    EXPECT_EQ(manager->camer_zelt->TPSDistance, config.distance) << "and its camera takes its normal setting";

    manager->spawnpoint = point;
    manager->Continue();
    EXPECT_THAT(car->object().position(), IsNear(point.position(), 0.001f));
    EXPECT_EQ(car->rigid->velocity(), Vec3{});
    // Facing as the point faces, along its lane, whichever way that is from the manager's own heading.
    for (const float yaw : {30.f, 150.f, 270.f}) {
        // Three headings, so that one matching by chance isn't enough. The difference is taken as
        // an angle, so 270 and -90 count as the same.
        point.setEuler({0, yaw, 0});
        manager->Continue();
        EXPECT_NEAR(deltaAngle(car->object().euler().y, yaw), 0, 0.1f) << yaw;
    }
    // The respawn also leaves the follow camera with these two dampings, for height and for
    // rotation.
    EXPECT_EQ(manager->camer_zelt->TPSHeightDamping, 10);
    EXPECT_EQ(manager->camer_zelt->TPSRotationDamping, 3);
}

TEST_F(Respawn, TheEngineStartsTwoSecondsAfterTheDrivingScreenComesOn) {
    Object& panel = world.create("Engine start panel");
    manager->carstartpanel = panel;
    Object& screen = world.create("Driving screen").setActive(false);
    // Added while the screen is still hidden, so the two seconds begin when it is switched on.
    screen.addChild("Engine start").add<audiostart>();
    screen.setActive(true);
    // 1.9 s is just short of the delay, and the 0.2 s after it end at 2.1 s, just past it.
    run(1.9f);
    EXPECT_TRUE(panel.isActive());
    run(0.2f);
    EXPECT_FALSE(panel.isActive()) << "the engine has started, and its panel gone";
}

} // namespace
} // namespace korvanta::openworld
