#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::content {

/// The city's pause button, over every HUD, and the panel that it opens: back to the game, or home to the menu.
/// Escape pauses and, on the panel, resumes. The manager is given the loading page.
void buildPausePanel(Scene& scene, openworld::openWorldManager& manager);

} // namespace korvanta::content
