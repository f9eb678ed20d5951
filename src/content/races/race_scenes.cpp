#include "content/races/race_scenes.h"

#include "common/tags.h"
#include "content/models/city/city_materials.h"
#include "content/models/city/prop_meshes.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/races/opponents/opponent_vehicles.h"
#include "content/scenes/city.h"
#include "content/screens/icons.h"
#include "content/screens/race/race_screen.h"
#include "content/sounds/race_sounds.h"
#include "content/tables/racer_countries.h"
#include "content/tables/street_plan.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/scenery.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/resources.h"
#include "platform/ui/hud_navigation.h"
#include "racing/opponents/opponent_control.h"
#include "racing/race_cameras.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_sound.h"
#include "racing/racer_labels.h"
#include "racing/replay.h"

#include <cmath>
#include <optional>

namespace korvanta::content::races {

using namespace racing::Kelvaro;
namespace paint = palette::paint;

namespace {

constexpr float waypointSpacing = 18;          ///< Metres between the route's nodes.
constexpr float startDistance = 70;            ///< From the start of the first street to the line.
constexpr float slotGap = 9;                   ///< Between rows of the grid, and from the line to the first.
constexpr float gantryHeight = 6.2f;           ///< Under its beam.
constexpr float brakeZoneLength = 45;          ///< Before a corner.
constexpr float nitroOffset = 40;              ///< After a corner, where the straight begins.
constexpr float markDraw = 160;                ///< Metres from which the course's marks are drawn.
constexpr float raceRoadHeight = 0.02f;        ///< Paint on the road.
constexpr float timeTrialRunUp = 60;           ///< Metres from the time trial's start to the line.
constexpr std::size_t tracksidePointEvery = 5; ///< Route nodes between the replay's camera points.

Vec3 ground(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
float yawOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }
Vec2 rightOf(Vec2 direction) { return {direction.y, -direction.x}; }

const city::RaceRoute& routeNamed(std::string_view name) {
    for (const city::RaceRoute& route : city::cityPlan().raceRoutes)
        if (route.name == name) return route;
    return city::cityPlan().raceRoutes.front();
}

/// The road of the route's first street, where the grid stands.
const city::RoadSpec& firstRoad(const city::RaceRoute& route) {
    const city::StreetPlan& plan = city::cityPlan();
    const auto segment = plan.segmentBetween(route.junctions[0], route.junctions[1]);
    return city::specOf(segment ? plan.segments[std::size_t(*segment)].kind : city::RoadKind::Street);
}

// The course's props ------------------------------------------------------------------------------------------------

/// Two posts and a beam over the road, chequered on both faces, with the word on its banner.
MeshPtr gantryMesh(float width) {
    MeshBuilder b;
    b.section(city::Plain);
    for (const float side : {-1.f, 1.f}) {
        b.color(paint::silver).box({side * width / 2, gantryHeight / 2, 0}, {0.45f, gantryHeight, 0.45f});
        b.color(paint::black).box({side * width / 2, 0.15f, 0}, {0.9f, 0.3f, 0.9f});
    }
    b.color(paint::black).box({0, gantryHeight + 0.7f, 0}, {width + 0.8f, 1.4f, 0.5f});
    const int squares = int(width / 0.7f);
    const float size = width / float(squares);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < squares; ++i) {
            if ((i + row) % 2) continue;
            const float x = -width / 2 + size * (float(i) + 0.5f), y = gantryHeight + 0.35f + 0.7f * float(row);
            for (const float z : {-0.26f, 0.26f}) b.color(paint::white).box({x, y, z}, {size, 0.7f, 0.02f});
        }
    b.section(city::Lamp).color(paint::red).box({0, gantryHeight + 2.0f, 0}, {4.4f, 1.2f, 0.4f});
    return b.build();
}

/// The start line across the road and the slots of the grid behind it.
MeshPtr gridMarks(float width) {
    MeshBuilder b;
    b.section(city::Plain);
    const int squares = int(width / 0.5f);
    const float size = width / float(squares);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < squares; ++i)
            b.color((i + row) % 2 ? paint::black : paint::white)
                .box({-width / 2 + size * (float(i) + 0.5f), raceRoadHeight, -size * (float(row) + 0.5f)},
                     {size, 0.02f, size});
    return b.build();
}

