/*
 * Defines the wardrobe as lists of wearables, each with a name, a function that draws the garment
 * with a Tailor, and the heights between which it hides skin. Drawing happens later, when a cut is
 * run, so the cuts hold copies of their settings. Garments stack by their distance from the skin.
 * A dye set on the tailor holds for whatever is drawn next, so the order of calls matters.
 */
#include "content/models/people/wardrobe.h"

namespace korvanta::content {

namespace {

// Metres off the skin, from the inside out.
constexpr float sockEase = 0.004f, trouserEase = 0.008f, shoeEase = 0.012f, sleeveEase = 0.008f, topEase = 0.015f;
/// A seam, a pocket or a print stands this far off its garment.
constexpr float proud = 0.003f;

constexpr float waist = 0.99f, topHem = 0.93f, ankle = 0.105f;
constexpr float noSleeves = 2, shortSleeves = 1.22f, rolledSleeves = 1.06f, longSleeves = 0.905f;

using Trimming = std::function<void(Tailor&)>;

/// The measures in which one top differs from another.
struct TopStyle {
    float sleevesFrom = shortSleeves;
    float neckDepth = 0.022f;
    Dye edging = Dye::Main;   ///< Of the neck and the cuffs.
    std::vector<float> hoops; ///< Rising heights at which the cloth changes between Main and Trim.
};

/// Tops cling more closely above the waist, where they need not clear the trousers.
float topFit(float /*bearing*/, float y) { return -0.007f * inverseLerp(1, 1.1f, y); }

/// A piece laid on a top, between two heights and two bearings.
void applique(Tailor& t, const Edge& from, const Edge& to, Vec2 bearings = {-180, 180}, int layers = 1) {
    t.trunk({from, to, topEase + proud * float(layers), false, bearings, topFit});
}

Wearable top(const char* name, const TopStyle& style, const Trimming& trimming = {}) {
    const auto cut = [=](Tailor& t) {
        const float nape = Anatomy::neckLine, depth = style.neckDepth;
        const Edge neck{nape - depth, nape - depth * 0.75f, nape - depth * 0.25f, nape, nape, nape, nape};
        constexpr float band = 0.012f, cuff = 0.022f;
        const bool sleeved = style.sleevesFrom != noSleeves;
        if (!t.isNear()) {
            t.trunk({topHem, neck, topEase});
            if (sleeved) t.arms({.from = style.sleevesFrom, .ease = sleeveEase});
        } else {
            float from = topHem;
            for (std::size_t i = 0; i < style.hoops.size(); ++i) {
                // The dye comes after the piece and so colours the next one: the first piece keeps
                // the tailor's current dye, the second is Trim, the third Main. Hoops have to
                // rise, as each piece starts where the last one ended.
                t.trunk({from, style.hoops[i], topEase, false, {-180, 180}, topFit}).dye(i % 2 ? Dye::Main : Dye::Trim);
                from = style.hoops[i];
            }
            // The trunk stops 12 mm short of the neck, and the band below fills the rest. Dyeing
            // Main afterwards matters for an odd number of hoops, which would otherwise leave the
            // sleeves in Trim.
            t.trunk({from, neck.raised(-band), topEase, false, {-180, 180}, topFit}).dye(Dye::Main);
            if (sleeved) t.arms({style.sleevesFrom + cuff, 2, sleeveEase, false});
            t.dye(style.edging, style.edging == Dye::Main ? 0.86f : 1);
            t.trunk({neck.raised(-band), neck, topEase, true, {-180, 180}, topFit});
            if (sleeved) t.arms({style.sleevesFrom, style.sleevesFrom + cuff, sleeveEase});
        }
        // This runs for Far as well, so a trimming has to check isNear itself; openJacket relies
        // on it to keep its front panel at a distance.
        if (trimming) trimming(t);
    };
    // chestTo is 1 cm under the lowest point of the neck. For a depth of 0.022 that is 1.43, and
    // bodyMesh starts the skin 2.5 cm lower still, so skin runs on under the cloth.
    return {name, cut, {.chestTo = Anatomy::neckLine - style.neckDepth - 0.01f, .armsFrom = style.sleevesFrom}};
}

void chestPrint(Tailor& t) {
    if (!t.isNear() || t.isFemale()) return;
    Outline star;
    // star.size() is the index of the point about to be added, so the odd points are pulled in to
    // 45% and ten points make a star of five, with one tip straight up.
    for (const Vec2& point : ellipseOutline(Vec2{0.056f}, 10))
        star.push_back(Vec2{0, 1.28f} + point * (star.size() % 2 ? 0.45f : 1));
    t.on(Region::Body).dye(Dye::Trim).patch(t.anatomy.trunk, star, topEase - proud);
}

/// A line down the front, through the trunk's own girths so that it lies flat.
void placket(Tailor& t, float from, float to, float width, int layers = 1) {
    const float halfAngle = toDegrees(width / 0.4f);
    applique(t, from, to, {-halfAngle, halfAngle}, layers);
}

void collar(Tailor& t) {
    if (!t.isNear()) return;
    std::vector<Path> rows(3);
    for (int i = 0; i <= 10; ++i) {
        // Going down from 334 to 26 leads round the back and leaves 52 degrees open at the throat.
        // `front` is 0 over the back half, so the collar dips only towards the front.
        const float bearing = lerp(334, 26, float(i) / 10), front = std::max(std::cos(toRadians(bearing)), 0.f);
        // The two lower corners move 4 degrees towards the middle, which makes the collar's
        // points.
        const float spread = i == 0 ? 4.f : i == 10 ? -4.f : 0.f;
        rows[0].push_back(t.anatomy.trunk.point(bearing + spread, 1.444f - 0.036f * front, topEase));
        rows[1].push_back(t.anatomy.trunk.point(bearing, 1.492f - 0.016f * front, 0.012f));
        rows[2].push_back(t.anatomy.trunk.point(bearing, 1.468f, 0));
    }
    t.on(Region::Body).sheet(rows);
}

void shirtFront(Tailor& t) {
    if (!t.isNear()) return;
    collar(t.dye(Dye::Trim));
    placket(t.dye(Dye::Main, 0.86f), topHem, 1.44f, 0.026f);
    for (const float y : {1.02f, 1.13f, 1.24f, 1.35f}) placket(t.dye(Dye::Trim), y, y + 0.011f, 0.011f, 2);
}

/// A shirt with a badge over the heart and straps on the shoulders.
void uniformFront(Tailor& t) {
    shirtFront(t);
    if (!t.isNear()) return;
    Outline badge;
    for (const Vec2& point : ellipseOutline({0.026f, 0.032f}, 8)) badge.push_back(Vec2{-0.09f, 1.33f} + point);
    t.on(Region::Body).dye(Dye::Extra).patch(t.anatomy.trunk, badge, topEase + proud);
    t.dye(Dye::Trim).mirrored([&] { applique(t, 1.4f, 1.46f, {62, 76}, 2); });
}

void hood(Tailor& t) {
    const Path roll{{0, 1.425f, 0.066f},      {0.045f, 1.445f, 0.054f},  {0.075f, 1.458f, 0.01f},
                    {0.072f, 1.466f, -0.06f}, {0, 1.462f, -0.105f},      {-0.072f, 1.466f, -0.06f},
                    {-0.075f, 1.458f, 0.01f}, {-0.045f, 1.445f, 0.054f}, {0, 1.425f, 0.066f}};
    if (!t.isNear()) return;
    t.on(Region::Body)
        .dye(Dye::Main, 0.92f)
        .taper(roll, {0.008f, 0.018f, 0.025f, 0.028f, 0.03f, 0.028f, 0.025f, 0.018f, 0.008f}, 6);
    const auto fold = [&](float y, Vec2 radii, float out) {
        Path ring = ringAtY(ellipseOutline(radii, 8), y);
        for (Vec3& point : ring) point.z += t.anatomy.trunk.at(y).back - out;
        return ring;
    };
    t.loft({fold(1.3f, {}, 0.012f), fold(1.35f, {0.07f, 0.034f}, 0.006f), fold(1.42f, {0.105f, 0.052f}, 0.004f),
            fold(1.468f, {0.085f, 0.036f}, 0.036f)},
           Caps::End);
    applique(t.dye(Dye::Main, 0.88f), 0.98f, 1.08f, {-30, 30});
    t.dye(Dye::Trim).mirrored([&] { applique(t, 1.3f, 1.42f, {8, 10.5f}, 2); });
}

void openJacket(Tailor& t) {
    // The opening is not cut out: this Trim panel is laid over a closed top, two layers out, and
    // stands for what is worn beneath. The jacket's edges go on a third layer from 13 degrees,
    // where the panel ends.
    applique(t.dye(Dye::Trim), topHem, 1.442f, {-13, 13}, 2);
    if (!t.isNear()) return;
    collar(t.dye(Dye::Main, 0.85f));
    t.mirrored([&] { applique(t, topHem, 1.44f, {13, 21}, 3); });
}

/// `flare` is the extra room at the ankle.
Wearable legwear(const char* name, float from, float flare, const Trimming& trimming = {}) {
    const auto cut = [=](Tailor& t) {
        // The flare is full at the hem and runs out at 0.38 m, or at 0.8 m when the hem is at 0.4
        // m or higher. Jeans with 11 mm have 5.5 mm halfway up, at 0.2425 m.
        const auto room = [=](float, float y) { return flare * inverseLerp(from < 0.4f ? 0.38f : 0.8f, from, y); };
        t.trunk({.to = waist, .ease = trouserEase, .hemmed = false})
            .legs({.from = from, .ease = trouserEase, .bulk = room});
        if (trimming && t.isNear()) trimming(t);
    };
    return {name, cut, {.legsFrom = from}};
}

void turnUps(Tailor& t) { t.dye(Dye::Trim).legs({ankle, ankle + 0.035f, trouserEase + 0.015f}); }

void sideStripes(Tailor& t) {
    const Cut stripe{ankle, 0.77f, trouserEase + proud, false, {80, 100}};
    t.on(Region::Body).dye(Dye::Trim).mirrored([&] { t.wrap(t.anatomy.leg, stripe, 8); });
}

void skirt(Tailor& t) {
    Form bell = t.anatomy.trunk;
    // Two sections below the hips carry the trunk's shape down to 0.6 m. They go in at the front,
    // in rising order, because Form::at searches a sorted list.
    bell.girths.insert(bell.girths.begin(), {{0.6f, 0.215f, 0.15f, -0.175f}, {0.76f, 0.196f, 0.122f, -0.152f}});
    const int columns = t.isNear() ? 12 : 8;
    t.on(Region::Skirt).wrap(bell, {0.625f, waist, trouserEase, false}, columns);
    t.dye(Dye::Trim).wrap(bell, {0, 0.625f, trouserEase, false}, columns);
    Path hem;
    for (int i = 0; i <= columns; ++i)
        hem.push_back(bell.point(180 - 360 * float(i) / float(columns), 0.6f, trouserEase));
    // The upper row is one point repeated, so the sheet is a cone that closes the skirt from
    // below, in darkened cloth.
    t.dye(Dye::Main, 0.5f).sheet({Path(hem.size(), {0, 0.78f, 0}), hem});
}

void laces(Tailor& t) {
    if (!t.isNear()) return;
    const float size = t.isFemale() ? 0.9f : 1;
    t.dye(Dye::Trim).mirrored([&] {
        // The laces lie on a line down the instep that falls 5.3 cm over 8.5 cm forwards. The last
        // vector is square to that slope at full size, as 0.053 x 0.85 equals 0.085 x 0.53.
        for (const float along : {0.3f, 0.52f, 0.74f})
            t.panel({t.anatomy.leg.x, lerp(0.098f, 0.045f, along) + shoeEase + 0.002f,
                     lerp(0.03f, 0.115f, along) * size + shoeEase},
                    {0.04f, 0.009f}, {0, 0.85f, 0.53f});
    });
}

} // namespace

std::vector<Wearable> tops() {
    return {
        top("TShirt_01", {.edging = Dye::Trim}, chestPrint),
        top("Sleeveless_01", {noSleeves, 0.07f, Dye::Trim}),
        top("Striped_01", {rolledSleeves, 0.04f, Dye::Trim, {0.98f, 1.03f, 1.08f, 1.13f, 1.18f, 1.23f, 1.28f, 1.33f}}),
        top("Shirt_01", {.sleevesFrom = rolledSleeves, .edging = Dye::Trim}, shirtFront),
        top("Hoodie_01", {longSleeves}, hood),
        top("Jacket_01", {longSleeves}, openJacket),
        top("Uniform_01", {.sleevesFrom = shortSleeves, .edging = Dye::Trim}, uniformFront),
    };
}

std::vector<Wearable> trousers() {
    return {
        legwear("Jeans_Blue_01", ankle, 0.011f, turnUps),
        legwear("Chinos_01", ankle, 0.013f),
        legwear("Jogging_Pants_01", ankle, 0, sideStripes),
        legwear("Shorts_01", 0.56f, 0.008f),
        legwear("Underwear_01", 0.74f, 0),
        {"Skirt_01", skirt, {.legsFrom = 0.74f}},
    };
}

std::vector<Wearable> socks() {
    constexpr float height = 0.22f;
    return {
        {"Socks_01", [](Tailor& t) { t.feet(sockEase).legs({.to = height, .ease = sockEase}); }, {.feetTo = height}}};
}

std::vector<Wearable> shoes() {
    constexpr float bootTop = 0.23f;
    // feetTo is 0.106 against a legsFrom of 0.105 for long trousers, so the test legsFrom > feetTo
    // fails in bodyMesh and no leg skin is built. With shorts, from 0.56, the skin runs from 0.081
    // to 0.585.
    return {
        {"Sneaker_01", [](Tailor& t) { laces(t.feet(shoeEase, 0.026f)); }, {.feetTo = ankle + 0.001f}},
        {"Boots_01",
         [](Tailor& t) { t.feet(shoeEase, 0.02f).legs({.to = bootTop, .ease = shoeEase}); },
         {.feetTo = bootTop}},
    };
}

} // namespace korvanta::content
