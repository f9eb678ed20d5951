#pragma once

#include "platform/core/bitmap.h"
#include "platform/scene/world.h"

#include <string_view>

namespace korvanta::inline support {

/// Draws the world as it stands, offscreen and at the display's size. No time passes.
Bitmap drawFrame(World& world);
/// Writes build/shots/<name>.png; the name may have folders in it.
void saveShot(const Bitmap& picture, std::string_view name);
/// Draws the world as it stands and saves the picture.
Bitmap saveShot(World& world, std::string_view name);

} // namespace korvanta::inline support