/// A white bracket on the road round one slot of the grid, open at the front.
MeshPtr slotMark() {
    MeshBuilder b;
    b.section(city::Plain).color(paint::white);
    b.box({0, raceRoadHeight, -2.6f}, {2.4f, 0.02f, 0.18f});
    for (const float side : {-1.f, 1.f}) b.box({side * 1.2f, raceRoadHeight, -1.6f}, {0.18f, 0.02f, 2.2f});
    return b.build();
}

/// A board of red and white chevrons on two legs that points the way round a corner: to the right when `right`.
MeshPtr chevronBoard(bool right) {
    MeshBuilder b;
    b.section(city::Plain);
    for (const float x : {-1.6f, 1.6f}) b.color(paint::silver).box({x, 0.6f, 0.05f}, {0.12f, 1.2f, 0.12f});
    b.color(paint::white).box({0, 1.8f, 0.05f}, {4.2f, 1.3f, 0.08f});
    const float s = right ? 1.f : -1.f;
    for (int i = 0; i < 3; ++i) {
        const float x = -1.3f + 1.3f * float(i);
        // A chevron of two slanted strokes facing -Z, toward the driver.
        b.section(city::Lamp).color(paint::red);
        b.quad({x - 0.35f * s, 1.25f, -0.01f}, {x + 0.1f * s, 1.8f, -0.01f}, {x + 0.45f * s, 1.8f, -0.01f},
               {x, 1.25f, -0.01f});
        b.quad({x + 0.1f * s, 1.8f, -0.01f}, {x - 0.35f * s, 2.35f, -0.01f}, {x, 2.35f, -0.01f},
               {x + 0.45f * s, 1.8f, -0.01f});
        b.section(city::Plain);
    }
    return b.build();
}

/// A glowing blue strip across the lane, with arrows: where opponents fire their nitro.
MeshPtr nitroStrip(float width) {
    MeshBuilder b;
    b.section(city::Lamp).color(paint::sky);
    for (int i = 0; i < 3; ++i) {
        const float z = -2.f + 2.f * float(i);
        b.quad({-width / 2, raceRoadHeight, z}, {0, raceRoadHeight, z + 1.2f}, {0, raceRoadHeight, z + 0.6f},
               {-width / 2, raceRoadHeight, z - 0.6f});
        b.quad({0, raceRoadHeight, z + 1.2f}, {width / 2, raceRoadHeight, z}, {width / 2, raceRoadHeight, z - 0.6f},
               {0, raceRoadHeight, z + 0.6f});
    }
    return b.build();
}

/// An arch of two green posts and a beam: a checkpoint to drive through.
/// An arch across the road: green for a checkpoint, blue for a speed trap.
MeshPtr checkpointArch(float width, Color posts, Color beam) {
    MeshBuilder b;
    b.section(city::Plain);
    for (const float side : {-1.f, 1.f}) b.color(posts).box({side * width / 2, 2.6f, 0}, {0.4f, 5.2f, 0.4f});
    b.section(city::Lamp).color(beam).box({0, 5.4f, 0}, {width + 0.4f, 0.7f, 0.3f});
    return b.build();
}

/// The arrow that floats over the player's car and points at the next node.
MeshPtr arrowMesh() {
    MeshBuilder b;
    // Its tip raised, so that the chase camera behind sees its face rather than its edge.
    b.section(city::Lamp).color(paint::orange).at({}, {-40, 0, 0}, Vec3{0.6f});
    const Path outline{{-0.3f, 0, -0.9f}, {-0.3f, 0, 0.1f}, {-0.75f, 0, 0.1f}, {0, 0, 0.95f},
                       {0.75f, 0, 0.1f},  {0.3f, 0, 0.1f},  {0.3f, 0, -0.9f}};
    b.extrude(outline, {0, 0.22f, 0});
    return b.build();
}

Object& place(Object& parent, std::string_view name, Vec3 at, float yaw, const MeshPtr& mesh, float drawDistance) {
    Object& made = parent.addChild(name, at, fromEuler(0, yaw, 0)).setLayer(cityLayers::props);
    made.add<MeshRenderer>(mesh, city::cityMaterials()).drawDistance = drawDistance;
    return made;
}

