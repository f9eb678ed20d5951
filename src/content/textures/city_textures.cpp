/*
 * Paints the repeating surfaces of walls and ground in code, with fixed seeds, so that they come
 * out the same in every run. The public functions hand a painting to kept, which runs it at the
 * first call and returns the same texture from then on. A facade has one painter for both its
 * daytime picture and its glow; the two share their coordinates, so that the light falls exactly
 * on the glass. Change a window's place or size there and both pictures follow.
 */
#include "content/textures/city_textures.h"

#include "content/palette.h"
#include "content/textures/painter.h"
#include "platform/core/random.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace korvanta::content::cityTextures {

namespace {

constexpr int cell = 64, cells = 4;

/// Which windows of the four by four glow at night, and how warmly. The same share glows in every texture: a chance
/// for each window alone would light nearly all of one texture, and every floor of the towers that wear it.
Color glowOf(int x, int y, std::uint64_t seed) {
    // Of the 16 windows, exactly 7 glow, whatever the seed.
    constexpr int litWindows = 7;
    std::array<int, std::size_t(cells) * cells> order{};
    std::iota(order.begin(), order.end(), 0);
    // Each call shuffles anew, but the same seed gives the same order, so the 16 calls for one
    // texture agree on which windows are lit.
    Random random(seed * 97 + 5);
    // A shuffle from the back: place i swaps with one of the places 0 to i. It relies on range
    // leaving out its upper end, as index 16 would lie past the array.
    for (int i = cells * cells - 1; i > 0; --i)
        std::swap(order[std::size_t(i)], order[std::size_t(random.range(0, i + 1))]);
    // The window's place in the shuffled order decides both whether it glows and its colour.
    const auto rank = std::ranges::find(order, y * cells + x) - order.begin();
    if (rank >= litWindows) return colors::black;
    // Rank 0 gets the pure window colour, and rank 6 lies 6/7 of the way to the lamplight.
    return lerp(palette::windowLit, palette::lamplight.shaded(1.1f), float(rank) / float(litWindows));
}

/// Wall, frames and glass of domestic windows; or only the glow of the lit ones.
TexturePtr paintWindows(bool lit) {
    Painter p({cell * cells, cell * cells}, lit ? colors::black : colors::white);
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            // The glass takes 32 of a cell's 64 pixels, with 16 left on either side. Frame and
            // sill also stay inside the cell, so nothing is cut at the texture's edge.
            const Vec2 corner{float(x * cell) + 16, float(y * cell) + 12};
            const Vec2 size{32, 38};
            if (lit) {
                p.rect(corner, size).fill(glowOf(x, y, 1));
                continue;
            }
            // The frame is a larger rectangle whose middle the glass then covers, so it has to
            // come first.
            p.rect(corner + Vec2{-3, -3}, size + Vec2{6, 6}).fill(palette::trim);
            p.rect(corner, size)
                .fill(Brush::linear(corner, corner + size, palette::glass.shaded(0.75f), palette::glassDark));
            p.polygon({corner, corner + Vec2{14, 0}, corner + Vec2{0, 18}}).fill(colors::white.withAlpha(0.25f));
            p.line({corner + Vec2{size.x / 2, 0}, corner + Vec2{size.x / 2, size.y}}).stroke(palette::trim, 3);
            p.rect(corner + Vec2{-5, size.y + 2}, {size.x + 10, 5}).fill(palette::concrete);
        }
    if (!lit) p.noise(0.05f, 3, 4);
    return p.texture();
}

// A bay's glass is 58 by 50 pixels in a cell of 64, which leaves 6 pixels of steel between bays
// and 14 between floors. The glow uses another seed than the domestic windows and so shuffles an
// order of its own.
TexturePtr paintCurtainWall(bool lit) {
    Painter p({cell * cells, cell * cells}, lit ? colors::black : palette::steel.shaded(1.1f));
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) {
            const Vec2 corner{float(x * cell) + 3, float(y * cell) + 12};
            const Vec2 size{float(cell) - 6, float(cell) - 14};
            if (lit) {
                p.rect(corner, size).fill(glowOf(x, y, 2).shaded(0.9f));
                continue;
            }
            p.rect(corner, size)
                .fill(Brush::linear(corner, corner + Vec2{size.x * 0.6f, size.y},
                                    lerp(palette::glass, colors::white, 0.45f), palette::glass.shaded(0.75f)));
            p.line({corner + Vec2{size.x / 2, 0}, corner + Vec2{size.x / 2, size.y}}).stroke(palette::chrome, 2);
        }
    return p.texture();
}

