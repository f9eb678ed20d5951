#pragma once

#include "platform/navigation/navigation.h"

class dtNavMesh;

namespace korvanta::inline navigation {

/// Fills a new mesh with the ground that can be walked on among `triangles`, three corners each. No polygon has a flag.
void bake(const std::vector<Vec3>& triangles, const BakeSettings& settings, dtNavMesh& mesh);

} // namespace korvanta::inline navigation