Object& trigger(Object& parent, std::string_view name, Vec3 at, float yaw, Vec3 size) {
    Object& made = parent.addChild(name, at, fromEuler(0, yaw, 0));
    made.add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).setTrigger();
    return made;
}

// The course --------------------------------------------------------------------------------------------------------

/// How far to the right of the inner lane the racing line runs: the middle of a street, whose two lanes are the
/// race's, or the middle of a wider road's own side.
float lineShift(const city::RoadSpec& road) { return road.lanesEachWay > 1 ? road.laneWidth / 2 : -road.laneWidth / 2; }

/// From the racing line to the middle of the road, to the left.
float toMiddle(const city::RoadSpec& road) { return road.lanesEachWay > 1 ? road.laneWidth + road.median / 2 : 0; }

/// The route's racing line: its inner lanes moved over to the middle of the road that the race has to itself.
std::vector<Vec2> racingLine(const city::RaceRoute& route) {
    const city::StreetPlan& plan = city::cityPlan();
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < route.junctions.size(); ++i) {
        const int from = route.junctions[i], to = route.junctions[(i + 1) % route.junctions.size()];
        const std::optional<int> segment = plan.segmentBetween(from, to);
        if (!segment) continue;
        const city::Segment& street = plan.segments[std::size_t(*segment)];
        const bool forward = street.from == from;
        const float shift = lineShift(city::specOf(street.kind));
        for (int l = 0; l < int(plan.lanes.size()); ++l) {
            const city::Lane& lane = plan.lanes[std::size_t(l)];
            if (lane.segment != *segment || lane.forward != forward || lane.index != 0) continue;
            const Vec2 right = rightOf(lane.direction());
            for (const Vec2& point : plan.lanePoints(l, waypointSpacing)) points.push_back(point + right * shift);
        }
    }
    return points;
}

/// Lays the route's nodes from the start line on round the lap.
std::vector<Vec2> courseFromLine(const city::RaceRoute& route) {
    std::vector<Vec2> points = racingLine(route);
    float along = 0;
    std::size_t line = 0;
    while (line + 1 < points.size() && along < startDistance) {
        along += distance(points[line], points[line + 1]);
        ++line;
    }
    std::rotate(points.begin(), points.begin() + long(line), points.end());
    return points;
}

/// Barriers across every street that leaves the route, so that the way round is the only one.
void closeSideStreets(Object& root, const city::RaceRoute& route) {
    const city::StreetPlan& plan = city::cityPlan();
    const std::size_t count = route.junctions.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int here = route.junctions[i];
        const int before = route.junctions[(i + count - 1) % count], after = route.junctions[(i + 1) % count];
        for (const int way : plan.junctions[std::size_t(here)].ways) {
            if (way < 0) continue;
            const city::Segment& segment = plan.segments[std::size_t(way)];
            const int other = segment.from == here ? segment.to : segment.from;
            if (other == before || other == after) continue;
            const bool leaving = segment.from == here;
            const Vec2 mouth = leaving ? segment.start : segment.end;
            const Vec2 out = leaving ? segment.direction() : -segment.direction();
            const float width = city::specOf(segment.kind).width();
            const int pieces = int(std::ceil(width / 3));
            for (int k = 0; k < pieces; ++k) {
                const Vec2 at = mouth + out * 5.f + rightOf(out) * (-width / 2 + 1.5f + 3 * float(k));
                Object& barrier =
                    root.addChild("Barrier", ground(at), fromEuler(0, yawOf(out), 0)).setLayer(cityLayers::props);
                barrier.add<MeshRenderer>(city::props::stripedBarrier().near, city::cityMaterials()).drawDistance =
                    markDraw;
                barrier.add<BoxCollider>(Vec3{3, 1.1f, 0.4f}, Vec3{0, 0.55f, 0});
            }
        }
    }
}

