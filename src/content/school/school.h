#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::content {

/// The driving school: the chosen level of the thirty, in the school's town and the road style chosen in the menu,
/// driven in the car chosen in the garage.
void buildSchool(Scene& scene);

} // namespace korvanta::content
