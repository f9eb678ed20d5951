#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::openworld {
class openWorldManager;
}

namespace korvanta::content {

/// The city's missions: their markers, each with its look and its offer, the time challenges' courses and starts,
/// the respawn points along the roads, the mission screens, the missions' skies and the reset button on the driving
/// screen. The manager is given them all.
void addMissions(Scene& scene, openworld::openWorldManager& manager, Object& drivingScreen);

} // namespace korvanta::content
