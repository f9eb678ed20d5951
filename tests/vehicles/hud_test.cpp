/*
 * Puts the HUD controller together from bare objects and checks which panels it shows, how it
 * opens and zooms the big map, and what it writes about the car followed. Most tests set the state
 * that it reads, such as the seat flag and the two control schemes, then run frames and read the
 * panels back. The fixture wires everything and runs one frame, so each test meets a controller
 * that has already chosen between the intro and the controls.
 */
#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "openworld/open_world_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hud_navigation.h"
#include "support/world_test.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/hud/move_map.h"
#include "vehicles/keys.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/ai_vehicle.h"

namespace korvanta::vehicles {
namespace {

/// The HUD controller with plain objects for its panels, the hero and his cameras, and a traffic car to show.
class Hud : public WorldTest {
protected:
    explicit Hud(int startfirsttime = 1) {
        // Stored before the first frame, in which the controller reads it: 0 brings up the intro,
        // 1 goes straight to the controls.
        prefs.setInt(keys::startfirsttime, startfirsttime);
        Object& hero = world.create("Hero");
        hero.setTag(tags::playerbot);
        Object& lens = world.create("Main camera", {0, 2, -3});
        lens.add<Camera>();
        AIContoller& registry = world.create("Registry").add<AIContoller>();
        registry.player = hero;
        registry.playerCamera = lens.add<hero::PlayerCamera>();
        registry.vehicleCamera = lens.add<VehicleCamera>();
        // The car whose gauges are shown is the vehicle camera's target, and the tests change the
        // values on that same object.
        registry.vehicleCamera->target = world.create("Traffic car");
        car = registry.vehicleCamera->target->add<AIVehicle>();
        seat = world.create("Hero's entry").add<DriveVehicle>();
        auto& manager = world.create("Open world").add<openworld::openWorldManager>();
        manager.hudnav = world.create("Navigation");
        hudnav = manager.hudnav->add<ui::CanvasGroup>();
        // Starts invisible, as the on-foot panel does below, so that an alpha of 1 can only come
        // from the controller revealing the controls.
        hudnav->alpha = 0;

        Object& holder = world.create("HUD");
        game = holder.add<GameUI>();
        GameUI::Panels& panels = game->panels;
        using Slot = std::pair<Ref<Object>*, const char*>;
        // Each slot points at one of the controller's own references, so the loop fills them in
        // place.
        for (const auto& [slot, name] :
             {Slot{&panels.tachometer, "Tachometer"}, Slot{&panels.miniMap, "Minimap"}, Slot{&panels.bigMap, "Big map"},
              Slot{&panels.vehicleControl, "Vehicle"}, Slot{&panels.zelt_controls_button, "Kit controls"},
              Slot{&panels.playerControl, "On foot"}, Slot{&game->intro, "Intro"}, Slot{&game->levelfailed, "Failed"}})
            *slot = holder.addChild(name);
        panels.bigMap->setActive(false);
        game->levelfailed->setActive(false);
        panels.playerControl->add<ui::CanvasGroup>().alpha = 0;
        game->maincam = lens.get<Camera>();
        // Looks straight down from 400 m, so its x and z are the place at the middle of the map
        // and its height stays as it is.
        Object& mapCamera = world.create("Big map camera", {0, 400, 0}, fromEuler(90, 0, 0));
        game->mapUI.bigMapView = mapCamera.add<Camera>();
        game->mapUI.bigMapView->orthographicSize = 200;
        game->mapUI.mapPlane = holder.addChild("Map plane");
        game->mapUI.mapPlane->addWith<MoveMap>([&](MoveMap& drag) {
            drag.bigMapView = game->mapUI.bigMapView;
            // Dragging is off while the map is closed. Opening the map turns it on and closing
            // turns it off again.
            drag.setEnabled(false);
        });
        game->mapUI.playerIcon = {"Player icon", [](Object&) {}};
        game->vehicleUI = {holder.addChild("Needle"), holder.addChild("Shift bar"),
                           holder.addChild("Speed").add<ui::Text>(), holder.addChild("Gear").add<ui::Text>()};
        runFrames(1);
    }

    // Reads the panel's own switch, so the state of its parent does not colour the answer.
    bool shown(const Ref<Object>& panel) const { return panel->isActiveSelf(); }

