#include "content/spider/spider_missions.h"

#include "common/tags.h"
#include "content/clips/locomotion.h"
#include "content/missions/mission_props.h"
#include "content/missions/mission_screens.h"
#include "content/models/cars/car_builder.h"
#include "content/models/cars/fleet.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/human_skeleton.h"
#include "content/models/people/person.h"
#include "content/palette.h"
#include "content/scenes/city.h"
#include "content/screens/theme.h"
#include "content/tables/street_plan.h"
#include "hero/hook/grappling_hook.h"
#include "missions/mission_marker.h"
#include "missions/spider/spider_missions.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphics.h"

namespace korvanta::content {

using missions::Spidermodemanager;
using missions::SpiderTriggermanager;
using openworld::openWorldManager;
namespace style = ui::style;

namespace {

constexpr Color spiderColor = rgb(0xE5383B);
constexpr int levels = Spidermodemanager::lastLevel;
/// How far before his marker the hero starts a mission, in metres, facing +Z.
constexpr float startBack = 12;

/// The levels that the city offers, each at one of the street plan's spider spots, counted in the plan's order:
/// those in the plazas between towers first, then those on the tallest roofs.
struct SpiderLevel {
    int level;
    int spot;
};
constexpr SpiderLevel offeredLevels[] = {{1, 4}, {3, 0}, {6, 3}};

city::Spot spotOf(int level) {
    const auto offered = std::ranges::find(offeredLevels, level, &SpiderLevel::level);
    if (offered == std::end(offeredLevels)) fail("spider level " + std::to_string(level) + " is not offered");
    int found = 0;
    for (const city::MarkerSpot& marker : city::cityPlan().markerSpots)
        if (marker.kind == city::MissionKind::Spider && found++ == offered->spot) return marker.spot;
    fail("the street plan has too few spider spots");
}

/// Metres before the front of a tower at which a level on its roof is offered and starts.
constexpr float beforeTheTower = 9;

bool onARoof(const city::Spot& spot) { return spot.position.y > 1; }

/// The tower whose roof holds the spot.
const city::Building& towerUnder(const city::Spot& spot) {
    for (const city::Building& building : city::cityPlan().buildings)
        if (building.footprint.contains({spot.position.x, spot.position.z})) return building;
    fail("no tower under " + spot.name);
}

/// On the street before the front of the tower, facing it.
Pose beforeTower(const city::Building& tower) {
    const float heading = float(tower.facing);
    const Vec3 front{std::sin(toRadians(heading)), 0, std::cos(toRadians(heading))};
    const Vec2 half = tower.footprint.size() / 2.f;
    const float reach = std::abs(front.x) * half.x + std::abs(front.z) * half.y;
    const Vec3 face =
        Vec3{tower.footprint.center().x, city::cityPlan().kerbHeight, tower.footprint.center().y} + front * reach;
    return {face + front * beforeTheTower, fromEuler(0, heading + 180, 0)};
}

/// Where a level is offered: its spot, or before the tower whose roof it is on.
Pose markerOf(int level) {
    const city::Spot spot = spotOf(level);
    if (onARoof(spot)) return beforeTower(towerUnder(spot));
    return {spot.position, {}};
}

/// Where the hero starts a level: before its marker, on the same ground; at the foot of the tower for a roof.
Pose startOf(int level) {
    const Pose marker = markerOf(level);
    if (onARoof(spotOf(level))) return marker;
    return {marker.position - Vec3{0, 0, startBack}, {}};
}

Ref<Object> buildCompletePanel(ui::Parent canvas, openWorldManager& manager) {
    const auto panel = ui::dialog(canvas, "Mission complete!", 620).hidden().named("Spider mission complete");
    ui::icon(panel, icons::trophy, 72).color(style::gold);
    ui::chip(panel, icons::coin, "+5,000 coins");
    ui::label(panel, "The city owes you one. Swing by the next marker when you are ready.");
    const auto answers = ui::row(panel, "Answers").spacing(style::gap);
    ui::button(answers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &openWorldManager::home);
    ui::button(answers, icons::walk, "Walk on").grow().onClick(manager, &openWorldManager::gameplay);
    return panel.object();
}

/// The objective of the mission under way, below the compass bar; each level's words wait hidden in it.
void buildObjectivePanel(ui::Parent canvas, openWorldManager& manager) {
    const auto panel =
        ui::glassPanel(canvas, "Spider objective", 460).padding(ui::Margins::sides(20, 10)).at(ui::at::top, {0, 190});
    panel.object().setActive(false);
    manager.objectpanel = panel;
    manager.objectivemsg.resize(levels + 1);
    for (int level = 1; level <= levels; ++level) {
        const auto words = ui::label(panel, missions::stuntmode_trigger::spiderText(level)).hidden();
        manager.objectivemsg[std::size_t(level)] = words.object();
    }
    const auto message =
        ui::glassPanel(canvas, "Spider message", 460).padding(ui::Margins::sides(20, 10)).at(ui::at::top, {0, 250});
    ui::label(message, "The bus is safe!");
    manager.msg = message.hidden().object();
}

/// The cut-scene: the mission's title, and a camera that looks at what the mission is about.
void addCutScene(Scene& scene, Object& manager, Spidermodemanager& level, int number, Vec3 subject, Vec3 from) {
    const auto canvas = ui::screen(scene, "Spider cut-scene", 8);
    level.canvass = canvas.object();
    const auto title =
        ui::glassPanel(canvas, "Title", 560).padding(ui::Margins::sides(28, 16)).at(ui::at::top, {0, 190});
    ui::title(title, missions::stuntmode_trigger::spiderText(number)).textSize(40);
    Object& view = manager.addChild("Cut-scene camera", from);
    view.lookAt(subject);
    Camera& lens = view.add<Camera>();
    lens.depth = 5;
    lens.fieldOfView = 50;
    level.LEVELS.resize(std::size_t(number + 1));
    level.LEVELS[std::size_t(number)] = {{title.object()}, {view}};
}

/// An arrow along +Z: a shaft and a head, in the missions' red.
MeshPtr arrowMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder arrow;
        arrow.smooth().color(spiderColor).cylinder({0, 0, -0.6f}, {0, 0, 0.1f}, 0.09f, 12);
        arrow.color(spiderColor).cone({0, 0, 0.1f}, {0, 0, 0.6f}, 0.26f, 0, 12);
        return arrow.build();
    }();
    return mesh;
}

