/*
 * Opens the typefaces and uses them to choose a font for a character, measure a run and paint it.
 * Each font is opened on first use and then kept, as one copy at a fixed size for measuring and
 * one that is resized for painting. Layout calls fontFor and advanceOf, whose ems hold at any
 * size; paintRun later turns the same run into pixels. The faces and their stores are shared
 * without a lock, so all calls belong on one thread.
 */
#include "platform/render/font_faces.h"

#include "platform/core/fault.h"
#include "platform/core/string_map.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <memory>
#include <utility>

namespace korvanta::inline render {

namespace {

// The path is relative to the font folder; the package is what the error message tells the user to
// install.
struct FontFile {
    const char* path;
    const char* package;
};

constexpr const char *roboto = "fonts-roboto-unhinted", *dejaVu = "fonts-dejavu-core";

/// In the order of Font.
constexpr FontFile fontFiles[] = {
    {"roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", roboto},
    {"roboto/unhinted/RobotoTTF/Roboto-Medium.ttf", roboto},
    {"roboto/unhinted/RobotoTTF/Roboto-Bold.ttf", roboto},
    {"roboto/unhinted/RobotoTTF/Roboto-Black.ttf", roboto},
    {"roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf", roboto},
    {"roboto/unhinted/RobotoCondensed-Bold.ttf", roboto},
    {"dejavu/DejaVuSerif-Bold.ttf", dejaVu},
    {"dejavu/DejaVuSansMono-Bold.ttf", dejaVu},
    {"dejavu/DejaVuSans.ttf", dejaVu},
    {"dejavu/DejaVuSans-Bold.ttf", dejaVu},
    {"material-design-icons-iconfont/MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont"},
};
// Fonts index this table directly. The check catches a missing entry, though not a wrong order,
// and relies on Icons being the last of Font.
static_assert(std::size(fontFiles) == static_cast<std::size_t>(Font::Icons) + 1);

constexpr int measuringSize = 512;   ///< Pixels to the em, so that whole pixels are exact enough.
constexpr int eighthOfAPixelDpi = 9; ///< At this resolution a point is an eighth of a pixel.
constexpr float iconDrop = 0.145f;   ///< Ems below the baseline, which centre an icon on the capitals.
// Per face. A full store is emptied as a whole, and the widths are measured again as they are
// needed.
constexpr std::size_t mostAdvances = 20000;

[[noreturn]] void failMissing(const std::filesystem::path& path, const FontFile& file) {
    throw LaunchError("the font " + path.string() + " is missing: install the package " + file.package);
}

using OpenFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

OpenFont open(Font font) {
    if (!TTF_WasInit()) TTF_Init();
    const FontFile& file = fontFiles[static_cast<std::size_t>(font)];
    const std::filesystem::path path = std::filesystem::path(fontFolder) / file.path;
    OpenFont opened(TTF_OpenFont(path.c_str(), measuringSize), TTF_CloseFont);
    if (!opened) failMissing(path, file);
    return opened;
}

/// A font opened twice, because a change of size empties its store of glyphs.
struct Face {
    explicit Face(Font font) : measuring(open(font)), painting(open(font)) {
        // Without hinting, widths grow in proportion to size, so one measurement serves them all.
        // The painted copy gets light hinting for sharper letters, except for icons.
        TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(painting.get(), font == Font::Icons ? TTF_HINTING_NONE : TTF_HINTING_LIGHT_SUBPIXEL);
        int advance = 0;
        TTF_GlyphMetrics32(measuring.get(), ' ', nullptr, nullptr, nullptr, nullptr, &advance);
        margin = font == Font::Icons ? 0 : static_cast<float>(advance) / measuringSize;
    }

    /// Spaces on both sides keep overhanging letters from shifting the run.
    std::string padded(const std::string& text) const { return margin > 0 ? ' ' + text + ' ' : text; }

