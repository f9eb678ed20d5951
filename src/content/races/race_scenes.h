#pragma once

#include "content/tables/race_levels.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"

namespace korvanta::content::races {

/// Builds a race of the city, laid into the open world over the streets of its route: the grid and the start gantry,
/// barriers across the side streets, arrows at the corners, brake zones and nitro strips, checkpoints where the race
/// has them, the opponents' cars, its cameras, sounds and HUD.
void buildRace(Scene& scene, const RaceLevel& level);

/// One scene for each race level.
std::vector<SceneRecipe> raceScenes();

/// The opponents' display names, one a line.
void defineRaceResources(Resources& resources);

} // namespace korvanta::content::races
