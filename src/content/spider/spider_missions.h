#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::content {

struct MissionScreens;

/// The physics layer of what the hook pulls in the spider missions.
namespace spiderLayers {
inline constexpr int pullable = 15;
}

/// The spider missions of the city: their markers on foot, the hero's start of each, the objective panel, the
/// message and completion panels. The manager is given them.
void addSpiderMissions(Scene& scene, openworld::openWorldManager& manager, const MissionScreens& screens);

/// Before the hero's chest, what he reaches in the spider missions: the one he rescues, the getaway vehicle he catches.
void addRescueReach(Object& hero);

/// The scenes of the spider missions that play in scenes of their own, "spider1" to "spider7".
std::vector<SceneRecipe> spiderScenes();

} // namespace korvanta::content
