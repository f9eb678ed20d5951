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
#include "content/people/pedestrians.h"
#include "content/scenes/city.h"
#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "content/tables/street_plan.h"
#include "content/traffic/traffic_cars.h"
#include "hero/hook/grappling_hook.h"
#include "missions/mission_marker.h"
#include "missions/spider/spider_missions.h"
#include "openworld/open_world_manager.h"
#include "openworld/people/street_fighters.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/follower.h"
#include "platform/ui/graphics.h"
#include "vehicles/kit/ai_car_controller.h"

namespace korvanta::content {

using missions::Spidermodemanager;
using missions::SpiderTriggermanager;
using openworld::openWorldManager;
namespace style = ui::style;

namespace {

constexpr Color spiderColor = rgb(0xE5383B);
/// What the trigger and the arrow know their targets by.
constexpr std::string_view targetTag = "target";
constexpr std::string_view rescueReachName = "Rescue reach";
constexpr int levels = Spidermodemanager::lastLevel;
/// How far before his marker the hero starts a mission, in metres, facing +Z.
constexpr float startBack = 12;
/// m above his soles that the objective arrow lies, where the camera looks down on it from behind him.
constexpr float atHisFeet = 0.15f;

/// The levels on the city's spider spots, counted in the street plan's order: those in the plazas between towers
/// first, then those on the tallest roofs.
struct SpiderLevel {
    int level;
    int spot;
};
constexpr SpiderLevel levelsOnSpots[] = {{1, 4}, {3, 0}, {6, 3}};

city::Spot spotOf(int level) {
    const auto offered = std::ranges::find(levelsOnSpots, level, &SpiderLevel::level);
    if (offered == std::end(levelsOnSpots)) fail("spider level " + std::to_string(level) + " has no spot");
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

/// The block of that use whose middle is nearest to `point`.
const city::Block& blockNear(city::Use use, Vec2 point) {
    const city::Block* best = nullptr;
    for (const city::Block& block : city::cityPlan().blocks)
        if (block.use == use && (!best || distance(block.lot.center(), point) < distance(best->lot.center(), point)))
            best = &block;
    if (!best) fail("the street plan has no block of that use");
    return *best;
}

// The chases: a getaway vehicle that goes round and round a block of towers until the hero stands in its way.
struct Chase {
    int level;
    std::string_view vehicle; ///< Its title in the fleet.
    Vec2 near;                ///< The block of towers nearest to this point.
    float topSpeed;           ///< km/h.
    std::string_view caught;  ///< The words once it is caught.
};
constexpr Chase chases[] = {
    {2, "Delivery Van", {-55, -165}, 30, "Van caught!"},
    {4, "Vento Classic", {165, -55}, 36, "Car caught!"},
};

/// The getaway vehicle takes the corners at this speed, in km/h, slowing within a square of this side, in metres.
constexpr float cornerSpeed = 16, cornerZone = 34;

const Chase* chaseOf(int level) {
    const auto found = std::ranges::find(chases, level, &Chase::level);
    return found == std::end(chases) ? nullptr : &*found;
}

/// The middle of a block's pavement on its south side, where the hero waits for the getaway vehicle.
Vec3 southPavement(const city::Block& block) {
    return {block.lot.center().x, city::cityPlan().kerbHeight, (block.kerb.min.y + block.lot.min.y) / 2};
}

/// The way round the block, anticlockwise seen from above, in the lane by the centre line, a point every 8 m, with a
/// point where the lanes cross at each corner, so that it turns in the middle of the junction and not on its kerb.
/// Also the corners.
struct Way {
    std::vector<Vec2> points;
    std::vector<Vec2> corners;
};

Way wayRound(const city::Block& block) {
    const city::StreetPlan& plan = city::cityPlan();
    const Rect& kerb = block.kerb;
    std::vector<int> junctions;
    for (const Vec2& corner : {kerb.min, Vec2{kerb.max.x, kerb.min.y}, kerb.max, Vec2{kerb.min.x, kerb.max.y}}) {
        const auto nearest = std::ranges::min_element(
            plan.junctions, {}, [&](const city::Junction& junction) { return distance(junction.at, corner); });
        junctions.push_back(int(nearest - plan.junctions.begin()));
    }
    std::vector<const city::Lane*> sides;
    for (std::size_t i = 0; i < junctions.size(); ++i) {
        const int from = junctions[i], to = junctions[(i + 1) % junctions.size()];
        const std::optional<int> segment = plan.segmentBetween(from, to);
        if (!segment) fail("a getaway way leaves the streets");
        const bool forward = plan.segments[std::size_t(*segment)].from == from;
        const auto lane = std::ranges::find_if(plan.lanes, [&](const city::Lane& lane) {
            return lane.segment == *segment && lane.forward == forward && lane.index == 0;
        });
        sides.push_back(&*lane);
    }
    Way way;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const city::Lane& lane = *sides[i];
        for (const Vec2& point : plan.lanePoints(int(&lane - plan.lanes.data()), 8)) way.points.push_back(point);
        // Where this lane's line meets the next one's, which runs across it.
        const city::Lane& next = *sides[(i + 1) % sides.size()];
        const Vec2 along = lane.direction(), normal{next.direction().y, -next.direction().x};
        const float facing = dot(along, normal);
        const float reach = std::abs(facing) < 1e-3f ? 0 : dot(next.start - lane.end, normal) / facing;
        way.corners.push_back(lane.end + along * reach);
        way.points.push_back(way.corners.back());
    }
    return way;
}

// The fights: three of a gang, who come at the hero one after another along an open stretch.
struct Fight {
    int level;
    Vec2 start;   ///< Where the hero starts.
    Vec2 towards; ///< Unit: where he looks, and where they come from.
    bool boss;    ///< The last of them is the one to be eliminated, marked as the target.
};

Fight fightOf(int level) {
    if (level == 5) {
        // The harbour's yard, between the sheds and the containers.
        const city::Block& yard = blockNear(city::Use::Harbour, {});
        return {5, {yard.lot.min.x + 40, yard.lot.min.y + 49.5f}, {1, 0}, true};
    }
    // The park's east path, from the fountain out.
    const city::Block& park = blockNear(city::Use::Park, {});
    return {7, park.lot.center() + Vec2{24, 0}, {1, 0}, false};
}

/// How far ahead of the hero's start the gang stand, in metres: each comes in reach well after the last.
constexpr float gangAt[] = {18, 40, 62};
/// Seconds between the blows of one of a gang.
constexpr float gangBeat = 1.4f;
/// How far behind the hero's start a fight is offered.
constexpr float offerBehind = 8;

/// Where a level is offered.
Pose markerOf(int level) {
    if (const Chase* chase = chaseOf(level)) return {southPavement(blockNear(city::Use::Towers, chase->near)), {}};
    if (level == 5 || level == 7) {
        const Fight fight = fightOf(level);
        const Vec2 at = fight.start - fight.towards * offerBehind;
        return {{at.x, city::cityPlan().kerbHeight, at.y},
                fromEuler(0, toDegrees(std::atan2(fight.towards.x, fight.towards.y)), 0)};
    }
    const city::Spot spot = spotOf(level);
    if (onARoof(spot)) return beforeTower(towerUnder(spot));
    return {spot.position, {}};
}

/// Where the hero starts a level: before its marker, on the same ground; at the foot of the tower for a roof; along
/// the pavement from it for a chase, looking onto the road.
Pose startOf(int level) {
    Pose marker = markerOf(level);
    if (chaseOf(level)) return {marker.position + Vec3{6, 0, 0}, fromEuler(0, 180, 0)};
    if (level == 5 || level == 7) {
        const Fight fight = fightOf(level);
        return {{fight.start.x, city::cityPlan().kerbHeight, fight.start.y}, marker.rotation};
    }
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
    ui::button(answers, icons::walk, "Walk on").grow().key(Key::Enter).onClick(manager, &openWorldManager::gameplay);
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
    const auto canvas = ui::screen(scene, "Spider cut-scene", layers::cutScenes);
    level.canvass = canvas.object();
    const auto title =
        ui::glassPanel(canvas, "Title", 560).padding(ui::Margins::sides(28, 16)).at(ui::at::top, {0, 190});
    ui::title(title, missions::stuntmode_trigger::spiderText(number)).textSize(40);
    Object& view = manager.addChild("Cut-scene camera", from);
    view.lookAt(subject);
    Camera& lens = view.add<Camera>();
    lens.depth = 5;
    lens.fieldOfView = 50;
    level.LEVELS.resize(std::size_t(number) + 1);
    level.LEVELS[std::size_t(number)] = {{title.object()}, {view}};
    // Level 5 waits for the player to have seen enough.
    if (number == 5)
        ui::button(canvas, icons::skip, "Skip", ui::Tone::Plain)
            .at(ui::at::bottomRight, {-40, 40})
            .onClick(manager.add<missions::skipcut>(), &missions::skipcut::startlevel);
}

/// A flat arrow along +Z, a shaft and a broad head in the missions' red, that reads as an arrow from above and behind.
MeshPtr arrowMesh() {
    static const MeshPtr mesh = [] {
        constexpr float thick = 0.1f;
        MeshBuilder arrow;
        arrow.flat().color(spiderColor).bevelledBox({0, 0, -0.3f}, {0.24f, thick, 0.7f}, 0.02f);
        arrow.color(spiderColor)
            .extrude({{-0.36f, -thick / 2, 0.02f}, {0, -thick / 2, 0.62f}, {0.36f, -thick / 2, 0.02f}}, {0, thick, 0});
        return arrow.build();
    }();
    return mesh;
}

/// The arrow that turns to point at what the mission is about, at the hero's feet wherever he goes; at `at` where
/// there is no hero.
void addObjectiveArrow(Object& parent, Vec3 at) {
    Object& arrow = parent.addChild("Objective arrow", at);
    arrow.add<MeshRenderer>(arrowMesh(), glossyMaterial(spiderColor, 0.5f));
    arrow.add<missions::directionarrow>();
    if (const Ref<Object> hero = parent.world().findByTag(tags::playerbot))
        arrow.addWith<Follower>([&](Follower& follow) {
            follow.target = hero;
            follow.offset = {0, atHisFeet, 0};
        });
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
    addPersonShadow(girl);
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
    const MaterialPtr paint = glossyMaterial(spec.paint, 0.6f);
    Object& shown = bus.addChild("Body");
    shown.add<MeshRenderer>(meshes.body, List<MaterialPtr>{paint, glass, trim, chrome});
    shown.addChild("Mirrors").add<MeshRenderer>(meshes.mirrors, List<MaterialPtr>{paint});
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

// The chases ----------------------------------------------------------------------------------------------------------

/// Ends a level a moment after it is made, by its own clip.
Template levelEndTemplate() {
    return {"Level end", [](Object& end) {
                end.add<SpiderTriggermanager>();
                auto& film = end.add<ClipPlayer>();
                film.clips = {share(Clip{"Level end", 2.5f}.on(2.4f, "delay", &SpiderTriggermanager::delay))};
                film.playsWhenEnabled = true;
            }};
}

/// The card over the screen once the getaway vehicle is caught: it makes the level's end as it comes up. Below the
/// spider screens, so that the completion panel comes up over it.
Ref<Object> addCaughtCard(Scene& scene, int number, std::string_view words) {
    const auto canvas = ui::screen(scene, "Caught", layers::missionCards);
    const auto veil = ui::veil(canvas, "Caught veil", rgb(0x10182B));
    const auto card = ui::glassPanel(veil, "Caught card", 560).padding(ui::Margins::sides(32, 24)).at(ui::at::center);
    ui::icon(card, icons::police, 96).color(rgb(0x4D8DFF));
    ui::title(card, words).textSize(44);
    ui::label(card, "The police take it from here.");
    Object& load = canvas.object();
    SpiderTriggermanager& ender = load.add<SpiderTriggermanager>();
    ender.levelend.resize(std::size_t(number) + 1);
    ender.levelend[std::size_t(number)] = levelEndTemplate();
    auto& film = load.add<ClipPlayer>();
    film.clips = {share(Clip{"Caught", 0.5f}.on(0.2f, "respwanlevelend", &SpiderTriggermanager::respwanlevelend))};
    film.playsWhenEnabled = true;
    load.setActive(false);
    return load;
}

/// The getaway vehicle at point `from` of its way, driven round and round it, tagged for the hero to catch.
Object& addGetaway(Object& root, const Chase& chase, const Way& round, std::size_t from) {
    const std::vector<Vec2>& way = round.points;
    Object& holder = root.addChild("Getaway way");
    auto& route = holder.add<vehicles::Zelt_AIWaypointsContainer>();
    for (std::size_t i = 1; i <= way.size(); ++i) {
        const Vec2 point = way[(from + i) % way.size()];
        route.waypoints.push_back(holder.addChild("Waypoint", {point.x, 0, point.y}));
    }
    // It slows for each corner from a little before it.
    Object& corners = holder.addChild("Corners");
    auto& brakeZones = corners.add<vehicles::Zelt_AIBrakeZonesContainer>();
    for (const Vec2& corner : round.corners) {
        Object& zone = corners.addChild("Corner", {corner.x, 1, corner.y});
        zone.setLayer(ignoreCastsLayer);
        zone.add<BoxCollider>(Vec3{cornerZone, 2, cornerZone}).setTrigger();
        brakeZones.brakeZones.push_back(zone.add<vehicles::Zelt_AIBrakeZone>());
        brakeZones.brakeZones.back()->targetSpeed = cornerSpeed;
    }
    const Vec2 at = way[from], ahead = normalize(way[(from + 1) % way.size()] - at);
    Object& vehicle = root.world().instantiate(fleetTemplate(fleetNumber(chase.vehicle)),
                                               {.position = Vec3{at.x, 0.3f, at.y},
                                                .rotation = fromEuler(0, toDegrees(std::atan2(ahead.x, ahead.y)), 0),
                                                .parent = root,
                                                .name = "Getaway"});
    // Nobody but its driver gets in, and the mission knows it, and what it touches, by its tag.
    vehicle.setTag(targetTag);
    if (const Ref<Object> solids = vehicle.find("Colliders")) solids->setTag(targetTag);
    if (const Ref<Object> handles = vehicle.find("Handles")) handles->destroy();
    vehicle.addWith<vehicles::Zelt_AICarController>([&](vehicles::Zelt_AICarController& driver) {
        driver.waypointsContainer = route;
        driver.limitSpeed = true;
        driver.maximumSpeed = chase.topSpeed;
        driver.nextWaypointPassRadius = 6;
        // It chases nobody, so its detector need not reach far.
        driver.detectorRadius = 5;
        // It keeps to its way between the buildings and round the city's posts, and steers round the traffic.
        driver.obstacleLayers = layerBit(0) | layerBit(traffic::trafficLayers::cars);
        driver.wideRayLength = 12;
        driver.tightRayLength = 15;
        driver.sideRayLength = 2;
    });
    return vehicle;
}

void buildChase(Scene& scene, const Chase& chase) {
    const int number = chase.level;
    const city::Block& block = blockNear(city::Use::Towers, chase.near);
    const Way way = wayRound(block);
    // It sets off from before the bank, on the block's north side, and comes round to the hero on the south side.
    const Vec2 north{block.lot.center().x, block.kerb.max.y};
    const auto from =
        std::size_t(std::ranges::min_element(way.points, {}, [&](Vec2 point) { return distance(point, north); }) -
                    way.points.begin());
    Object& root = scene.create("Chase");
    const Object& vehicle = addGetaway(root, chase, way, from);
    const Pose start = startOf(number);
    addObjectiveArrow(root, start.position + start.rotation * Vec3{0, 2.6f, 2.5f});

    Object& manager = scene.create("Spider level");
    Spidermodemanager& level = manager.add<Spidermodemanager>();
    const Vec3 at = vehicle.position(), ahead = vehicle.forward(), left = -vehicle.right();
    addCutScene(scene, manager, level, number, at + ahead * 4.f + Vec3{0, 1, 0},
                at + ahead * 16.f + left * 3.f + Vec3{0, 2.2f, 0});
    const Ref<Object> load = addCaughtCard(scene, number, chase.caught);
    if (const Ref<Object> reach = scene.world().findByName(rescueReachName))
        if (const Ref<SpiderTriggermanager> trigger = reach->get<SpiderTriggermanager>()) trigger->load = load;
}

// The fights ----------------------------------------------------------------------------------------------------------

/// A red point over the head of the one to be eliminated, which the arrow points at.
void markAsTheTarget(Object& person) {
    static const MeshPtr point = [] {
        MeshBuilder mark;
        mark.smooth().color(spiderColor).cone({0, 0.45f, 0}, {0, 0, 0}, 0.2f, 0, 16);
        return mark.build();
    }();
    Object& mark = person.addChild("Target mark", {0, 2.2f, 0});
    mark.setTag(targetTag);
    mark.add<MeshRenderer>(point, glossyMaterial(spiderColor, 0.5f));
}

void buildFight(Scene& scene, int number) {
    const Fight fight = fightOf(number);
    const Pose start = startOf(number);
    Object& root = scene.create("Gang");
    const float facing = toDegrees(std::atan2(-fight.towards.x, -fight.towards.y));
    std::vector<Vec3> gang;
    for (const float ahead : gangAt) {
        const Vec2 at = fight.start + fight.towards * ahead;
        gang.push_back({at.x, city::cityPlan().kerbHeight, at.y});
        Object& one = root.world().instantiate(
            missionPedestrian(),
            {.position = gang.back(), .rotation = fromEuler(0, facing, 0), .parent = root, .name = "Gangster"});
        // Slower with their fists than the people of the streets, so that one hero can take on a whole gang.
        if (const Ref<openworld::AiHumanFight1> fists = one.get<openworld::AiHumanFight1>())
            fists->attackInterval = gangBeat;
        if (fight.boss && ahead == gangAt[std::size(gangAt) - 1]) markAsTheTarget(one);
    }
    // The one to eliminate is pointed out; a whole gang is plain to see.
    if (fight.boss) addObjectiveArrow(root, start.position + start.rotation * Vec3{0, 2.6f, 2.5f});

    Object& manager = scene.create("Spider level");
    Spidermodemanager& level = manager.add<Spidermodemanager>();
    const Vec3 first = gang.front(), side{fight.towards.y, 0, -fight.towards.x};
    addCutScene(scene, manager, level, number, gang[1] + Vec3{0, 1.2f, 0}, first + side * 6.f + Vec3{0, 2.2f, 0});
}

} // namespace

/// What the hero reaches: the one he rescues, and the getaway vehicle that he catches.
void addRescueReach(Object& hero) {
    Object& reach = hero.addChild(rescueReachName, {0, 1, 0.6f});
    // A body of its own, carried along by him, so that what it meets is news to it alone and not to his own body,
    // which feels for car doors.
    Body& carried = reach.add<Body>();
    carried.kinematic = true;
    carried.useGravity = false;
    reach.add<SphereCollider>(0.9f).setTrigger();
    reach.add<SpiderTriggermanager>();
}

void addSpiderMissions(Scene& scene, openWorldManager& manager, const MissionScreens& screens) {
    const auto canvas = ui::screen(scene, "Spider screens", layers::cityHud);
    // The result lies over a caught getaway's card, which lies over the objective.
    manager.level_complete_panel_spider =
        buildCompletePanel(ui::screen(scene, "Spider results", layers::missionScreens), manager);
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
    for (int level = 1; level <= levels; ++level) {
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
            {"spider2", SceneRecipe::unnumbered, [](Scene& scene) { buildChase(scene, chases[0]); }},
            {"spider3", SceneRecipe::unnumbered, buildBusAccident},
            {"spider4", SceneRecipe::unnumbered, [](Scene& scene) { buildChase(scene, chases[1]); }},
            {"spider5", SceneRecipe::unnumbered, [](Scene& scene) { buildFight(scene, 5); }},
            {"spider6", SceneRecipe::unnumbered, [](Scene& scene) { buildRescue(scene, 6); }},
            {"spider7", SceneRecipe::unnumbered, [](Scene& scene) { buildFight(scene, 7); }}};
}

} // namespace korvanta::content
