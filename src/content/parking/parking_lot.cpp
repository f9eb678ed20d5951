#include "content/parking/parking_lot.h"

#include "common/scene_numbers.h"
#include "common/tags.h"
#include "content/missions/car_stunt_parts.h"
#include "content/missions/mission_sounds.h"
#include "content/models/cars/fleet.h"
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/parking/parking_levels.h"
#include "content/scenes/city.h"
#include "content/screens/driving/driving_screen.h"
#include "content/screens/icons.h"
#include "content/screens/layers.h"
#include "content/screens/notices.h"
#include "content/screens/theme.h"
#include "content/sounds/car_sounds.h"
#include "garage/chosen_car.h"
#include "missions/checkpoints.h"
#include "parking/guidance.h"
#include "parking/level_start.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "shell/menu/level_selection.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/companions/recorder.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"

#include <algorithm>
#include <fmt/format.h>

namespace korvanta::content::parking {

namespace style = ui::style;
namespace rules = ::korvanta::parking;
using namespace city;

namespace {

/// The lot's asphalt, and the town's lawn that it lies in.
constexpr float lotSize = 200, lawnSize = 900;
/// Glowing arrows lie this far apart along the lane; the first run waits at the start.
constexpr float glowSpacing = 14;
/// The bay is won when the car reaches this far into it, from its mouth: by then all of it is in.
constexpr float finishDepth = 5.2f;
constexpr float coneMass = 8; ///< kg
/// The length of a level's opening sweep.
constexpr float introSeconds = 3.2f;
/// m: how high the lot's kerb stands for a car that runs into it, above the stone that shows.
constexpr float kerbStop = 1.2f;

/// A scene of levels: its number, its title and its rows.
struct Series {
    int scene;
    std::string_view title;
    std::span<const ParkingLevel> levels;
};

float headingOf(Vec2 along) { return toDegrees(std::atan2(along.x, along.y)); }
Vec2 ahead(float yaw) { return {std::sin(toRadians(yaw)), std::cos(toRadians(yaw))}; }
Vec3 ground(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

void addSky(Scene& scene) {
    Lighting& lighting = lightingOf(scene.world());
    lighting.sky = skyMaterial({.zenith = palette::skyZenith, .horizon = palette::skyHorizon, .cloudCover = 0.4f});
    lighting.ambient = rgb(0x96a3b8);
    lighting.fog = {true, palette::skyHorizon, 220, 900};
    scene.create("Sun", {}, fromEuler(48, 135, 0)).add<Light>(LightKind::Sun, palette::sunlight);
}

/// The lot: asphalt with a kerb round it and painted rows of spaces along its edges, in a lawn with trees and lamps.
void addLot(Scene& scene) {
    MeshBuilder b;
    b.section(Lawn).uvTiled({8, 8}).color(palette::grass).panel({0, -0.02f, 0}, {lawnSize, lawnSize}, axis::up);
    b.section(Asphalt).uvTiled({6, 6}).color(palette::asphalt).panel({0, 0, 0}, {lotSize, lotSize}, axis::up);
    b.section(Plain).color(palette::kerb);
    for (const float side : {-1.f, 1.f}) {
        b.box({side * (lotSize / 2 + 0.2f), 0.08f, 0}, {0.4f, 0.16f, lotSize + 0.8f});
        b.box({0, 0.08f, side * (lotSize / 2 + 0.2f)}, {lotSize, 0.16f, 0.4f});
    }
    // Spaces along two edges, as a lot has them, out of the levels' way.
    b.section(Markings).color(palette::roadWhite);
    for (float x = -lotSize / 2 + 6; x < lotSize / 2 - 6; x += 3)
        for (const float side : {-1.f, 1.f}) b.panel({x, 0.01f, side * (lotSize / 2 - 3)}, {0.12f, 5}, axis::up);
    Object& lot = scene.create("Lot");
    lot.setLayer(cityLayers::ground);
    lot.add<MeshRenderer>(b.build(), cityMaterials());
    lot.add<BoxCollider>(Vec3{lawnSize, 1, lawnSize}, Vec3{0, -0.5f, 0});
    // The kerb round the lot stops the car, so that it cannot drive off across the lawn and away from the level.
    for (const float side : {-1.f, 1.f}) {
        lot.add<BoxCollider>(Vec3{0.4f, kerbStop, lotSize + 0.8f}, Vec3{side * (lotSize / 2 + 0.2f), kerbStop / 2, 0});
        lot.add<BoxCollider>(Vec3{lotSize, kerbStop, 0.4f}, Vec3{0, kerbStop / 2, side * (lotSize / 2 + 0.2f)});
    }

    Object& edge = scene.create("Lot edge");
    for (float along = -lotSize / 2; along <= lotSize / 2; along += 20)
        for (const float side : {-1.f, 1.f}) {
            const int variant = int(std::abs(along) / 20) % props::treeVariants;
            for (const Vec3& at : {Vec3{along, 0, side * (lotSize / 2 + 6)}, Vec3{side * (lotSize / 2 + 6), 0, along}})
                edge.addChild("Tree", at).add<MeshRenderer>(props::tree(variant).near, cityMaterials());
            edge.addChild("Lamp", {along + 10, 0, side * (lotSize / 2 + 1.5f)}, fromEuler(0, side > 0 ? 180 : 0, 0))
                .add<MeshRenderer>(props::streetLamp().near, cityMaterials());
        }
    mergeScenery(edge, 128);
}

/// The cones and barriers of the lane, each an obstacle that sounds the car's alarm. The barriers stand fast.
void addLane(Object& level, const LevelLayout& layout) {
    Object& lane = level.addChild("Lane");
    for (const Vec2& at : layout.cones) {
        // Light enough to be knocked aside, so that a touch sounds the alarm and no cone holds the car fast.
        Object& cone = level.addChild("Cone", ground(at)).setTag(tags::obstacle);
        cone.setLayer(cityLayers::props).add<MeshRenderer>(props::cone().near, cityMaterials());
        // Its solid is the heavy base and the lower half, so that a cone knocked flat lies too low to lift a car.
        cone.add<BoxCollider>(Vec3{0.45f, 0.45f, 0.45f}, Vec3{0, 0.22f, 0});
        cone.add<Body>().mass = coneMass;
    }
    for (const LevelLayout::Barrier& barrier : layout.barriers) {
        // The barrier's length lies along its own X.
        Object& made =
            lane.addChild("Barrier", ground(barrier.at), fromEuler(0, barrier.yaw - 90, 0)).setTag(tags::obstacle);
        made.setLayer(cityLayers::props).add<MeshRenderer>(props::stripedBarrier().near, cityMaterials());
        made.add<BoxCollider>(Vec3{barrierLength, 0.7f, 0.4f}, Vec3{0, 0.35f, 0});
    }
    mergeScenery(lane, 64);
}

/// A chevron lying on the ground, pointing along +Z.
MeshPtr chevron(Color color, int section) {
    MeshBuilder b;
    b.section(section).color(color).polygon({{0, 0.03f, 0.45f},
                                             {0.75f, 0.03f, -0.3f},
                                             {0.75f, 0.03f, -0.7f},
                                             {0, 0.03f, 0.05f},
                                             {-0.75f, 0.03f, -0.7f},
                                             {-0.75f, 0.03f, -0.3f}});
    return b.build();
}

/// Runs of five arrows along the lane that light one after another; driving out of one brings up the next.
void addGuideArrows(Object& level, const LevelLayout& layout, float laneWidth) {
    static const MeshPtr plain = chevron(palette::roadWhite.shaded(0.8f), Markings),
                         lit = chevron(palette::roadYellow, Lamp);
    std::vector<Ref<Object>> runs;
    float since = glowSpacing;
    const std::size_t last = layout.way.size() > 10 ? layout.way.size() - 10 : 0;
    for (std::size_t k = 1; k < last; ++k) {
        since += distance(layout.way[k], layout.way[k - 1]);
        if (since < glowSpacing) continue;
        since = 0;
        const float heading = headingOf(layout.way[k + 1] - layout.way[k - 1]);
        Object& run = level.addChild(lotNames::glowRun, ground(layout.way[k]), fromEuler(0, heading, 0));
        run.add<BoxCollider>(Vec3{laneWidth, 3, 9}, Vec3{0, 1.5f, 2.6f}).setTrigger();
        auto& glow = run.add<rules::arrowsGlow>();
        for (int arrow = 0; arrow < 5; ++arrow)
            for (const MeshPtr& look : {plain, lit}) {
                Object& shown = run.addChild("Arrow", {0, 0, 1.3f * float(arrow)});
                shown.add<MeshRenderer>(look, cityMaterials());
                glow.array.push_back(shown);
            }
        if (!runs.empty()) {
            auto& before = *runs.back()->get<rules::arrowsGlow>();
            before.ifjustoff = true;
            before.newarrow = run;
            run.setActive(false);
        }
        runs.push_back(run);
    }
}

/// The screen of a level: its name, the typed briefing, the hint to back in, and the panel of a parked car.
struct LevelScreen {
    Ref<Object> finish, reverseHint, briefing;
};

LevelScreen addLevelScreen(Scene& scene, const Series& series, int number, bool reversing) {
    World& world = scene.world();
    const auto canvas = ui::screen(scene, "Parking screen", layers::modeHud);
    ui::chip(canvas, icons::parking, fmt::format("{} {}/{}", series.title, number + 1, series.levels.size()))
        .at(ui::at::topLeft, {style::margin, style::margin});
    const auto reload = [&world, scene = series.scene](int level) {
        shell::Levelselection::levelnum = level;
        world.scenes().load(scene);
    };
    ui::roundButton(canvas, icons::replay, "Restart", 64)
        .at(ui::at::topLeft, {style::margin + 76, 96})
        .onClick([reload, number] { reload(number); });
    // The back key leaves the lot as this button does.
    ui::roundButton(canvas, icons::home, "Home", 64)
        .at(ui::at::topLeft, {style::margin, 96})
        .key(Key::Escape)
        .onClick([&world] { world.scenes().load(sceneNumbers::menu); });

    const std::string_view briefing = series.scene == sceneNumbers::oneTap
                                          ? "Hold the pedal to roll and let go to stop. Park in the green bay."
                                      : reversing ? "Back down the lane of cones into the green bay."
                                                  : "Follow the arrows through the cones and park in the green bay.";
    const auto told = ui::glassPanel(canvas, lotNames::briefing, 560).at(ui::at::top, {0, 84});
    auto& typer = ui::label(told, "").add<rules::TextTyperScript>();
    typer.fullText = briefing;
    typer.delay = 0.03f;
    // Typed once the opening sweep hands the car over, and up for the while that it lasts from then.
    told.add<rules::disapear>();
    told.object().getOrAdd<ui::CanvasGroup>();
    told.object().setActive(false);

    LevelScreen made;
    made.briefing = told.object();
    made.reverseHint = ui::chip(canvas, icons::back, "Turn round and reverse in", style::danger)
                           .at(ui::at::top, {0, 84})
                           .hidden()
                           .object();
    // Not a dialog: the pedals stay in reach, so that the car can be stopped in the bay.
    const auto done = ui::panel(canvas, "Parked panel", 560).at(ui::at::center, {0, 110}).hidden();
    ui::title(done, lotNames::finish);
    ui::note(done, "Right between the lines.");
    const auto answers = ui::row(done, "Parked answers").spacing(style::gap);
    ui::button(answers, icons::home, "Home", ui::Tone::Plain).grow().onClick([&world] {
        world.scenes().load(sceneNumbers::menu);
    });
    ui::button(answers, icons::replay, "Again", ui::Tone::Plain).grow().onClick([reload, number] { reload(number); });
    if (number + 1 < int(series.levels.size()))
        ui::button(answers, icons::next, "Next level").grow().onClick([reload, number] { reload(number + 1); });
    auto& chime = done.add<AudioSource>();
    chime.clip = sounds::checkpointChime();
    chime.playOnEnable = true;
    made.finish = done.object();
    addClickSound(scene.create("Clicks"));
    return made;
}

/// The bay: painted lines, a green glow, cones and a barrier round it, the check at its mouth of a level that is
/// backed into, and the finish at its back.
void addBay(Object& level, const LevelLayout& layout, const ParkingLevel& row, const LevelScreen& screen) {
    Object& bay = level.addChild(lotNames::bay, ground(layout.bayMiddle), fromEuler(0, layout.bayYaw, 0));
    const float half = layout.bayWidth / 2, depth = layout.bayLength;
    MeshBuilder paint;
    paint.section(Markings).color(palette::roadWhite);
    for (const float side : {-1.f, 1.f}) paint.panel({side * half, 0.012f, 0}, {0.15f, depth}, axis::up);
    paint.panel({0, 0.012f, depth / 2}, {layout.bayWidth + 0.15f, 0.15f}, axis::up);
    paint.color(palette::roadYellow).panel({0, 0.012f, -depth / 2}, {layout.bayWidth, 0.3f}, axis::up);
    paint.section(Lamp)
        .color(palette::paint::green.shaded(1.1f))
        .panel({0, 0.008f, 0}, {layout.bayWidth - 0.2f, depth - 0.2f}, axis::up);
    bay.add<MeshRenderer>(paint.build(), cityMaterials());

    if (row.into == Into::Reversing) {
        Object& mouth = bay.addChild("Mouth", {0, 1, -depth / 2 + 0.4f});
        mouth.add<BoxCollider>(Vec3{layout.bayWidth, 2, 0.6f}).setTrigger();
        auto& check = mouth.add<shell::missionComp>();
        check.reverseParking = true;
        check.reverseIns = screen.reverseHint;
    }
    Object& back = bay.addChild("Finish", {0, 0.8f, finishDepth - depth / 2});
    back.add<BoxCollider>(Vec3{1, 1.6f, 0.4f}).setTrigger();
    // Parked once the car stands still in the bay, not as it rolls in.
    auto& finish = back.add<rules::bayFinish>();
    finish.enableobj = {screen.finish};
    finish.disableobj = {screen.reverseHint};
}

/// A small arrow at the edge of the view that points the way to the bay while the bay is out of sight. It rides on
/// the camera's lens, just beyond its near plane, and lies inside the edge that it points at.
void addBayPointer(const DrivingRig& rig, Object& bay) {
    const Ref<Camera> lens = rig.camera.object().getInChildren<Camera>(Search::IncludeInactive);
    MeshBuilder b;
    std::vector<Vec3> outline{{0, -0.004f, 0},       {0.011f, -0.02f, 0},  {0.004f, -0.02f, 0}, {0.004f, -0.034f, 0},
                              {-0.004f, -0.034f, 0}, {-0.004f, -0.02f, 0}, {-0.011f, -0.02f, 0}};
    b.section(Lamp).color(palette::roadYellow).polygon(outline);
    std::ranges::reverse(outline);
    b.polygon(outline);
    Object& pointer = lens->object().addChild("Bay pointer");
    pointer.add<MeshRenderer>(b.build(), cityMaterials()).castsShadow = false;
    pointer.add<rules::ArrowTest>().goTarget = bay;
}

/// The Euler angles that look from one point at another.
Vec3 lookingAt(Vec3 from, Vec3 to) {
    const Vec3 d = to - from;
    return {toDegrees(std::atan2(-d.y, std::hypot(d.x, d.z))), toDegrees(std::atan2(d.x, d.z)), 0};
}

/// The opening of a level: a sweep from over the bay along the lane to the car, while the car's camera
/// and the driving controls wait; at its end the intro hands over to them.
void addIntro(Scene& scene, const DrivingRig& rig, const LevelLayout& layout, const LevelScreen& screen) {
    Object& controls = rig.dashboard.object();
    controls.setTag(rules::drivingCanvasTag);
    controls.getOrAdd<ui::CanvasGroup>();
    const Vec3 car = layout.start, facing = ground(ahead(layout.startYaw));
    // First from above the bay's back, the bay below and the lane running away to the car; then over to the car.
    const Vec3 bay = ground(layout.bayMiddle), middle = (bay + car) / 2.f;
    const Vec3 behindBay = bay + normalize(bay - middle) * 9.f + Vec3{0, 10, 0};
    const Vec3& from = behindBay;
    const Vec3 to = car - facing * 7.f + Vec3{0, 3.5f, 0};
    const Vec3 first = lookingAt(from, middle), last = lookingAt(to, car + facing * 8.f);
    // The shorter way round.
    const float yaw = first.y + std::remainder(last.y - first.y, 360.f);

    Object& intro = scene.create("Intro");
    auto& lens = intro.addChild("Lens", from, fromEuler(first)).add<Camera>();
    lens.fieldOfView = 60;
    lens.farClip = 900;
    Clip sweep{"Sweep", introSeconds};
    sweep.move("Lens", {{0, from}, {introSeconds, to}})
        .turn("Lens", {{0, first}, {introSeconds, {last.x, yaw, 0}}})
        .on(introSeconds, "stargameplay", &rules::switchgameplay::stargameplay)
        .on(introSeconds, "end_anim", &rules::starcam_script::end_anim);
    auto& player = intro.add<ClipPlayer>();
    player.clips = {share(std::move(sweep))};
    player.playsWhenEnabled = true;
    intro.add<rules::starcam_script>().stat_cam = intro;
    // As the sweep ends, the briefing comes up over the controls.
    intro.addWith<rules::switchgameplay>([&](rules::switchgameplay& play) {
        play.maincamera = lens.object();
        play.playercontroller = screen.briefing;
    });
}

/// The car chosen in the garage, with its obstacle alarm, at the start of the lane.
void addCar(Scene& scene, const LevelLayout& layout) {
    World& world = scene.world();
    const int chosen = garage::carForPlay(world.host().prefs, isCar);
    auto& car = vehicles::Zelt::SpawnZelt(world, fleetTemplate(chosen), layout.start + Vec3{0, 0.4f, 0},
                                          fromEuler(0, layout.startYaw, 0), true, true, true);
    car.object().addWith<missions::car_hit_check>([](missions::car_hit_check& alarm) {
        alarm.alarm = carAlarmTemplate();
        alarm.hit = sounds::crashes().front();
    });
}

void buildLevel(Scene& scene, const Series& series) {
    const int number = std::clamp<int>(shell::Levelselection::levelnum, 0, int(series.levels.size()) - 1);
    const ParkingLevel& row = series.levels[std::size_t(number)];
    const LevelLayout layout = layOut(row);
    addSky(scene);
    addLot(scene);
    const DrivingRig rig = buildDrivingRig(scene);
    Object& level = scene.create(fmt::format("Level {}", number + 1));
    addLane(level, layout);
    addGuideArrows(level, layout, row.lane);
    const LevelScreen screen = addLevelScreen(scene, series, number, row.into == Into::Reversing);
    addBay(level, layout, row, screen);
    addBayPointer(rig, *level.find(lotNames::bay));
    addCar(scene, layout);
    addIntro(scene, rig, layout, screen);
}

} // namespace

void buildParking(Scene& scene) { buildLevel(scene, {sceneNumbers::parking, "Parking", parkingLevels()}); }

void buildOneTap(Scene& scene) { buildLevel(scene, {sceneNumbers::oneTap, "One-tap parking", oneTapLevels()}); }

} // namespace korvanta::content::parking