/// At each corner: chevrons across the far side of the junction, a brake zone before it and a nitro strip after.
void markCorners(Object& root, const std::vector<Vec2>& course, float width) {
    const std::size_t n = course.size();
    for (std::size_t k = 1; k + 2 < n; ++k) {
        // The streets on either side of the junction that lies between nodes k and k + 1.
        const Vec2 in = normalize(course[k] - course[k - 1]), out = normalize(course[k + 2] - course[k + 1]);
        const float turn = in.x * out.y - in.y * out.x;
        if (dot(in, out) > 0.3f) continue;
        // The board stands on the far side of the junction, facing the way in.
        const Vec2 corner = (course[k] + course[k + 1]) * 0.5f + in * (width * 0.6f + 5);
        const bool right = turn < 0;
        place(root, "Corner arrows", ground(corner), yawOf(in), chevronBoard(right), markDraw);
        const Vec2 brakeAt = course[k] - in * (brakeZoneLength / 2);
        trigger(root, "Brake zone", ground(brakeAt), yawOf(in), {width, 3, brakeZoneLength})
            .add<Brakezone>()
            .targetSpeed = cornerSpeed;
        const Vec2 nitroAt = course[k + 1] + out * nitroOffset;
        place(root, "Nitro strip", ground(nitroAt), yawOf(out), nitroStrip(width * 0.5f), markDraw);
        trigger(root, "Nitro", ground(nitroAt), yawOf(out), {width, 3, 4}).setTag("NitroTrigger");
    }
}

/// A rear-view mirror at the top of the player's view: a dark frame round a glass that shows the road behind.
Object& rearViewMirror(Scene& scene) {
    constexpr Vec2 glass{0.21f, 0.046f}; // Metres, at its distance from the eye.
    Object& mount = scene.create("Rear-view mirror");
    // In front of the eye, up by the top edge and a little to the left, turned so that its face, +Y, looks back at the
    // eye and a little down: the eye sees the road behind in it. So it stands over the health bar and clear of the
    // buttons along the top on the right, on the narrowest screen too.
    mount.setLocalPose({{-0.13f, 0.25f, 0.5f}, fromEuler(-108, 0, 0)});
    MeshBuilder frame;
    frame.section(city::Plain).color(paint::black).box({0, -0.006f, 0}, {glass.x + 0.02f, 0.01f, glass.y + 0.02f});
    mount.addChild("Frame").add<MeshRenderer>(frame.build(), city::cityMaterials());
    MeshBuilder face;
    face.color(colors::white).panel({}, glass, axis::up);
    const MaterialPtr mirror = unlitMaterial();
    mirror->shading = Shading::Mirror;
    Object& surface = mount.addChild("Glass").setLayer(Reflection::mirrorLayer);
    surface.add<MeshRenderer>(face.build(), mirror);
    // The reflection is laid over the whole view, of which the glass is a small part: it takes the finest texture.
    surface.add<Reflection>().reflectionQuality = Reflection::ReflectionQuality::High;
    return mount;
}

// The scene ---------------------------------------------------------------------------------------------------------

/// Whether the course runs straight for some nodes either side of node k: where a speed trap measures a car flat out.
bool onAStraight(const std::vector<Vec2>& course, std::size_t k) {
    const std::size_t n = course.size();
    for (std::size_t j = k + n - 2; j < k + n + 2; ++j)
        if (dot(normalize(course[(j + 1) % n] - course[j % n]), normalize(course[(j + 2) % n] - course[(j + 1) % n])) <
            0.99f)
            return false;
    return true;
}

