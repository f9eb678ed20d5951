#include "content/people/people_scene.h"

#include "content/people/pedestrians.h"
#include "content/scenes/city.h"
#include "content/tables/street_plan.h"
#include "openworld/environment/scene_switches.h"
#include "openworld/people/pedestrians.h"
#include "openworld/people/street_fighters.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

#include "vehicles/registry/ai_controller.h"
#include <span>

namespace korvanta::content {

namespace {

/// The side of a path point's trigger, which a walker passes through.
constexpr float nodeSize = 1.6f;
/// Metres from a crossing's zebra to where its path begins on the pavement.
constexpr float crossingApproach = 1.5f;
/// MB above which the crossings have walkers: the pavements have theirs from a little over 2 GB, when the people are
/// laid in at all.
constexpr int crossingsMemory = 3072;
/// Every so many crossings has a path of its own.
constexpr int crossingEvery = 3;
/// The park's ground, where the street fighters roam: a square round its middle, metres across.
constexpr float fightingGround = 180;

Vec3 onPavement(Vec2 point) { return {point.x, city::cityPlan().kerbHeight, point.y}; }

/// A chain of points with a spawner at its middle, whose pedestrians walk it back and forth and join `container`.
/// It hangs under `parent` where one is given, and under the container otherwise.
void addPath(Object& container, std::string_view name, const std::vector<Vec3>& points, Object* parent = nullptr) {
    if (points.size() < 2) return;
    Object& path = (parent ? *parent : container).addChild(name);
    List<Ref<openworld::MyNode>> nodes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Object& node = path.addChild("Node " + std::to_string(i), points[i]);
        // Out of the way of casts, so that neither the cameras nor the feet take it for something solid.
        node.setLayer(ignoreCastsLayer);
        node.add<BoxCollider>(Vec3{nodeSize}, Vec3{0, nodeSize / 2, 0}).setTrigger(true);
        nodes.push_back(node.add<openworld::MyNode>());
    }
    for (int i = 0; i < nodes.count(); ++i) {
        if (i > 0) nodes[i]->previousNode = nodes[i - 1]->object();
        if (i + 1 < nodes.count()) nodes[i]->nextNode = nodes[i + 1]->object();
    }
    const Vec3& middle = points[points.size() / 2];
    Object& spawner = path.addChild("Spawner", middle);
    spawner.addChild("Spawn point");
    auto& sends = spawner.add<openworld::AiHumanSpawner>();
    sends.pedestrians = pathPedestrians();
    sends.peoplecontainer = container;
}

std::vector<Vec3> lifted(std::span<const Vec2> points) {
    std::vector<Vec3> on;
    for (const Vec2& point : points) on.push_back(onPavement(point));
    return on;
}

/// The pieces of a block's pavement that each have a pedestrian of their own: a side each downtown and among the
/// shops, half the block among the houses, and all round it in the park and the harbour, which are long and quiet.
int piecesOf(city::Use use) {
    switch (use) {
    case city::Use::Towers:
    case city::Use::Shops: return 4;
    case city::Use::Houses: return 2;
    default: return 1;
    }
}

/// The loop cut at its corners into `pieces` stretches of whole sides, each sharing its end with the next one's
/// start.
std::vector<std::vector<Vec2>> cut(const std::vector<Vec2>& loop, int pieces) {
    std::vector<std::size_t> corners;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 in = loop[i] - loop[(i + loop.size() - 1) % loop.size()],
                   out = loop[(i + 1) % loop.size()] - loop[i];
        if (std::abs(in.x * out.y - in.y * out.x) > 1e-3f * length(in) * length(out)) corners.push_back(i);
    }
    std::vector<std::vector<Vec2>> stretches;
    if (pieces <= 1 || corners.size() < 4) return {loop};
    const std::size_t sidesEach = corners.size() / std::size_t(pieces);
    for (std::size_t piece = 0; piece < std::size_t(pieces); ++piece) {
        const std::size_t from = corners[piece * sidesEach];
        const std::size_t to = piece + 1 == std::size_t(pieces) ? corners.front() : corners[(piece + 1) * sidesEach];
        std::vector<Vec2>& stretch = stretches.emplace_back();
        for (std::size_t i = from;; i = (i + 1) % loop.size()) {
            stretch.push_back(loop[i]);
            if (i == to && stretch.size() > 1) break;
        }
    }
    return stretches;
}

void addPavementPaths(Object& container) {
    const city::StreetPlan& plan = city::cityPlan();
    for (int b = 0; b < int(plan.blocks.size()); ++b) {
        const std::vector<std::vector<Vec2>> stretches =
            cut(plan.pavementLoop(b), piecesOf(plan.blocks[std::size_t(b)].use));
        for (std::size_t i = 0; i < stretches.size(); ++i)
            addPath(container, "Pavement " + std::to_string(b) + " " + std::to_string(i), lifted(stretches[i]));
    }
}

/// Over some of the zebra crossings, from one pavement to the other: off until a phone with memory to spare adds them.
void addCrossingPaths(Object& container) {
    Object& crossings = container.addChild(peopleNames::crossings).setActive(false);
    container.addWith<openworld::checkram>([&](openworld::checkram& extra) {
        extra.RammmSize = crossingsMemory;
        extra.paths = {crossings};
    });
    const city::StreetPlan& plan = city::cityPlan();
    for (int c = 0; c < int(plan.crossings.size()); c += crossingEvery) {
        const city::Crossing& crossing = plan.crossings[std::size_t(c)];
        const Vec2 reach = crossing.across * (crossing.length / 2 + crossingApproach);
        addPath(container, "Crossing " + std::to_string(c),
                {onPavement(crossing.center - reach),
                 {crossing.center.x, 0, crossing.center.y},
                 onPavement(crossing.center + reach)},
                &crossings);
    }
}

/// The middle of the park, where its blocks lie.
Vec2 parkMiddle() {
    Vec2 sum{};
    int count = 0;
    for (const city::Block& block : city::cityPlan().blocks)
        if (block.use == city::Use::Park) sum += block.kerb.center(), ++count;
    return count ? sum / float(count) : Vec2{};
}

void addStreetFighters(Scene& scene) {
    const Vec2 park = parkMiddle();
    scene.create("Navigation mesh").addWith<NavigationMesh>([&](NavigationMesh& mesh) {
        mesh.settings.layers = layerBit(cityLayers::ground) | layerBit(cityLayers::buildings) |
                               layerBit(cityLayers::props) | layerBit(cityLayers::edges);
        const float half = fightingGround / 2;
        mesh.settings.region = {{park.x - half, -1, park.y - half}, {park.x + half, 8, park.y + half}};
        mesh.settings.agentRadius = 0.4f;
        mesh.settings.cellSize = 0.5f;
    });
    Object& ring = scene.create(peopleNames::ring);
    ring.addWith<openworld::AiSpawner>([](openworld::AiSpawner& spawner) {
        spawner.humans = streetFighters();
        if (const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager)
            spawner.player = registry->player;
    });
}

} // namespace

void buildPeople(Scene& scene) {
    fitSenses(scene.world());
    Object& container = scene.create(peopleNames::container);
    addPavementPaths(container);
    addCrossingPaths(container);
    // They keep off the streets during a stunt or a race, and come back after.
    scene.create("People switch").add<openworld::checkpeople>().peoplecontainer = container;
    addStreetFighters(scene);
}

} // namespace korvanta::content