/// Over the hero's start, the arrow that turns to point at what the mission is about.
void addObjectiveArrow(Object& parent, Vec3 at) {
    Object& arrow = parent.addChild("Objective arrow", at);
    arrow.add<MeshRenderer>(arrowMesh(), glossyMaterial(spiderColor, 0.5f));
    arrow.add<missions::directionarrow>();
}

// The rescues on the roofs ------------------------------------------------------------------------------------------

/// A small tan dog with dark ears, sitting, facing +Z.
MeshPtr dogMesh() {
    static const MeshPtr mesh = [] {
        constexpr Color coat = rgb(0xC98B4F), dark = rgb(0x5C3B27), nose = rgb(0x222222);
        MeshBuilder dog;
        dog.smooth();
        dog.color(coat).ellipsoid({0, 0.28f, -0.05f}, {0.13f, 0.15f, 0.22f}, 12);
        dog.color(coat).sphere({0, 0.5f, 0.14f}, 0.11f, 12);
        dog.color(coat).cone({0, 0.48f, 0.2f}, {0, 0.46f, 0.32f}, 0.06f, 0.035f, 10);
        dog.color(nose).sphere({0, 0.47f, 0.325f}, 0.02f, 8);
        dog.color(nose).sphere({0.045f, 0.54f, 0.225f}, 0.014f, 6).sphere({-0.045f, 0.54f, 0.225f}, 0.014f, 6);
        for (const float side : {-1.f, 1.f}) {
            dog.color(dark).ellipsoid({0.09f * side, 0.52f, 0.1f}, {0.025f, 0.08f, 0.045f}, 8);
            dog.color(coat).cylinder({0.07f * side, 0.2f, 0.1f}, {0.07f * side, 0, 0.12f}, 0.032f, 8);
            dog.color(coat).ellipsoid({0.09f * side, 0.1f, -0.16f}, {0.05f, 0.1f, 0.1f}, 8);
        }
        dog.color(dark).tube({{0, 0.26f, -0.26f}, {0, 0.33f, -0.36f}, {0, 0.44f, -0.38f}}, 0.022f, 6);
        return dog.build();
    }();
    return mesh;
}

