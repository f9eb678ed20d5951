#pragma once

#include "platform/scene/object.h"

namespace korvanta::content {

/// The city's quick recolouring of the car at whose door the hero stands: colours, wheels and a rainbow. Its button
/// goes into `place`, which the hero shows at a car's door.
void buildCarRecolour(Object& screen, Object& place);

} // namespace korvanta::content
