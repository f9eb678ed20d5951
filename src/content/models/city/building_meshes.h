#pragma once

#include "content/tables/street_plan.h"
#include "platform/render/mesh.h"

namespace korvanta::content::city {

/// A building as the plan lays it out, in the world's space, with the sections of `cityMaterials`.
struct BuildingMeshes {
    MeshPtr near; ///< Windows, a ground floor, a roof line and the things on the roof.
    MeshPtr far;  ///< The same walls and roof, without the small things.
};

BuildingMeshes buildingMeshes(const Building& building);

} // namespace korvanta::content::city