/// What a rescue on a roof waits with in the city, hidden until its level starts: the one to be rescued, tagged
/// "target", at the middle of the roof, `tall` metres high and dressed by `look`.
Ref<Object> addRescue(Scene& scene, int level, float tall, const std::function<void(Object&)>& look) {
    const city::Spot spot = spotOf(level);
    Object& rescue = scene.create("Rescue " + std::to_string(level));
    Object& one = rescue.addChild("Rescued", spot.position, fromEuler(0, float(towerUnder(spot).facing), 0));
    one.setTag("target");
    one.add<CapsuleCollider>(0.25f, tall, Vec3{0, tall / 2, 0});
    look(one);
    if (level == 1) addObjectiveArrow(rescue, startOf(level).position + startOf(level).rotation * Vec3{0, 2.6f, 2.5f});
    rescue.setActive(false);
    return rescue;
}

void dressAsDog(Object& dog) { dog.add<MeshRenderer>(dogMesh(), litMaterial()); }

/// A girl in the city's own look, standing at ease.
void dressAsGirl(Object& girl) {
    const Look& look = stockLooks()[4];
    addFigure(girl, Figure(look));
    girl.add<Animator>(share(locomotionMachine()), humanSkeleton(look.sex));
}

void buildRescue(Scene& scene, int number) {
    const Vec3 rescued = spotOf(number).position;
    Object& manager = scene.create("Spider level");
    Spidermodemanager& level = manager.add<Spidermodemanager>();
    const Vec3 front = markerOf(number).rotation * axis::back;
    addCutScene(scene, manager, level, number, rescued + Vec3{0, 0.6f, 0}, rescued + front * 4.f + Vec3{1.5f, 1.8f, 0});
}

// The bus accident ----------------------------------------------------------------------------------------------------

int fleetNumber(std::string_view title) {
    for (int number = 0; number < fleetSize; ++number)
        if (fleetSpec(number).title == title) return number;
    fail("no vehicle called " + std::string(title));
}

/// A city bus that has run off the road, on its wheels but with nobody to drive it: for the hook to pull.
Object& addStrandedBus(Object& parent, Vec3 at, float yaw) {
    const CarSpec& spec = fleetSpec(fleetNumber("City Bus"));
    const CarShape& shape = spec.shape;
    static const CarMeshes meshes = buildCarMeshes(spec);
    Object& bus = parent.addChild("Stranded bus", at, fromEuler(0, yaw, 0));
    bus.setTag("Hookable_obj").setLayer(spiderLayers::pullable);
    Body& body = bus.add<Body>();
    body.mass = spec.mass;
    body.frozenRotation = {true, true, true};
    const float height = 3.2f;
    // What the hook bites on, a little larger than the shell, so that the aim finds it first.
    bus.add<BoxCollider>(Vec3{shape.width + 0.1f, height + 0.1f, shape.length + 0.1f}, Vec3{0, height / 2, 0});
    Object& shell = bus.addChild("Shell");
    shell.setTag("target").setLayer(cityLayers::props);
    shell.add<BoxCollider>(Vec3{shape.width, height, shape.length}, Vec3{0, height / 2, 0});
    const MaterialPtr glass = glossyMaterial(palette::glassDark, 0.9f);
    const MaterialPtr trim = litMaterial(palette::plastic), chrome = glossyMaterial(palette::chrome, 0.9f, 0.8f);
    bus.addChild("Body").add<MeshRenderer>(meshes.body,
                                           List<MaterialPtr>{glossyMaterial(spec.paint, 0.6f), glass, trim, chrome});
    const List<MaterialPtr> wheelLooks{litMaterial(palette::rubber),
                                       glossyMaterial(palette::paint::silver, 0.7f, 0.6f)};
    const float x = shape.width / 2 - shape.wheelWidth / 2 - 0.04f;
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        const float z = i < 2 ? shape.wheelbase / 2 : -shape.wheelbase / 2;
        bus.addChild("Wheel", {right ? x : -x, shape.wheelRadius, z})
            .add<MeshRenderer>(right ? meshes.wheelRight : meshes.wheelLeft, wheelLooks);
    }
    return bus;
}

