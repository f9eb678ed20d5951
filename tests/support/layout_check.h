#pragma once

#include "platform/scene/world.h"

namespace korvanta::inline support {

/// One line for each text or control on the screen that is clipped, overlaps another or is too small, and for each key
/// that means two things there (see keyClashes). What lies under a dialog or another cover is left out.
std::vector<std::string> layoutFaults(World& world);

} // namespace korvanta::inline support
