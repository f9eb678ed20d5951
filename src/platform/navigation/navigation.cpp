/*
 * Builds the ground for walking from the scene's colliders, answers questions about it and drives
 * the agents each frame. Lookups go through Navigation::map, which asks the first enabled mesh
 * component and gives null without one. Within a frame the agents first find their footing, then a
 * few of them plan, and then all walk against one shared list of discs.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/agent.h"
#include "platform/navigation/walk_map.h"
#include "platform/physics/collider.h"

namespace korvanta::inline navigation {

namespace {

/// A way across a city is dear, so a crowd that sets off together is served over several frames.
constexpr int plansPerFrame = 2;

} // namespace

const std::shared_ptr<WalkMap>& NavigationMesh::map() {
    // The first bake is kept, so colliders that change later do not alter it.
    if (*baked) return *baked;
    std::vector<Vec3> triangles;
    for (const Ref<Collider>& collider : world().findAll<Collider>()) {
        if (collider->isTrigger() || collider->body() || !(settings.layers & layerBit(collider->object().layer())))
            continue;
        const std::vector<Vec3> surface = collider->triangles();
        triangles.insert(triangles.end(), surface.begin(), surface.end());
    }
    return *baked = std::make_shared<WalkMap>(triangles, settings);
}

std::shared_ptr<WalkMap> Navigation::map() {
    for (const Ref<NavigationMesh>& mesh : world.findAll<NavigationMesh>())
        if (mesh->isEnabled()) return mesh->map();
    return nullptr;
}

std::optional<Vec3> Navigation::nearestPoint(Vec3 point, float maxDistance) {
    const std::shared_ptr<WalkMap> ground = map();
    const std::optional<Spot> spot = ground ? ground->nearest(point, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

Bounds Navigation::bounds() {
    const std::shared_ptr<WalkMap> ground = map();
    return ground ? ground->bounds() : Bounds{};
}

void Navigation::animate() {
    if (agents.empty()) return;
    const std::shared_ptr<WalkMap> ground = map();
    std::vector<NavigationAgent::Disc> discs;
    for (const NavigationObstacle* obstacle : obstacles)
        discs.push_back({&obstacle->object(), obstacle->object().position(), obstacle->radius});
    // The list is filled before anyone walks, so every agent is handed the same positions, its own
    // among them.
    for (NavigationAgent* agent : agents) {
        agent->guard("animate", [&] { agent->findFooting(ground); });
        discs.push_back({&agent->object(), agent->object().position(), agent->radius});
    }
    // In turn, so that an agent that asks in every frame does not keep the others waiting.
    int plans = 0;
    for (std::size_t i = 0; i < agents.size() && plans < plansPerFrame; ++i) {
        // With five agents and firstToPlan at 0, the turns go 1, 2, 3, 4, 0. If 1 and 3 plan, the
        // next frame begins at 4. The remainder also keeps the index in range after the list has
        // shrunk.
        firstToPlan = (firstToPlan + 1) % agents.size();
        plans += agents[firstToPlan]->plan();
    }
    // While time stands still, footing and plans are kept up but nobody walks.
    if (world.time().delta() <= 0) return;
    for (NavigationAgent* agent : agents) agent->guard("animate", [&] { agent->walk(discs, world.time().delta()); });
}

} // namespace korvanta::inline navigation
