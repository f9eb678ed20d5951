/*
 * Paints shirts, face masks and round portraits from plain shapes, in pixel coordinates with the
 * origin at the top left. A shirt starts as a sheet of its base colour, gets one pattern and then
 * the weave over everything. Masks are chosen by index and painted together at the first request,
 * while shirts and portraits are made afresh at each call. The order of the drawing calls is the
 * order of the layers, so moving one changes what covers what.
 */
#include "content/textures/outfit_paints.h"

#include "content/textures/painter.h"
#include "platform/core/random.h"

#include <array>

namespace korvanta::content::outfitPaints {

namespace {

/// Shirts are 256 pixels round the body and 128 up it, about as the cloth is shaped.
constexpr Vec2 shirtSize{256, 128};

/// Pixels from the top of a shirt's picture at a share of the way up from its hem.
float upShirt(float share) { return shirtSize.y * (1 - share); }

void camouflage(Painter& p, const Shirt& look) {
    // The fixed seed lays the blobs in the same places on every camouflage shirt, so two such
    // shirts differ in their colours alone. One generator runs on through the three shades, which
    // gives each shade places of its own.
    Random random(11);
    for (const Color shade : {look.second, look.third, look.base.shaded(0.75f)})
        for (int blob = 0; blob < 16; ++blob) {
            const Vec2 middle{random.range(0.f, shirtSize.x), random.range(0.f, shirtSize.y)};
            const Vec2 radii{random.range(12.f, 26.f), random.range(6.f, 12.f)};
            // Each blob is drawn again a picture away, so that the pattern tiles.
            for (const Vec2& shift : {Vec2{0, 0}, {-shirtSize.x, 0}, {0, -shirtSize.y}, -shirtSize})
                p.ellipse(middle + shift, radii).fill(shade);
        }
}

TexturePtr paintShirt(const Shirt& look) {
    Painter p(Int2(shirtSize), look.base);
    switch (look.pattern) {
    case Shirt::Pattern::Plain: break;
    case Shirt::Pattern::Stripes:
        // Bands start at 6, 24 and so on to 114; the last ends at 122, inside the 128 rows.
        for (int band = 0; band < 7; ++band) p.rect({0, float(band) * 18 + 6}, {shirtSize.x, 8}).fill(look.second);
        break;
    case Shirt::Pattern::Checks:
        // One loop serves both directions. The 16 columns fill the width, but the height holds 8
        // rows: from i = 8 on, the rows start at 128 or lower and fall outside the picture.
        for (int i = 0; i < 16; ++i) {
            // Half clear, so that crossings look denser: two layers of 0.55 cover 1 - 0.45 * 0.45,
            // about 0.8.
            p.rect({float(i) * 16, 0}, {8, shirtSize.y}).fill(look.second.withAlpha(0.55f));
            p.rect({0, float(i) * 16}, {shirtSize.x, 8}).fill(look.second.withAlpha(0.55f));
            // At 11 to 12.5 the thin line runs inside the gap of 8 to 16 between two columns.
            p.rect({float(i) * 16 + 11, 0}, {1.5f, shirtSize.y}).fill(look.third.withAlpha(0.5f));
        }
        break;
    case Shirt::Pattern::Camouflage: camouflage(p, look); break;
    case Shirt::Pattern::ChestBand:
        // A share of 0.78 is 128 * 0.22, about row 28. The band ends near 54 and the thin one
        // starts near 58, so some 4 rows of the base colour show between them.
        p.rect({0, upShirt(0.78f)}, {shirtSize.x, 26}).fill(look.second);
        p.rect({0, upShirt(0.78f) + 30}, {shirtSize.x, 5}).fill(look.third);
        break;
    case Shirt::Pattern::Dots:
        // Odd rows move by 8 pixels, half the step of 16, which sets their dots between those of
        // the row above.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 16; ++column)
                p.circle({float(column) * 16 + (row % 2 ? 12.f : 4.f), float(row) * 21 + 10}, 4.5f).fill(look.second);
        break;
    case Shirt::Pattern::Yoke:
        p.rect({0, 0}, {shirtSize.x, upShirt(0.62f)}).fill(look.second);
        p.rect({0, upShirt(0.62f)}, {shirtSize.x, 6}).fill(look.third);
        break;
    }
    // The weave of the cloth, which keeps a plain colour from looking like plastic.
    p.noise(0.05f, 1.5f, 3);
    return p.texture();
}

// Masks are 128 pixels across the face and 64 from the chin to the bridge of the nose.

constexpr float maskWidth = 128, maskHeight = 64;

void teeth(Painter& p) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(rgb(0x1d1f26));
    p.roundedRect({24, 26}, {80, 22}, 8).fill(colors::white);
    // Seven lines part the 80 pixels into eight teeth. The round ends add a pixel each, so 27 to
    // 47 reaches just from 26 to 48, the edges of the white.
    for (float x = 34; x < 104; x += 10) p.line({{x, 27}, {x, 47}}).stroke(rgb(0x1d1f26), 2);
    p.line({{24, 37}, {104, 37}}).stroke(rgb(0x1d1f26), 2);
}

void tiger(Painter& p) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(rgb(0xf08a24));
    // Each stripe is 8 pixels wide at the top, the bend and the foot. The first reaches left to 2
    // and the last, at x = 116, right to 124, so none is cut off.
    for (float x = 8; x < maskWidth; x += 18)
        p.polygon({{x, 0}, {x + 8, 0}, {x + 2, 30}, {x + 6, 64}, {x - 2, 64}, {x - 6, 28}}).fill(rgb(0x231f20));
}

