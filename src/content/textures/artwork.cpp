/*
 * Paints the splash, menu and advert pictures in code, with no image files. Each painter function
 * fills a canvas from back to front, so later shapes cover earlier ones, and returns it as a
 * sprite. The public functions keep the sprites in statics: a picture is painted when first asked
 * for, and the same reference is returned from then on. Numbered sets share one cache template,
 * while the car and the round badge are helpers used by several pictures.
 */
#include "content/textures/artwork.h"

#include "content/palette.h"
#include "content/textures/painter.h"
#include "platform/core/random.h"

namespace korvanta::content::artwork {

namespace {

namespace paint = palette::paint;

/// A coupé from the side, facing right: 400 long, standing on the origin.
void paintCar(Painter& p, Color body) {
    // Y grows downwards, so the car lies at negative heights and its wheels touch the ground near
    // 0. Callers place and scale it with a group.
    p.ellipse({0, 2}, {215, 9}).fill(rgb(0x000000, 0.35f));
    p.moveTo({-196, -24}).lineTo({-200, -62}).lineTo({-192, -80}).curveTo({-150, -84}, {-110, -112}, {-50, -118});
    p.curveTo({0, -122}, {30, -116}, {86, -80}).curveTo({140, -76}, {186, -66}, {200, -46}).lineTo({198, -22});
    p.lineTo({150, -16}).lineTo({-160, -16}).close();
    // Runs from roof to sill: a third of the way to white at the top, the plain colour in the
    // middle, darker below.
    p.fill(Brush::linear({0, -120}, {0, -16},
                         {{0, lerp(body, colors::white, 0.35f)}, {0.5f, body}, {1, body.shaded(0.6f)}}));
    p.moveTo({-122, -84})
        .curveTo({-96, -102}, {-70, -108}, {-42, -110})
        .curveTo({0, -112}, {24, -106}, {64, -79})
        .close();
    p.fill(Brush::linear({-60, -112}, {0, -70}, rgb(0x5a6fb0), rgb(0x161c3c)));
    p.line({{-44, -110}, {-50, -82}}).stroke(body, 6);
    p.line({{-50, -80}, {-46, -28}, {66, -28}, {70, -76}}).stroke(body.shaded(0.6f), 1.5f);
    p.polygon({{-208, -98}, {-166, -94}, {-168, -88}, {-182, -89}, {-180, -80}, {-188, -80}, {-192, -90}, {-206, -92}});
    p.fill(paint::black);
    p.polygon({{158, -66}, {186, -57}, {195, -47}, {164, -54}}).fill(palette::headlamp);
    p.polygon({{-199, -66}, {-195, -74}, {-170, -72}, {-174, -64}}).fill(rgb(0xff2d4b));
    // The dark arch goes in first, with a radius of 42 around a tyre of 35, which leaves a gap of
    // 7. It spans 230 degrees over the top of the wheel, from 155 to 385.
    for (const float x : {-122.f, 122.f}) {
        p.arc({x, -34}, 42, 155, 385).close().fill(rgb(0x10121f));
        p.circle({x, -34}, 35).fill(palette::rubber).circle({x, -34}, 23).fill(paint::black).stroke(palette::chrome, 3);
        // Turns of 0, 72, 144, 216 and 288 degrees give five spokes, each 22 long inside the rim
        // of 23.
        for (float turn = 0; turn < 360; turn += 72)
            p.group({x, -34}, turn, Vec2{1}, [&] { p.line({{0, 0}, {0, 22}}).stroke(palette::chrome, 5); });
    }
}

// One layer of the city. Heights are in pixels above the ground line, and `windows` is the chance,
// from 0 to 1, that a window is lit.
struct TowerRow {
    Color color;
    float lowest, highest, windows;
};

// Fills the width with towers from left to right, starting a little off the canvas so that the
// edge cuts through the first. Each step is at least 48, the smallest width plus the smallest gap,
// so the loop ends. The generator is shared with the other rows, so one more draw here changes all
// that follows.
void paintTowers(Painter& p, const TowerRow& row, float ground, Random& random) {
    for (float x = -20; x < p.size().x;) {
        const float width = random.range(46.f, 96.f), height = random.range(row.lowest, row.highest),
                    top = ground - height;
        // The roof block is 13 high but rises 12, so it overlaps the tower by a pixel and leaves
        // no seam. The mast likewise reaches 2 pixels into the block. The fill after them colours
        // all the shapes together.
        p.rect({x, top}, {width, height}).rect({x + width * 0.25f, top - 12}, {width * 0.5f, 13});
        if (random.chance(0.3f)) p.rect({x + width / 2 - 1.5f, top - 46}, {3, 36});
        p.fill(row.color);
        // Windows stand 13 apart across and 17 down, clear of the walls and the ground. A tower 46
        // wide gets two columns, at 9 and 22.
        for (float y = top + 12; y < ground - 14; y += 17)
            for (float across = x + 9; across < x + width - 13; across += 13)
                if (random.chance(row.windows)) p.rect({across, y}, {6, 8}).fill(palette::windowLit.withAlpha(0.8f));
        x += width + random.range(2.f, 22.f);
    }
}

Sprite paintSkyline() {
    constexpr float ground = 560;
    Painter p({1280, 720});
    p.rect({}, p.size())
        .fill(Brush::linear({0, 0}, {0, ground},
                            {{0, skylineZenith}, {0.45f, rgb(0x7b4bb0)}, {0.75f, rgb(0xf2708a)}, {1, rgb(0xffc46b)}}));
    // The wide glow fades to nothing at its rim, then the sun's disc goes on top of it.
    p.circle({850, 380}, 420).fill(Brush::radial({850, 380}, 420, rgb(0xffd98a, 0.6f), rgb(0xffd98a, 0)));
    p.circle({850, 380}, 130).fill(Brush::linear({0, 250}, {0, 510}, rgb(0xfff6c9), rgb(0xffb35c)));
    // A fixed seed, so the stars and towers come out the same in every run.
    Random random(12);
    for (int i = 0; i < 60; ++i)
        p.circle({random.range(0.f, 1280.f), random.range(0.f, 190.f)}, 1.1f).fill(rgb(0xffffff, random.unit()));
    constexpr TowerRow rows[] = {
        {rgb(0xa85fa8), 110, 250, 0}, {rgb(0x64418f), 70, 210, 0.12f}, {rgb(0x2f2a63), 30, 140, 0.3f}};
    // From the farthest row to the nearest, each lower, darker and with more lit windows than the
    // one before, which gives depth.
    for (const TowerRow& row : rows) paintTowers(p, row, ground, random);
    p.rect({0, ground}, {1280, 160}).fill(Brush::linear({0, ground}, {0, 720}, rgb(0x39356e), rgb(0x14152e)));
    p.rect({0, ground}, {1280, 5}).fill(rgb(0xffc46b, 0.7f));
    for (float x = -40; x < 1280; x += 190)
        p.polygon({{x, 684}, {x + 14, 677}, {x + 114, 677}, {x + 100, 684}}).fill(rgb(0xffffff, 0.5f));
    // The beam starts at the headlamp: the car stands at {850, 640} and its lamp is about 186 to
    // the right and 54 up. The car is painted afterwards and covers the join.
    p.polygon({{1030, 586}, {1280, 560}, {1280, 660}})
        .fill(Brush::linear({1030, 0}, {1280, 0}, rgb(0xfff3c4, 0.45f), rgb(0xfff3c4, 0)));
    p.group({850, 640}, 0, Vec2{1}, [&] { paintCar(p, paint::orange); });
    return p.sprite();
}

/// A 128-pixel disc whose contents `subject` paints.
Sprite paintBadge(Color back, const std::function<void(Painter&)>& subject) {
    // The clip has to be set before the subject is painted, since shoulders and hair run past the
    // disc and are cut off by it. A radius of 63 leaves a pixel for a smooth edge.
    Painter p({128, 128});
    p.circle({64, 64}, 63).fill(Brush::linear({0, 0}, {0, 128}, lerp(back, colors::white, 0.3f), back)).clip();
    subject(p);
    return p.sprite();
}

// `preset` must be from 0 to 5, which oneOf() sees to. The three skins repeat for men and women:
// preset 4 is a woman with skin 1, black hair and a coral shirt.
Sprite paintPortrait(int preset) {
    constexpr Color hairs[] = {palette::hair::chestnut, palette::hair::black, palette::hair::black,
                               palette::hair::blond,    palette::hair::black, palette::hair::brown};
    constexpr Color shirts[] = {palette::cloth::red,  palette::cloth::navy,  palette::cloth::mustard,
                                palette::cloth::teal, palette::cloth::coral, palette::cloth::plum};
    constexpr Color skins[] = {palette::skins[0], palette::skins[2], palette::skins[5]};
    const Color skin = skins[preset % 3], hair = hairs[preset];
    const bool woman = preset >= 3;
    return paintBadge(paint::sky, [&](Painter& p) {
        // Long hair goes in before the face, so that it shows only behind the head and shoulders.
        if (woman) p.roundedRect({31, 20}, {66, 86}, 30).fill(hair);
        p.ellipse({64, 134}, {woman ? 42 : 48, 36}).fill(shirts[preset]);
        p.roundedRect({54, 78}, {20, 30}, 10).fill(skin.shaded(0.88f));
        p.circle({39, 62}, 6).circle({89, 62}, 6).ellipse({64, 59}, {25, 31}).fill(skin);
        p.moveTo({37, 58}).curveTo({28, 10}, {100, 10}, {91, 58}).curveTo({86, 46}, {84, 44}, {woman ? 74 : 82, 38});
        p.curveTo({66, 46}, {48, 40}, {37, 58}).fill(hair);
        p.ellipse({54, 61}, {3, 3.8f}).ellipse({74, 61}, {3, 3.8f}).fill(palette::hair::black);
        p.line({{49, 54}, {58, 53}}).line({{70, 53}, {79, 54}}).stroke(hair.shaded(0.8f), 2.2f);
        p.line({{64, 63}, {62, 70}, {65, 71}}).stroke(skin.shaded(0.8f), 1.8f);
        p.moveTo({55, 76})
            .curveTo({59, 84}, {69, 84}, {73, 76})
            .close()
            .fill(colors::white)
            .stroke(rgb(0xa8484a), 1.4f);
    });
}

Sprite paintHelmet(int number) {
    constexpr Color shells[] = {paint::red, paint::yellow, paint::lime, paint::sky, paint::pink, paint::white};
    const Color shell = shells[number];
    return paintBadge(rgb(0x2c3566), [&](Painter& p) {
        p.ellipse({64, 138}, {50, 38}).fill(shell.shaded(0.7f));
        p.moveTo({28, 64}).curveTo({24, 6}, {104, 6}, {100, 64}).curveTo({100, 90}, {88, 104}, {64, 106});
        p.curveTo({40, 104}, {28, 90}, {28, 64}).fill(Brush::linear({30, 20}, {100, 106}, shell, shell.shaded(0.72f)));
        // A white stripe would vanish on the white shell, number 5, so that one gets a red stripe.
        p.rect({58, 21}, {12, 26}).fill(number == 5 ? paint::red : colors::white);
        p.roundedRect({34, 50}, {60, 27}, 12).fill(Brush::linear({0, 50}, {0, 77}, rgb(0x11162e), rgb(0x4a6bc0)));
        p.line({{43, 58}, {58, 56}}).stroke(rgb(0xffffff, 0.6f), 3);
        p.line({{56, 88}, {56, 95}}).line({{64, 88}, {64, 97}}).line({{72, 88}, {72, 95}}).stroke(paint::black, 3);
    });
}

struct Poster {
    std::string_view headline, line;
    Color from, to, car;
};

// The wrap in poster() takes its count from this array, so a new advert needs no change elsewhere.
constexpr Poster posters[] = {
    {"OWN THE STREET", "Korvanta Motors", rgb(0x2447d6), rgb(0x19c2d8), paint::yellow},
    {"PAINT IT LOUD", "Korvanta Customs", rgb(0x7a2fd0), rgb(0xf45fa0), paint::lime},
    {"GRIP THE NIGHT", "Korvanta Tyres", rgb(0x131a3f), rgb(0x2e63b8), paint::red},
    {"FUEL THE FUN", "Korvanta Harbour Oil", rgb(0xf0532a), rgb(0xffc02e), paint::white},
};

Sprite paintPoster(int number) {
    const Poster& poster = posters[number];
    Painter p({768, 384});
    p.rect({}, p.size()).fill(Brush::linear({0, 0}, p.size(), poster.from, poster.to));
    // Four bands, from 80, 290, 500 and 710, each leaning 150 to the left on its way down. They
    // lie under the text and the car.
    for (float x = 80; x < 900; x += 210)
        p.polygon({{x, 0}, {x + 90, 0}, {x - 60, 384}, {x - 150, 384}}).fill(rgb(0xffffff, 0.08f));
    p.text(poster.headline, {384, 76}, {78, Typeface::BlackItalic, 0.5f, 700}).fill(colors::white);
    p.text(poster.line, {384, 144}, {32}).fill(rgb(0xffffff, 0.9f));
    // At a scale of 1.25 the car is about 500 long, so it fits within the 768 of the poster.
    p.group({384, 346}, 0, Vec2{1.25f}, [&] { paintCar(p, poster.car); });
    return p.sprite();
}

// The painter is part of the template's arguments, so each set has an array of its own. Going
// through unsigned keeps the index in range even for negative numbers: with four posters, 5 gives
// 1 and -1 gives 3. A slot is filled at its first request.
template <std::size_t count, Sprite (*paintOne)(int)> const Sprite& oneOf(int number) {
    static Sprite painted[count];
    const std::size_t index = static_cast<unsigned>(number) % count;
    if (!painted[index]) painted[index] = paintOne(static_cast<int>(index));
    return painted[index];
}

} // namespace

const Sprite& skyline() {
    static const Sprite sprite = paintSkyline();
    return sprite;
}

const Sprite& logo() {
    static const Sprite sprite = [] {
        constexpr Lettering type{150, Typeface::BlackItalic, 0.5f, 860};
        Painter p({920, 200});
        // The same word 8 pixels lower and in the dark colour makes the shadow under the letters.
        p.text("KORVANTA", {460, 92}, type).fill(rgb(0x171a4a)).stroke(rgb(0x171a4a), 16);
        // The outline comes before the fill of the same letters. Half of its 16 pixels fall inside
        // them, and the gradient then covers that half.
        p.text("KORVANTA", {460, 84}, type).stroke(rgb(0x171a4a), 16);
        p.fill(Brush::linear({0, 30}, {0, 140}, {{0, colors::white}, {0.5f, rgb(0xfff0b8)}, {1, rgb(0xffb12e)}}));
        p.polygon({{70, 166}, {640, 166}, {632, 182}, {62, 182}}).fill(paint::orange);
        for (const float x : {660.f, 720.f, 780.f})
            p.polygon({{x, 166}, {x + 42, 166}, {x + 34, 182}, {x - 8, 182}}).fill(colors::white);
        return p.sprite();
    }();
    return sprite;
}

const Sprite& spinner() {
    static const Sprite sprite = [] {
        Painter p({128, 128});
        // The outer edge is at 52 plus 7, or 59, within the half width of 64, so nothing is cut
        // off as the picture turns.
        p.circle({64, 64}, 52).stroke(rgb(0xffffff, 0.22f), 14).arc({64, 64}, 52, 0, 110).stroke(colors::white, 14);
        return p.sprite();
    }();
    return sprite;
}

const Sprite& portrait(int preset) { return oneOf<portraitCount, paintPortrait>(preset); }

const Sprite& unknownPortrait() {
    static const Sprite sprite = paintBadge(palette::steel, [](Painter& p) {
        p.circle({64, 54}, 24).ellipse({64, 124}, {44, 38}).fill(colors::white);
    });
    return sprite;
}

const Sprite& helmet(int number) { return oneOf<helmetCount, paintHelmet>(number); }

const Sprite& poster(int number) { return oneOf<std::size(posters), paintPoster>(number); }

} // namespace korvanta::content::artwork
