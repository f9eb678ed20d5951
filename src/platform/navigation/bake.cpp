/*
 * Bakes triangles into a tiled Detour navigation mesh. areaOf chooses the box to cover,
 * Baker::divide cuts it into square tiles and gives each the triangles that reach it, and worker
 * threads run the Recast steps on one tile at a time. The finished tiles are then added to the
 * mesh by the calling thread alone.
 */
#include "platform/navigation/bake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <future>

namespace korvanta::inline navigation {

namespace {

constexpr int tileCells = 96;
constexpr float cellHeight = 0.1f;
/// A polygon's number has 22 bits for its tile and its place there.
constexpr int polygonsPerTile = 1 << 9, mostTiles = 1 << 13;
/// How far an outline may stray from the cells, in cells; and the smallest region, in cells.
constexpr float outlineError = 1.1f;
constexpr int smallestRegion = 16;
/// Heights are sampled every so many cells, and may be off by this many metres.
constexpr float heightSampling = 8, heightError = 0.15f;
constexpr unsigned mostWorkers = 4;

// Ties a Recast object to its own release function, so that early returns and failures free it
// too.
template <class T> std::unique_ptr<T, void (*)(T*)> owned(T* made, void (*release)(T*)) { return {made, release}; }

void require(bool done) {
    if (!done) fail("the navigation mesh could not be baked");
}

/// One square of the mesh: the triangles that reach into it, then what was made of them.
struct Tile {
    // Column and row in the grid.
    Int2 place;
    // Each points at the first of three corners in the caller's list, which must stay unchanged
    // during the bake.
    std::vector<const Vec3*> triangles;
    // Stays null when the tile has nothing to walk on.
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, dtFree};
    int size = 0;
};

/// Bakes the tiles of one grid. They share nothing, so several can be baked at once.
class Baker {
public:
    Baker(const BakeSettings& chosen, const Bounds& covered)
        : settings(chosen), area(covered), radius(cellsOf(settings.agentRadius, settings.cellSize)),
          height(cellsOf(settings.agentHeight, cellHeight)), climb(cellsOf(settings.stepHeight, cellHeight)),
          border(radius + 3) {}

    float tileWidth() const { return tileCells * settings.cellSize; }
    std::vector<Tile> divide(const std::vector<Vec3>& triangles) const;
    void bake(Tile& tile) const;

private:
    // Rounds up, but forgives float noise: 5.0002 cells stay 5, while 5.2 become 6.
    static int cellsOf(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 1e-3f)); }
    void findWalkable(rcContext& context, const Tile& tile, rcCompactHeightfield& open) const;
    void pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, Tile& tile) const;

    // Declared before the sizes in cells because their initialisers read it; border likewise comes
    // after radius. The caller's settings must outlive the baker.
    const BakeSettings& settings;
    Bounds area;
    int radius, height, climb, border; ///< In cells.
};

std::vector<Tile> Baker::divide(const std::vector<Vec3>& triangles) const {
    // Adding one covers the remainder and gives even an empty area one tile. With cells of 0.2 m a
    // tile is 19.2 m wide, so 40 m need 3.
    const Vec2 across = glm::floor(Vec2{area.size().x, area.size().z} / tileWidth()) + 1.f;
    // Tested as floats, before the conversion to int could overflow, and phrased so that NaN fails
    // as well.
    if (!(across.x * across.y <= mostTiles)) fail("the navigation mesh needs a smaller region or larger cells");
    const Int2 count(across);
    std::vector<Tile> tiles(static_cast<std::size_t>(count.x * count.y));
    for (int i = 0; i < count.x * count.y; ++i) tiles[i].place = {i % count.x, i / count.x};
    const auto tileAt = [&](Vec3 at) { return glm::floor(Vec2{at.x - area.min.x, at.z - area.min.z} / tileWidth()); };
    // A tile is also built from a border of its neighbours' ground, so triangles there count as
    // reaching into it.
    const float margin = border * settings.cellSize;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Bounds box;
        for (std::size_t corner = i; corner < i + 3; ++corner) box.include(triangles[corner]);
        // Only one end of each range is clamped, so a triangle wholly outside the grid gets first
        // beyond last and is skipped.
        const Int2 first(glm::max(tileAt(box.min - margin), 0.f)),
            last(glm::min(tileAt(box.max + margin), across - 1.f));
        for (int z = first.y; z <= last.y; ++z)
            for (int x = first.x; x <= last.x; ++x) tiles[z * count.x + x].triangles.push_back(&triangles[i]);
    }
    return tiles;
}

