#pragma once

#include "platform/scene/object.h"

namespace korvanta::vehicles {
class GameControl;
}

namespace korvanta::content {

/// The plain vehicle controls on `panel`, which drive the motorbike through the shared controls: steering arrows on
/// the left, gas and brake on the right with the boost above them, and the way off.
void addPlainVehicleControls(Object& panel, vehicles::GameControl& control);

} // namespace korvanta::content
