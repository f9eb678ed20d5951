/*
 * Draws the face on the head's form, in full for Near and as a few flat shapes for Far. Most
 * outlines are written in millimetres about an anchor, which around turns into metres, and are
 * laid at small distances from the skin that decide which covers which. addFace draws the paired
 * features in a group that flips X for the left side, then the nose and mouth once, as they
 * straddle the middle.
 */
#include "content/models/people/face.h"

#include "content/models/people/tailor.h"

namespace korvanta::content {

namespace {

constexpr Color eyeWhite = rgb(0xFDFCF8), lash = rgb(0x2A1E1E), mouthInside = rgb(0x7A2C32);
/// These multiply the skin, and so suit every tone.
constexpr Color flush{1, 0.9f, 0.87f}, earHollow{0.88f, 0.72f, 0.68f}, femaleLips{0.92f, 0.47f, 0.52f};
/// The features are flat layers on the skin, this far apart.
constexpr float layer = 0.0009f;

Outline oval(Vec2 center, Vec2 radii, int sides) {
    Outline outline = ellipseOutline(radii, sides);
    for (Vec2& point : outline) point += center;
    return outline;
}

Outline around(Vec2 origin, Outline points) {
    for (Vec2& point : points) point = origin + point / 1000.f;
    return points;
}

void addEye(Tailor& t, float side) {
    const Form& head = t.anatomy.head;
    const Vec2 eye = face::eye, iris = eye + Vec2{-0.0012f, 0.0005f};
    const float tall = t.isFemale() ? 1.1f : 0.97f;
    Outline upperLid{{-19, -2}, {-14, 9 * tall}, {-5, 14.5f * tall}, {6, 14.5f * tall}, {15, 9.5f * tall}, {20.5f, 0}};
    // The white takes its upper edge from the same points as the lashes. It is copied before the
    // female lid is lengthened below, so only the lashes get the wing.
    Outline white = upperLid;
    white.insert(white.end(), {{15, -9}, {6, -13}, {-5, -13}, {-14, -9.5f}});
    t.on(Region::Eye).fixed(eyeWhite).patch(head, around(eye, white), layer);
    t.dye(Dye::Extra).patch(head, oval(iris, {0.0118f, 0.013f}, 10), 2 * layer);
    t.fixed(lash).patch(head, oval(iris, {0.0068f, 0.0076f}, 8), 3 * layer);
    // `side` cancels the group's flip, so the glint sits 4 mm to the same side in both eyes, as
    // from one light: on the left, -0.004 times -1 gives +0.004.
    t.fixed(eyeWhite).patch(head, oval(iris + Vec2{0.004f * side, 0.005f}, Vec2{0.003f}, 5), 4 * layer);
    if (t.isFemale()) {
        upperLid.back() = {21, 3};
        upperLid.push_back({27, 6});
        // Seven widths go with the seven points that the lid has by now; the male lid keeps six of
        // each.
        t.fixed(lash).stripe(head, around(eye, upperLid), {0.001f, 0.003f, 0.0042f, 0.005f, 0.0056f, 0.0056f, 0},
                             4 * layer);
    } else {
        t.fixed(lash).stripe(head, around(eye, upperLid), {0.001f, 0.0028f, 0.0034f, 0.0034f, 0.0032f, 0.001f},
                             4 * layer);
    }
}

void addBrow(Tailor& t) {
    const float weight = t.isFemale() ? 0.0058f : 0.0098f;
    t.on(Region::Brow).dye(Dye::Trim, 0.85f);
    t.stripe(t.anatomy.head, around(face::eye, {{-23, 31}, {-9, 35}, {9, 35.5f}, {25, 28}}),
             {weight * 0.85f, weight, weight, weight * 0.35f}, 2 * layer);
}

void addNose(Tailor& t) {
    const float size = t.isFemale() ? 0.8f : 1;
    // From the bottom up: (height above the tip, half width, how far it stands out).
    constexpr Vec3 rows[]{{-14, 8, -1}, {-9, 16, 13}, {-1, 16, 20}, {12, 10, 12}, {36, 6, -1}};
    std::vector<Path> sheet;
    for (const Vec3& millimetres : rows) {
        const Vec3 row = millimetres * size / 1000.f;
        Path& points = sheet.emplace_back();
        // Each pair is a share of the half width and a share of how far the row stands out. The
        // outer shares are slightly negative, so the rim sinks in: at full size the 20 mm row is
        // 19 mm off the skin in the middle and 3 mm under it at the edges.
        for (const Vec2& across :
             {Vec2{1.1f, -0.1f}, {0.8f, 0.55f}, {0.35f, 1}, {-0.35f, 1}, {-0.8f, 0.55f}, {-1.1f, -0.1f}})
            points.push_back(
                t.anatomy.head.onFront(face::nose + Vec2{row.y * across.x, row.x}, row.z * across.y - 0.001f));
    }
    t.on(Region::Nose).tint(Dye::Main, lerp(colors::white, flush, 0.6f)).sheet(sheet);
}

void addMouth(Tailor& t) {
    const Form& head = t.anatomy.head;
    // Only the right half is given, from the top of the middle line to its bottom; symmetric adds
    // the other half.
    const auto shape = [&](const Outline& half, float ease) {
        t.patch(head, around(face::mouth, symmetric(half)), ease);
    };
    t.on(Region::Mouth);
    if (t.isFemale()) {
        t.tint(Dye::Main, femaleLips);
        shape({{0, 5}, {7, 6.5f}, {28, 7}, {20, -6}, {10, -12.5f}, {0, -14}}, layer);
        t.fixed(eyeWhite);
        shape({{0, 1}, {11, 2}, {22, 4.5f}, {14, -3}, {0, -6}}, 2 * layer);
        return;
    }
    t.fixed(mouthInside);
    shape({{0, 2}, {16, 3.5f}, {30, 8}, {22, -3}, {11, -9}, {0, -10.5f}}, layer);
    t.fixed(eyeWhite);
    shape({{0, 1}, {14, 2.2f}, {25, 5.2f}, {17, -2.5f}, {0, -5}}, 2 * layer);
}

void addEar(Tailor& t) {
    t.on(Region::Ear).group({face::ear, {-8, -22, -8}}, [&] {
        const auto ring = [](float x, float scale) {
            return ringAtX(ellipseOutline(Vec2{0.018f, 0.027f} * scale, 7), x);
        };
        // The rings go from inside the head out to 11 mm and then back to 4 mm, where the last one
        // shrinks to a point. That returning strip, row 2, is the hollow of the ear and takes the
        // darker colour.
        t.dye(Dye::Main).loft({ring(-0.012f, 0.6f), ring(0.006f, 1), ring(0.011f, 0.7f), ring(0.004f, 0)}, Caps::None,
                              [&](int row, int) {
                                  if (row == 2) t.color(earHollow);
                              });
    });
}

void addDistantFace(Tailor& t) {
    const Form& head = t.anatomy.head;
    t.on(Region::Head).mirrored([&] {
        t.fixed(lash).patch(head, around(face::eye, {{-11, -11}, {-11, 12}, {11, 12}, {11, -11}}), 0.003f);
        t.dye(Dye::Trim).stripe(head, around(face::eye, {{-22, 33}, {22, 33}}), {0.009f}, 0.003f);
    });
    t.fixed(mouthInside).patch(head, around(face::mouth, {{-24, 4}, {24, 4}, {0, -8}}), 0.005f);
}

} // namespace

void addFace(Tailor& t) {
    if (!t.isNear()) return addDistantFace(t);
    for (const float side : {1.f, -1.f})
        t.group({.scale = {side, 1, 1}}, [&] {
            addEye(t, side);
            addBrow(t);
            addEar(t);
        });
    addNose(t);
    addMouth(t);
}

} // namespace korvanta::content
