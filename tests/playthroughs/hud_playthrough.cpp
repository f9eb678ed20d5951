#include "openworld/open_world_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/element.h"
#include "platform/ui/hud_navigation.h"
#include "platform/ui/screen_system.h"
#include "support/city_visit.h"
#include "support/shots.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace korvanta {
namespace {

using vehicles::GameUI;

/// The open world's HUD as a player meets it: into the city from the menu, on foot and at the wheel.
class HudPlaythrough : public CityVisit {
protected:
    /// Into the city, where the first visit starts under the intro.
    void intoTheCity() {
        reachCity();
        waitForText("Welcome to Korvanta");
    }

    /// The ground at the middle of the minimap, and the heading of its top.
    ui::MapView& minimap() const { return *world().findByName("Minimap")->get<ui::MapView>(); }
    Vec2 heroOnGround() const { return {heroAt().x, heroAt().z}; }
    GameUI& game() const { return *GameUI::instance; }
};

TEST_F(HudPlaythrough, OpensTheBigMapZoomsItClosesItAndTheMinimapFollowsAWalk) {
    intoTheCity();
    EXPECT_FALSE(canTap("Jump")) << "the controls wait under the intro";
    tap("Let's go");
    step(2);
    EXPECT_EQ(prefs().getInt(vehicles::keys::startfirsttime), 1);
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
    Camera& view = *game().mapUI.bigMapView;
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
    HudOnScreens() { options.device.screen = GetParam(); }
};

TEST_P(HudOnScreens, NothingIsClippedOnFootOnTheBigMapOrAtTheWheel) {
    intoTheCity();
    tap("Let's go");
    step(2);
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    shot("hud/on-foot-" + size);
    tap("Map");
    step(2);
    shot("hud/map-" + size);
    tap("Back");

    // At the wheel the driving screen's buttons along the top keep clear of the minimap and the compass.
    intoTheCar();
    const Ref<Object> drivingScreen = world().findByName("Driving screen");
    ASSERT_TRUE(drivingScreen && drivingScreen->isActive());
    const Rect buttons = drivingScreen->find("Top buttons")->get<ui::Element>()->screenRect();
    for (const char* part : {"Map", "Compass"}) {
        const Ref<Object> taken = world().findByName(part);
        ASSERT_TRUE(taken) << part << " shows at the wheel";
        const Rect rect = taken->get<ui::Element>()->screenRect();
        EXPECT_TRUE(rect.max.x < buttons.min.x || rect.min.y > buttons.max.y) << part;
    }
    // The damage bar and, for a wrecked car, the repair offer stand clear of every control of the driving screen.
    // The offer is shown here as a wreck would show it, since only where it stands is looked at.
    const openworld::openWorldManager& manager = *openworld::openWorldManager::instance;
    EXPECT_TRUE(manager.Damage_Bar->isActive()) << "the damage bar shows at the wheel";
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
    shot("hud/driving-" + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudOnScreens, testing::Values(Int2{800, 480}, Int2{2400, 1080}));

TEST_F(HudPlaythrough, DrawsTheHudCheaply) {
    intoTheCity();
    tap("Let's go");
    step(2);
    // The HUD's own share, from frames drawn in turn with it and without it; the median of each.
    Object& hud = *world().findByName("City HUD");
    std::array<std::vector<double>, 2> times;
    std::array<std::size_t, 2> batches{}, triangles{};
    for (int round = 0; round < 14; ++round) {
        const bool shown = round % 2 == 0;
        hud.setActive(shown);
        const auto begun = std::chrono::steady_clock::now();
        drawFrame(world());
        times[shown].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        const auto& drawn = world().system<ui::ScreenSystem>().batches();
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
} // namespace korvanta