    OpenFont measuring, painting;
    float margin = 0; ///< The width of such a space, in ems.
    int paintingSize = 0;
    StringMap<float> advances;
};

// The reference stays good for the rest of the run, since a face is not replaced once made. Throws
// a LaunchError when the font cannot be opened.
Face& faceOf(Font font) {
    static std::array<std::unique_ptr<Face>, std::size(fontFiles)> faces;
    auto& face = faces[static_cast<std::size_t>(font)];
    if (!face) face = std::make_unique<Face>(font);
    return *face;
}

// Direction and script stay set on the shared font, so they are set anew before each use;
// otherwise a Latin run after an Arabic one would be shaped from right to left.
TTF_Font* directed(const OpenFont& font, const TextRun& run) {
    TTF_SetFontDirection(font.get(), run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font.get(), run.rightToLeft ? "Arab" : "Latn");
    return font.get();
}

/// The covered part of a 32-bit surface, whose rows run from the top. The offset is from its bottom left corner.
RunPicture trimmed(const SDL_Surface& surface) {
    // Counts y from the bottom, as Bitmap does here, and reads the alpha from the top byte of the
    // pixel. Rows are pitch bytes apart, which can be more than the width needs.
    const auto coverage = [&](int x, int y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // Starts inside out, so that high stays at -1 when no pixel is covered. Columns 3 to 10 make a
    // bitmap 10 - 3 + 3 = 10 wide: eight covered and one clear on either side.
    Int2 low{surface.w, surface.h}, high{-1};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (coverage(x, y)) low = glm::min(low, {x, y}), high = glm::max(high, {x, y});
    if (high.x < 0) return {};

    // A clear rim lets the edges fade when the picture is turned or scaled.
    RunPicture picture{Bitmap(high - low + 3, {255, 255, 255, 0}), low - 1};
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) picture.bitmap.at(x - low.x + 1, y - low.y + 1).a = coverage(x, y);
    return picture;
}

} // namespace

// Checks that the files exist without opening them, so that a missing font shows at once and not
// when its first text is set.
void requireFonts(std::string_view folder) {
    for (const FontFile& file : fontFiles)
        if (const auto path = std::filesystem::path(folder) / file.path; !exists(path)) failMissing(path, file);
}

// Arabic goes to a fallback even where the wanted font has the letter, which keeps a word in one
// font. The fallback itself is not asked whether it has the character.
Font fontFor(char32_t character, Font wanted) {
    if (isIcon(character)) return Font::Icons;
    if (!isArabic(character) && TTF_GlyphIsProvided32(faceOf(wanted).measuring.get(), character)) return wanted;
    return wanted == Font::Regular || wanted == Font::Fallback ? Font::Fallback : Font::FallbackBold;
}

// Results are stored by text within each face. Direction is not part of the key, because takeRun
// derives it from the text.
float advanceOf(const TextRun& run) {
    if (run.font == Font::Icons) return 1;
    Face& face = faceOf(run.font);
    if (const auto known = face.advances.find(run.text); known != face.advances.end()) return known->second;
    if (face.advances.size() >= mostAdvances) face.advances.clear();
    int width = 0;
    TTF_SizeUTF8(directed(face.measuring, run), face.padded(run.text).c_str(), &width, nullptr);
    // The padding spaces are taken off again: 512 pixels with a margin of 0.25 leave 1 - 0.5 = 0.5
    // ems.
    return face.advances[run.text] = std::max(0.f, static_cast<float>(width) / measuringSize - 2 * face.margin);
}

RunPicture paintRun(const TextRun& run, float pixelsPerEm) {
    Face& face = faceOf(run.font);
    // Eighths of a pixel let sizes fall between whole pixels: 20.3 pixels to the em become 162
    // points, or 20.25 pixels. The least is one pixel.
    const int points = std::max(8, roundToInt(pixelsPerEm * 8));
    // Set only on a change, because a new size throws away the glyphs already drawn.
    if (std::exchange(face.paintingSize, points) != points)
        TTF_SetFontSizeDPI(face.painting.get(), points, eighthOfAPixelDpi, eighthOfAPixelDpi);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(directed(face.painting, run), face.padded(run.text).c_str(), {255, 255, 255, 255}),
        SDL_FreeSurface);
    if (!surface) return {};

    RunPicture picture = trimmed(*surface);
    // Moves the origin from the surface's corner to the run's left end on the baseline. In a
    // surface 24 high with an ascent of 19, the baseline lies 5 above the bottom, so a picture
    // that starts at 4 gets -1.
    picture.offset -= Int2{roundToInt(face.margin * pixelsPerEm), surface->h - TTF_FontAscent(face.painting.get())};
    if (run.font == Font::Icons) picture.offset.y -= roundToInt(iconDrop * pixelsPerEm);
    return picture;
}

} // namespace korvanta::inline render