TexturePtr paintShopFront(bool lit) {
    constexpr Vec2 size{256, 192};
    Painter p(Int2(size), lit ? colors::black : palette::concrete);
    // The sign band, white so that the wall colour tints it.
    p.rect({0, 0}, {256, 34}).fill(lit ? colors::white.shaded(0.45f) : colors::white);
    // The door ends at 58 + 134 = 192, the bottom of the picture, so its frame is widened at the
    // top and sides but not below.
    const Vec2 window{14, 50}, windowSize{150, 128}, door{182, 58}, doorSize{58, 134};
    if (lit) {
        p.rect(window, windowSize).fill(palette::windowLit.shaded(0.9f));
        p.rect(door, doorSize).fill(palette::windowLit.shaded(0.6f));
        return p.texture();
    }
    p.rect(window - Vec2{5}, windowSize + Vec2{10}).fill(palette::iron);
    p.rect(window, windowSize).fill(Brush::linear(window, window + windowSize, palette::glass, palette::glassDark));
    p.polygon({window, window + Vec2{60, 0}, window + Vec2{0, 70}}).fill(colors::white.withAlpha(0.2f));
    p.rect(door - Vec2{5}, doorSize + Vec2{10, 5}).fill(palette::iron);
    p.rect(door, doorSize).fill(Brush::linear(door, door + doorSize, palette::glass.shaded(0.8f), palette::glassDark));
    p.rect(door + Vec2{doorSize.x - 12, 60}, {5, 20}).fill(palette::chrome);
    p.rect({0, 34}, {256, 6}).fill(palette::trim);
    return p.texture();
}

/// Paints on first use and keeps the texture: each caller's own painting is a type of its own.
template <class Paint> const TexturePtr& kept(Paint paint) {
    // The static belongs to one instance of the template. Callers must therefore pass lambdas: two
    // function pointers of the same type would share an instance, and the second would get the
    // first one's texture.
    static const TexturePtr texture = paint();
    return texture;
}

// Grain comes before strength here, while Painter::noise takes strength first.
TexturePtr paintGround(Color base, float grain, float strength, std::uint64_t seed) {
    return Painter({128, 128}, base).noise(strength, grain, seed).texture();
}

} // namespace

const TexturePtr& windows() {
    return kept([] { return paintWindows(false); });
}

const TexturePtr& windowsLit() {
    return kept([] { return paintWindows(true); });
}

const TexturePtr& curtainWall() {
    return kept([] { return paintCurtainWall(false); });
}

const TexturePtr& curtainWallLit() {
    return kept([] { return paintCurtainWall(true); });
}

const TexturePtr& shopFront() {
    return kept([] { return paintShopFront(false); });
}

const TexturePtr& shopFrontLit() {
    return kept([] { return paintShopFront(true); });
}

const TexturePtr& paving() {
    return kept([] {
        Painter p({128, 128}, colors::white);
        // The grain goes on before the joints, which keeps the joints an even grey.
        p.noise(0.06f, 2, 3);
        // Lines lie on both outer edges, at 0 and 128. Half of their 2 pixels falls outside, and
        // the neighbouring tile supplies that half.
        for (int i = 0; i <= 4; ++i) {
            const float at = float(i) * 32;
            p.line({{at, 0}, {at, 128}}).line({{0, at}, {128, at}}).stroke(colors::white.shaded(0.82f), 2);
        }
        return p.texture();
    });
}

const TexturePtr& asphalt() {
    return kept([] { return paintGround(colors::white, 1.5f, 0.12f, 5); });
}

const TexturePtr& grass() {
    return kept([] { return paintGround(colors::white, 6, 0.18f, 6); });
}

const TexturePtr& concrete() {
    return kept([] { return paintGround(palette::concrete, 3, 0.1f, 7); });
}

const TexturePtr& water() {
    return kept([] {
        Painter p({128, 128}, colors::white);
        Random random(8);
        for (int i = 0; i < 24; ++i) {
            // The order of the random draws is part of the picture: one more draw here would move
            // all later streaks.
            const Vec2 at{random.range(0.f, 128.f), random.range(0.f, 128.f)};
            p.line({at, at + Vec2{random.range(8.f, 22.f), 0}}).stroke(colors::white.shaded(1.2f).withAlpha(0.6f), 2);
        }
        return p.noise(0.08f, 8, 9).texture();
    });
}

const TexturePtr& corrugated() {
    return kept([] {
        Painter p({64, 64}, colors::white);
        // Eight ribs of 5 light and 3 dark pixels fill the 64 exactly, so the pattern repeats
        // without a step.
        for (int i = 0; i < 8; ++i) p.rect({float(i) * 8 + 5, 0}, {3, 64}).fill(colors::white.shaded(0.78f));
        return p.texture();
    });
}

} // namespace korvanta::content::cityTextures
