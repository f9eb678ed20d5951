#pragma once

#include "platform/scene/object.h"

namespace korvanta::content {

/// Gives a car made from the fleet's template what the hood view shows and hides: the driver's gloved hands on the
/// wheel, which only the hood view shows, and an air freshener and a nodding dog in the windscreen, which it hides.
/// Marks the car as a player's vehicle.
void addDriversView(Object& car);

} // namespace korvanta::content
