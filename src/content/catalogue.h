#pragma once

#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace korvanta::content {

/// Every scene of the game. The first is the one that it starts in.
const std::vector<SceneRecipe>& allScenes();

/// Fills the table of resource paths.
void defineResources(Resources& resources);

/// Tells the world of every scene and resource.
void defineCatalogue(World& world);

/// Gives a run that begins in the middle of the game what the scenes before it would have left behind.
void prepareDirectStart(World& world);

} // namespace korvanta::content
