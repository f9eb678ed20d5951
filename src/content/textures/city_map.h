#pragma once

#include "platform/render/texture.h"

namespace korvanta::content {

/// The city from above, north up, for the big map and the minimap. It shows `cityMapArea` of the ground.
const TexturePtr& cityMap();
/// The ground that the map shows, (x, z) in metres: the plan's bounds and a strip of the sea.
Rect cityMapArea();

} // namespace korvanta::content
