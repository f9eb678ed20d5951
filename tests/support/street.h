#pragma once

#include "platform/scene/world.h"

namespace korvanta::inline support {

enum class StreetTime { Day, Night };

/// A busy avenue to measure and judge the picture by: houses, trees, lamps, traffic and the controls of a drive.
/// There are `avenues` of them, far apart; the camera stands in the first.
void buildStreet(World& world, StreetTime time = StreetTime::Day, int avenues = 1);

} // namespace korvanta::inline support
