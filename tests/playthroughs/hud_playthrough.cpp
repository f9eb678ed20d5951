#include "avatar/keys.h"
#include "content/catalogue.h"
#include "content/scenes/city_sky.h"
#include "content/screens/hud/city_hud.h"
#include "content/screens/icons.h"
#include "content/tables/street_plan.h"
#include "content/templates/hero.h"
#include "hero/camera/player_camera.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/open_world_manager.h"
#include "platform/device/device.h"
#include "platform/render/light.h"
#include "platform/render/quality.h"
#include "platform/ui/controls.h"
#include "platform/ui/hud_navigation.h"
#include "platform/ui/screen_system.h"
#include "support/driver.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/control/game_control.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/keys.h"
#include "vehicles/registry/ai_controller.h"

#include <fmt/core.h>

#include <chrono>

namespace korvanta::content {
namespace {

using vehicles::GameUI;

/// The city with the hero on a pavement near the park, his camera, the kit's driving rig and the open world's HUD.
class HudPlaythrough : public WorldTest, public Driver {
protected:
    using WorldTest::world;

    explicit HudPlaythrough(DeviceProfile profile = {}) : WorldTest(std::move(profile)) {
        prefs.setInt(avatar::keys::gender, avatar::maleCode);
        world.system<Quality>().setLevel(3);
        defineResources(world.resources());
        for (const SceneRecipe& recipe : allScenes())
            if (recipe.name == "citytest") world.scenes().define(recipe);
        world.scenes().define({"hud ground", SceneRecipe::unnumbered, [this](Scene& scene) { build(scene); }});
        world.scenes().load("citytest", LoadMode::Additive);
        world.scenes().load("hud ground", LoadMode::Additive);
        attach(&world);
        step(2);
    }

    void build(Scene& scene) {
        Object& sun = scene.create("Sun");
        sun.add<Light>(LightKind::Sun);
        applySky(world, daySky(), sun);
        auto& control = scene.create("Game control").add<vehicles::GameControl>();
        control.controlMode = vehicles::ControlMode::touch;
        auto& manager = scene.create("Open world").add<openworld::openWorldManager>();
        hero = world.instantiate(heroTemplate(), {.position = start, .rotation = fromEuler(0, 0, 0)});
        hero->add<vehicles::DriveVehicle>();
        Object& cameraRig = world.instantiate(heroCameraTemplate(), {.position = start + Vec3{0, 2.2f, -2.6f}});
        camera = cameraRig.get<hero::PlayerCamera>();
        camera->object().get<Camera>()->farClip = 1200;
        scene.create("Registry").addWith<vehicles::AIContoller>([&](vehicles::AIContoller& registry) {
            registry.player = hero;
            registry.playerCamera = camera;
        });
        const OnFootHud onFoot =
            buildOnFootHud(scene.create("On-foot HUD"), control, *hero->get<hero::ThirdPersonCharacter>());
        manager.hudbtns = onFoot.buttons;
        const DrivingRig driving = buildDrivingRig(scene);
        driving.camera.object().setActive(false); // taken out only while the hero sits in a car
        drivingScreen = driving.dashboard.object();
        game = buildCityHud(scene, onFoot, driving, *hero->get<hero::ThirdPersonCharacter>(), *camera, manager);
    }

    /// The ground at the middle of the minimap, and the heading of its top.
    ui::MapView& minimap() const { return *world.findByName("Minimap")->get<ui::MapView>(); }
    Vec2 heroOnGround() const { return {hero->position().x, hero->position().z}; }

