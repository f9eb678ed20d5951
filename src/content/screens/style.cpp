/*
 * Paints the shapes of the screens at run time and tints images with them. setShape looks a shape
 * up in `recipes`, has paint draw it on the first request and uses the kept sprite from then on.
 * Shape and Tone index their tables directly, so a new enumerator needs its entry at the same
 * place. setTone writes over the colour that setShape leaves, so it comes second. isOnLight reads
 * the finished image back, so a surface needs its shape and colour before words are put on it.
 */
#include "content/screens/style.h"

#include "content/textures/painter.h"

#include <array>

namespace korvanta::ui::style {

namespace {

using content::Brush;
using content::Painter;

constexpr float density = 2; ///< Pixels painted to a canvas unit.

/// How a shape is painted, in canvas units.
struct Recipe {
    float radius;
    float shadow = 0; ///< How far it reaches.
    bool sliced = true;
    void (*finish)(Painter& painter, Vec2 corner, Vec2 size, float radius) = nullptr;
};

void paintLip(Painter& painter, Vec2 corner, Vec2 size, float radius) {
    painter.roundedRect(corner, size, radius).fill(colors::white.shaded(0.76f));
    painter.roundedRect(corner, size - Vec2{0, 4}, radius).fill(colors::white);
}

void paintRing(Painter& painter, Vec2 corner, Vec2 size, float radius) {
    painter.circle(corner + size / 2.f, radius * 0.78f).erase();
}

void paintGlass(Painter& painter, Vec2 corner, Vec2 size, float radius) {
    // The opaque white that paint has laid down is erased first, or it would show through the
    // translucent fill.
    painter.rect({}, size + 2.f * corner).erase();
    painter.roundedRect(corner + 1.5f, size - 3.f, radius - 1.5f)
        .fill(Brush::linear(corner, corner + Vec2{0, size.y}, rgb(0x27406f, 0.6f), glass))
        .stroke(Brush::linear(corner, corner + Vec2{0, size.y}, rgb(0xffffff, 0.9f), rgb(0xffffff, 0.5f)), 2.5f);
}

/// In the order of Shape.
constexpr Recipe recipes[] = {
    {.radius = 14},
    {.radius = 32},
    {.radius = 24, .shadow = 24},
    {.radius = 16, .shadow = 8, .finish = paintLip},
    {.radius = 48, .sliced = false},
    {.radius = 18, .shadow = 6, .sliced = false},
    {.radius = 48, .sliced = false, .finish = paintRing},
    {.radius = 56, .sliced = false, .finish = paintGlass},
    {.radius = 22, .finish = paintGlass},
};

/// Many faint layers, each a little smaller, add up to a blur.
void paintShadow(Painter& painter, Vec2 corner, Vec2 size, const Recipe& recipe) {
    constexpr int layers = 16;
    const float drop = recipe.shadow * 0.3f, blur = recipe.shadow - drop;
    for (int layer = 0; layer < layers; ++layer) {
        // With a shadow of 24 the drop is 7.2 and the blur 16.8, so the spread runs from 15.4 down
        // to -5. The lowest edge reaches 7.2 + 15.4 = 22.6, within the 24 units kept free around
        // the shape.
        const float depth = static_cast<float>(layer + 1) / layers, spread = blur * (1 - 1.3f * depth);
        painter.roundedRect(corner - spread + Vec2{0, drop}, size + 2 * spread, recipe.radius + spread)
            .fill(rgb(0x06102a, 0.005f + 0.04f * depth));
    }
}

Sprite paint(const Recipe& recipe) {
    const float middle = recipe.sliced ? 4 : 0, edge = recipe.radius + (recipe.sliced ? recipe.shadow / 2 : 0);
    const Vec2 corner{recipe.shadow}, size{2 * edge + middle};
    Painter painter(Int2((size + 2.f * corner) * density));
    painter.group({}, 0, Vec2{density}, [&] {
        if (recipe.shadow > 0) paintShadow(painter, corner, size, recipe);
        painter.roundedRect(corner, size, recipe.radius).fill(colors::white);
        if (recipe.finish) recipe.finish(painter, corner, size, recipe.radius);
    });
    // The border takes in one unit of the 4-unit middle on each side, which leaves 2 units, or 4
    // pixels, to stretch. Rounded is 64 pixels wide with borders of (14 + 1) * 2 = 30.
    return painter.sprite(Vec4{recipe.sliced ? (edge + recipe.shadow + 1) * density : 0});
}

/// The top and the bottom colour, in the order of Tone. No channel rises towards the bottom.
constexpr std::pair<Color, Color> gradients[] = {
    {rgb(0xffa123), rgb(0xfa5f0c)}, {rgb(0x3a5ca8), rgb(0x223c78)}, {rgb(0xffffff), rgb(0xe4ebf7)},
    {rgb(0x3bd177), rgb(0x16a04f)}, {rgb(0xfb6363), rgb(0xdc2f3a)},
};

} // namespace

void setShape(Image& image, Shape shape, Color color) {
    static std::array<Sprite, std::size(recipes)> sprites;
    const auto index = static_cast<std::size_t>(shape);
    if (!sprites[index]) sprites[index] = paint(recipes[index]);
    image.sprite = sprites[index];
    image.density = density;
    image.bleed = recipes[index].shadow;
    image.color = color;
}

void setTone(Image& image, Tone tone) {
    const auto& [top, bottom] = gradients[static_cast<std::size_t>(tone)];
    image.color = top;
    // The bottom colour is stored as a factor of the top one, so no channel of a top colour may be
    // zero.
    image.footTint = {bottom.r / top.r, bottom.g / top.g, bottom.b / top.b};
}

bool isOnLight(const Object& object) {
    const Ref<Image> surface = object.get<Image>();
    // An object without an image, or with a faint one, leaves the answer to its parent. With no
    // parent left, the answer is false.
    if (!surface || surface->color.a < 0.3f) return object.parent() && isOnLight(*object.parent());
    const Color color = surface->color;
    if (!surface->sprite) return color.r + color.g + color.b > 2.2f;
    const Bitmap& picture = surface->sprite.texture->bitmap;
    // A shape is judged by its middle pixel times the image's colour. White adds up to 3 and
    // counts as light; a Ring, whose middle is erased, gives false without asking its parent.
    const Color seen = color * toColor(picture.at(picture.size().x / 2, picture.size().y / 2));
    return seen.a >= 0.3f && seen.r + seen.g + seen.b > 2.2f;
}

Sprite backdropPicture() {
    static const Sprite picture = [] {
        Painter painter({960, 540});
        painter.rect({}, painter.size()).fill(Brush::linear({200, 0}, {560, 620}, rgb(0x2fa8f5), rgb(0x1a3f9e)));
        painter.rect({}, painter.size()).fill(Brush::radial({480, 60}, 520, rgb(0xbfeaff, 0.3f), rgb(0xbfeaff, 0)));
        for (const auto& [x, width] : {std::array{40.f, 90.f}, {160, 24}, {690, 170}, {890, 40}, {960, 14}})
            painter.polygon({{x + 120, 0}, {x + 120 + width, 0}, {x - 120 + width, 540}, {x - 120, 540}})
                .fill(Brush::linear({0, 0}, {0, 540}, rgb(0xffffff, 0.02f), rgb(0xffffff, 0.1f)));
        Sprite sprite = painter.sprite();
        // The picture is smaller than the smallest canvas, so it is shown enlarged and needs
        // smoothing.
        sprite.texture->filter = TextureFilter::Linear;
        return sprite;
    }();
    return picture;
}

} // namespace korvanta::ui::style
