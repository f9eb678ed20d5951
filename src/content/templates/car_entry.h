#pragma once

#include "platform/scene/object.h"

namespace korvanta::content {

/// Readies a car made from the fleet's template for the hero to get into: where he stands at each door, its hinges,
/// its seat, the door's sound and the nitro's burn at the exhaust, on a `CarComponents` at its root.
void fitCarEntry(Object& car);

} // namespace korvanta::content
