#pragma once

#include "content/tables/street_plan.h"
#include "platform/render/mesh.h"

// The ground of the city, made from the street plan in the world's space, with the sections of `cityMaterials`.
namespace korvanta::content::city {

/// Asphalt over a part of the ground, at y = 0: the roads are what the blocks leave of it.
MeshPtr asphaltMesh(Rect area);
/// Metres that the hedges round the houses' lawns stand above the pavement.
inline constexpr float hedgeHeight = 0.8f;
/// The hedges of a block, on its pavement round its lot.
std::vector<Rect> hedgesOf(const Block& block);
/// A block's kerbs and pavement, and what covers its lot: lawn, plaza or quay.
MeshPtr blockMesh(const StreetPlan& plan, const Block& block);
/// The paint of a segment: centre line, lane lines and the stop lines before junctions with lights.
MeshPtr markingsMesh(const StreetPlan& plan, int segment);
MeshPtr crossingMesh(const Crossing& crossing);
/// The paths, lawn edging and flower beds of a park block.
MeshPtr parkPathsMesh(const Block& park);
/// A piece of the land beyond the ring road along an edge, from `from` to `to` of it (0..1): pavement, then the
/// verge and its wall, or the quay and its railing over the sea.
MeshPtr rimMesh(const StreetPlan& plan, const Edge& edge, float from, float to);
/// The far land round the city, which nobody reaches.
MeshPtr surroundingsMesh(const StreetPlan& plan);
/// The sea's surface, round the middle of the water.
MeshPtr seaMesh(const StreetPlan& plan);

} // namespace korvanta::content::city
