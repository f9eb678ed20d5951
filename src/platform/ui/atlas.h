#pragma once

#include "platform/core/string_map.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"

#include <map>
#include <optional>

namespace korvanta::ui {

/// One texture that holds the words and the small sprites in use, so that a screen is drawn in few batches.
class Atlas {
public:
    struct Word {
        Rect uv;
        Rect pixels; ///< About the run's left end on the baseline.
    };

    Atlas() { restart(); }

    const TexturePtr& texture() const { return page; }
    Rect white() const { return whiteUv; }
    const Word& word(const TextRun& run, float pixelsPerEm);
    /// Where the whole of `source` lies, reduced to suit `texelsPerPixel`. None for one that is large, has
    /// been edited, or is not meant to be reduced, as a render texture is not.
    std::optional<Rect> picture(const TexturePtr& source, float texelsPerPixel);

    /// Something has not found room since the last restart.
    bool hasOverflowed() const { return overflowed; }
    void restart();
    /// Restarts at twice the size. False at the largest.
    bool grow();

private:
    struct Shelf {
        int y, height, used;
    };

    std::optional<Int2> reserve(Int2 size);
    Rect add(const Bitmap& bitmap);

    int side = 1024;
    TexturePtr page;
    std::vector<Shelf> shelves;
    StringMap<Word> words;
    std::map<std::pair<TexturePtr, int>, Rect> pictures; ///< By source and the number of halvings.
    Rect whiteUv;
    bool overflowed = false;
};

} // namespace korvanta::ui
