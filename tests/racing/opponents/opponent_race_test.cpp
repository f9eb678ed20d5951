// The opponents alone on the race routes of the city: they must finish without help.
#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "content/races/opponents/opponent_vehicles.h"
#include "content/scenes/city_sky.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/opponent_control.h"
#include "racing/race_manager.h"
#include "racing/race_nodes.h"
#include "racing/race_progress.h"
#include "support/route_driver.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/settings/vehicle_settings.h"

#include <chrono>

namespace korvanta {
namespace {

using namespace racing::Kelvaro;

/// The city and one race scene in a world of their own, with no player: the grid is filled with opponents only.
class OpponentRace : public WorldTest {
protected:
    explicit OpponentRace(std::uint64_t seed = 1) : WorldTest({}, {}, seed) {
        content::defineResources(world.resources());
        for (const SceneRecipe& recipe : content::allScenes())
            if (recipe.name == "citytest" || recipe.name.starts_with("Race")) world.scenes().define(recipe);
    }

    /// Lays the race in and puts an opponent on every slot of its grid, each a different vehicle.
    void layGrid(const std::string& scene, int racers) {
        load(scene);
        spawn(racers);
    }

    void load(const std::string& scene) {
        world.scenes().load("citytest", LoadMode::Additive);
        world.scenes().load(scene, LoadMode::Additive);
        runFrames(2);
        race = RaceManager::instance;
        ASSERT_TRUE(race);
        // One lap of a circuit, with nobody knocked out or timed out.
        race->_raceType = RaceType::Circuit;
        race->totalLaps = 1;
    }

    void spawn(int racers) {
        const List<Ref<Object>> slots = descendantsOf(*race->spawnpointContainer);
        const List<Template> vehicles = content::races::opponentVehicles();
        for (int i = 0; i < racers && i < int(slots.size()); ++i) {
            // The bike starts from the second row, where it is seen among the cars.
            const Template& recipe = i == 1 ? vehicles.back() : vehicles[std::size_t(i) % (vehicles.size() - 1)];
            Object& racer =
                world.instantiate(recipe, {.position = slots[i]->position(), .rotation = slots[i]->rotation()});
            racer.setName(recipe.name);
            opponents.push_back(racer);
        }
        runFrames(2);
    }

    void go() {
        race->raceStarted = true;
        race->_raceState = RaceState::Racing;
        for (const Ref<Object>& racer : opponents) setControllable(*racer, true);
    }

    /// Runs until every opponent has finished, and counts the respawns of each: a jump of more than 8 m in a frame.
    void runToTheFinish(float atMost) {
        respawns.assign(opponents.size(), 0);
        std::vector<Vec3> last;
        for (const Ref<Object>& racer : opponents) last.push_back(racer->position());
        for (float t = 0; t < atMost && !allFinished(); t += frameSeconds) {
            runFrames(1);
            for (std::size_t i = 0; i < opponents.size(); ++i) {
                if (distance(opponents[i]->position(), last[i]) > 8) {
                    ++respawns[i];
                    if (std::getenv("OPP_TRACE"))
                        std::printf("respawn %s at t=%.1f from %.1f %.1f %.1f up %.2f\n", opponents[i]->name().c_str(),
                                    t, last[i].x, last[i].y, last[i].z, opponents[i]->up().y);
                }
                last[i] = opponents[i]->position();
            }
        }
    }

    bool allFinished() const {
        return std::ranges::all_of(opponents,
                                   [](const Ref<Object>& racer) { return racer->get<Statistics>()->finishedRace; });
    }

