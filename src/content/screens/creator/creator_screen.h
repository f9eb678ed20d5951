#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::avatar {
class characterCustomizationManager;
}

namespace korvanta::content {

/// The creator's panels: the first-time panel, the tabs and their widgets, the offer of a locked item and the dialogs.
void buildCreatorScreen(Scene& scene, avatar::characterCustomizationManager& manager);

} // namespace korvanta::content
