/*
 * Turns each shown graphic into convex polygons, cuts them and appends their triangles to batches.
 * build clears the batches and runs the caller's paint, whose calls each set the pen first: axes,
 * clip, colours and texture. The image, text and fan paths then read and adjust that pen, and all
 * end in emit. There the points move to the screen, are clipped, and join the last batch if it has
 * the same texture.
 */
#include "platform/ui/batcher.h"

#include <array>

namespace korvanta::ui {

namespace {

constexpr float shadowDrop = 0.055f; ///< Ems.
constexpr float largestEm = 400;     ///< Pixels; larger letters are stretched.
constexpr Color greyedDark = rgb(0x6f7c96), greyedLight = rgb(0xe6ebf4);
constexpr float greyedAlpha = 0.9f;

struct Corner {
    Vec2 position, uv;
    float height; ///< From the foot (0) to the head (1) of the graphic.
};

Rect partOf(const Rect& whole, const Rect& shares) {
    return {whole.min + whole.size() * shares.min, whole.min + whole.size() * shares.max};
}

// The mean of the channels is squared before it picks a grey, which keeps middling colours dark:
// 0.5 lies only a quarter of the way to the light end. The tint still applies afterwards.
Color drawnColor(Color color, const Shown& item) {
    if (!item.greyed) return color * item.tint;
    const float lightness = (color.r + color.g + color.b) / 3;
    return lerp(greyedDark, greyedLight, square(lightness)).withAlpha(color.a * greyedAlpha) * item.tint;
}

bool isSliced(const Sprite& sprite) { return sprite && sprite.border != Vec4{}; }

/// The part of `area` that a straight fill has reached; all of it for any other.
Rect reachedPart(const Image& image, const Rect& area) {
    const float amount = clamp01(image.fillAmount);
    switch (image.fill) {
    case Image::Fill::FromLeft: return partOf(area, {{0, 0}, {amount, 1}});
    case Image::Fill::FromRight: return partOf(area, {{1 - amount, 0}, {1, 1}});
    case Image::Fill::FromBottom: return partOf(area, {{0, 0}, {1, amount}});
    case Image::Fill::FromTop: return partOf(area, {{0, 1 - amount}, {1, 1}});
    default: return area;
    }
}

Rect pictureArea(const Image& image, Rect area) {
    if (image.keepsAspect && image.sprite) {
        // The smaller ratio makes the whole sprite fit: a 50 by 50 sprite in 200 by 100 has ratios
        // 4 and 2, and is drawn 100 by 100 about the centre.
        const Vec2 ratio = area.size() / image.sprite.size();
        const Vec2 half = image.sprite.size() * std::min(ratio.x, ratio.y) / 2.f;
        area = {area.center() - half, area.center() + half};
    }
    // A sliced bar is shortened instead of cut, and so keeps its round end.
    if (isSliced(image.sprite)) area = reachedPart(image, area);
    // The bleed comes last, so a bar shortened to nothing still measures twice the bleed here.
    // addImage tests for exactly that.
    return {area.min - image.bleed, area.max + image.bleed};
}

} // namespace

/// A convex polygon: a quad, with room for a corner from each cut.
struct Batcher::Polygon {
    std::array<Corner, 12> corners;
    std::size_t count = 0;

    // Keeps the side where depth is not negative. It walks round the edges, copies the corners
    // inside and adds a new one wherever an edge crosses the line.
    void cut(Vec2 normal, float distance) {
        const auto depth = [&](const Corner& corner) { return dot(corner.position, normal) - distance; };
        // An infinite clip also leaves here, as every depth is then infinite and t below would
        // have no value.
        if (std::all_of(corners.begin(), corners.begin() + count, [&](const Corner& c) { return depth(c) >= 0; }))
            return;
        const Polygon whole = std::exchange(*this, {});
        for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
            const Corner &a = whole.corners[i], &b = whole.corners[(i + 1) % whole.count];
            if (depth(a) >= 0) corners[count++] = a;
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // Depths of 3 and -1 give t = 0.75. The uv and height move by the same share, so a cut
            // shifts neither picture nor gradient.
            const float t = depth(a) / (depth(a) - depth(b));
            corners[count++] = {lerp(a.position, b.position, t), lerp(a.uv, b.uv, t), lerp(a.height, b.height, t)};
        }
    }
};

// paint can run several times, so it must add the same things each time. The result stays valid
// until the next build.
const std::vector<OverlayBatch>& Batcher::build(const std::function<void()>& paint) {
    const auto fits = [&] {
        batches.clear();
        paint();
        return !atlas.hasOverflowed();
    };
    if (fits()) return batches;
    // A restart at the same size comes first, as it drops words and pictures no longer in use.
    // Only if that is not enough does the page double, and at the largest size the last attempt
    // stands.
    atlas.restart();
    while (!fits() && atlas.grow()) {
    }
    return batches;
}

