#pragma once

#include "platform/core/bitmap.h"

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. What a typeface lacks comes from a fallback, private-use characters are Material icons, and a broken
// sequence shows as a replacement mark. None of this needs a graphics context. The game thread only.
namespace korvanta::inline render {

enum class Font { Regular, Medium, Bold, Black, BlackItalic, Condensed, Serif, Mono, Fallback, FallbackBold, Icons };

/// Characters of one font and direction that are shaped together: a word, a digit or an icon.
struct TextRun {
    std::string text;
    Font font = Font::Regular;
    bool rightToLeft = false;
    float x = 0, width = 0; ///< In ems, from the left end of the line.
};

struct TextLine {
    std::vector<TextRun> runs; ///< From left to right.
    float width = 0;
};

/// Text broken into lines. Lengths are in ems, so that it holds at any size.
struct TextBlock {
    static constexpr float lineHeight = 1.2f;
    /// Below the top of a line. It puts the middle of the capitals in the middle of the line.
    static constexpr float baseline = 0.955f;

    std::vector<TextLine> lines;
    float width = 0;

    Vec2 size() const { return {width, lineHeight * static_cast<float>(lines.size())}; }
};

/// A run as white pixels whose alpha is the coverage.
struct RunPicture {
    Bitmap bitmap;
    Int2 offset; ///< From the run's left end on the baseline to the bitmap's bottom left corner.
};

inline constexpr std::string_view fontFolder = "/usr/share/fonts/truetype";

constexpr bool isIcon(char32_t character) { return character >= 0xe000 && character <= 0xf8ff; }

/// Throws a LaunchError that names the package of a font that is missing from `folder`.
void requireFonts(std::string_view folder = fontFolder);

/// Breaks at line ends, and at spaces where a line would be longer than `widestLine` ems.
TextBlock setText(std::string_view text, Font font, float widestLine = INFINITY);
RunPicture paintRun(const TextRun& run, float pixelsPerEm);

} // namespace korvanta::inline render
