#pragma once

#include "platform/navigation/navigation.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

namespace korvanta::inline navigation {

/// A point on the mesh, and the polygon that it lies in.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// A baked navigation mesh.
class WalkMap {
public:
    /// `triangles` has three corners for each.
    WalkMap(const std::vector<Vec3>& triangles, const BakeSettings& settings);

    std::optional<Spot> nearest(Vec3 point, float maxDistance) const;
    const Bounds& bounds() const { return extent; }

private:
    friend class Route;

    struct Island {
        std::vector<dtPolyRef> polygons;
        Bounds bounds;
        float area = 0;
    };

    Island claimIsland(dtPolyRef seed);
    void keepLargeIslands(float smallestShare);

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    Bounds extent;
};

/// Where one walker stands on a map, and the polygons that lead on to its goal.
class Route {
public:
    Route(std::shared_ptr<WalkMap> ground, const Spot& start);

    bool isOn(const WalkMap* ground) const { return map.get() == ground; }
    Vec3 position() const;
    /// Slides over the mesh towards `point`. False when it ends up far from it.
    bool follow(Vec3 point);
    /// Finds the way to the mesh within `reach` of `goal`, or as near as it can get. Without one, it stays put.
    void leadTo(Vec3 goal, float reach);
    /// Level and of length 1; zero at the goal.
    Vec3 heading();
    float length() const;

private:
    std::shared_ptr<WalkMap> map;
    dtPathCorridor corridor;
};

} // namespace korvanta::inline navigation