void bandana(Painter& p, Color cloth) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(cloth);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            const Vec2 at{float(column) * 16 + (row % 2 ? 12.f : 4.f), float(row) * 16 + 8};
            p.ellipse(at, {4, 2.5f}).fill(colors::white);
            p.circle(at + Vec2{3, 4}, 1.3f).fill(colors::white);
        }
    p.rect({0, 58}, {maskWidth, 3}).fill(colors::white);
}

void chevrons(Painter& p) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(rgb(0x2bb3b1));
    // Starting at -8 brings a chevron into the top corners. The third one, at y = 36, is the one
    // that the white line then follows.
    for (float y = -8; y < maskHeight; y += 22) p.line({{0, y}, {64, y + 16}, {128, y}}).stroke(rgb(0xf2b93b), 7);
    p.line({{0, 36}, {64, 52}, {128, 36}}).stroke(colors::white, 3);
}

void racing(Painter& p) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(colors::white);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            if ((row + column) % 2) p.rect({float(column) * 16, float(row) * 16}, {16, 16}).fill(rgb(0x23252c));
}

void zigzag(Painter& p) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(rgb(0x2c2042));
    for (const auto& [y, color] : {std::pair{14.f, rgb(0xff4fa3)}, {32.f, rgb(0x3fe0f0)}, {50.f, rgb(0xff4fa3)}}) {
        std::vector<Vec2> line;
        // Points alternate 5 pixels below and above the line's height: for y = 14 they go 19, 9,
        // 19. Steps of 8 are exact in floats, so the last point lies on the right edge.
        for (float x = 0; x <= maskWidth; x += 8) line.push_back({x, y + (int(x / 8) % 2 ? -5.f : 5.f)});
        p.line(line).stroke(color, 4);
    }
}

void grin(Painter& p) {
    p.rect({0, 0}, {maskWidth, maskHeight}).fill(rgb(0xf7d046));
    // Each crescent goes out along a deep curve and back along a shallower one. The white one lies
    // inside the dark one and must follow it.
    p.moveTo({34, 26}).curveTo({48, 56}, {80, 56}, {94, 26}).curveTo({80, 40}, {48, 40}, {34, 26}).fill(rgb(0x3a2a1a));
    p.moveTo({44, 36}).curveTo({56, 46}, {72, 46}, {84, 36}).curveTo({72, 41}, {56, 41}, {44, 36}).fill(colors::white);
    for (const float x : {28.f, 100.f}) p.circle({x, 22}, 6).fill(rgb(0xf39a5b, 0.8f));
}

