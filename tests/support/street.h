#pragma once

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"

namespace korvanta::inline support {

/// Adds a box with flat faces, each with texture coordinates from 0 to 1.
void addBox(Mesh& mesh, Vec3 center, Vec3 size, Color color = colors::white);
/// A square of side 1 that faces -Z.
MeshPtr squareMesh();

} // namespace korvanta::inline support