void Batcher::add(const Shown& item) {
    const Color color = drawnColor(item.graphic->color, item);
    if (color.a <= 0) return;
    const Mat4& matrix = item.element->object().matrix();
    // Columns 0 and 1 of the matrix are the object's axes and column 3 its place. Zoom and shift
    // then apply on the screen, so the pen maps a local point in one step.
    pen = {.origin = Vec2(matrix[3]) * item.zoom + item.shift,
           .right = Vec2(matrix[0]) * item.zoom,
           .up = Vec2(matrix[1]) * item.zoom,
           .clip = item.clip,
           .head = color,
           .foot = color,
           .span = item.element->rect(),
           .texture = atlas.texture()};
    if (const Image* image = componentAs<Image>(*item.graphic)) addImage(*image, item);
    if (const Text* text = componentAs<Text>(*item.graphic)) addText(*text, item);
    if (const Fan* fan = componentAs<Fan>(*item.graphic)) addFan(*fan);
}

void Batcher::addLabel(Vec2 corner, const std::string& text, float pixelsPerEm, Color color) {
    // The pen's default axes and clip leave points as they are, so positions here are already
    // screen pixels.
    pen = {.head = color, .foot = color, .texture = atlas.texture()};
    addLines(setText(text, Font::Medium), corner, pixelsPerEm, 0, pixelsPerEm);
}

void Batcher::addPicture(const Rect& screenArea, const TexturePtr& picture) {
    pen = {.head = colors::white, .foot = colors::white, .texture = picture};
    addQuad(screenArea, {{0, 0}, {1, 1}});
}

// Each Region is a set of cuts and the regions are drawn one after another. One empty Region means
// the whole area, while no Region at all means nothing is drawn.
std::vector<Batcher::Region> Batcher::filledRegions(const Image& image, const Rect& area) {
    using enum Image::Fill;
    const float amount = clamp01(image.fillAmount);
    if (image.fill == None || amount >= 1) return {Region{}};
    if (!(amount > 0)) return {};
    if (image.fill != Clockwise && image.fill != Anticlockwise) {
        const auto [low, high] = isSliced(image.sprite) ? area : reachedPart(image, area);
        // Upper limits are written with both signs turned: x up to 30 becomes normal (-1, 0) and
        // distance -30.
        return {Region{{{1, 0}, low.x}, {{0, 1}, low.y}, {{-1, 0}, -high.x}, {{0, -1}, -high.y}}};
    }
    // Two wedges of half the sweep each, so that both are convex.
    const float half = 180 * amount, first = image.fillStart - (image.fill == Anticlockwise ? 2 * half : 0);
    // Angle 0 points up and grows clockwise. With 1 the half-plane keeps what lies clockwise of
    // the ray from the centre, with -1 the other side; a wedge is where two of them overlap.
    const auto sideOf = [&](float angle, float clockwise) {
        const Vec2 normal = Vec2{std::cos(toRadians(angle)), -std::sin(toRadians(angle))} * clockwise;
        return HalfPlane{normal, dot(normal, area.center())};
    };
    return {Region{sideOf(first, 1), sideOf(first + half, -1)},
            Region{sideOf(first + half, 1), sideOf(first + 2 * half, -1)}};
}