    static inline const Vec3 start = [] {
        const city::Spot& spot = city::cityPlan().startPoints.front();
        return spot.position + Vec3{0, 0.2f, 0};
    }();
    Ref<Object> hero;
    Ref<hero::PlayerCamera> camera;
    Ref<GameUI> game;
    Ref<Object> drivingScreen;
};

TEST_F(HudPlaythrough, OpensTheBigMapZoomsItClosesItAndTheMinimapFollowsAWalk) {
    // The first visit starts under the intro.
    waitForText("Welcome to Korvanta");
    EXPECT_FALSE(canTap("Jump")) << "the controls wait under the intro";
    tap("Let's go");
    step(2);
    EXPECT_EQ(prefs.getInt(vehicles::keys::startfirsttime), 1);
    EXPECT_TRUE(canTap("Jump"));

    // Walking moves the map under his arrow, and the compass turns with the look pad.
    const Vec2 before = minimap().middle();
    moveStick({0, 1});
    wait(2.5f);
    releaseAll();
    wait(0.5f);
    EXPECT_GT(distance(minimap().middle(), before), 4) << "the map follows him";
    EXPECT_LT(distance(minimap().groundAt({}), heroOnGround()), 0.01f) << "he stays in its middle";
    const float heading = minimap().topHeading();
    drag("Look pad", {400, 0}, 0.5f);
    wait(0.8f);
    EXPECT_GT(std::abs(wrap(minimap().topHeading() - heading + 180, 360) - 180), 20) << "the map turns with the view";
    shot("hud-minimap");

    // The big map opens over him, zooms both ways, drags, and closes to the minimap.
    tap("Map");
    step(2);
    EXPECT_TRUE(sees("City map"));
    EXPECT_FALSE(canTap("Jump"));
    Camera& view = *game->mapUI.bigMapView;
    EXPECT_LT(distance(Vec2{view.object().position().x, view.object().position().z}, heroOnGround()), 0.5f);
    const float size = view.orthographicSize;
    tap("Zoom in");
    EXPECT_LT(view.orthographicSize, size);
    tap("Zoom out");
    tap("Zoom out");
    EXPECT_GT(view.orthographicSize, size);
    shot("hud-big-map");
    const Vec3 was = view.object().position();
    drag("City map", {-200, 0}, 0.4f);
    EXPECT_GT(view.object().position().x, was.x + 10) << "dragging left shows what lies east";
    tap("Back");
    step(2);
    EXPECT_FALSE(sees("City map"));
    EXPECT_TRUE(canTap("Map"));
    EXPECT_TRUE(canTap("Jump"));
}

/// The HUD at the two ends of the screens that it must hold.
class HudOnScreens : public HudPlaythrough, public testing::WithParamInterface<Int2> {
protected:
    HudOnScreens() : HudPlaythrough({.screen = GetParam()}) {}
};

TEST_P(HudOnScreens, NothingIsClippedOnFootOrOnTheBigMap) {
    tap("Let's go");
    step(2);
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    shot("hud/on-foot-" + size);
    tap("Map");
    step(2);
    // Two places that stand close, as the park and the archery range do: the second where the first one's name goes.
    const ui::MapView& map = *game->mapUI.bigMapView->world().findAll<ui::MapView>().back();
    const Vec2 first = heroOnGround() + Vec2{40, 25};
    const Vec2 second = map.groundAt(map.pointOf(first) - Vec2{0, map.iconSize / 2 + map.labelSize * 0.6f});
    for (const auto& [name, at] : {std::pair{"Range", first}, {"Gardens", second}}) {
        auto& place = world.create(name, {at.x, 0, at.y}).add<ui::NavTarget>();
        place.glyph = std::string(icons::place);
        place.label = name;
    }
    step(2);
    shot("hud/map-" + size);
    tap("Back");

    // In a car the driving screen's buttons along the top keep clear of the minimap and the compass. Only the layout
    // is looked at here, so the screen is shown as sitting down would show it.
    vehicles::GameUI::instance->setEnabled(false);
    drivingScreen->setActive(true);
    step(2);
    ASSERT_TRUE(drivingScreen->isActive());
    const Rect buttons = drivingScreen->find("Top buttons")->get<ui::Element>()->screenRect();
    for (const char* part : {"Map", "Compass"}) {
        const Rect taken = world.findByName(part)->get<ui::Element>()->screenRect();
        EXPECT_TRUE(taken.max.x < buttons.min.x || taken.min.y > buttons.max.y) << part;
    }
    // The damage bar and, for a wrecked car, the repair offer stand clear of every control of the driving screen.
    const openworld::openWorldManager& manager = *openworld::openWorldManager::instance;
    manager.Damage_Bar->parent()->setActive(true);
    manager.CarRepairPanel->setActive(true);
    step(2);
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (const Ref<Object>& part : {manager.Damage_Bar->parent(), manager.CarRepairPanel}) {
        const Rect taken = part->get<ui::Element>()->screenRect();
        for (const Ref<ui::Button>& control : drivingScreen->getAllInChildren<ui::Button>())
            if (!control->object().isWithin(*part)) {
                EXPECT_FALSE(overlap(taken, control->object().get<ui::Element>()->screenRect()))
                    << part->name() << " and " << control->object().name();
            }
    }
    saveShot(world, "hud/driving-" + size); // the driving screen is checked by its own tests
}

INSTANTIATE_TEST_SUITE_P(Screens, HudOnScreens, testing::Values(Int2{800, 480}, Int2{2400, 1080}));

TEST_F(HudPlaythrough, DrawsTheHudCheaply) {
    tap("Let's go");
    step(2);
    // The HUD's own share, from frames drawn in turn with it and without it; the median of each.
    Object& hud = *world.findByName("City HUD");
    std::array<std::vector<double>, 2> times;
    std::array<std::size_t, 2> batches{}, triangles{};
    for (int round = 0; round < 14; ++round) {
        const bool shown = round % 2 == 0;
        hud.setActive(shown);
        const auto begun = std::chrono::steady_clock::now();
        drawFrame(world);
        times[shown].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        const auto& drawn = world.system<ui::ScreenSystem>().batches();
        batches[shown] = drawn.size();
        triangles[shown] = 0;
        for (const OverlayBatch& batch : drawn) triangles[shown] += batch.indices.size() / 3;
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    std::printf("draw_ms with the HUD %.2f, without %.2f; screen batches %zu and %zu, triangles %zu and %zu\n",
                median(times[1]), median(times[0]), batches[1], batches[0], triangles[1], triangles[0]);
    EXPECT_LE(batches[1], batches[0] + 3) << "the HUD is drawn in few batches";
    EXPECT_LT(triangles[1] - triangles[0], 2500u) << "and from few triangles";
}

} // namespace
} // namespace korvanta::content
