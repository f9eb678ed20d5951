#pragma once

#include "platform/scene/object.h"

namespace korvanta::openworld {
class openWorldManager;
}
namespace korvanta::ui {
class Text;
}

namespace korvanta::content::races {

/// A marker beside the road for each race of the city, which offers the "Racing Challenge" of its level to the player
/// who drives into it.
void addRaceMarkers(openworld::openWorldManager& manager, const Ref<Object>& offer, const Ref<ui::Text>& objective);

} // namespace korvanta::content::races
