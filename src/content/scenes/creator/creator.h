#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::content {

/// The character creator: a lit stage with the two models, and the panels that dress them.
void buildCreator(Scene& scene);

} // namespace korvanta::content
