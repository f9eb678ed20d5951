/*
 * Declares the function that fills a scene with the main menu.
 */
#pragma once

#include "platform/scene/scenes.h"

namespace korvanta::content {

void buildMenu(Scene& scene);

} // namespace korvanta::content