    Ref<GameUI> game;
    Ref<DriveVehicle> seat;
    Ref<AIVehicle> car;
    Ref<ui::CanvasGroup> hudnav;
};

class FirstVisit : public Hud {
protected:
    // The stored 0 makes the fixture's first frame a first visit.
    FirstVisit() : Hud(0) {}
};

TEST_F(Hud, ShowsTheControlsThatTheSeatAndTheSchemeCallFor) {
    // In all six cases the tachometer simply follows the seat. The kit panel is hidden only on
    // foot under the kit scheme; under the plain scheme it is left alone, so its expected true
    // comes from the reset below. With neither scheme set, the on-foot, vehicle and kit panels are
    // all left as they were.
    struct Case {
        bool seated, zelt, traffic;
        bool onFoot, vehicle, kit, tachometer;
    };
    // Each starts from every panel shown, so that what a case leaves alone shows as shown.
    for (const Case& c :
         {Case{false, true, false, true, false, false, false}, Case{true, true, false, false, false, true, true},
          Case{false, false, true, true, false, true, false}, Case{true, false, true, false, true, true, true},
          Case{false, false, false, true, true, true, false}, Case{true, false, false, true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "seated " << c.seated << ", kit " << c.zelt << ", plain " << c.traffic);
        for (const Ref<Object>& panel : {game->panels.playerControl, game->panels.vehicleControl,
                                         game->panels.zelt_controls_button, game->panels.tachometer})
            panel->setActive(true);
        seat->incarsit = c.seated;
        game->zelt_controls = c.zelt;
        game->traffic_controls = c.traffic;
        runFrames(1);
        EXPECT_EQ(shown(game->panels.playerControl), c.onFoot);
        EXPECT_EQ(shown(game->panels.vehicleControl), c.vehicle);
        EXPECT_EQ(shown(game->panels.zelt_controls_button), c.kit);
        EXPECT_EQ(shown(game->panels.tachometer), c.tachometer);
    }
}

TEST_F(Hud, ADeathBringsUpTheFailedScreenForGood) {
    seat->incarsit = true;
    game->zelt_controls = true;
    runFrames(2);
    // Seated under the kit scheme, the controller would hide this panel again on the next frame.
    // That it is still shown after the death proves that the usual switching has stopped.
    game->panels.vehicleControl->setActive(true);
    game->playerwasted();
    runFrames(1);
    EXPECT_TRUE(shown(game->levelfailed));
    EXPECT_FALSE(shown(game->panels.playerControl));
    EXPECT_TRUE(shown(game->panels.vehicleControl)) << "the vehicle panel keeps its last state";
    EXPECT_FLOAT_EQ(game->maincam->vignette, GameUI::deadVignette);
    EXPECT_EQ(hudnav->alpha, 0);

    // Getting out, or anything else, brings nothing back.
    seat->incarsit = false;
    // Shown by hand to prove that the on-foot panel is actively kept hidden after a death, unlike
    // the vehicle panel, which is merely left alone.
    game->panels.playerControl->setActive(true);
    runFrames(3);
    EXPECT_TRUE(shown(game->levelfailed));
    EXPECT_FALSE(shown(game->panels.playerControl));
}

TEST_F(Hud, GivesTheNavigationTheCameraOfTheControlsInUse) {
    Object& root = world.create("Navigation root");
    auto& navigation = root.add<ui::HudNavigation>();
    game->CharHudoPlayerCamera = root.add<ui::HudPlayerCamera>();
    game->VehicleHudoPlayerCamera = root.add<ui::HudPlayerCamera>();
    game->CharHudoCamera = game->maincam;
    game->VehicleHudoCamera = world.create("Chase camera").add<Camera>();
    game->zelt_controls = true;
    runFrames(2);
    // The navigation holds both a player camera and a lens. They are checked as a pair, because
    // changing one without the other would mix the two control schemes.
    EXPECT_EQ(navigation.following, game->CharHudoPlayerCamera);
    EXPECT_EQ(navigation.camera(), game->CharHudoCamera);

    seat->incarsit = true;
    runFrames(2);
    EXPECT_EQ(navigation.following, game->VehicleHudoPlayerCamera);
    EXPECT_EQ(navigation.camera(), game->VehicleHudoCamera);
}

TEST_F(FirstVisit, TheIntroStaysUpUntilItIsClosedAndOnlyOnce) {
    // Several more frames pass to show that the intro does not close by itself.
    runFrames(5);
    EXPECT_TRUE(shown(game->intro));
    EXPECT_EQ(game->panels.playerControl->get<ui::CanvasGroup>()->alpha, 0);

    // Closing the intro reveals both groups and stores the 1 that makes the next visit skip it.
    game->stattuts();
    EXPECT_FALSE(shown(game->intro));
    EXPECT_EQ(game->panels.playerControl->get<ui::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(hudnav->alpha, 1);
    EXPECT_EQ(prefs.getInt(keys::startfirsttime), 1);
}

TEST_F(Hud, OnLaterVisitsTheControlsAreUpAtOnce) {
    EXPECT_FALSE(shown(game->intro));
    EXPECT_TRUE(shown(game->panels.playerControl));
    EXPECT_EQ(game->panels.playerControl->get<ui::CanvasGroup>()->alpha, 1);
    EXPECT_EQ(hudnav->alpha, 1);
}

TEST_F(Hud, TheBigMapOpensOverTheIconZoomsWithinItsRangeAndCloses) {
    game->zelt_controls = true;
    GameUI::instPlayerIcon->setPosition({120, 1, -80});
    Camera& view = *game->mapUI.bigMapView;
    game->ShowBigMap(1);
    EXPECT_TRUE(shown(game->panels.bigMap));
    EXPECT_FALSE(shown(game->panels.miniMap));
    EXPECT_FALSE(shown(game->panels.playerControl));
    EXPECT_TRUE(game->mapUI.mapPlane->get<MoveMap>()->isEnabled());
    // The camera takes x and z from the icon and keeps its own height, so the icon's y of 1 plays
    // no part.
    EXPECT_THAT(view.object().position(), IsNear(Vec3(120, 400, -80), 0.001f)) << "it opens over the player";

    // The argument is added to the present size, so -50 takes 200 to 150. The next call would give
    // -850 and is held at the smallest size, and adding 5000 to that is held at the largest.
    game->MapSize(-50);
    EXPECT_FLOAT_EQ(view.orthographicSize, 150);
    game->MapSize(-1000);
    EXPECT_FLOAT_EQ(view.orthographicSize, game->smallestMapSize) << "zooming in stops short of nothing";
    game->MapSize(5000);
    EXPECT_FLOAT_EQ(view.orthographicSize, game->largestMapSize);

    game->ShowBigMap(0);
    EXPECT_FALSE(shown(game->panels.bigMap));
    EXPECT_TRUE(shown(game->panels.miniMap));
    EXPECT_TRUE(shown(game->panels.playerControl));
    EXPECT_FALSE(game->mapUI.mapPlane->get<MoveMap>()->isEnabled());
    // Closing takes the camera back over the origin, where the fixture placed it, so the map does
    // not stay over the icon.
    EXPECT_THAT(view.object().position(), IsNear(Vec3(0, 400, 0), 0.001f));
}

TEST_F(Hud, ShowsTheGearSpeedAndEngineOfTheCarFollowed) {
    struct Case {
        bool automatic, neutral;
        int gear;
        float speed, rpm;
        const char* text;
        Color color;
        float needle;
    };
    // The needle stands at 175 less a twentieth of the revs, and no lower than -90: 5100 gives 175
    // - 255 = -80, while 9000 would give -275 and stops at -90. An automatic in gear 0 reads N at
    // rest and R when moving. A manual reads N whenever neutral is set, even with gear 2 chosen,
    // and otherwise R in gear 0.
    for (const Case& c :
         {Case{true, false, 0, 0, 0, "N", colors::white, 175},
          Case{true, false, 3, 62.8f, 5100, "3", colors::green, -80},
          Case{true, false, 0, 8, 9000, "R", colors::red, -90}, Case{false, true, 2, 30, 2000, "N", colors::white, 75},
          Case{false, false, 0, 10, 1000, "R", colors::red, 125},
          Case{false, false, 4, 90, 4000, "4", colors::green, -25}}) {
        SCOPED_TRACE(c.text);
        car->automaticGear = c.automatic;
        car->neutralGear = c.neutral;
        car->currentGear = c.gear;
        car->vehicleSpeed = c.speed;
        car->motorRPM = c.rpm;
        car->powerShift = 40;
        game->ShowVehicleUI();
        EXPECT_EQ(game->vehicleUI.gearText->text, c.text);
        EXPECT_EQ(game->vehicleUI.gearText->color, c.color);
        // The speed is cut to a whole number, not rounded, so 62.8 shows as 62.
        EXPECT_EQ(game->vehicleUI.speedText->text, std::to_string(int(c.speed)));
        // A needle at -80 may read back as 280, and the wrap turns it into -80 again before
        // comparing.
        EXPECT_NEAR(wrap(game->vehicleUI.tachometerNeedle->localEuler().z + 180, 360) - 180, c.needle, 0.01f);
        // The shift value counts in hundredths of the bar's full width, so 40 scales it to 0.4.
        EXPECT_NEAR(game->vehicleUI.barShiftGUI->localScale().x, 0.4f, 1e-6f);
    }
}

} // namespace
} // namespace korvanta::vehicles
