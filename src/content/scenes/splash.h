#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::content {

void buildSplash(Scene& scene);

/// The splash as it is left behind: the device sized up and the services running, with no consent asked and no waiting.
void startServicesAtOnce(World& world);

} // namespace korvanta::content