    Ref<RaceManager> race;
    List<Ref<Object>> opponents;
    std::vector<int> respawns;
};

struct Route {
    const char* scene;
    int racers;
    float atMost; ///< Seconds for one lap.
};

class OpponentsOnEachRoute : public OpponentRace, public testing::WithParamInterface<std::tuple<Route, int>> {
protected:
    OpponentsOnEachRoute() : OpponentRace(std::uint64_t(std::get<1>(GetParam()))) {}
};

TEST_P(OpponentsOnEachRoute, FinishWithoutHelpAndAtMostOneRespawnEach) {
    const auto& [route, seed] = GetParam();
    layGrid(route.scene, route.racers);
    go();
    const auto begun = std::chrono::steady_clock::now();
    runToTheFinish(route.atMost);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        const Statistics& record = *opponents[i]->get<Statistics>();
        EXPECT_TRUE(record.finishedRace) << opponents[i]->name() << " on " << route.scene << ", seed " << seed
                                         << ": at " << record.currentNodeNumber << " of " << record.path.size();
        EXPECT_LE(respawns[i], 1) << opponents[i]->name() << " on " << route.scene << ", seed " << seed;
        std::printf("%s seed %d %s: %s, %d respawns\n", route.scene, seed, opponents[i]->name().c_str(),
                    record.prevLapTime.c_str(), respawns[i]);
    }
    std::printf("%s seed %d: a lap of %.0f m, %.1f s of real time\n", route.scene, seed, race->raceDistance, seconds);
}

INSTANTIATE_TEST_SUITE_P(Routes, OpponentsOnEachRoute,
                         testing::Combine(testing::Values(Route{"Race1", 4, 240}, Route{"Race2", 5, 300},
                                                          Route{"Race3", 4, 300}),
                                          testing::Range(1, 6)));

/// A clean lap from the grid in the first car of the garage, driven as the race playthroughs drive it: on the racing
/// line, braking for each bend to a speed that it holds through it. Returns the seconds, or 0.
float cleanLap(TestWorld& test, vehicles::Zelt_CarControllerV3& car, const List<Ref<Object>>& nodes) {
    std::vector<Vec2> way;
    for (const Ref<Object>& node : nodes) way.push_back({node->position().x, node->position().z});
    RouteDriver driver(way, {.fastest = 150, .cornering = 3.5f, .braking = 6, .closed = true});
    // The steering buttons' input rises and falls at the rates of the vehicle settings.
    const vehicles::Zelt_Settings settings;
    float left = 0, right = 0;
    const auto press = [&](float& input, bool held) {
        input = clamp01(input + frameSeconds * (held ? settings.UIButtonSensitivity : -settings.UIButtonGravity));
    };
    for (float t = 0; t < 200; t += frameSeconds) {
        if (driver.passed() >= nodes.size()) return t;
        const Object& body = car.object();
        const Pedals pedals = driver.drive(body.position(), body.forward(), car.speed, car.direction, t);
        car.gasInput = pedals.gas ? 1.f : 0.f;
        car.brakeInput = pedals.brake ? 1.f : 0.f;
        press(left, pedals.left);
        press(right, pedals.right);
        car.steerInput = right - left;
        test.runFrames(1);
    }
    return 0;
}

TEST_F(OpponentRace, ACleanLapInTheFirstCarBeatsTheFastestOfThemNarrowly) {
    load("Race1");
    const List<Ref<Object>> slots = descendantsOf(*race->spawnpointContainer);
    // Set up as the open world sets up the player's car for a race.
    vehicles::Zelt_Settings::Instance(world.resources()).behaviorType =
        vehicles::Zelt_Settings::BehaviorType::SemiArcade;
    auto& car = vehicles::Zelt::SpawnZelt(world, content::fleetTemplate(0), slots[0]->position(), slots[0]->rotation(),
                                          true, true, true);
    car.externalController = true;
    car.maxspeed = 180;
    car.SetTorqueCurves();
    runFrames(30);
    const float player = cleanLap(*this, car, descendantsOf(*race->pathContainer));
    ASSERT_GT(player, 0) << "the car went round";
    car.object().destroy();

    spawn(4);
    go();
    runToTheFinish(200);
    ASSERT_TRUE(allFinished());
    float fastest = INFINITY;
    for (const Ref<Object>& racer : opponents) fastest = std::min(fastest, racer->get<Statistics>()->prevLapCounter);
    std::printf("a lap of the circuit from the grid: %.1f s in the first car, %.1f s by the fastest opponent\n", player,
                fastest);
    EXPECT_LT(player, fastest) << "a clean drive wins";
    EXPECT_GT(player, fastest * 0.9f) << "but narrowly";
}

/// Milliseconds that a frame of the world takes, without drawing, over `frames` frames.
double frameCost(TestWorld& test, int frames) {
    const auto begun = std::chrono::steady_clock::now();
    test.runFrames(frames);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count() / frames;
}

TEST_F(OpponentRace, RaceAsAPackDownTheStreet) {
    load("Race1");
    const double empty = frameCost(*this, 300);
    spawn(5);
    go();
    runFrames(60 * 2);
    const double racing = frameCost(*this, 120);
    std::printf("a frame: %.2f ms with no opponents, %.2f ms with five racing\n", empty, racing);

    // From the kerb ahead of the pack, low, as it comes down the street.
    Object& sun = world.create("Sun");
    sun.add<Light>(LightKind::Sun);
    content::applySky(world, content::daySky(), sun);
    Camera& camera = world.create("Camera").setTag(Camera::mainTag).add<Camera>();
    camera.farClip = 900;
    camera.fieldOfView = 34;
    // The race's own screen is another test's picture.
    for (const Ref<ui::Canvas>& screen : world.findAll<ui::Canvas>()) screen->object().setActive(false);
    const auto leader = std::ranges::max_element(
        opponents, {}, [](const Ref<Object>& racer) { return racer->get<ProgressTracker>()->progressDistance; });
    const Object& front = **leader;
    Vec3 middle{};
    for (const Ref<Object>& racer : opponents) middle += racer->position() / float(opponents.size());
    camera.object().setPosition(front.position() + front.forward() * 17.f - front.right() * 2.2f + Vec3{0, 1.2f, 0});
    camera.object().lookAt((middle + front.position()) * 0.5f + Vec3{0, 0.7f, 0});
    runFrames(1);
    saveShot(world, "race-opponents");

    // The bike and its rider, close up from beside the road.
    const Object& bike = *opponents[1];
    camera.fieldOfView = 40;
    camera.object().setPosition(bike.position() + bike.forward() * 2.5f + bike.right() * 4.f + Vec3{0, 1.2f, 0});
    camera.object().lookAt(bike.position() + Vec3{0, 0.9f, 0});
    runFrames(1);
    saveShot(world, "race-opponents-bike");
    for (const Ref<Object>& racer : opponents)
        EXPECT_GT(racer->get<Car_Controller>() ? racer->get<Car_Controller>()->currentSpeed
                                               : racer->get<Motorbike_Controller>()->currentSpeed,
                  20)
            << racer->name();
    // And what they cost to draw, in the close view of the bike.
    const auto drawing = [&] {
        const auto begun = std::chrono::steady_clock::now();
        for (int i = 0; i < 3; ++i) drawFrame(world);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count() / 3;
    };
    const double withThem = drawing();
    for (const Ref<Object>& racer : opponents) racer->setActive(false);
    const double without = drawing();
    std::printf("drawing that view: %.1f ms with the opponents, %.1f ms without\n", withThem, without);
}

} // namespace
} // namespace korvanta
