/*
 * Paints the creator's icons for clothes, hair and beards in code, each on a fresh canvas. The two
 * public functions choose a painter by slot, and that painter picks its shapes by the item's name.
 * Clothes match on the start of the name, so variants share a drawing and differ by their dyes,
 * while hair and beards match the whole name. Later shapes cover earlier ones, so the order of the
 * drawing calls matters throughout.
 */
#include "content/scenes/creator/creator_icons.h"

#include "content/textures/painter.h"

namespace korvanta::content::creator::itemIcons {

namespace {

// The coordinates below are written for this canvas, with y growing downwards, so a new size means
// redrawing every shape.
constexpr Int2 size{128, 128};
constexpr Color outline = rgb(0x14223f, 0.55f);
const Color skin = palette::skins[1], hairColor = palette::hair::brown;

Sprite none() {
    Painter p(size);
    // The slash runs 24 each way from the centre, about 34 along the diagonal, so its ends just
    // meet the ring of radius 34.
    p.circle({64, 64}, 34).stroke(rgb(0x9aa5b8), 9);
    p.line({{40, 88}, {88, 40}}).stroke(rgb(0x9aa5b8), 9);
    return p.sprite();
}

// The sleeves come before the body, which covers their inner ends. The tests are separate, so a
// name that matches none of them still gives a plain short-sleeved top.
void top(Painter& p, std::string_view name, const Dyes& d) {
    const bool sleeveless = name.starts_with("Sleeveless"),
               longSleeves = name.starts_with("Hoodie") || name.starts_with("Jacket");
    const float cuff = longSleeves ? 104 : 62;
    if (!sleeveless) {
        p.polygon({{36, 30}, {10, cuff - 14}, {24, cuff}, {40, 56}}).fill(d.main).stroke(outline, 3);
        p.polygon({{92, 30}, {118, cuff - 14}, {104, cuff}, {88, 56}}).fill(d.main).stroke(outline, 3);
    }
    p.moveTo({36, 28}).lineTo({52, 22}).curveTo({56, 34}, {72, 34}, {76, 22}).lineTo({92, 28}).lineTo({92, 112});
    p.lineTo({36, 112}).close().fill(d.main).stroke(outline, 3);
    if (name.starts_with("Striped"))
        for (float y = 48; y < 110; y += 16) p.rect({37, y}, {54, 7}).fill(d.trim);
    // A name that starts with "TShirt" does not start with "Shirt", so it gets the round print
    // below and not this strip down the front.
    if (name.starts_with("Shirt") || name.starts_with("Uniform") || name.starts_with("Jacket"))
        p.rect({61, 30}, {6, 82}).fill(name.starts_with("Jacket") ? d.trim : d.main.shaded(0.8f));
    if (name.starts_with("Uniform")) p.circle({78, 52}, 7).fill(d.extra);
    if (name.starts_with("Hoodie")) p.ellipse({64, 30}, {20, 9}).fill(d.main.shaded(0.85f)).stroke(outline, 2);
    if (name.starts_with("TShirt")) p.circle({64, 66}, 10).fill(d.trim);
}

void legs(Painter& p, std::string_view name, const Dyes& d) {
    if (name.starts_with("Skirt")) {
        p.polygon({{44, 22}, {84, 22}, {104, 100}, {24, 100}}).fill(d.main).stroke(outline, 3);
        p.rect({44, 22}, {40, 10}).fill(d.trim);
        return;
    }
    // The legs part at y 44, so a hem has to lie below that: underwear at 46 leaves legs only 2
    // long, shorts reach 64 and everything else 114.
    const float hem = name.starts_with("Shorts") ? 64 : name.starts_with("Underwear") ? 46 : 114;
    p.polygon({{36, 18}, {92, 18}, {98, hem}, {70, hem}, {64, 44}, {58, hem}, {30, hem}})
        .fill(d.main)
        .stroke(outline, 3);
    p.rect({36, 18}, {56, 8}).fill(d.main.shaded(0.8f));
    if (name.starts_with("Jogging"))
        p.line({{34, 30}, {30, hem - 4}}).line({{94, 30}, {98, hem - 4}}).stroke(d.trim, 4);
}

void feet(Painter& p, std::string_view name, const Dyes& d) {
    if (name.starts_with("Socks")) {
        p.moveTo({50, 14}).lineTo({74, 14}).lineTo({74, 84}).curveTo({74, 100}, {108, 92}, {108, 108});
        p.lineTo({52, 112}).curveTo({40, 112}, {48, 96}, {50, 84}).close().fill(d.main).stroke(outline, 3);
        return;
    }
    // Only the top edge tells boots from other shoes; the toe and the sole are the same for both.
    const float top = name.starts_with("Boots") ? 34 : 60;
    p.moveTo({22, top}).lineTo({56, top}).curveTo({66, 76}, {100, 74}, {112, 90}).lineTo({112, 100});
    p.lineTo({18, 100}).close().fill(d.main).stroke(outline, 3);
    p.rect({18, 96}, {94, 10}).fill(d.trim);
}

void specs(Painter& p, std::string_view name, const Dyes& d) {
    const bool dark = name.starts_with("Sun");
    for (const float x : {38.f, 90.f}) {
        if (name.starts_with("Square"))
            p.roundedRect({x - 22, 48}, {44, 32}, 6);
        else
            p.circle({x, 64}, 21);
        // The lens is still the current path here, so the fill and the frame's stroke both use it.
        // The fill goes first, or it would cover the inner half of the frame.
        if (dark) p.fill(d.trim);
        p.stroke(d.main, 6);
    }
    // The lenses are centred at 38 and 90 with a radius of 21, so their inner edges are at 59 and
    // 69, which the bridge joins.
    p.line({{59, 60}, {69, 60}}).stroke(d.main, 5);
}

/// A face seen from the front, with its hair left to the caller.
void head(Painter& p) {
    p.ellipse({64, 122}, {34, 20}).fill(rgb(0xc7d2e6));
    p.ellipse({64, 70}, {30, 37}).fill(skin);
    p.circle({53, 68}, 3.5f).circle({75, 68}, 3.5f).fill(palette::hair::black);
}

// Expects the head to be painted already. Styles that need no cap of hair return early; the others
// add what lies behind the cap, then the cap, then what stands on it.
void hair(Painter& p, std::string_view name) {
    const Brush brush(hairColor);
    // `side` is the height at which the cap ends at the temples; a larger value brings the hair
    // lower.
    const auto capTo = [&](float side) {
        p.moveTo({33, side}).curveTo({28, 18}, {100, 18}, {95, side}).curveTo({88, 46}, {76, 42}, {64, 44});
        p.curveTo({50, 42}, {40, 46}, {33, side}).fill(brush);
    };
    if (name == "Buzz") {
        p.moveTo({35, 56}).curveTo({32, 26}, {96, 26}, {93, 56}).close().fill(hairColor.shaded(0.8f));
        return;
    }
    if (name == "Mohawk") {
        p.polygon({{56, 52}, {58, 12}, {70, 12}, {72, 52}}).fill(brush);
        return;
    }
    if (name == "Afro") {
        p.circle({64, 48}, 42).fill(brush);
        // The disc of hair has just covered the face, so a smaller face and its eyes are painted
        // again on top.
        p.ellipse({64, 74}, {27, 30}).fill(skin);
        p.circle({53, 70}, 3.5f).circle({75, 70}, 3.5f).fill(palette::hair::black);
        return;
    }
    // There is no return here: the cap below still has to lay a fringe over the face painted
    // again.
    if (name == "Long" || name == "Bob") {
        const float end = name == "Long" ? 122 : 96;
        p.roundedRect({26, 26}, {76, end - 26}, 30).fill(brush);
        p.ellipse({64, 74}, {24, 30}).fill(skin);
        p.circle({54, 72}, 3.5f).circle({74, 72}, 3.5f).fill(palette::hair::black);
    }
    // The tail and the bun come before the cap, so that it hides where they join the head.
    if (name == "Ponytail") p.ellipse({102, 62}, {11, 28}).fill(brush);
    if (name == "Bun") p.circle({64, 20}, 15).fill(brush);
    capTo(name == "Curls" ? 64 : 58);
    if (name == "Spikes")
        for (const float x : {40.f, 56.f, 72.f, 88.f}) p.polygon({{x - 8, 34}, {x, 8}, {x + 8, 34}}).fill(brush);
    if (name == "Quiff") p.ellipse({60, 30}, {24, 13}).fill(brush);
    if (name == "Curls")
        for (const float x : {38.f, 52.f, 66.f, 80.f, 92.f}) p.circle({x, 34}, 10).fill(brush);
}

void beard(Painter& p, std::string_view name) {
    const Brush brush(hairColor);
    // A style is put together from parts: "Boxed" gets the jaw band, the chin patch and the
    // moustache, "Goatee" only the last two, and "Chinstrap" the band alone.
    const bool chin = name == "Goatee" || name == "Circle", full = name == "Full" || name == "Boxed";
    if (full || name == "Stubble" || name == "Chinstrap") {
        p.moveTo({34, 70}).curveTo({36, 118}, {92, 118}, {94, 70}).curveTo({90, 96}, {38, 96}, {34, 70});
        // Stubble uses the same band, but lets the skin show through.
        p.fill(name == "Stubble" ? Brush(hairColor.withAlpha(0.45f)) : brush);
        if (full) p.ellipse({64, 98}, {24, 14}).fill(brush);
    }
    if (chin) p.ellipse({64, 100}, {12, 10}).fill(brush);
    if (name == "Sideburns") p.rect({32, 58}, {9, 26}).rect({87, 58}, {9, 26}).fill(brush);
    if (name != "Stubble" && name != "Chinstrap" && name != "Sideburns") {
        p.moveTo({48, 88}).curveTo({56, 80}, {72, 80}, {80, 88}).curveTo({70, 86}, {58, 86}, {48, 88}).fill(brush);
        if (name == "Handlebar") p.line({{48, 88}, {42, 80}}).line({{80, 88}, {86, 80}}).stroke(brush, 4);
    }
}

} // namespace

Sprite garment(Slot slot, std::string_view name, const Dyes& dyes) {
    if (name == "None") return none();
    Painter p(size);
    switch (slot) {
    case Slot::Top: top(p, name, dyes); break;
    case Slot::Trousers: legs(p, name, dyes); break;
    case Slot::Glasses: specs(p, name, dyes); break;
    // Every slot not named above is drawn as footwear, so a new kind of clothing needs its own
    // case.
    default: feet(p, name, dyes); break;
    }
    return p.sprite();
}

Sprite hairstyle(Slot slot, std::string_view name, Sex sex) {
    (void)sex;
    // Only the hair slot shows the crossed ring for "None"; a beard icon always has a head.
    if (name == "None" && slot == Slot::Hair) return none();
    Painter p(size);
    head(p);
    if (slot == Slot::Beard) {
        if (name == "None") p.moveTo({48, 90}).curveTo({56, 96}, {72, 96}, {80, 90}).stroke(skin.shaded(0.7f), 3);
        beard(p, name);

        // Beard icons all wear the same cropped hair, in the shape of "Buzz", so that only the
        // beard tells them apart.
        p.moveTo({35, 56}).curveTo({32, 26}, {96, 26}, {93, 56}).close().fill(hairColor.shaded(0.8f));
    } else {
        hair(p, name);
    }
    return p.sprite();
}

} // namespace korvanta::content::creator::itemIcons
