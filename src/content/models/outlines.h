#pragma once

#include "platform/core/math.h"

#include <array>
#include <vector>

namespace korvanta::content {

/// Points on a plane: a closed shape, or the profile of a lathe.
using Outline = std::vector<Vec2>;
/// Points in space: a ring of a loft, or the course of a tube.
using Path = std::vector<Vec3>;

// The closed shapes are centred on the origin and run clockwise.

/// Starts at the top.
Outline ellipseOutline(Vec2 radii, int sides);
/// One step for each corner is a chamfer.
Outline roundedOutline(Vec2 size, float radius, int cornerSteps = 2);
/// Both ends included. Degrees, anticlockwise from +X.
Outline arcOutline(Vec2 center, float radius, float from, float to, int steps);
/// A whole shape from its right half, given from one end of the Y axis to the other.
Outline symmetric(const Outline& rightHalf);

/// The outline upright at a depth, as (x, y): a cross-section of a car.
Path ringAtZ(const Outline& outline, float z);
/// The outline lying at a height, as (x, z): a floor of a tower.
Path ringAtY(const Outline& outline, float y);
/// The outline seen from the side, as (z, y).
Path ringAtX(const Outline& outline, float x);
/// A curve through the points, with `steps` pieces from each to the next.
Path smoothPath(const Path& points, int steps);

/// Triangles that fill a flat polygon, convex or not, and run the same way round as it does.
std::vector<std::array<int, 3>> triangulate(const Path& polygon);
/// Points to the side from which the polygon runs clockwise; its length is twice the area.
Vec3 areaNormal(const Path& polygon);

} // namespace korvanta::content
