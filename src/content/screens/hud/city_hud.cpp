#include "content/screens/hud/city_hud.h"

#include "common/scene_numbers.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "content/tables/street_plan.h"
#include "content/textures/city_map.h"
#include "hero/camera/player_camera.h"
#include "hero/combat/health.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/hud_navigation.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/hud/game_ui.h"
#include "vehicles/hud/move_map.h"

namespace korvanta::content {

using vehicles::GameUI;
namespace style = ui::style;

namespace {

constexpr float minimapDiameter = 200;
constexpr float bigMapHeight = 400; ///< Of its camera over the city, in metres.
constexpr float bigMapStartSize = 220, zoomStep = 60;
constexpr Color landmarkColor = rgb(0xffd166);
constexpr float compassHeight = 72;
/// The damage bar's colour while the car is whole; the car's own rule colours it as it is battered.
constexpr Color carHealthy{0, 1, 0, 1};

/// A round window onto the city, north turning with the camera, that opens the big map when tapped.
Ref<Object> buildMinimap(ui::Parent parent, GameUI& game) {
    const auto frame = ui::roundButton(parent, icons::none, "Map", minimapDiameter)
                           .at(ui::at::topLeft, {style::margin, style::margin})
                           .key(Key::M)
                           .onClick(game, &GameUI::ShowBigMap, 1);
    Object& window = frame.object().addChild("Minimap");
    window.add<ui::Element>().stretch(ui::Margins::all(7));
    window.addWith<ui::MapView>([](ui::MapView& map) {
        map.map = cityMap();
        map.mapArea = cityMapArea();
        map.metresAcross = 240;
        map.playerGlyph = icons::navigation;
        map.playerColor = style::accent;
        map.iconSize = 28;
        map.northLetter = "N";
        map.northColor = colors::white;
    });
    ui::shape(frame, "Rim", style::Shape::Ring, colors::white.withAlpha(0.85f)).fill();
    return frame;
}

/// Beside the minimap, clear of the driving screen's buttons along the top right.
void buildCompass(ui::Parent parent) {
    const auto bar = ui::shape(parent, "Compass", style::Shape::Pill, style::glass)
                         .size(400, compassHeight)
                         .at(ui::at::topLeft, {minimapDiameter + 2 * style::margin, style::margin});
    auto& compass = bar.add<ui::CompassBar>();
    compass.northColor = style::accent;
    compass.degreesAcross = 120;
    compass.iconSize = 26;
    ui::shape(bar, "Notch", style::Shape::Pill, style::accent).size(4, 9).at(ui::at::top, {0, 1});
}

void buildIndicators(ui::Parent parent) {
    auto& arrows = ui::area(parent, "Indicators").fill().add<ui::MarkerIndicators>();
    arrows.arrowGlyph = icons::navigation;
}

/// The whole city, north up, to be dragged and zoomed, with the places of note named.
Ref<Object> buildBigMap(Scene& scene, ui::Parent parent, GameUI& game, ui::HudNavigation& navigation) {
    const auto page = ui::page(parent, "Big map").hidden();
    ui::veil(page, "Shade", style::navy);
    const auto border = ui::shape(page, "Map frame", style::Shape::Rounded, style::glass)
                            .fill({style::margin, style::margin + 96, style::margin + 96, style::margin});
    const auto frame = ui::shape(border, "City map", style::Shape::Rounded, colors::clear).fill(ui::Margins::all(8));
    frame->catchesPointer = true;
    Object& camera = scene.create("Big map camera", {0, bigMapHeight, 0}, fromEuler(90, 0, 0));
    Camera& lens = camera.add<Camera>();
    lens.orthographic = true;
    lens.orthographicSize = bigMapStartSize;
    // It only says what the map shows; the screen draws the map itself.
    lens.setEnabled(false);
    frame.object().addWith<ui::MapView>([&](ui::MapView& map) {
        map.map = cityMap();
        map.mapArea = cityMapArea();
        map.round = false;
        map.navigation = navigation;
        map.view = lens;
        map.playerGlyph = icons::navigation;
        map.playerColor = style::accent;
        map.playerSize = 48;
        map.iconSize = 40;
        map.labels = true;
        map.labelSize = 24;
    });
    frame.object().addWith<vehicles::MoveMap>([&](vehicles::MoveMap& drag) {
        drag.bigMapView = lens;
        drag.setEnabled(false); // until the map opens
    });
    game.mapUI.bigMapView = lens;
    game.mapUI.mapPlane = frame;
    ui::titleBar(page, "City map").onClick(game, &GameUI::ShowBigMap, 0);
    const auto zoom = ui::column(page, "Zoom").spacing(style::gap).at(ui::at::right, {style::margin, 0});
    ui::iconButton(zoom, icons::add, "Zoom in", style::Tone::Light)
        .key(Key::Z)
        .onClick(game, &GameUI::MapSize, -zoomStep);
    ui::iconButton(zoom, icons::remove, "Zoom out", style::Tone::Light)
        .key(Key::X)
        .onClick(game, &GameUI::MapSize, zoomStep);
    return page;
}

Ref<Object> buildIntro(ui::Parent parent, GameUI& game) {
    const auto intro = ui::dialog(parent, "Welcome to Korvanta", 640);
    const auto body = ui::column(intro, "Tips").spacing(style::smallGap);
    for (const auto& [glyph, words] :
         {std::pair{icons::walk, "Move with the stick, look round by dragging the screen."},
          std::pair{icons::car, "Walk up to a car's door to get in and drive."},
          std::pair{icons::map, "Tap the minimap to see the whole city."}}) {
        const auto tip = ui::row(body, "Tip").spacing(style::gap).align(ui::at::left);
        ui::icon(tip, glyph, 32).color(style::accent);
        ui::label(tip, words).width(480);
    }
    ui::button(intro, icons::play, "Let's go").key(Key::Enter).onClick(game, &GameUI::stattuts);
    return intro.object();
}

Ref<Object> buildFailedScreen(ui::Parent parent) {
    const auto failed = ui::dialog(parent, "Knocked out").hidden();
    ui::label(failed, "You went down in the street. Pick yourself up and try again.");
    const auto answers = ui::row(failed, "Answers").spacing(style::gap);
    const auto load = [screen = Ref<Object>(failed.object())](int number) {
        return [screen, number] { screen->world().scenes().load(number); };
    };
    ui::button(answers, icons::home, "Home", style::Tone::Plain).grow().onClick(load(sceneNumbers::menu));
    ui::button(answers, icons::replay, "Try again").grow().onClick(load(sceneNumbers::openWorld));
    return failed.object();
}

/// Places of note, for the maps and the compass bar: the park, the harbour and downtown.
void addLandmarks(Scene& scene) {
    const city::StreetPlan& plan = city::cityPlan();
    const auto middleOf = [&](city::Use use) {
        Vec2 sum{};
        int count = 0;
        for (const city::Block& block : plan.blocks)
            if (block.use == use) sum += block.kerb.center(), ++count;
        return count ? sum / float(count) : Vec2{};
    };
    for (const auto& [use, glyph, name] :
         {std::tuple{city::Use::Park, icons::place, "Park"}, std::tuple{city::Use::Harbour, icons::boat, "Harbour"},
          std::tuple{city::Use::Towers, icons::star, "Downtown"}}) {
        const Vec2 at = middleOf(use);
        auto& target = scene.create(std::string(name) + " landmark", {at.x, 0, at.y}).add<ui::NavTarget>();
        target.glyph = glyph;
        target.color = landmarkColor;
        target.label = name;
        target.indicated = false;
    }
}

constexpr float statusBarLength = 210;

/// A glass pill beside the pause button under the compass bar, for a bar with its icon.
ui::Widget<ui::Image> statusPanel(ui::Parent parent, std::string_view name) {
    constexpr float pauseButton = 80;
    return ui::shape(parent, name, style::Shape::Pill, style::glass)
        .size(statusBarLength + 86, 56)
        .at(ui::at::topLeft, {minimapDiameter + 2 * style::margin + pauseButton + style::gap,
                              style::margin + compassHeight + style::gap});
}

/// The hero's hit points, in the same place on his own screen as the car's damage bar on the driving one.
void buildHealthBar(ui::Parent parent, hero::ThirdPersonCharacter& hero) {
    const auto panel = statusPanel(parent, "Health");
    // The bar comes first: its slider is on the panel's first child, where the hero's hit points look for it.
    ui::gauge(panel, "Health bar").size(statusBarLength, 18).at(ui::at::right, {20, 0});
    ui::icon(panel, icons::heart, 32).color(style::danger).at(ui::at::left, {16, 0});
    hero.object().getOrAdd<hero::Health>().healthBar = panel.object();
}

/// The car's hits left, shown while he drives. The bar is a child of the panel itself, which the get-in and get-out
/// buttons show and hide.
void buildDamageBar(ui::Parent parent, openworld::openWorldManager& manager) {
    constexpr float barLength = statusBarLength;
    const auto panel = statusPanel(parent, "Damage").hidden();
    ui::icon(panel, icons::car, 32).at(ui::at::left, {16, 0});
    const Color track = style::glass.withAlpha(0.55f);
    ui::shape(panel, "Track", style::Shape::Pill, track).size(barLength, 18).at(ui::at::right, {20, 0});
    const auto bar = ui::shape(panel, "Damage bar", style::Shape::Pill, carHealthy).size(barLength, 18);
    bar.at(ui::at::right, {20, 0});
    bar->fill = ui::Image::Fill::FromLeft;
    manager.Damage_Bar = bar.object();
}

/// The offer that the last hit brings up, on the right under the radio and the reset button and over the controls of
/// either road style. It stays until the car is repaired, and leaves him free to drive meanwhile. It is part of the
/// driving screen, so that it leaves with him when he gets out and is there again when he gets back in.
void buildRepairOffer(ui::Parent parent, openworld::openWorldManager& manager) {
    // Clear of the column of round buttons down the right edge, Reset among them.
    constexpr float buttonColumn = 72;
    const auto offer = ui::glassPanel(parent, "Repair offer", 420)
                           .at(ui::at::right, {style::margin + buttonColumn + style::gap, 50})
                           .hidden();
    const auto words = ui::row(offer, "Words").spacing(style::gap).align(ui::at::left);
    ui::icon(words, icons::wrench, 40).color(style::danger);
    const auto lines = ui::column(words, "Lines").spacing(4);
    ui::heading(lines, "Your car is wrecked");
    ui::note(lines, "A short video puts it right.");
    ui::button(offer, icons::video, "Repair")
        .key(Key::H)
        .onClick(manager, &openworld::openWorldManager::Restoring_DamageVia_Ad);
    manager.CarRepairPanel = offer.object();
}

Template playerIconTemplate() {
    return {"Player map icon", [](Object&) {}};
}

} // namespace

GameUI& buildCityHud(Scene& scene, const OnFootHud& onFoot, const DrivingRig& driving, hero::ThirdPersonCharacter& hero,
                     hero::PlayerCamera& heroCamera, openworld::openWorldManager& manager) {
    const auto canvas = ui::screen(scene, "City HUD", layers::cityHud);
    GameUI& game = canvas.object().add<GameUI>();

    const auto navigation = ui::fadingPage(canvas, "Navigation").tagged(hudNavigationTag);
    auto& nav = navigation.add<ui::HudNavigation>();
    auto& onFootView = navigation.add<ui::HudPlayerCamera>();
    auto& drivingView = navigation.add<ui::HudPlayerCamera>();
    onFootView.player = drivingView.player = hero.object();
    buildIndicators(navigation);
    const Ref<Object> minimap = buildMinimap(navigation, game);
    buildCompass(navigation);
    nav.onRefresh.connect(game, &GameUI::ShowMiniMapUI);

    game.panels.playerControl = onFoot.canvas;
    if (!onFoot.canvas->get<ui::CanvasGroup>()) onFoot.canvas->add<ui::CanvasGroup>();
    game.panels.miniMap = minimap;
    game.panels.tachometer = driving.dashboard.gauges;
    game.panels.zelt_controls_button = driving.dashboard.object();
    // The plain vehicle controls, which the motorbike and a borrowed traffic car drive by.
    game.panels.vehicleControl = ui::area(canvas, "Vehicle controls").fill().hidden();
    // Under the big map, the intro and the failed screen, which cover it.
    buildDamageBar(canvas, manager);
    game.panels.bigMap = buildBigMap(scene, canvas, game, nav);
    game.mapUI.playerIcon = playerIconTemplate();
    game.intro = buildIntro(canvas, game);
    game.levelfailed = buildFailedScreen(canvas);
    game.maincam = heroCamera.object().get<Camera>();
    game.CharHudoCamera = heroCamera.object().get<Camera>();
    game.VehicleHudoCamera = driving.camera.thisCam;
    game.CharHudoPlayerCamera = onFootView;
    game.VehicleHudoPlayerCamera = drivingView;
    game.zelt_controls = true;
    // Under the intro until it is closed.
    onFoot.canvas->get<ui::CanvasGroup>()->alpha = 0;

    // With the buttons, so that it goes as he gets in, where the car's damage bar takes its place.
    buildHealthBar(*onFoot.buttons, hero);
    buildRepairOffer(driving.dashboard.object(), manager);
    addLandmarks(scene);
    manager.hudnav = navigation;
    return game;
}

} // namespace korvanta::content
