#pragma once

#include "platform/core/bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvanta::inline storage {

/// The bytes of a PNG file. An empty bitmap is a stop.
std::string encodePng(const Bitmap& bitmap);
/// Nothing for bytes that are no PNG, or for a picture with a side above `maxSide`.
std::optional<Bitmap> decodePng(std::string_view bytes, int maxSide = 8192);

} // namespace korvanta::inline storage
