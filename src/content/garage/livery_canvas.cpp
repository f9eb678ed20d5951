// The livery painter's canvas, its cursors and its stickers.
#include "content/garage/livery_canvas.h"

#include "content/models/cars/car_builder.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/screens/icons.h"
#include "content/textures/painter.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace korvanta::content {

namespace livery {

namespace {

// Draws a fixed set of stickers in code and builds the scene in which a livery is composed: a
// square sheet, a holder for decals, two cursors and an orthographic camera with its own render
// target. A table row becomes a sprite, and its place in the table is also its place in the
// painter's sticker and price lists. Sizes and positions are measured on a sheet one unit wide and
// centred on its own origin. Everything made here ends up in fields of the painter, which does the
// work from then on.
constexpr int stickerPixels = 128;
/// A sticker of size 1 covers this share of the canvas.
constexpr float stickerShare = 0.14f;
/// The letters of a word of size 1, in shares of the canvas before the word's own scale.
constexpr float wordSize = 0.5f;
/// Far below the garage's floor, where nothing else is.
constexpr Vec3 canvasPlace{0, -60, 0};

/// A sticker: an icon on a disc, a badge, a stripe or a flame, in the palette's colours.
struct StickerLook {
    // Chooses the branch of paintSticker, and with it which of the fields below are read.
    enum class Kind { Icon, Badge, Stripes, Flame, Number } kind;
    // Read for Icon and Badge only; the other kinds leave it empty.
    icons::Icon glyph;
    // Every kind uses the ink, but the ground shows only behind a Badge or a Number.
    Color ink, ground;
    std::string_view words = {};
};

using namespace palette::paint;
// The order matters: stickerPrice works from the index alone, so moving a row changes its price,
// and the first four rows are the free ones. A row too many does not compile, but a missing one is
// silently filled with an empty Icon.
const StickerLook looks[stickerCount] = {
    {StickerLook::Kind::Icon, icons::star, yellow, colors::clear},
    {StickerLook::Kind::Icon, icons::flame, orange, colors::clear},
    {StickerLook::Kind::Icon, icons::bolt, yellow, colors::clear},
    {StickerLook::Kind::Icon, icons::heart, red, colors::clear},
    {StickerLook::Kind::Stripes, {}, white, colors::clear},
    {StickerLook::Kind::Stripes, {}, black, colors::clear},
    {StickerLook::Kind::Flame, {}, orange, colors::clear},
    {StickerLook::Kind::Flame, {}, sky, colors::clear},
    {StickerLook::Kind::Badge, icons::trophy, yellow, blue},
    {StickerLook::Kind::Badge, icons::speed, white, red},
    {StickerLook::Kind::Badge, icons::flag, white, black},
    {StickerLook::Kind::Badge, icons::car, white, green},
    {StickerLook::Kind::Number, {}, black, white, "7"},
    {StickerLook::Kind::Number, {}, white, red, "24"},
    {StickerLook::Kind::Number, {}, yellow, black, "99"},
    {StickerLook::Kind::Icon, icons::aim, red, colors::clear},
    {StickerLook::Kind::Icon, icons::globe, teal, colors::clear},
    {StickerLook::Kind::Icon, icons::music, pink, colors::clear},
    {StickerLook::Kind::Icon, icons::sun, yellow, colors::clear},
    {StickerLook::Kind::Badge, icons::wrench, white, purple},
    {StickerLook::Kind::Badge, icons::timer, black, lime},
    {StickerLook::Kind::Icon, icons::punch, orange, colors::clear},
    {StickerLook::Kind::Icon, icons::like, sky, colors::clear},
    {StickerLook::Kind::Badge, icons::night, yellow, rgb(0x1d3160)},
};

// Paints one look into a square of stickerPixels a side. Only the sizes derived from side and
// middle follow a change of stickerPixels; the stripes, the flame and the text size are written
// for 128.
Sprite paintSticker(const StickerLook& look) {
    constexpr float side = stickerPixels, middle = side / 2;
    Painter p({stickerPixels, stickerPixels});
    switch (look.kind) {
    case StickerLook::Kind::Icon: p.icon(look.glyph, {middle, middle}, side * 0.92f).fill(look.ink); break;
    case StickerLook::Kind::Badge:
        // A radius of 60 out of 64 leaves four pixels at the edge for the ring.
        p.circle({middle, middle}, middle - 4).fill(look.ground).stroke(look.ink, 6);
        p.icon(look.glyph, {middle, middle}, side * 0.58f).fill(look.ink);
        break;
    case StickerLook::Kind::Stripes:
        // Three bars of 12 pixels with gaps of 12, from 34 to 94, so the set is centred on 64 and
        // runs from edge to edge.
        for (const float y : {34.f, 58.f, 82.f}) p.rect({0, y}, {side, 12}).fill(look.ink);
        break;
    case StickerLook::Kind::Flame:
        p.moveTo({4, 100})
            .curveTo({30, 20}, {50, 90}, {64, 28})
            .curveTo({72, 80}, {92, 10}, {124, 40})
            .curveTo({110, 80}, {120, 96}, {124, 110})
            .lineTo({4, 110})
            .close()
            .fill(look.ink);
        break;
    case StickerLook::Kind::Number:
        p.roundedRect({6, 14}, {side - 12, side - 28}, 18).fill(look.ground).stroke(look.ink, 5);
        p.text(look.words, {middle, middle}, {.size = 70, .face = Typeface::BlackItalic}).fill(look.ink);
        break;
    }
    return p.sprite();
}

} // namespace

// Painted on the first call and kept for the rest of the run, in the order of the table.
const List<Sprite>& stickers() {
    static const List<Sprite> made = [] {
        List<Sprite> all;
        for (const StickerLook& look : looks) all.push_back(paintSticker(look));
        return all;
    }();
    return made;
}

// Past the free ones the price cycles with the index between 250 and 500: sticker 4 costs 250 + 50
// * 4 = 450, sticker 5 costs 500 and sticker 6 is back at 250.
int stickerPrice(int sticker) {
    constexpr int freeStickers = 4;
    return sticker < freeStickers ? 0 : 250 + 50 * (sticker % 6);
}

} // namespace livery

