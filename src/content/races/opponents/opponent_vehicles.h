#pragma once

#include "platform/scene/template.h"

namespace korvanta::content::races {

/// The opponents that a race lays on its grid: racing cars of the fleet on the race kit's physics, each with its
/// driver, record and progress.
List<Template> opponentVehicles();

/// The race kit's motorbike with its rider, and its driver.
Template opponentBike();

/// The race's surface table (road, pavement and quay; grass off the road) and the layer of tyre marks, under `parent`.
void addRaceSurfaces(Object& parent);

} // namespace korvanta::content::races
