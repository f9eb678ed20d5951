/*
 * Packs bitmaps into rows, called shelves, on one square page and remembers where each word and
 * picture lies. Both look-ups add what is new through add, which gets its room from reserve.
 * Nothing is removed singly: when room runs out a flag is raised, and the caller has to restart or
 * grow and then ask for every place again.
 */
#include "platform/ui/atlas.h"

#include <fmt/core.h>

#include <utility>

namespace korvanta::ui {

namespace {

constexpr int largestSide = 4096, largestPicture = 400, shelfStep = 8;
/// Plain filtering looks right up to about two texels a pixel.
constexpr float mostTexelsPerPixel = 1.9f;

// An odd side is rounded up, so 5 pixels become 3.
Bitmap halved(const Bitmap& source) {
    Bitmap half((source.size() + 1) / 2);
    for (int y = 0; y < half.size().y; ++y)
        for (int x = 0; x < half.size().x; ++x) {
            Vec3 sum;
            float weights = 0, alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Rgba8 pixel = source.at(2 * x + corner % 2, 2 * y + corner / 2);
                // Colours are weighted by alpha, so that invisible pixels do not tint the edges.
                // The small extra weight avoids a division by zero where all four are transparent.
                const float weight = pixel.a + 0.01f;
                sum += Vec3(pixel.r, pixel.g, pixel.b) * weight;
                weights += weight;
                alpha += pixel.a;
            }
            sum /= weights * 255;
            half.at(x, y) = toRgba8({sum.r, sum.g, sum.b, alpha / (4 * 255)});
        }
    return half;
}

} // namespace

// Every Rect handed out before is void after this. The white patch goes in first, while there is
// sure to be room.
void Atlas::restart() {
    page = std::make_shared<Texture>(Texture{Bitmap(Int2{side}), TextureWrap::Clamp, TextureFilter::Linear, "screen"});
    shelves.clear();
    words.clear();
    pictures.clear();
    overflowed = false;
    whiteUv = add(Bitmap({2, 2}, {255, 255, 255, 255}));
}

bool Atlas::grow() {
    if (side >= largestSide) return false;
    side *= 2;
    restart();
    return true;
}

// Heights are rounded up to steps of 8 so that similar sizes share a shelf: 21 becomes 24 and may
// use shelves 24 to 36 high, which limits the waste.
std::optional<Int2> Atlas::reserve(Int2 size) {
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + size.x <= side)
            return Int2{std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + height > side || size.x > side) return {};
    shelves.push_back({top, height, size.x});
    return Int2{0, top};
}

Rect Atlas::add(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    // The edge pixels are repeated all round, so that filtering never reads a neighbour.
    const Int2 size = bitmap.size();
    // One pixel more on each side for the repeated edge; the returned uv leaves that edge out.
    const std::optional<Int2> corner = reserve(size + 2);
    overflowed |= !corner;
    if (!corner) return {};
    for (int y = -1; y <= size.y; ++y)
        for (int x = -1; x <= size.x; ++x) page->bitmap.at(corner->x + 1 + x, corner->y + 1 + y) = bitmap.at(x, y);
    ++page->revision;
    return {Vec2(*corner + 1) / float(side), Vec2(*corner + 1 + size) / float(side)};
}

const Atlas::Word& Atlas::word(const TextRun& run, float pixelsPerEm) {
    // The size is keyed in eighths of a pixel, so tiny differences in scale share one painted
    // word.
    const std::string key = fmt::format("{} {} {}", static_cast<int>(run.font), roundToInt(pixelsPerEm * 8), run.text);
    const auto [entry, isNew] = words.try_emplace(key);
    if (isNew) {
        const auto [bitmap, offset] = paintRun(run, pixelsPerEm);
        // A run that is empty or finds no room keeps an empty Word, and is not painted again
        // before a restart.
        if (const Rect uv = add(bitmap); uv != Rect{}) entry->second = {uv, {offset, offset + bitmap.size()}};
    }
    return entry->second;
}

std::optional<Rect> Atlas::picture(const TexturePtr& source, float texelsPerPixel) {
    if (source->revision != 0 || source->bitmap.empty() || source->filter != TextureFilter::Mipmaps) return {};
    int halvings = 0, longest = std::max(source->size().x, source->size().y);
    // For example, 5 texels a pixel on a side of 1000 take two halvings, to 1.25 and 250, which is
    // within largestPicture.
    for (; texelsPerPixel > mostTexelsPerPixel && longest > 1; texelsPerPixel /= 2, longest /= 2) ++halvings;
    if (longest > largestPicture) return {};

    // The key holds the texture pointer, which keeps the source alive until the next restart.
    const auto [entry, isNew] = pictures.try_emplace({source, halvings});
    if (isNew) {
        Bitmap reduced = source->bitmap;
        for (int i = 0; i < halvings; ++i) reduced = halved(reduced);
        entry->second = add(reduced);
    }
    return entry->second == Rect{} ? std::nullopt : std::optional(entry->second);
}

} // namespace korvanta::ui
