#pragma once

#include "platform/scene/object.h"

namespace korvanta::content {

struct OnFootHud;

/// Gives the hero on foot his grappling hook and his wall climb: the hook on his belt and its rope, the aim mark and
/// the hook button on his HUD, the get-off button for a wall, the speed lines of the flight and the climb's ground
/// reset. The hook holds onto what lies on `grappleable`, and the aim follows `heroCamera`.
void fitHeroForClimbing(Object& hero, Object& heroCamera, const OnFootHud& onFoot, LayerMask grappleable);

} // namespace korvanta::content