/// Time checkpoints, or speed traps in a speed-trap race, spread along the lap.
void addCheckpoints(Object& container, const std::vector<Vec2>& course, const RaceLevel& level, float width,
                    float middleOffset) {
    if (level.checkpoints <= 0) return;
    const bool traps = level.type == RaceType::SpeedTrap;
    const std::size_t step = course.size() / std::size_t(level.checkpoints + 1);
    for (int i = 1; i <= level.checkpoints; ++i) {
        std::size_t k = std::size_t(i) * step;
        if (traps)
            for (std::size_t tries = 0; tries < step && !onAStraight(course, k); ++tries) ++k;
        k %= course.size();
        const Vec2 way = normalize(course[(k + 1) % course.size()] - course[k]);
        // Centred on the road, which lies to the left of the racing lane.
        const Vec2 middle = course[k] - rightOf(way) * middleOffset;
        Object& mark = trigger(container, (traps ? "Speed trap " : "Checkpoint ") + std::to_string(i), ground(middle),
                               yawOf(way), {width + 2, 5, 3});
        auto& checkpoint = mark.add<Checkpoint>();
        checkpoint.checkpointType = traps ? CheckpointType::Speedtrap : CheckpointType::TimeCheckpoint;
        checkpoint.timeToAdd = level.checkpointTime;
        place(mark, "Arch", {}, 0,
              traps ? checkpointArch(width + 1, paint::silver, paint::blue)
                    : checkpointArch(width + 1, paint::green, paint::lime),
              400);
        if (!traps) continue;
        for (const float facing : {0.f, 180.f}) {
            auto& words =
                mark.addChild("Sign", {0, 5.4f, facing ? 0.17f : -0.17f}, fromEuler(0, facing, 0)).add<TextRenderer>();
            words.text = "SPEED TRAP";
            words.size = 0.5f;
            words.maxWidth = width;
            words.color = colors::white;
        }
    }
}

/// Where a race's course lies: its nodes round the lap from the line, and the line's place and heading.
struct CourseLine {
    std::vector<Vec2> course;
    float width;
    Vec2 lineAt, way, middle;
    Vec2 firstFile, secondFile; ///< The grid's two files, one in each lane either side of the racing line.
    float lineYaw;
};

CourseLine courseLineOf(const city::RaceRoute& route) {
    CourseLine c;
    c.course = courseFromLine(route);
    const city::RoadSpec& road = firstRoad(route);
    c.width = road.width();
    c.lineAt = c.course[0];
    c.way = normalize(c.course[1] - c.course[0]);
    c.middle = c.lineAt - rightOf(c.way) * toMiddle(road);
    c.firstFile = rightOf(c.way) * (road.laneWidth / 2);
    c.secondFile = -c.firstFile;
    c.lineYaw = yawOf(c.way);
    return c;
}

/// The route, with its nodes from the line round the lap.
Object& addRoute(Object& root, const CourseLine& c) {
    Object& path = root.addChild("Route");
    auto& circuit = path.add<WaypointCircuit>();
    // The first node lies one step past the line, so that the look-ahead of a car on the grid reaches it.
    for (std::size_t k = 0; k < c.course.size(); ++k) {
        const Vec2& node = c.course[(k + 1) % c.course.size()];
        circuit.waypointList.items.push_back(path.addChild("Node " + std::to_string(k), ground(node, 0.5f)));
    }
    return path;
}

/// The grid: two abreast behind the line, the first slot on the racing lane.
Object& addGrid(Object& root, Object& course3d, const CourseLine& c, int racers) {
    Object& grid = root.addChild("Grid");
    for (int slot = 0; slot < racers; ++slot) {
        const int row = slot / 2;
        const Vec2 at = c.lineAt - c.way * (slotGap * float(row + 1) - 3.f) + (slot % 2 ? c.secondFile : c.firstFile);
        grid.addChild("Slot " + std::to_string(slot + 1), ground(at, 0.4f), fromEuler(0, c.lineYaw, 0));
        place(course3d, "Slot mark", ground(at, 0), c.lineYaw, slotMark(), markDraw);
    }
    // A volume over the slots that notes the opponents standing on them.
    const int pairs = (racers + 1) / 2;
    const float rows = float(pairs);
    const Vec2 middle = c.lineAt - c.way * (slotGap * (rows + 1) / 2 - 3.f);
    trigger(grid, "Grid sensor", ground(middle), c.lineYaw, {c.width, 3, slotGap * rows}).add<Sensor>();
    return grid;
}

