#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::openworld {
class openWorldManager;
}
namespace korvanta::ui {
class Text;
}

namespace korvanta::content {

/// The outdoor archery range: the archer and his bow, the level under way, and its screens.
void buildArchery(Scene& scene);

/// The range's markers in the city's park, one for each level.
void addArcheryMarkers(Scene& scene, openworld::openWorldManager& manager, Ref<Object> offer, Ref<ui::Text> objective);

} // namespace korvanta::content
