#include "content/traffic/traffic_scene.h"

#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/tables/street_plan.h"
#include "content/traffic/traffic_cars.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "vehicles/registry/ai_controller.h"
#include "vehicles/traffic/create_ai.h"
#include "vehicles/traffic/skidmarks.h"
#include "vehicles/traffic/ways.h"

#include <map>

namespace korvanta::content {

using namespace city;
using traffic::trafficLayers::nodes;
using vehicles::Node;
using vehicles::WaysControl;

namespace {

/// Nodes float this high above the road, so that a ray straight down from one finds it.
constexpr float nodeHeight = 1;
/// The last node before a junction stands this far back from its mouth: a car that is told to stop there comes to a
/// halt before the crossing.
constexpr float stopBack = 11;
/// Metres at most between the nodes of a way.
constexpr float nodeSpacing = 12;
/// Seconds of green for each of a junction's two directions.
constexpr float greenTime = 12;

Vec3 at(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
float yawOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

/// How far right of the middle of the road its cars may drive: to the middle of its kerbside lane.
float laneBand(const RoadSpec& spec) { return spec.median / 2 + (float(spec.lanesEachWay) - 0.5f) * spec.laneWidth; }

class TrafficBuilder {
public:
    explicit TrafficBuilder(Object& holder) : holder(holder) {}

    void build() {
        Object& crossings = holder.addChild("Intersections");
        for (int j = 0; j < int(plan.junctions.size()); ++j)
            junctions.push_back(&crossings.addChild("Way-" + std::to_string(j), at(plan.junctions[j].at, nodeHeight)));
        Object& ways = holder.addChild("Ways");
        for (int s = 0; s < int(plan.segments.size()); ++s) addPath(ways, s);
        Object& lights = holder.addChild("Traffic Lights");
        for (int j = 0; j < int(plan.junctions.size()); ++j) addIntersection(lights, j);
    }

private:
    /// A two-way path along the segment's middle, from its `from` junction to its `to`.
    void addPath(Object& ways, int s) {
        const Segment& segment = plan.segments[s];
        const Vec2 along = segment.direction();
        const Vec2 first = segment.start + along * stopBack, last = segment.end - along * stopBack;
        const int pieces = std::max(1, int(std::ceil(distance(first, last) / nodeSpacing)));
        Object& path = ways.addChild("Path-" + std::to_string(s));
        auto& way = path.add<vehicles::VehiclePath>();
        const float band = laneBand(specOf(segment.kind));
        std::vector<Object*> made;
        for (int i = 0; i <= pieces; ++i) {
            Object& node =
                path.addChild(std::to_string(i + 1), at(lerp(first, last, float(i) / float(pieces)), nodeHeight));
            node.setLayer(nodes);
            node.add<SphereCollider>(0.5f).setTrigger();
            made.push_back(&node);
        }
        for (std::size_t i = 0; i < made.size(); ++i) {
            auto& node = made[i]->add<Node>();
            node.widthDistance = band;
            node.parentPath = path.name();
            node.firistNode = i == 0;
            node.lastNode = i + 1 == made.size();
            node.previousNode = i == 0 ? Ref<Object>(*junctions[segment.from]) : Ref<Object>(*made[i - 1]);
            node.nextNode = i + 1 == made.size() ? Ref<Object>(*junctions[segment.to]) : Ref<Object>(*made[i + 1]);
        }
        way.firstNode = *made.front();
        ends.push_back({made.front(), made.back()});
    }

    /// The junction's node and its intersection, and where the plan has them, its lights: the streets north and south
    /// have green together, then those east and west.
    void addIntersection(Object& lights, int j) {
        const Junction& junction = plan.junctions[j];
        Object& middle = *junctions[j];
        auto& node = middle.add<Node>();
        node.parentPath = "Intersections";
        auto& crossing = middle.add<WaysControl>();
        int count = 0;
        std::array<int, 2> masks{0, 0};
        for (int heading = 0; heading < 4; ++heading) {
            const int s = junction.ways[heading];
            if (s < 0) continue;
            const Segment& segment = plan.segments[s];
            Object* end = segment.from == j ? ends[s][0] : ends[s][1];
            crossing.way[count] = *end;
            crossing.wayMode[count] = 1;
            masks[heading % 2] |= 1 << count;
            if (junction.lights) addLight(lights, junction, heading, *end);
            ++count;
        }
        crossing.ways = count;
        crossing.TCActive = junction.lights;
        crossing.TrafficTime = greenTime;
        crossing.TrafficWays = 2;
        crossing.trafficNumbers = {masks[0], masks[1]};
    }

    /// The lamps of the signal that the city stands on the right-hand corner of each way in: lit by the way's node.
    void addLight(Object& lights, const Junction& junction, int heading, Object& wayNode) {
        const Vec2& facing = headingVectors[heading];
        const Vec2 arm{facing.y, -facing.x};
        const bool northSouth = heading == North || heading == South;
        const float along = northSouth ? junction.halfSize.y : junction.halfSize.x;
        const float across = northSouth ? junction.halfSize.x : junction.halfSize.y;
        const Vec2 corner = junction.at + facing * (along + 1.2f) - arm * (across + 0.8f);
        Object& pole = lights.addChild("Traffic Light", at(corner, plan.kerbHeight), fromEuler(0, yawOf(facing), 0));
        auto& signal = pole.add<vehicles::TrafficLight>();
        signal.currentNode = wayNode;
        // The two heads, the lower on the pole and the higher over the lanes; red at the top, green at the bottom.
        constexpr std::array<Vec2, 2> heads{Vec2{0, 3.2f}, Vec2{2.8f, 4.9f}};
        const std::array<Color, 3> colours{palette::paint::red, palette::paint::yellow, palette::paint::green};
        std::array<Ref<Object>, 3> lamps;
        for (int i = 0; i < 3; ++i) {
            Object& lamp = pole.addChild(i == 0 ? "Red" : i == 1 ? "Yellow" : "Green");
            for (const Vec2& head : heads) {
                auto& glow = lamp.addChild("Lens", {head.x, head.y + 0.32f - 0.32f * float(i), 0.27f})
                                 .add<MeshRenderer>(lensMesh(), List<MaterialPtr>{lensMaterial(colours[i])});
                glow.castsShadow = false;
                glow.drawDistance = vehicles::TrafficLight::darkDistance;
            }
            lamp.setActive(false);
            lamps[i] = lamp;
        }
        signal.redLight = lamps[0];
        signal.yellowLight = lamps[1];
        signal.greenLight = lamps[2];
    }

    static const MeshPtr& lensMesh() {
        static const MeshPtr mesh = [] {
            MeshBuilder b;
            b.section(0).color(colors::white).smooth().ellipsoid({}, {0.11f, 0.11f, 0.03f}, 10);
            return b.build();
        }();
        return mesh;
    }

    static MaterialPtr lensMaterial(Color colour) {
        static std::map<std::uint32_t, MaterialPtr> made;
        const std::uint32_t key =
            std::uint32_t(colour.r * 255) << 16 | std::uint32_t(colour.g * 255) << 8 | std::uint32_t(colour.b * 255);
        auto found = made.find(key);
        if (found == made.end()) found = made.emplace(key, unlitMaterial(colour.shaded(1.25f))).first;
        return found->second;
    }

    const StreetPlan& plan = cityPlan();
    Object& holder;
    std::vector<Object*> junctions;
    std::vector<std::array<Object*, 2>> ends; ///< By segment: its first and last node.
};

void addSkidmarks(Object& holder) {
    Object& marks = holder.addChild("Skidmarks");
    MaterialPtr look = unlitMaterial(colors::white.withAlpha(0.55f));
    look->blend = Blend::Alpha;
    look->decal = true;
    marks.add<MeshRenderer>(std::make_shared<Mesh>(), List<MaterialPtr>{look});
    marks.add<vehicles::Skidmarks>();
}

} // namespace

void buildTraffic(Scene& scene) {
    Physics& physics = Physics::of(scene.world());
    // The nodes are found by the spawner's search alone.
    for (int layer = 0; layer < 32; ++layer) physics.setLayersCollide(nodes, layer, false);

    Object& holder = scene.create(trafficNames::holder);
    TrafficBuilder(holder).build();
    Object& cars = holder.addChild("Cars");
    addSkidmarks(holder);

    Object& manager = scene.create(trafficNames::manager);
    auto& spawner = manager.add<vehicles::CreateAI>();
    spawner.nodeMask = layerBit(nodes);
    spawner.vehiclesPrefabs = traffic::trafficCars();
    spawner.holder = cars;
    // The people on foot come with a scene of their own.
    spawner.createHumans = false;
    // It keeps the cars coming round the hero, wherever he goes.
    if (const auto registry = vehicles::AIContoller::manager; registry && registry->player)
        manager.setParent(registry->player, Keep::LocalPose);
}

} // namespace korvanta::content
