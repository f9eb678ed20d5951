/*
 * Stores pixels row by row, takes negative sides as 0 and clamps points to the edge.
 */
#include "platform/core/bitmap.h"

#include "platform/core/fault.h"

namespace korvanta::inline core {

Bitmap::Bitmap(Int2 size, Rgba8 fill)
    : extent(glm::max(size, Int2{0})), data(static_cast<std::size_t>(extent.x) * extent.y, fill) {}

std::size_t Bitmap::offset(int x, int y) const {
    if (data.empty()) fail("a pixel of an empty bitmap");
    // In a 4 by 3 bitmap (5, 1) gives 1 * 4 + 3 = 7.
    return static_cast<std::size_t>(std::clamp(y, 0, extent.y - 1)) * extent.x + std::clamp(x, 0, extent.x - 1);
}

} // namespace korvanta::inline core