/// The painted line with its gantry, and the trigger where laps begin and end.
void addStartLine(Object& root, Object& course3d, const CourseLine& c) {
    const float width = c.width;
    place(course3d, "Start line", ground(c.middle), c.lineYaw, gridMarks(width), markDraw);
    Object& gantry = place(course3d, "Start gantry", ground(c.middle), c.lineYaw, gantryMesh(width + 1.5f), 600);
    for (const float facing : {0.f, 180.f}) {
        Object& banner =
            gantry.addChild("Banner", {0, gantryHeight + 2.0f, facing ? 0.21f : -0.21f}, fromEuler(0, facing, 0));
        auto& words = banner.add<TextRenderer>();
        words.text = "FINISH";
        words.size = 0.8f;
        words.maxWidth = 4;
        words.color = colors::white;
    }
    for (const float side : {-1.f, 1.f})
        gantry.addChild("Post", {side * (width + 1.5f) / 2, gantryHeight / 2, 0})
            .add<BoxCollider>(Vec3{0.45f, gantryHeight, 0.45f});

    Object& line = trigger(root, "Finish line", ground(c.middle), c.lineYaw, {width + 1, 4, 1.5f});
    line.setTag(tags::finishLine);
    line.add<racing::Finishline_script>();
}

/// A race camera, off until the race switches to it.
Camera& addRaceCamera(Object& holder) {
    holder.setTag(Camera::mainTag);
    auto& camera = holder.add<Camera>();
    camera.depth = 2;
    camera.farClip = 900;
    camera.setEnabled(false);
    return camera;
}

/// The grid camera looks back at the cars from beyond the line, to one side.
Camera& addGridCamera(Object& root, const CourseLine& c) {
    const Vec2 eye = c.lineAt + c.way * 14.f + c.secondFile * 0.4f;
    Object& gridEye = root.addChild("Grid camera", ground(eye, 3.6f));
    gridEye.lookAt(ground(c.lineAt - c.way * (slotGap * 1.5f), 0.6f));
    return addRaceCamera(gridEye);
}

/// The replay's trackside cameras: high on the outside of the road, every few nodes round the lap.
Camera& addTracksideCamera(Object& root, const CourseLine& c) {
    auto& camera = addRaceCamera(root.addChild("Replay camera"));
    camera.fieldOfView = CinematicCamera::farFieldOfView;
    Object& cameraPoints = root.addChild("Trackside points");
    for (std::size_t k = 0; k < c.course.size(); k += tracksidePointEvery) {
        const Vec2 along = normalize(c.course[(k + 1) % c.course.size()] - c.course[k]);
        const Vec2 beside = c.course[k] + rightOf(along) * (c.width * 0.5f + 4);
        cameraPoints.addChild("Point " + std::to_string(k), ground(beside, 5.5f));
    }
    camera.object().addWith<CinematicCamera>(
        [&](CinematicCamera& cinematic) { cinematic.CameraPositionsParent = cameraPoints; });
    return camera;
}

void addRaceSounds(Object& root) {
    root.addChild("Sounds").addWith<SoundManager>([](SoundManager& manager) {
        manager.defaultSounds = {.startRaceSound = sounds::raceStart(),
                                 .checkpointSound = sounds::raceCheckpoint(),
                                 .three = sounds::countdownBeep(),
                                 .two = sounds::countdownBeep(),
                                 .one = sounds::countdownBeep()};
        manager.backgroundMusic = {sounds::raceMusic()};
        manager.musicStart = SoundManager::MusicStart::Immediate;
    });
}

/// The places a race manager works from, in the scene.
struct RacePlaces {
    Object& path;
    Object& grid;
    Object& checkpoints;
    Object& trialStart;
};

void addRaceManager(Object& root, const RaceLevel& level, const RacePlaces& places) {
    root.addWith<RaceManager>([&](RaceManager& race) {
        race.loadRacePreferences = true;
        race._raceType = level.type;
        race.totalLaps = level.laps;
        race.totalRacers = level.racers;
        race.eliminationTime = level.eliminationTime;
        race.initialCheckpointTime = level.startTime;
        race.pathContainer = places.path;
        race.spawnpointContainer = places.grid;
        race.checkpointContainer = places.checkpoints;
        race.opponentCars = opponentVehicles();
        race.showStartingGrid = true;
        race.timeTrialStartPoint = places.trialStart;
        race.opponentPointer = {"Opponent pointer", [](Object& pointer) {
                                    auto& marker = pointer.add<RacerPointer>();
                                    pointer.add<nullcheck>().target = marker;
                                    pointer.addWith<ui::NavTarget>([](ui::NavTarget& target) {
                                        target.glyph = std::string(icons::car);
                                        target.color = paint::red;
                                        target.onCompass = target.indicated = false;
                                    });
                                }};
        race.racerName = {"Racer name", [](Object& label) {
                              auto& name = label.add<RacerName>();
                              Object& texts = label.addChild("Texts");
                              const auto text = [&](std::string_view what, float y, float size, Color color) {
                                  auto& words = texts.addChild(what, {0, y, 0}).add<TextRenderer>();
                                  words.size = size;
                                  words.color = color;
                                  return Ref<TextRenderer>(words);
                              };
                              name.racerPosition = text("Position", 0.75f, 0.5f, palette::paint::yellow);
                              name.racerName = text("Name", 0.35f, 0.32f, colors::white);
                              name.racerDistance = text("Distance", 0.05f, 0.24f, palette::paint::silver);
                          }};
    });
}

} // namespace