void Baker::findWalkable(rcContext& context, const Tile& tile, rcCompactHeightfield& open) const {
    // The border lies on both sides: a radius of 2 cells gives a border of 5 and a width of 106.
    const int cells = tileCells + 2 * border;
    const Vec3 min =
        area.min + Vec3(tile.place.x * tileCells - border, 0, tile.place.y * tileCells - border) * settings.cellSize;
    const Vec3 max = withY(min + cells * settings.cellSize, area.max.y);
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    require(rcCreateHeightfield(&context, *solid, cells, cells, &min.x, &max.x, settings.cellSize, cellHeight));
    const float leastUp = std::cos(toRadians(settings.steepestSlope));
    for (const Vec3* at : tile.triangles) {
        // The y of a unit normal is the cosine of the slope, so 45 degrees needs about 0.707.
        // Triangles facing down fail too. Steep ones are still rasterized, as they block the way.
        const bool level = normalized(cross(at[1] - at[0], at[2] - at[0])).y >= leastUp;
        require(rcRasterizeTriangle(&context, &at[0].x, &at[1].x, &at[2].x, level ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                    *solid, climb));
    }
    // Goes before the ledge filter, whose verdict it could otherwise overrule by making spans
    // walkable again.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    require(rcBuildCompactHeightfield(&context, height, climb, *solid, open));
    // Shrinks the ground by the agent's radius, so that a path can treat the agent as a point.
    require(rcErodeWalkableArea(&context, radius, open));
}

void Baker::bake(Tile& tile) const {
    if (tile.triangles.empty()) return;
    rcContext context(false);
    const auto open = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    findWalkable(context, tile, *open);
    require(rcBuildLayerRegions(&context, *open, border, smallestRegion));
    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    // The 0 sets no limit on the length of an edge, so long straight outlines are not split.
    require(rcBuildContours(&context, *open, outlineError, 0, *outlines));
    if (outlines->nconts == 0) return;
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    // An empty tile is no error, but dtCreateNavMeshData would refuse it, so it must not reach
    // pack.
    if (polygons->npolys == 0) return;
    // More polygons would not fit the bits that a polygon's number keeps for its place in the
    // tile.
    require(polygons->npolys <= polygonsPerTile);
    const auto heights = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    require(
        rcBuildPolyMeshDetail(&context, *polygons, *open, heightSampling * settings.cellSize, heightError, *heights));
    pack(*polygons, *heights, tile);
}

void Baker::pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, Tile& tile) const {
    dtNavMeshCreateParams made{};
    // Only borrows the arrays; dtCreateNavMeshData copies them into one block, so the Recast
    // objects can go afterwards.
    made.verts = polygons.verts;
    made.vertCount = polygons.nverts;
    made.polys = polygons.polys;
    made.polyAreas = polygons.areas;
    made.polyFlags = polygons.flags;
    made.polyCount = polygons.npolys;
    made.nvp = polygons.nvp;
    made.detailMeshes = heights.meshes;
    made.detailVerts = heights.verts;
    made.detailVertsCount = heights.nverts;
    made.detailTris = heights.tris;
    made.detailTriCount = heights.ntris;
    made.tileX = tile.place.x;
    made.tileY = tile.place.y;
    std::copy_n(polygons.bmin, 3, made.bmin);
    std::copy_n(polygons.bmax, 3, made.bmax);
    // These three are in metres, unlike the cell counts given to Recast.
    made.walkableHeight = settings.agentHeight;
    made.walkableRadius = settings.agentRadius;
    made.walkableClimb = settings.stepHeight;
    made.cs = settings.cellSize;
    made.ch = cellHeight;
    made.buildBvTree = true;
    unsigned char* data = nullptr;
    require(dtCreateNavMeshData(&made, &data, &tile.size));
    tile.data.reset(data);
}

Bounds areaOf(const std::vector<Vec3>& triangles, const Bounds& region) {
    Bounds area;
    for (const Vec3& corner : triangles) area.include(corner);
    // An empty region sets no limit.
    if (!region.empty()) area = {glm::max(area.min, region.min), glm::min(area.max, region.max)};
    // With nothing to cover, a box of no size still gives divide a valid grid of one tile.
    if (area.empty() || area.min.z > area.max.z) return {{}, {}};
    // Ground is rounded up to the next cell, so a grid that sits just above round heights fits it best.
    area.min.y = std::floor(area.min.y) - 1 + cellHeight / 10;
    return area;
}

} // namespace

void bake(const std::vector<Vec3>& triangles, const BakeSettings& settings, dtNavMesh& mesh) {
    const Bounds area = areaOf(triangles, settings.region);
    const Baker baker(settings, area);
    std::vector<Tile> tiles = baker.divide(triangles);

    // Each increment hands a tile to exactly one worker, so a slow tile does not hold up the
    // others.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when it does not know; the clamp still starts one worker.
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, mostWorkers); ++i)
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t taken; (taken = next++) < tiles.size();) baker.bake(tiles[taken]);
        }));
    // Rethrows a worker's exception. The other futures wait in their destructors, before the tiles
    // they write to are destroyed.
    for (std::future<void>& worker : workers) worker.get();

    // Origin and tile width must match those used by divide, or the tiles would land in the wrong
    // place.
    const dtNavMeshParams grid{{area.min.x, area.min.y, area.min.z},
                               baker.tileWidth(),
                               baker.tileWidth(),
                               static_cast<int>(tiles.size()),
                               polygonsPerTile};
    require(dtStatusSucceed(mesh.init(&grid)));
    // In the grid's order, whichever was done first, so that every run numbers the polygons alike.
    for (Tile& tile : tiles) {
        if (!tile.data) continue;
        // The tile lets go of its data only after this has succeeded, so a failure here still
        // frees it.
        require(dtStatusSucceed(mesh.addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr)));
        static_cast<void>(tile.data.release()); // The mesh frees it now.
    }
}

} // namespace korvanta::inline navigation
