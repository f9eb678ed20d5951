/*
 * Bakes ground into a Detour mesh, drops its small cut-off pieces, and finds points and routes on
 * the rest. Polygon flags carry the sorting: they start at 0, claimIsland sets them to seen, and
 * keepLargeIslands turns those of large islands to walkable, which the filter of the searches
 * demands. A Route shares ownership of its map and keeps position, target and the polygons between
 * them in a corridor: follow moves the near end, leadTo sets the far one, and heading and length
 * read the turns between.
 */
#include "platform/navigation/walk_map.h"

#include "platform/navigation/bake.h"

#include <array>

namespace korvanta::inline navigation {

namespace {

// When a search runs out of nodes, findPath gives the way to the best polygon so far, a case that
// leadTo handles.
constexpr int searchNodes = 16384;
constexpr int longestRoute = 1024; ///< Polygons.
constexpr int mostCorners = 128;
/// A walker that has strayed further than this from its route, in metres, has been put somewhere else.
constexpr float strayReach = 1.5f;
/// How far ahead, in metres, a route looks for a straighter way.
constexpr float shortcutReach = 30;

/// The flags of a polygon: found by the search for islands, and fit to walk on.
constexpr unsigned short seen = 1, walkable = 2;

Vec3 toVec(const float* at) { return {at[0], at[1], at[2]}; }

} // namespace

WalkMap::WalkMap(const std::vector<Vec3>& triangles, const BakeSettings& settings) {
    bake(triangles, settings, mesh);
    if (dtStatusFailed(query.init(&mesh, searchNodes))) fail("no room to search the navigation mesh");
    filter.setIncludeFlags(walkable);
    keepLargeIslands(settings.smallestIsland);
}

// A flood fill whose list of polygons is also its queue. A polygon is flagged before it is added,
// so it gets in once and rings of polygons come to an end. The loop goes by index because claim
// lengthens the list meanwhile.
WalkMap::Island WalkMap::claimIsland(dtPolyRef seed) {
    Island island;
    const auto claim = [&](dtPolyRef polygon) {
        unsigned short flags = 0;
        if (dtStatusFailed(mesh.getPolyFlags(polygon, &flags)) || flags != 0) return;
        mesh.setPolyFlags(polygon, seen);
        island.polygons.push_back(polygon);
    };
    claim(seed);
    for (std::size_t next = 0; next < island.polygons.size(); ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(island.polygons[next], &tile, &polygon);
        const auto corner = [&](int i) { return toVec(&tile->verts[3 * std::ptrdiff_t(polygon->verts[i])]); };
        for (int i = 0; i < polygon->vertCount; ++i) {
            island.bounds.include(corner(i));
            // Triangles fan out from corner 0: a quad of 2 by 3 m gives two of 3 square metres, so
            // 6.
            if (i >= 2) island.area += length(cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
        }
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            claim(tile->links[link].ref);
    }
    return island;
}

void WalkMap::keepLargeIslands(float smallestShare) {
    std::vector<Island> islands;
    float largest = 0;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        // The const view picks Detour's public getTile; the other overload is private. Unused
        // slots have no header and are passed over below.
        const dtMeshTile* tile = std::as_const(mesh).getTile(t);
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p)
            if (tile->polys[p].flags == 0)
                largest = std::max(largest, islands.emplace_back(claimIsland(mesh.getPolyRefBase(tile) | p)).area);
    }
    for (const Island& island : islands) {
        // With a largest island of 100 square metres and a share of 0.2, one of 19 is dropped: it
        // stays at seen, out of reach of the filter, and does not count towards extent.
        if (island.area < largest * smallestShare) continue;
        extent.include(island.bounds);
        for (const dtPolyRef polygon : island.polygons) mesh.setPolyFlags(polygon, walkable);
    }
}