void buildRace(Scene& scene, const RaceLevel& level) {
    World& world = scene.world();
    const city::RaceRoute& route = routeNamed(level.route);
    const CourseLine c = courseLineOf(route);

    Object& root = scene.create("Race");
    Object& course3d = root.addChild("Course");
    Object& path = addRoute(root, c);
    Object& grid = addGrid(root, course3d, c, level.racers);
    addStartLine(root, course3d, c);
    closeSideStreets(course3d, route);
    markCorners(course3d, c.course, c.width);
    Object& checkpoints = root.addChild("Checkpoints");
    addCheckpoints(checkpoints, c.course, level, c.width, toMiddle(firstRoad(route)));
    mergeScenery(course3d, 128);

    // The arrow over the player's car.
    Object& arrow = place(root, "WaypointArrow", ground(c.lineAt, 2.3f), c.lineYaw, arrowMesh(), 80);
    arrow.setActive(false);
    root.add<WaypointArrow>().waypointArrow = arrow;

    Camera& gridCamera = addGridCamera(root, c);
    Camera& tracksideCamera = addTracksideCamera(root, c);
    // A time trial starts short of the line, so that the car is at speed when its clock starts.
    Object& trialStart =
        root.addChild("Time trial start", ground(c.lineAt - c.way * timeTrialRunUp, 0.4f), fromEuler(0, c.lineYaw, 0));

    addRaceSounds(root);
    addRaceSurfaces(root);
    root.addChild("Ranking").add<RankManager>();
    auto& replay = root.add<ReplayManager>();
    auto& cameras = root.addChild("Cameras").addWith<CameraManager>([&](CameraManager& manager) {
        manager.startingGridCamera = gridCamera;
        manager.cinematicCamera = tracksideCamera;
        manager.rearViewMirror = rearViewMirror(scene);
        if (const Ref<Object> follow = world.findByTag(tags::carCamera))
            manager.playerCamera = follow->getInChildren<Camera>(Search::IncludeInactive);
    });

    buildRaceScreen(scene, level, replay, cameras);

    root.add<racing::getracemanger>();
    // Race settings that the store may hold override the level's own, as the manager is made.
    root.addChild("Race settings").add<DataLoader>();
    root.addChild("Racer names").add<NamesScrptss>();
    addRaceManager(root, level, {path, grid, checkpoints, trialStart});
}

std::vector<SceneRecipe> raceScenes() {
    std::vector<SceneRecipe> scenes;
    scenes.reserve(std::size(raceLevels));
    for (const RaceLevel& level : raceLevels)
        scenes.push_back(
            {std::string(level.scene), SceneRecipe::unnumbered, [&level](Scene& scene) { buildRace(scene, level); }});
    return scenes;
}

void defineRaceResources(Resources& resources) {
    resources.define<std::string>("RacerNames", [] {
        return std::make_shared<std::string>("Nadia Brenn\nTomas Vell\nYuki Arano\nDario Quist\nLena Moravec\n"
                                             "Omar Halden\nIvy Castell\nRafe Okoro\nMila Sorensen\nJonah Pike\n");
    });
    resources.define<racing::Kelvaro::NameTable>(racing::Kelvaro::NamesScrptss::tablePath, [] {
        return std::make_shared<racing::Kelvaro::NameTable>(racerNameTable());
    });
}

} // namespace korvanta::content::races
