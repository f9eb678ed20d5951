/*
 * Paints the textures for the avatar's face details and for the prints on its tops. Face layers go
 * on a bare canvas and clamp at the edges, while the prints are greys on white that a garment's
 * colour can tint. The public functions look a texture up by its enum value in a static array that
 * is painted whole at the first call.
 */
#include "content/textures/avatar_paints.h"

#include "content/textures/painter.h"
#include "platform/core/random.h"

#include <array>

namespace korvanta::content::avatarPaints {

namespace {

/// The face layer is 256 pixels each way: the cheeks lie about a quarter of the way in from each side, at a height of
/// 150 pixels from the top, the eyes at 102 and the mouth at 221.
constexpr float faceSize = 256, cheekX = 68, cheekY = 150, eyeY = 102;

/// Paints `left` and its mirror image across the middle of the face.
void bothSides(const std::function<void(float side, float x)>& left) {
    // Runs the painter twice, and a point is written as edge + side * distance. For a distance of
    // 68 that gives 68 on the left and 256 - 68 = 188 on the right.
    for (const float side : {1.f, -1.f}) left(side, side > 0 ? 0 : faceSize);
}

TexturePtr freckles() {
    Painter p({256, 256});
    Random random(17);
    const Color spot = rgb(0x8a5536, 0.78f);
    // Scales a random point in the unit circle by `reach`, so the spots fill an ellipse. The
    // second cheek draws new numbers, so the two do not match spot for spot.
    const auto scatter = [&](Vec2 middle, Vec2 reach, int count) {
        for (int i = 0; i < count; ++i) {
            const Vec2 at = middle + reach * random.inUnitCircle();
            p.circle(at, random.range(2.2f, 3.6f)).fill(spot.withAlpha(random.range(0.45f, 0.8f)));
        }
    };
    bothSides([&](float side, float edge) { scatter({edge + side * (cheekX + 8), cheekY - 8}, {30, 20}, 34); });
    scatter({128, 132}, {20, 9}, 14);
    return p.texture(TextureWrap::Clamp);
}

TexturePtr blush() {
    Painter p({256, 256});
    const Color pink = rgb(0xec6f86);
    bothSides([&](float side, float edge) {
        const Vec2 cheek{edge + side * cheekX, cheekY};
        p.circle(cheek, 40).fill(Brush::radial(cheek, 40, pink.withAlpha(0.55f), pink.withAlpha(0)));
    });
    return p.texture(TextureWrap::Clamp);
}

TexturePtr warPaint() {
    Painter p({256, 256});
    const Color blue = rgb(0x1f6fe0, 0.92f), white = colors::white.withAlpha(0.95f);
    bothSides([&](float side, float edge) {
        const float x = edge + side * 40;
        p.polygon({{x, eyeY + 22}, {x + side * 62, eyeY + 18}, {x + side * 58, eyeY + 34}, {x + side * 4, eyeY + 40}})
            .fill(blue);
        p.polygon({{x + side * 6, eyeY + 46},
                   {x + side * 56, eyeY + 42},
                   {x + side * 52, eyeY + 52},
                   {x + side * 8, eyeY + 56}})
            .fill(white);
    });
    return p.texture(TextureWrap::Clamp);
}

constexpr Color weave = rgb(0xc4c9d2), darkWeave = rgb(0x9aa1ad);

TexturePtr stripes() {
    Painter p({256, 256}, colors::white);
    // Eight bands at a pitch of 32 fill the height exactly, so the stripes go on evenly when the
    // texture repeats.
    for (int band = 0; band < 8; ++band) p.rect({0, float(band) * 32 + 10}, {256, 13}).fill(weave);
    return p.texture();
}

TexturePtr checks(int cells) {
    Painter p({256, 256}, colors::white);
    // With 8 cells the pitch is 32 and a band 16. Bands are partly see-through, so the squares
    // where they cross come out darker, as in woven cloth.
    const float pitch = 256.f / float(cells), band = pitch / 2;
    for (int i = 0; i < cells; ++i) {
        p.rect({float(i) * pitch, 0}, {band, 256}).fill(weave.withAlpha(0.75f));
        p.rect({0, float(i) * pitch}, {256, band}).fill(weave.withAlpha(0.75f));
    }
    return p.texture();
}

TexturePtr dots() {
    Painter p({256, 256}, colors::white);
    // Odd rows move half a pitch sideways. Centres run from 8 to 248 with a radius of 7, so no dot
    // is cut at the edge.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            p.circle({float(column) * 32 + (row % 2 ? 24.f : 8.f), float(row) * 32 + 16}, 7).fill(weave);
    return p.texture();
}

TexturePtr camouflage() {
    Painter p({256, 256}, colors::white);
    Random random(5);
    for (const Color shade : {weave, darkWeave, rgb(0x7b8290)})
        for (int blob = 0; blob < 14; ++blob) {
            // Values in braces are worked out from left to right, so the fixed seed gives the same
            // blobs each time.
            const Vec2 middle{random.range(0.f, 256.f), random.range(0.f, 256.f)};
            const Vec2 radii{random.range(14.f, 30.f), random.range(9.f, 18.f)};
            // Each blob is drawn again a picture away, so that the pattern tiles.
            for (const Vec2& shift : {Vec2{0, 0}, {-256, 0}, {0, -256}, {-256, -256}})
                p.ellipse(middle + shift, radii).fill(shade);
        }
    return p.texture();
}

} // namespace

TexturePtr faceDetail(FaceDetail detail) {
    // The order must follow that of FaceDetail, whose value is the index.
    static const std::array made{freckles(), blush(), warPaint()};
    return made[std::size_t(detail)];
}

TexturePtr print(Print pattern) {
    static const std::array made{stripes(), checks(8), dots(), camouflage()};
    return made[std::size_t(pattern)];
}

TexturePtr printTrim(Print pattern) {
    // The trim's checks have twice as many cells as the print's, so they are half the size.
    static const TexturePtr plain = Painter({4, 4}, colors::white).texture(), fine = checks(16);
    switch (pattern) {
    case Print::Checks: return fine;
    case Print::Camouflage: return print(pattern);
    default: return plain;
    }
}

} // namespace korvanta::content::avatarPaints
