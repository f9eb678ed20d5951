#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::content {

/// The dive off a boat over a reef: the diver, the rings to swim through, coins, sharks and a chest at the end.
void buildScuba(Scene& scene);

/// The dive's marker on the harbour road, with its offer.
void addScubaMarker(Scene& scene, openworld::openWorldManager& manager);

} // namespace korvanta::content
