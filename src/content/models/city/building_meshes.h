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

/// A box that stands out from a building's front over the pavement: a shop's awning, a porch roof.
struct Overhang {
    Vec3 center, size;
};
/// The overhangs of a building's near look, where its walls' solid does not reach.
std::vector<Overhang> overhangsOf(const Building& building);

} // namespace korvanta::content::city
