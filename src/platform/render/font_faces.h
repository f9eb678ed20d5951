#pragma once

#include "platform/render/font.h"

// What setting text needs to know of the font files.
namespace korvanta::inline render {

/// The font that draws `character` in a text set in `wanted`.
Font fontFor(char32_t character, Font wanted);
/// How far the run moves the pen, in ems.
float advanceOf(const TextRun& run);

constexpr bool isArabic(char32_t c) {
    return (c >= 0x600 && c <= 0x6ff) || (c >= 0x750 && c <= 0x77f) || (c >= 0xfb50 && c <= 0xfdff) ||
           (c >= 0xfe70 && c <= 0xfefc);
}

} // namespace korvanta::inline render
