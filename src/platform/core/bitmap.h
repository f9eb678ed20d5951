#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"

#include <span>
#include <vector>

namespace korvanta::inline core {

/// Pixels in memory, with straight alpha. Row 0 is the bottom one, as on the screen and in texture coordinates.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Int2 size, Rgba8 fill = {});

    Int2 size() const { return extent; }
    bool empty() const { return data.empty(); }
    /// A point outside the bitmap names the nearest pixel.
    Rgba8& at(int x, int y) { return data[offset(x, y)]; }
    Rgba8 at(int x, int y) const { return data[offset(x, y)]; }
    std::span<Rgba8> pixels() { return data; }
    std::span<const Rgba8> pixels() const { return data; }
    bool operator==(const Bitmap&) const = default;

private:
    std::size_t offset(int x, int y) const;

    Int2 extent;
    std::vector<Rgba8> data;
};

} // namespace korvanta::inline core