namespace {

using namespace livery;

/// So that a sticker of size 1 covers its share of the canvas, whose side is one unit.
float pixelsPerUnit() { return float(stickerPixels) / stickerShare; }

Template decalTemplate() {
    return {"DecalEntity", [](Object& root) {
                auto& sprite = root.add<SpriteRenderer>();
                // 128 / 0.14 is about 914 pixels to the unit, so a sticker is 0.14 units wide, or
                // about 72 of the canvas's 512 pixels.
                sprite.pixelsPerUnit = pixelsPerUnit();
            }};
}

Template wordTemplate() {
    return {"TextEntity", [](Object& root) {
                auto& text = root.add<TextRenderer>();
                text.size = wordSize;
            }};
}

/// Where the middle of each side of the car lies on the canvas.
Vec3 middleOf(BodyRegion region) {
    // Regions are measured from the picture's corner and the canvas from its middle, hence the
    // half: a centre at (0.25, 0.75) lands at (-0.25, 0.25). The showroom's camera zones use the
    // same sum, so change both together.
    const Vec2 at = bodyRegions[std::size_t(region)].center() - Vec2{0.5f};
    return {at, 0};
}

} // namespace

// Call it once for a painter: the prices are appended, so a second call would leave the list twice
// as long.
void buildLiveryCanvas(Object& parent, garage::TexturePainter& painter) {
    constexpr float half = 0.5f;
    Object& canvas = parent.addChild("Livery canvas", canvasPlace);
    MeshBuilder sheet;
    sheet.panel({0, 0, 0}, {2 * half, 2 * half}, {0, 0, -1});
    MaterialPtr ground = unlitMaterial(colors::white);
    canvas.addChild("Background").add<MeshRenderer>(sheet.build(), ground);

    // The camera looks from z = -1, so a smaller z is nearer to it: the sheet at 0, then the
    // decals, then the cursors at -0.3 in front of both.
    Object& container = canvas.addChild("Decals", {0, 0, -0.01f});
    Object& cursors = canvas.addChild("Cursors", {0, 0, -0.3f});
    Object& cursor = cursors.addChild("Cursor");
    auto& brush = cursor.addChild("Brush cursor").add<SpriteRenderer>();
    brush.pixelsPerUnit = pixelsPerUnit();
    auto& word = cursor.addChild("Text cursor").add<TextRenderer>();
    // The cursor has wordShare multiplied in, whereas the template's letters carry wordSize alone.
    word.size = wordSize * garage::TexturePainter::wordShare;
    word.object().setActive(false);
    Object& mirror = cursors.addChild("Mirror cursor");
    auto& mirrorBrush = mirror.addChild("Mirror brush cursor").add<SpriteRenderer>();
    mirrorBrush.pixelsPerUnit = pixelsPerUnit();
    auto& mirrorWord = mirror.addChild("Mirror text cursor").add<TextRenderer>();
    mirrorWord.size = wordSize * garage::TexturePainter::wordShare;
    mirrorWord.object().setActive(false);
    // The mirror brush itself stays active, so switching on this parent shows the brush but not
    // the word.
    mirror.setActive(false);

    Object& eye = canvas.addChild("Canvas camera", {0, 0, -1});
    auto& camera = eye.add<Camera>();
    camera.orthographic = true;
    // Half the height of the view, so the square target frames the one-unit sheet exactly.
    camera.orthographicSize = half;
    camera.nearClip = 0.01f;
    camera.farClip = 2;
    camera.backdrop = Backdrop::Color;
    camera.background = colors::white;
    camera.fogged = false;
    camera.layers = layerBit(canvasLayer);
    camera.depth = -10;
    camera.target = makeRenderTexture({canvasSide, canvasSide});
    camera.setEnabled(false); // The painter draws it when it changes.
    // Comes after the whole tree is built, so that the sheet and both cursors are on the layer the
    // camera draws.
    canvas.setLayerOfTree(canvasLayer);

    painter.Cursor = cursor;
    painter.brushCursor = brush;
    painter.TextCursor = word;
    painter.MirrorCursor = mirror;
    painter.MirrorBrushCursor = mirrorBrush;
    painter.MirrorTextCursor = mirrorWord;
    painter.brushContainer = container;
    painter.canvasCam = camera;
    painter.canvasTexture = camera.target;
    // The same material that the background wears, so a change to it shows on the sheet.
    painter.baseMaterial = ground;
    painter.decals = stickers();
    for (int i = 0; i < stickerCount; ++i) painter.stickerprice.push_back(stickerPrice(i));
    painter.fonts = {Font::BlackItalic, Font::Serif, Font::Mono};
    painter.decalEntity = decalTemplate();
    painter.textEntity = wordTemplate();
    painter.HoodZone = middleOf(bodyTop);
    painter.LeftZone = middleOf(bodyLeft);
    painter.RightZone = middleOf(bodyRight);
    painter.FrontZone = middleOf(bodyFront);
    painter.BackZone = middleOf(bodyBack);
}

} // namespace korvanta::content
