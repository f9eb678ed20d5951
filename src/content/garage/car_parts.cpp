// The parts that the garage fits to a car: spoilers, body kits, neon, a flag and the number plates.
#include "content/garage/car_parts.h"

#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/small_garage/small_garage.h"
#include "content/textures/painter.h"
#include "garage/car_loaders.h"
#include "garage/showroom.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/render/text_renderer.h"

#include <map>

namespace korvanta::content {

namespace {

using garage::layout::bodyKitCount;
using garage::layout::spoilerCount;

constexpr int paintSection = 0, darkSection = 1;
constexpr Color carbon = rgb(0x1d2026);
/// Beyond this the small parts are not drawn.
constexpr float partDistance = 45;

// Spoilers

/// One of the sixteen spoilers, in shares of the car's width and in metres.
struct SpoilerStyle {
    enum class Kind { Lip, Ducktail, Wing, TwinWing } kind;
    float span;        ///< Share of the car's width.
    float height;      ///< Of the wing above the boot lid.
    float chord, tilt; ///< Depth in metres, and pitch in degrees.
    bool painted;
};

constexpr SpoilerStyle spoilerStyles[spoilerCount] = {
    {SpoilerStyle::Kind::Lip, 0.8f, 0, 0.12f, -12, true},
    {SpoilerStyle::Kind::Lip, 0.9f, 0, 0.16f, -18, false},
    {SpoilerStyle::Kind::Ducktail, 0.85f, 0, 0.22f, -20, true},
    {SpoilerStyle::Kind::Ducktail, 0.9f, 0, 0.3f, -28, true},
    {SpoilerStyle::Kind::Wing, 0.8f, 0.12f, 0.22f, -6, true},
    {SpoilerStyle::Kind::Wing, 0.85f, 0.2f, 0.26f, -8, false},
    {SpoilerStyle::Kind::Wing, 0.9f, 0.28f, 0.3f, -10, true},
    {SpoilerStyle::Kind::Wing, 0.95f, 0.36f, 0.32f, -12, false},
    {SpoilerStyle::Kind::Wing, 1.0f, 0.42f, 0.34f, -14, true},
    {SpoilerStyle::Kind::Wing, 0.7f, 0.16f, 0.18f, -4, false},
    {SpoilerStyle::Kind::TwinWing, 0.85f, 0.24f, 0.24f, -8, true},
    {SpoilerStyle::Kind::TwinWing, 0.95f, 0.34f, 0.28f, -12, false},
    {SpoilerStyle::Kind::Wing, 1.02f, 0.5f, 0.36f, -16, false},
    {SpoilerStyle::Kind::Lip, 1.0f, 0, 0.1f, -8, false},
    {SpoilerStyle::Kind::Ducktail, 0.75f, 0, 0.18f, -14, false},
    {SpoilerStyle::Kind::TwinWing, 1.0f, 0.44f, 0.3f, -14, true},
};

/// Where the spoilers stand: on the boot lid, a little in front of the tail.
Vec3 deckPoint(const CarShape& c) {
    const float back = rearEnd(c);
    return {0, std::max(c.deck, c.tail) - 0.02f, back + std::max(0.18f, c.length * c.rearWindowBase * 0.4f)};
}

/// Painted parts show the body's own material; the rest is carbon.
void surface(MeshBuilder& b, bool painted) {
    if (painted)
        b.section(paintSection).color(colors::white);
    else
        b.section(darkSection).color(carbon);
}

const MaterialPtr& carbonMaterial() {
    static const MaterialPtr made = glossyMaterial(colors::white, 0.6f, 0.2f);
    return made;
}

void addWing(MeshBuilder& b, float span, float y, float chord, float tilt, bool painted) {
    b.group({{0, y, 0}, {tilt, 0, 0}}, [&] {
        surface(b, painted);
        b.smooth().bevelledBox({0, 0, 0}, {span, 0.035f, chord}, 0.014f);
        surface(b, false);
        b.flat();
        for (const float side : {-1.f, 1.f})
            b.box({side * (span / 2 + 0.01f), 0.03f, -0.01f}, {0.02f, 0.12f, chord * 1.1f});
    });
}

MeshPtr spoilerMesh(const CarShape& c, const SpoilerStyle& style) {
    MeshBuilder b;
    const float span = c.width * style.span;
    surface(b, style.painted);
    switch (style.kind) {
    case SpoilerStyle::Kind::Lip:
        b.group({{0, 0.02f, 0}, {style.tilt, 0, 0}}, [&] {
            b.smooth().bevelledBox({}, {span, 0.04f, style.chord}, 0.015f);
        });
        break;
    case SpoilerStyle::Kind::Ducktail: {
        const float h = style.chord * 0.45f;
        b.smooth().at({-span / 2, 0, 0});
        b.extrude({{0, 0, -style.chord / 2},
                   {0, h, style.chord / 2},
                   {0, h * 0.7f, style.chord / 2},
                   {0, 0, style.chord / 2}},
                  {span, 0, 0});
        b.at({});
        break;
    }
    case SpoilerStyle::Kind::Wing:
    case SpoilerStyle::Kind::TwinWing: {
        surface(b, false);
        for (const float side : {-1.f, 1.f})
            b.bevelledBox({side * span * 0.3f, style.height / 2, -0.02f}, {0.04f, style.height + 0.04f, 0.1f}, 0.01f);
        addWing(b, span, style.height + 0.02f, style.chord, style.tilt, style.painted);
        if (style.kind == SpoilerStyle::Kind::TwinWing)
            addWing(b, span * 0.96f, style.height * 0.62f, style.chord * 0.7f, style.tilt * 0.5f, style.painted);
        break;
    }
    }
    return b.build();
}

Template spoilerTemplate(int number, int index, const CarShape& shape, const CarLooks& looks) {
    return {"Spoiler " + std::to_string(index), [number, index, shape, looks](Object& root) {
                static std::map<std::pair<int, int>, MeshPtr> made;
                MeshPtr& mesh = made[{number, index}];
                if (!mesh) mesh = spoilerMesh(shape, spoilerStyles[index]);
                auto& shown = root.add<MeshRenderer>(mesh, List<MaterialPtr>{looks.paint, carbonMaterial()});
                shown.drawDistance = partDistance;
            }};
}

// Body kits

/// A street kit: splitter, skirts and diffuser in carbon. A wide kit: flared arches, lip and skirts in the body's
/// own colour. Each part sits against the body: the splitter and the diffuser under the bumpers, the skirts under the
/// sills between the arches, the flares round the arches' lips.
MeshPtr kitMesh(const CarShape& c, int kit) {
    MeshBuilder b;
    const float back = rearEnd(c), front = back + c.length, w = c.width;
    // The bumpers' undersides, a little above the sill at the car's ends, and the sill between the arches.
    const float bumperFoot = c.sill + 0.04f;
    const bool wide = kit == 2;
    surface(b, wide);
    b.smooth();
    // A lip just proud of the front bumper, and no deeper than the bumper.
    b.bevelledBox({0, bumperFoot - 0.02f, front - 0.03f}, {w * (wide ? 0.84f : 0.78f), 0.04f, 0.16f}, 0.015f);
    const float arch = c.wheelRadius + 0.07f, skirt = c.wheelbase - 2 * arch - 0.04f;
    b.mirrored([&] {
        b.bevelledBox({w / 2 - 0.05f, c.sill - 0.035f, 0}, {0.08f, 0.08f, skirt}, 0.025f);
        if (!wide) return;
        for (const float z : {c.wheelbase / 2, -c.wheelbase / 2})
            b.group({{w / 2 - 0.02f, c.wheelRadius, z}}, [&] {
                // An arch of overlapping segments round the body's own arch, from sill to sill.
                for (int s = 0; s < 9; ++s) {
                    const float angle = toRadians(-80 + 20.f * float(s));
                    const float r = arch + 0.025f;
                    b.group({{0, std::cos(angle) * r, std::sin(angle) * r}, {toDegrees(angle), 0, 0}}, [&] {
                        b.bevelledBox({}, {0.08f, 0.05f, r * 0.42f}, 0.018f);
                    });
                }
            });
    });
    surface(b, false);
    // The diffuser under the rear bumper, its fins hanging from it.
    b.flat().box({0, bumperFoot - 0.02f, back + 0.1f}, {w * 0.66f, 0.04f, 0.24f});
    for (int fin = -2; fin <= 2; ++fin)
        b.box({w * 0.12f * float(fin), bumperFoot - 0.065f, back + 0.1f}, {0.015f, 0.05f, 0.22f});
    return b.build();
}

Template kitTemplate(int number, int kit, const CarShape& shape, const CarLooks& looks) {
    return {
        "Kit " + std::to_string(kit), [number, kit, shape, looks](Object& root) {
            static std::map<std::pair<int, int>, MeshPtr> made;
            MeshPtr& mesh = made[{number, kit}];
            if (!mesh) mesh = kitMesh(shape, kit);
            root.add<MeshRenderer>(mesh, List<MaterialPtr>{looks.paint, carbonMaterial()}).drawDistance = partDistance;
        }};
}

// Neon, flag and plates

void addNeon(Object& neon, const CarShape& c, const CarLooks& looks) {
    MeshBuilder b;
    // Tubes under the body: along each sill between the arches, just inboard of a skirt, and across behind the front
    // bumper and ahead of the rear one, clear of the wheels.
    const float y = c.sill - 0.04f, inside = c.width / 2 - 0.14f;
    const float arch = c.wheelRadius + 0.07f, between = c.wheelbase - 2 * arch - 0.06f;
    const float nose = rearEnd(c) + c.length, tail = rearEnd(c);
    const float front = std::min(nose - 0.12f, std::max(c.wheelbase / 2 + arch + 0.04f, nose - 0.25f));
    const float back = std::max(tail + 0.12f, std::min(-c.wheelbase / 2 - arch - 0.04f, tail + 0.25f));
    b.smooth();
    b.mirrored([&] { b.bevelledBox({inside, y, 0}, {0.05f, 0.035f, between}, 0.015f); });
    const float across = 2 * (c.width / 2 - c.wheelWidth - 0.1f);
    for (const float z : {front, back}) b.bevelledBox({0, y, z}, {across, 0.035f, 0.05f}, 0.015f);
    neon.addChild("Strips").add<MeshRenderer>(b.build(), looks.neon);
    auto& glow = neon.addChild("Glow", {0, 0.05f, tail + c.length / 2})
                     .add<Light>(LightKind::Point, carParts::factoryNeon, 1.6f);
    glow.range = c.length * 0.8f;
}

void addFlag(Object& flag, const CarShape& c, const CarLooks& looks) {
    const Vec3 foot{c.width / 2 - 0.25f, std::max(c.deck, c.tail), rearEnd(c) + 0.25f};
    constexpr float pole = 0.75f;
    MeshBuilder stick;
    stick.color(palette::chrome).cylinder(foot, foot + Vec3{0, pole, 0}, 0.012f, 6);
    stick.sphere(foot + Vec3{0, pole + 0.015f, 0}, 0.025f, 6);
    flag.addChild("Pole").add<MeshRenderer>(stick.build(), glossyMaterial(colors::white, 0.8f, 0.8f));
    MeshBuilder cloth;
    // Flying backwards from the pole, as it would when driving.
    cloth.panel({0, 0, 0}, {0.45f, 0.3f}, axis::right);
    Object& sheet = flag.addChild("Cloth", foot + Vec3{0, pole - 0.15f, -0.235f});
    sheet.add<MeshRenderer>(cloth.build(), looks.flag).drawDistance = partDistance;
}

void addPlates(Object& body, const CarShape& c, const CarLooks& looks) {
    Object& plates = body.addChild("Plates");
    for (const bool front : {true, false}) {
        const Vec3 at = platePosition(c, front) + Vec3{0, 0, front ? 0.012f : -0.012f};
        Object& plate = plates.addChild(front ? "Front plate" : "Rear plate", at, fromEuler(0, front ? 180.f : 0, 0));
        auto& text = plate.add<TextRenderer>();
        text.size = 0.085f;
        text.maxWidth = 0.44f;
        text.color = colors::black;
        text.drawDistance = partDistance;
        plate.addWith<garage::numberplate>([&](garage::numberplate& rule) { rule.numberplatetxt = text; });
        // The style picture, between the letters and the plate of the body a little over a centimetre behind them;
        // shown once a style is chosen.
        MeshBuilder b;
        b.panel({0, 0, 0.0012f}, {0.52f, 0.13f}, {0, 0, -1});
        auto& style = plate.addChild("Style").add<MeshRenderer>(b.build(), looks.plate);
        style.drawDistance = partDistance;
        style.object().setActive(false);
    }
}

// Pictures of the tyres, rims and flags

/// A tyre of rubber with a touch of its colour, and a band of it round the wall.
TexturePtr tyrePicture(Color rubber, Color stripe) {
    Painter p({64, 64}, lerp(rubber, stripe, 0.22f));
    p.rect({0, 24}, {64, 16}).fill(stripe);
    return p.noise(0.06f, 2).texture();
}

TexturePtr rimPicture(Color metal) {
    Painter p({64, 64}, metal);
    p.rect({0, 0}, {64, 64})
        .fill(Brush::linear({0, 0}, {64, 64}, lerp(metal, colors::white, 0.3f), metal.shaded(0.75f)));
    return p.texture();
}

/// The flags: bands across or down, crosses, a disc, a star, chequers and diagonals, in the palette's colours.
TexturePtr flagPicture(int index) {
    using namespace palette::paint;
    static constexpr Color colours[] = {red, white, blue, yellow, green, black, orange, sky, purple, teal, pink, lime};
    // Eight designs, each in five sets of colours: no two flags are alike, and no flag repeats a colour.
    const int design = index % 8, set = index / 8;
    const std::size_t first = std::size_t(set) * 5 + std::size_t(design) * 3;
    const auto colour = [&](std::size_t step) { return colours[(first + step) % std::size(colours)]; };
    const Color a = colour(0), b = colour(5), d = colour(9);
    Painter p({96, 64}, a);
    switch (index % 8) {
    case 0: p.rect({0, 21}, {96, 22}).fill(b).rect({0, 43}, {96, 21}).fill(d); break;
    case 1: p.rect({32, 0}, {32, 64}).fill(b).rect({64, 0}, {32, 64}).fill(d); break;
    case 2: p.rect({0, 26}, {96, 12}).fill(b).rect({28, 0}, {12, 64}).fill(b); break;
    case 3: p.circle({48, 32}, 18).fill(b); break;
    case 4:
        p.polygon({{0, 0}, {96, 64}, {96, 44}, {20, 0}}).fill(b).polygon({{0, 64}, {0, 44}, {66, 64}}).fill(d);
        break;
    case 5:
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 4; ++y)
                if ((x + y) % 2) p.rect({x * 16.f, y * 16.f}, {16, 16}).fill(b);
        break;
    case 6:
        p.polygon({{0, 0}, {42, 32}, {0, 64}}).fill(b).rect({0, 0}, {96, 10}).fill(d).rect({0, 54}, {96, 10}).fill(d);
        break;
    default: p.rect({0, 0}, {96, 32}).fill(b).icon(0xe838, {48, 32}, 30).fill(d); break;
    }
    return p.texture(TextureWrap::Clamp);
}

template <class Make> List<TexturePtr> pictures(int count, Make make) {
    List<TexturePtr> made;
    for (int i = 0; i < count; ++i) made.push_back(make(i));
    return made;
}

} // namespace

