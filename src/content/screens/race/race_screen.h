#pragma once

#include "content/tables/race_levels.h"

namespace korvanta::inline scene {
class Scene;
}
namespace korvanta::racing::Kelvaro {
class CameraManager;
class RaceUI;
class ReplayManager;
} // namespace korvanta::racing::Kelvaro

namespace korvanta::content {

/// The race HUD: the grid, the position, laps and clocks, the standings, the countdown and messages, the wrong-way
/// warning, the pause, fail and result pages, and the replay's controls.
racing::Kelvaro::RaceUI& buildRaceScreen(Scene& scene, const races::RaceLevel& level,
                                         racing::Kelvaro::ReplayManager& replay,
                                         racing::Kelvaro::CameraManager& cameras);

} // namespace korvanta::content
