#pragma once

#include "platform/scene/template.h"

namespace korvanta::content {

/// A stretch of white picket fence that bursts into pickets when the player's car runs into it.
Template picketFenceTemplate();
/// A wheelie bin, in one of three paints, that falls apart into its lid, body and wheels under a hard knock.
Template wheelieBinTemplate(int look);
/// A market stall with a striped awning, in one of three paints, that falls apart under a hard knock.
Template marketStallTemplate(int look);

/// Fences before the houses, and bins and stalls before the shops, on the pavements of the city's streets.
void addPavementProps(Object& city);

} // namespace korvanta::content
