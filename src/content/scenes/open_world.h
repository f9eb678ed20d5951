#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::content {

/// The open city: the hero at one of the start points, the chosen car beside him, the sky and weather, the on-foot
/// and driving screens, the radio and the pause panel. The city itself comes in additive scenes.
void buildOpenWorld(Scene& scene);

} // namespace korvanta::content
