#pragma once

#include "content/tables/race_levels.h"

namespace korvanta::inline scene {
class Scene;
}
namespace korvanta::racing::Kelvaro {
class RaceUI;
}

namespace korvanta::content {

/// The race HUD: the grid, the position, laps and clocks, the standings, the countdown and messages, the wrong-way
/// warning, and the pause, fail and result pages.
racing::Kelvaro::RaceUI& buildRaceScreen(Scene& scene, const races::RaceLevel& level);

} // namespace korvanta::content