// The index picks the drawing and also seeds the grain. An index without a case returns early with
// the untouched canvas, so a new mask needs a case here as well as a higher maskCount.
TexturePtr paintMask(int index) {
    Painter p({int(maskWidth), int(maskHeight)});
    switch (index) {
    case 1: teeth(p); break;
    case 2: tiger(p); break;
    case 3: bandana(p, rgb(0xc8302e)); break;
    case 4: bandana(p, rgb(0x2c4f9e)); break;
    case 5: chevrons(p); break;
    case 6: racing(p); break;
    case 7: zigzag(p); break;
    case 8: grin(p); break;
    default: return p.texture(TextureWrap::Clamp);
    }
    p.noise(0.04f, 1.5f, std::uint64_t(index));
    return p.texture(TextureWrap::Clamp);
}

} // namespace

TexturePtr shirt(const Shirt& look) { return paintShirt(look); }

TexturePtr mask(int index) {
    static const std::array<TexturePtr, maskCount> made = [] {
        std::array<TexturePtr, maskCount> all;
        for (int i = 0; i < maskCount; ++i) all[std::size_t(i)] = paintMask(i);
        return all;
    }();
    // The checked access throws for an index past the end, and for a negative one too, since the
    // cast turns it into a huge number.
    return made.at(std::size_t(index));
}

Sprite portrait(const Portrait& look) {
    constexpr float size = 128, middle = size / 2;
    Painter p({int(size), int(size)});
    // The clip stays in force for the rest of the portrait: shoulders and hair may run past the
    // circle, and the corners stay unpainted.
    p.circle({middle, middle}, middle - 2).clip();
    p.rect({0, 0}, {size, size})
        .fill(Brush::linear({0, 0}, {0, size}, look.background.shaded(1.15f), look.background.shaded(0.8f)));
    // Long hair hangs behind the neck and head, so it is painted before them.
    if (look.longHair) p.roundedRect({middle - 34, 34}, {68, 72}, 26).fill(look.hair.shaded(0.85f));
    // Shoulders, neck and head.
    p.ellipse({middle, size + 6}, {52, 40}).fill(look.top);
    p.rect({middle - 11, 70}, {22, 26}).fill(look.skin.shaded(0.88f));
    p.ellipse({middle, 58}, {27, 32}).fill(look.skin);
    for (const float side : {-1.f, 1.f}) p.ellipse({middle + side * 27, 60}, {5, 8}).fill(look.skin.shaded(0.92f));
    // The outer curve sinks to 0.25 * 58 + 0.75 * 96 = 86.5 and the inner one to 76.5. The mouth
    // reaches down to about 79 and would be partly hidden if it were painted before the beard.
    if (look.beard)
        p.moveTo({middle - 26, 58})
            .curveTo({middle - 22, 96}, {middle + 22, 96}, {middle + 26, 58})
            .lineTo({middle + 16, 66})
            .curveTo({middle + 8, 80}, {middle - 8, 80}, {middle - 16, 66})
            .close()
            .fill(look.hair);
    // The hair over the crown, parted to one side.
    p.moveTo({middle - 29, 56})
        .curveTo({middle - 32, 18}, {middle + 30, 16}, {middle + 29, 56})
        .curveTo({middle + 20, 36}, {middle - 4, 34}, {middle - 12, 40})
        .curveTo({middle - 18, 44}, {middle - 24, 48}, {middle - 29, 56})
        .fill(look.hair);
    for (const float side : {-1.f, 1.f}) {
        p.circle({middle + side * 10, 60}, 3.2f).fill(rgb(0x2a2220));
        p.line({{middle + side * 15, 51}, {middle + side * 6, 50}}).stroke(look.hair.shaded(0.8f), 2.5f);
    }
    p.moveTo({middle - 9, 75})
        .curveTo({middle - 4, 80}, {middle + 4, 80}, {middle + 9, 75})
        .stroke(rgb(0x9c4a3c), 2.5f);
    return p.sprite();
}

} // namespace korvanta::content::outfitPaints