void buildBusAccident(Scene& scene) {
    constexpr int number = 3;
    const Vec3 centre = spotOf(number).position;
    Object& root = scene.create("Bus accident");
    // Run off the road into the plaza's passage, to be pulled back out towards the hero.
    const Vec3 busAt = centre + Vec3{0, 0, 14}, stopAt = centre + Vec3{0, 0, 4};
    addStrandedBus(root, busAt, 12);
    addObjectiveArrow(root, startOf(number).position + Vec3{0, 2.6f, 2.5f});
    Object& stop = root.addChild("Bus stop point", stopAt);
    stop.add<BoxCollider>(Vec3{4, 4, 4}, Vec3{0, 2, 0}).setTrigger();
    stop.add<SpiderTriggermanager>();

    Object& manager = scene.create("Spider level");
    Spidermodemanager& level = manager.add<Spidermodemanager>();
    addCutScene(scene, manager, level, number, busAt + Vec3{0, 1.2f, 0}, busAt + Vec3{2.5f, 4.5f, -15});
    // The hook pulls the bus here.
    if (const Ref<hero::GrapplingHook> hook = scene.world().find<hero::GrapplingHook>()) hook->stopposition = stop;
}

} // namespace

/// What the hero reaches: the one he rescues, and the getaway vehicle that he catches.
void addRescueReach(Object& hero) {
    Object& reach = hero.addChild("Rescue reach", {0, 1, 0.6f});
    // A body of its own, carried along by him, so that what it meets is news to it alone and not to his own body,
    // which feels for car doors.
    Body& carried = reach.add<Body>();
    carried.kinematic = true;
    carried.useGravity = false;
    reach.add<SphereCollider>(0.9f).setTrigger();
    reach.add<SpiderTriggermanager>();
}

void addSpiderMissions(Scene& scene, openWorldManager& manager, const MissionScreens& screens) {
    const auto canvas = ui::screen(scene, "Spider screens", 5);
    manager.level_complete_panel_spider = buildCompletePanel(canvas, manager);
    manager.pickhandbtn = ui::roundButton(canvas, icons::gift, "Pick up", 110)
                              .at(ui::at::center, {-260, 0})
                              .caption("Pick up")
                              .key(Key::E)
                              .onClick(manager, &openWorldManager::pickdog)
                              .hidden();
    buildObjectivePanel(canvas, manager);
    manager.skorvel_checkpoints = scene.create("Spider missions");
    Object& starts = scene.create("Spider starts");
    manager.spawnpositons_spidermode.resize(levels + 1);
    manager.skorvllevels.resize(levels + 1);
    manager.skorvllevels[1] = addRescue(scene, 1, 0.7f, dressAsDog);
    manager.skorvllevels[6] = addRescue(scene, 6, 1.7f, dressAsGirl);
    for (const auto [level, unused] : offeredLevels) {
        const Pose at = markerOf(level);
        Object& marker = manager.skorvel_checkpoints->addChild(std::to_string(level), at.position, at.rotation);
        marker.add<BoxCollider>(Vec3{4, 4, 4}, Vec3{0, 2, 0}).setTrigger();
        marker.addWith<missions::stuntmode_trigger>([&](missions::stuntmode_trigger& offer) {
            offer.spidermode = true;
            offer.stunt_mode_canvas = screens.offer;
            offer.objective = screens.objective;
        });
        addMarkerLook(marker, icons::person, spiderColor, "Spider Mission");
        manager.spawnpositons_spidermode[std::size_t(level)] =
            starts.addChild("Start " + std::to_string(level), startOf(level).position, startOf(level).rotation);
    }
}

std::vector<SceneRecipe> spiderScenes() {
    return {{"spider1", SceneRecipe::unnumbered, [](Scene& scene) { buildRescue(scene, 1); }},
            {"spider3", SceneRecipe::unnumbered, buildBusAccident},
            {"spider6", SceneRecipe::unnumbered, [](Scene& scene) { buildRescue(scene, 6); }}};
}

} // namespace korvanta::content
