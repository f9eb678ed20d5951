#pragma once

#include "content/screens/driving/driving_screen.h"
#include "content/screens/on_foot.h"

namespace korvanta::hero {
class PlayerCamera;
}
namespace korvanta::vehicles {
class GameUI;
}
namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::content {

/// The tag of the HUD's navigation root, by which the open world finds it.
inline constexpr std::string_view hudNavigationTag = "HudNavigation";

/// The open world's HUD over the hero's controls and the driving screen: the minimap, which opens the big map when
/// tapped, the compass bar and the arrows to what is out of sight, the big map with its zoom, the first-run intro and
/// the failed screen, the car's damage bar and its repair offer, and the HUD controller that switches them all. The
/// manager is given the navigation, the bar and the offer. Keys: M opens the map, Z and X zoom it, Escape closes it,
/// H takes the repair.
vehicles::GameUI& buildCityHud(Scene& scene, const OnFootHud& onFoot, const DrivingRig& driving,
                               hero::ThirdPersonCharacter& hero, hero::PlayerCamera& heroCamera,
                               openworld::openWorldManager& manager);

} // namespace korvanta::content
