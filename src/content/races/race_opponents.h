#pragma once

#include "platform/scene/template.h"

namespace korvanta::content::races {

/// The cars that line up against the player, from the fleet's looks: each carries its race record and tracker, and
/// leaves the street a little after the finish.
List<Template> opponentCars();

} // namespace korvanta::content::races