namespace carParts {

const List<TexturePtr>& tyres() {
    static const List<TexturePtr> made = pictures(tyreCount, [](int i) {
        using namespace palette::paint;
        static constexpr Color stripes[] = {palette::rubber, white, red,    blue, yellow, green,
                                            orange,          sky,   purple, pink, lime};
        return tyrePicture(palette::rubber, stripes[i]);
    });
    return made;
}

const List<TexturePtr>& rims() {
    static const List<TexturePtr> made = pictures(rimCount, [](int i) {
        using namespace palette::paint;
        static constexpr Color metals[] = {palette::steel, rgb(0xd4a537), rgb(0x2a2d33), rgb(0xa8683a), red, blue,
                                           white,          rgb(0x5b6270), rgb(0xc27a4a), lime,          pink};
        return rimPicture(metals[i]);
    });
    return made;
}

const List<TexturePtr>& flags() {
    static const List<TexturePtr> made = pictures(flagCount, flagPicture);
    return made;
}

} // namespace carParts

void fitCarParts(Object& root, int number, const CarSpec& spec, const CarLooks& looks) {
    const CarShape& c = spec.shape;
    Object& spoilers = root.child(garage::layout::spoilers);
    spoilers.setActive(false);
    const Vec3 deck = deckPoint(c);
    for (int k = 0; k < spoilerCount; ++k) {
        Object& slot = spoilers.addChild("Spoiler " + std::to_string(k), deck);
        slot.setActive(false);
        slot.addWith<garage::loadoncespolier>([&](garage::loadoncespolier& maker) {
            maker.spoiler = {spoilerTemplate(number, k, c, looks)};
            maker.parent = {slot};
            maker.spwanposition = {slot};
        });
    }
    Object& kits = root.child(garage::layout::bodyKits);
    for (int kit = 1; kit < bodyKitCount; ++kit) {
        Object& holder = kits.addChild("Kit " + std::to_string(kit));
        holder.setActive(false);
        holder.addWith<garage::loadactivebodykit>([&](garage::loadactivebodykit& maker) {
            maker.bodykit = kitTemplate(number, kit, c, looks);
            maker.parent = holder;
            maker.spwanposition = holder;
        });
    }
    addNeon(root.child(garage::layout::neon), c, looks);
    addFlag(root.child(garage::layout::flag), c, looks);
    addPlates(kits.child(0), c, looks);

    root.addWith<garage::Loadcolor>([&](garage::Loadcolor& holder) {
        holder.tiretexture = looks.tyre;
        holder.rimtexture = looks.rim;
        holder.bodymat = looks.paint;
        holder.neonmat = looks.neon;
        holder.flagmat = looks.flag;
        if (const auto body = kits.child(0).get<MeshRenderer>(); body && body->materials.count() > 1)
            holder.glassmat = body->materials[1];
        holder.factoryColor = looks.factoryPaint;
        holder.tyres = carParts::tyres();
        holder.rims = carParts::rims();
        holder.flags = carParts::flags();
        holder.platemat = looks.plate;
        if (const auto plates = kits.child(0).findBelow("Plates"))
            for (int k = 0; k < plates->childCount(); ++k)
                if (const auto style = plates->child(k).findBelow("Style")) holder.platestyles.push_back(style);
        holder.bodytextures = smallGarageStock::bodyTextures();
        holder.platetextures = smallGarageStock::plateStyleTextures();
    });
    root.add<garage::get_targets>();
    root.add<garage::loadspoiler>();
    root.add<garage::detailwheelloader>();
}

} // namespace korvanta::content