void Batcher::addImage(const Image& image, const Shown& item) {
    const Sprite& sprite = image.sprite;
    const Rect area = pictureArea(image, item.element->rect());
    // Written as a negation so that a size that is not a number is dropped as well.
    if (!(area.size().x > 2 * image.bleed && area.size().y > 2 * image.bleed)) return;
    pen.foot = drawnColor(image.color * image.footTint, item);

    // Borders that would meet shrink together, so that round corners stay round.
    const bool sliced = isSliced(sprite);
    const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
    // Borders of 20 and 20 texels in a width of 30 give 0.75 units a texel, so each takes 15. The
    // lower bound of 1 avoids dividing by zero without borders.
    const Vec2 fit = area.size() / glm::max(low + high, Vec2{1});
    const float unitsPerTexel = std::min({1 / image.density, fit.x, fit.y});

    Rect uv = atlas.white();
    if (sprite) {
        // Texels for each canvas unit; divided by the scale they become texels for each pixel. The
        // smaller axis decides, so that neither is reduced too far.
        const Vec2 texels = sliced ? Vec2{1 / unitsPerTexel} : sprite.size() / area.size();
        const auto packed = atlas.picture(sprite.texture, std::min(texels.x, texels.y) / item.scale);
        // The atlas holds the whole source texture, so the sprite's own uv is taken as shares of
        // the packed place. Without one, the sprite is drawn from its own texture, which may start
        // another batch.
        uv = packed ? partOf(*packed, sprite.uv) : sprite.uv;
        if (!packed) pen.texture = sprite.texture;
    }
    for (const Region& region : filledRegions(image, area)) {
        if (!sliced) {
            addQuad(area, uv, region);
            continue;
        }
        const Vec2 texel = uv.size() / sprite.size();
        // Four lines each way make nine cells: the corners keep their proportions and the rest
        // stretches. Cells without width or height are dropped by addQuad.
        const Vec2 points[] = {area.min, area.min + low * unitsPerTexel, area.max - high * unitsPerTexel, area.max};
        const Vec2 uvs[] = {uv.min, uv.min + low * texel, uv.max - high * texel, uv.max};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                addQuad({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                        {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, region);
    }
}

void Batcher::addText(const Text& text, const Shown& item) {
    const auto& [block, size] = text.setting();
    const Rect lines = text.linesRect();
    // By the canvas's scale, not the object's: a text that pops up must not be painted anew in every frame.
    const float pixelsPerEm = clamp(size * item.scale, 1, largestEm);
    const Color color = pen.head;
    // The shadow goes in first to lie beneath the letters, and takes on their alpha so that both
    // fade together. At size 40 it sits 2.2 units lower.
    if (text.shadow.a > 0) {
        pen.head = pen.foot = text.shadow.withAlpha(text.shadow.a * color.a);
        addLines(block, {lines.min.x, lines.max.y - shadowDrop * size}, size, text.align.x, pixelsPerEm);
        pen.head = pen.foot = color;
    }
    addLines(block, {lines.min.x, lines.max.y}, size, text.align.x, pixelsPerEm);
}

void Batcher::addFan(const Fan& fan) {
    // Every corner needs its own uv, even when no texture is set and the white patch is used
    // instead.
    if (fan.corners.size() < 3 || fan.uvs.size() != fan.corners.size()) return;
    pen.texture = fan.texture;
    const Rect uvOfWhite = atlas.white();
    // Each triangle of the fan alone, so that a clipped one still fits the polygon's room for corners.
    for (std::size_t i = 1; i + 1 < fan.corners.size(); ++i) {
        // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4.
        Polygon triangle;
        for (const std::size_t k : {std::size_t{0}, i, i + 1})
            triangle.corners[triangle.count++] = {fan.corners[k], fan.texture ? fan.uvs[k] : uvOfWhite.center(),
                                                  inverseLerp(pen.span.min.y, pen.span.max.y, fan.corners[k].y)};
        if (!fan.texture) pen.texture = atlas.texture();
        emit(triangle);
    }
}

void Batcher::addLines(const TextBlock& block, Vec2 topLeft, float size, float align, float pixelsPerEm) {
    const float unitsPerPixel = size / pixelsPerEm;
    // True when the text is not turned and one painted pixel covers one screen pixel. Only then is
    // rounding the start useful, as it keeps the letters sharp; scaled text is left unrounded and
    // moves smoothly.
    const bool onPixelGrid = pen.right.y == 0 && std::abs(pen.right.x * unitsPerPixel - 1) < 0.001f;
    const Vec2 origin = pen.origin;
    float baseline = topLeft.y - TextBlock::baseline * size;
    for (const TextLine& line : block.lines) {
        for (const TextRun& run : line.runs) {
            const Vec2 start =
                pen.toScreen({topLeft.x + ((block.width - line.width) * align + run.x) * size, baseline});
            const Atlas::Word& word = atlas.word(run, pixelsPerEm);
            // A word's quad is measured from its own start, so the origin moves there for one
            // quad. It must be put back before the next run calls toScreen.
            pen.origin = onPixelGrid ? glm::round(start) : start;
            addQuad({word.pixels.min * unitsPerPixel, word.pixels.max * unitsPerPixel}, word.uv);
            pen.origin = origin;
        }
        baseline -= TextBlock::lineHeight * size;
    }
}

void Batcher::addQuad(const Rect& area, const Rect& uv, const Region& region) {
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    Polygon polygon;
    // The corners go round the edge in order, as cut and emit rely on neighbours in the list being
    // joined.
    for (const Vec2& share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 point = glm::mix(area.min, area.max, share);
        polygon.corners[polygon.count++] = {point, glm::mix(uv.min, uv.max, share),
                                            inverseLerp(pen.span.min.y, pen.span.max.y, point.y)};
    }
    // The region is in the object's space, so it has to be cut before emit turns the points into
    // screen points.
    for (const HalfPlane& side : region) polygon.cut(side.normal, side.distance);
    emit(polygon);
}

// Changes the polygon it is given, so each can be emitted only once. Clipping follows the
// conversion because the clip is in screen pixels, which also holds for turned objects.
void Batcher::emit(Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.count; ++i)
        polygon.corners[i].position = pen.toScreen(polygon.corners[i].position);
    polygon.cut({1, 0}, pen.clip.min.x);
    polygon.cut({0, 1}, pen.clip.min.y);
    polygon.cut({-1, 0}, -pen.clip.max.x);
    polygon.cut({0, -1}, -pen.clip.max.y);
    if (polygon.count < 3) return;

    // Only the last batch is compared, since joining an earlier one would change what covers what.
    // Textures A, B, A therefore make three batches.
    if (batches.empty() || batches.back().texture != pen.texture) batches.push_back({pen.texture});
    OverlayBatch& batch = batches.back();
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const Corner& corner = polygon.corners[i];
        batch.vertices.push_back({corner.position, corner.uv, toRgba8(lerp(pen.foot, pen.head, corner.height))});
        // From the third corner on, each adds a triangle with the first corner and the one before
        // it.
        if (i >= 2) batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

} // namespace korvanta::ui
