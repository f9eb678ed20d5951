#pragma once

#include "platform/render/mesh.h"

namespace korvanta::content {

/// A smartphone with a lit screen, its back at the origin and its screen facing -X, long along -Y: as it lies in a
/// right palm.
MeshPtr phoneMesh();

} // namespace korvanta::content