// The box is widened by stages, as a search costs as much as the polygons in it.
std::optional<Spot> WalkMap::nearest(Vec3 point, float maxDistance) const {
    if (!isFinite(point) || std::isnan(maxDistance)) fail("a search of the navigation mesh that is not finite");
    if (extent.empty()) return {};
    // No point of the mesh is further away than the sum, so an infinite maxDistance still ends the
    // loop. A limit of 50 gives stages of 2, 8, 32 and 50.
    const float limit = std::min(maxDistance, distance(point, extent.center()) + length(extent.size()));
    for (float reach = std::min(limit, 2.f);; reach = std::min(limit, reach * 4)) {
        Spot spot;
        const Vec3 low = glm::max(point - reach, extent.min - 1.f), high = glm::min(point + reach, extent.max + 1.f);
        if (!(low.x > high.x || low.y > high.y || low.z > high.z)) {
            // The query takes a box centred on the point, so the longer side counts. For x = 0, a
            // reach of 32 and a mesh from 5 to 20, low is 4 and high is 21, which makes the half
            // 21 instead of 32.
            const Vec3 half = glm::max(point - low, high - point);
            query.findNearestPoly(&point.x, &half.x, &filter, &spot.polygon, &spot.point.x);
        }
        // The box reaches further at its corners than at its sides. A find beyond `reach` may
        // therefore have a nearer rival just outside the box, and the next stage decides.
        if (spot.polygon != 0 && distance(spot.point, point) <= reach) return spot;
        if (reach >= limit) return {};
    }
}

Route::Route(std::shared_ptr<WalkMap> ground, const Spot& start) : map(std::move(ground)) {
    corridor.init(longestRoute);
    corridor.reset(start.polygon, &start.point.x);
}

Vec3 Route::position() const { return toVec(corridor.getPos()); }

bool Route::follow(Vec3 point) {
    corridor.movePosition(&point.x, &map->query, &map->filter);
    return distance(position(), point) < strayReach;
}

void Route::leadTo(Vec3 goal, float reach) {
    const Spot start{corridor.getFirstPoly(), position()};
    // Cuts the corridor down to the polygon underfoot with the walker as its own target, so that
    // the early returns below leave it standing.
    corridor.reset(start.polygon, &start.point.x);
    std::optional<Spot> end = map->nearest(goal, reach);
    if (!end) return;
    // The corridor needs a spare place for when the walker steps back.
    std::array<dtPolyRef, longestRoute - 1> polygons;
    int count = 0;
    map->query.findPath(start.polygon, end->polygon, &start.point.x, &end->point.x, &map->filter, polygons.data(),
                        &count, polygons.size());
    if (count == 0) return;
    // The search stopped short of the end polygon. The target must lie in the last polygon of the
    // corridor, so it becomes the point there that is closest to the goal.
    if (polygons[count - 1] != end->polygon)
        map->query.closestPointOnPoly(polygons[count - 1], &goal.x, &end->point.x, nullptr);
    corridor.setCorridor(&end->point.x, polygons.data(), count);
}

Vec3 Route::heading() {
    constexpr int wanted = 4;
    std::array<Vec3, wanted> corners;
    std::array<unsigned char, wanted> flags;
    std::array<dtPolyRef, wanted> polygons;
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), wanted, &map->query, &map->filter);
    if (count == 0) return {};
    // Shortens the corridor itself, for the benefit of later calls; the heading returned now still
    // uses the corner found before.
    if (count > 1) corridor.optimizePathVisibility(&corners[1].x, shortcutReach, &map->query, &map->filter);
    return normalized(withY(corners[0] - position(), 0));
}

float Route::length() const {
    std::array<Vec3, mostCorners> corners;
    int count = 0;
    map->query.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                &corners[0].x, nullptr, nullptr, &count, mostCorners);
    float total = 0;
    // Heights are left out: a ramp 3 m along and 4 m up counts as 3. A route with more than
    // mostCorners corners is measured up to the last that fits.
    for (int i = 1; i < count; ++i) total += glm::length(withY(corners[i] - corners[i - 1], 0));
    return total;
}

} // namespace korvanta::inline navigation
