/*
 * Wraps a cairo image surface in calls that can be chained. Shape methods gather outlines into one
 * path; fill, stroke, erase and clip use that path and keep it, so one shape can be filled and
 * then stroked. The first shape after such a use starts a new path, which Canvas tracks with a
 * flag. Noise bypasses the path and changes the pixels directly. At the end, bitmap turns cairo's
 * premultiplied rows into straight colours, bottom row first, and reports an error from any
 * earlier drawing call.
 */
#include "content/textures/painter.h"

#include "platform/core/fault.h"
#include "platform/core/random.h"

#include <cairo.h>

#include <utility>

namespace korvanta::content {

namespace {

struct FontName {
    const char* family;
    cairo_font_slant_t slant;
    cairo_font_weight_t weight;
};

/// In the order of Typeface.
constexpr FontName fontNames[]{
    {"Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
    {"Roboto", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
    {"Roboto Black", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
    {"Roboto Black", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD},
    {"Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
};
constexpr float capitalHeight = 0.711f; ///< Of Roboto, in ems.

// A solid brush reads its first stop, so it must have one. For a radial brush, the distance
// between the two points is the radius.
void useBrush(cairo_t* context, const Brush& brush) {
    if (brush.kind == Brush::Kind::Solid) {
        const Color color = brush.stops.front().color;
        return cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    }
    const Vec2 from = brush.from, to = brush.to;
    cairo_pattern_t* pattern = brush.kind == Brush::Kind::Linear
                                   ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                   : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, distance(from, to));
    for (const auto& [time, color] : brush.stops)
        cairo_pattern_add_color_stop_rgba(pattern, time, color.r, color.g, color.b, color.a);
    cairo_set_source(context, pattern);
    // The context holds its own reference to the pattern, so this gives up ours without ending it.
    cairo_pattern_destroy(pattern);
}

// Cairo stores colours multiplied by alpha; this divides them out again, with alpha / 2 added to
// round. Alpha 128 and channel 64 give (16320 + 64) / 128 = 128. Alpha 0 has no colour to regain
// and would divide by zero.
Rgba8 straightened(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return std::uint8_t(std::min(((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

/// Spreads colour outwards, nearest first, until every transparent pixel has some.
void bleed(Bitmap& bitmap) {
    const Int2 size = bitmap.size();
    const std::span<Rgba8> pixels = bitmap.pixels();
    // Smooth sampling mixes in the colour of clear neighbours, and their black would show as a
    // dark fringe round a shape.
    std::vector<bool> coloured(pixels.size());
    std::vector<int> queue;
    for (int i = 0; i < int(pixels.size()); ++i)
        if ((coloured[i] = pixels[i].a > 0)) queue.push_back(i);
    // The queue is read by index, since it grows during the loop, and nothing is taken off it. It
    // therefore counts the coloured pixels, and the loop ends once it holds them all. A wholly
    // clear picture leaves it empty and stays as it is.
    for (std::size_t next = 0; next < queue.size() && queue.size() < pixels.size(); ++next) {
        const int from = queue[next], x = from % size.x;
        // Without the -1 for the sides, the pixel before a row's first would be the last of the
        // row before. Steps above and below the picture are caught by the range check.
        for (const int to : {x > 0 ? from - 1 : -1, x + 1 < size.x ? from + 1 : -1, from - size.x, from + size.x}) {
            if (to < 0 || to >= int(pixels.size()) || coloured[to]) continue;
            coloured[to] = true;
            // The alpha stays 0, so the pixel takes a colour but remains invisible.
            pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
            queue.push_back(to);
        }
    }
}

} // namespace

Brush Brush::linear(Vec2 from, Vec2 to, std::vector<Gradient::Key> stops) {
    Brush brush(colors::clear);
    brush.kind = Kind::Linear;
    brush.from = from;
    brush.to = to;
    brush.stops = std::move(stops);
    return brush;
}

Brush Brush::radial(Vec2 center, float radius, std::vector<Gradient::Key> stops) {
    // The radius is kept as a point to the right of the centre: centre (5, 5) and radius 10 store
    // (15, 5), from which useBrush measures 10 again.
    Brush brush = linear(center, center + Vec2{radius, 0}, std::move(stops));
    brush.kind = Kind::Radial;
    return brush;
}

// Owns the surface and its context, and so can't be copied: two owners would destroy both twice.
struct Painter::Canvas {
    explicit Canvas(Int2 pixels)
        : size(pixels), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y)),
          context(cairo_create(surface)) {}
    Canvas(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    /// The context, ready for another shape.
    cairo_t* shape() {
        // Clears the path only if it has been used. Two rect calls in a row gather into one path,
        // while rect, fill, rect leaves only the second.
        if (std::exchange(used, false)) cairo_new_path(context);
        return context;
    }
    /// The context, for something that uses the gathered shapes.
    cairo_t* use() {
        used = true;
        return context;
    }
    std::uint32_t* row(int y) const {
        // The stride counts bytes and may exceed four per pixel, so it is applied before the cast.
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface));
    }
    // Leaves the context at this font size, which text relies on.
    float widthOf(const std::string& text, float fontSize) const {
        cairo_set_font_size(context, fontSize);
        cairo_text_extents_t extents;
        cairo_text_extents(context, text.c_str(), &extents);
        return float(extents.x_advance);
    }

    // Members are set up in this order: the surface needs the size, and the context needs the
    // surface.
    Int2 size;
    cairo_surface_t* surface;
    cairo_t* context;
    bool used = false;
};

Painter::Painter(Int2 size, Color background) : canvas(std::make_unique<Canvas>(size)) {
    // Cairo hands back an object in an error state rather than null, so the status has to be asked
    // for.
    if (cairo_status(canvas->context) != CAIRO_STATUS_SUCCESS) fail("a picture of an impossible size");
    cairo_set_line_cap(canvas->context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas->context, CAIRO_LINE_JOIN_ROUND);
    // Hinting would round letter widths to whole pixels, and they would no longer grow evenly with
    // the size, as the shrinking in text expects.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(canvas->context, options);
    cairo_font_options_destroy(options);
    rect({}, size).fill(background);
}

// Defined here because the destruction of a Canvas needs its full type.
Painter::Painter(Painter&&) noexcept = default;
Painter::~Painter() = default;

Vec2 Painter::size() const { return canvas->size; }

Painter& Painter::rect(Vec2 topLeft, Vec2 size) {
    cairo_rectangle(canvas->shape(), topLeft.x, topLeft.y, size.x, size.y);
    return *this;
}

Painter& Painter::roundedRect(Vec2 topLeft, Vec2 size, float radius) {
    // Caps the radius at half the shorter side: for 80 by 22 it can't exceed 11, and the arcs
    // never overlap.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const Vec2 low = topLeft + radius, high = topLeft + size - radius;
    cairo_new_sub_path(canvas->shape());
    float angle = 0;
    // The corners go clockwise on screen from the bottom right. Cairo joins each arc to the end of
    // the one before, which draws the straight sides, and close adds the last.
    for (const Vec2& center : {high, Vec2{low.x, high.y}, low, Vec2{high.x, low.y}}) {
        cairo_arc(canvas->context, center.x, center.y, radius, angle, angle + pi / 2);
        angle += pi / 2;
    }
    return close();
}

Painter& Painter::ellipse(Vec2 center, Vec2 radii) {
    // Needed ahead of group, which returns early for a zero radius. Without it a following fill
    // would paint the previous shape again.
    canvas->shape();
    // A unit circle is scaled to the radii. The scale is undone before any stroke, so the outline
    // keeps an even width.
    return group(center, 0, radii, [&] { arc({}, 1, 0, 360).close(); });
}

Painter& Painter::arc(Vec2 center, float radius, float from, float to) {
    // The new sub-path keeps cairo from drawing a line from the last point to the arc's start.
    cairo_new_sub_path(canvas->shape());
    (to >= from ? cairo_arc : cairo_arc_negative)(canvas->context, center.x, center.y, radius, toRadians(from),
                                                  toRadians(to));
    return *this;
}

Painter& Painter::line(const std::vector<Vec2>& points) {
    // With no current point, cairo takes the first lineTo as a moveTo, so the points don't join up
    // with an earlier shape.
    cairo_new_sub_path(canvas->shape());
    for (const Vec2& point : points) lineTo(point);
    return *this;
}

Painter& Painter::moveTo(Vec2 point) {
    cairo_move_to(canvas->shape(), point.x, point.y);
    return *this;
}

Painter& Painter::lineTo(Vec2 point) {
    cairo_line_to(canvas->shape(), point.x, point.y);
    return *this;
}

Painter& Painter::curveTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 end) {
    cairo_curve_to(canvas->shape(), firstHandle.x, firstHandle.y, secondHandle.x, secondHandle.y, end.x, end.y);
    return *this;
}

Painter& Painter::close() {
    cairo_close_path(canvas->shape());
    return *this;
}

Painter& Painter::text(std::string_view text, Vec2 point, const Lettering& lettering) {
    const FontName& font = fontNames[int(lettering.face)];
    cairo_select_font_face(canvas->shape(), font.family, font.slant, font.weight);
    const std::string line(text);
    const float fullWidth = canvas->widthOf(line, lettering.size);
    // Shrinks a line that is too wide: 200 pixels at size 20 with room for 100 gives size 10.
    const float size = lettering.size * (fullWidth > lettering.maxWidth ? lettering.maxWidth / fullWidth : 1);
    // Measuring again also sets the final font size for the path below. An align of 0 starts at
    // the point, 0.5 centres on it and 1 ends there. Half a capital's height, 7.11 at size 20,
    // puts the baseline below the point, so that capitals are centred on it.
    moveTo(point + Vec2{-canvas->widthOf(line, size) * lettering.align, size * capitalHeight / 2});
    cairo_text_path(canvas->context, line.c_str());
    return *this;
}

// Encodes the code point as UTF-8: 0xE88A becomes EE A2 8A. This form holds for 0x800 to 0xFFFF;
// higher bits would be lost.
Painter& Painter::icon(char32_t glyph, Vec2 center, float size) {
    // Every icon lies in the private use area, which takes three bytes.
    const std::string utf8{char(0xE0 | (glyph >> 12 & 15)), char(0x80 | (glyph >> 6 & 63)), char(0x80 | (glyph & 63))};
    return icon(utf8, center, size);
}

Painter& Painter::icon(std::string_view glyph, Vec2 center, float size) {
    cairo_select_font_face(canvas->shape(), "Material Icons", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas->context, size);
    // The pen starts at the lower left of a square round the centre: (50, 50) at size 20 gives
    // (40, 60).
    moveTo(center + Vec2{-size, size} / 2.f);
    cairo_text_path(canvas->context, std::string(glyph).c_str());
    return *this;
}

Painter& Painter::fill(const Brush& brush) {
    useBrush(canvas->use(), brush);
    cairo_fill_preserve(canvas->context);
    return *this;
}

Painter& Painter::stroke(const Brush& brush, float width) {
    useBrush(canvas->use(), brush);
    cairo_set_line_width(canvas->context, width);
    cairo_stroke_preserve(canvas->context);
    return *this;
}

Painter& Painter::erase() {
    cairo_set_operator(canvas->use(), CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(canvas->context);
    // Back to normal painting; otherwise all later fills would erase as well.
    cairo_set_operator(canvas->context, CAIRO_OPERATOR_OVER);
    return *this;
}

Painter& Painter::clip() {
    // Clips add up, each narrowing the one before. One set inside a group ends with that group.
    cairo_clip_preserve(canvas->use());
    return *this;
}

Painter& Painter::group(Vec2 origin, float angle, Vec2 scale, const std::function<void()>& parts) {
    // A zero scale can't be inverted and would put the context into a lasting error, so the parts
    // are skipped.
    if (scale.x == 0 || scale.y == 0) return *this;
    cairo_save(canvas->context);
    // Points are scaled first, then turned, then moved: with origin (10, 0), angle 90 and scale 2,
    // (1, 0) ends at (10, 2). The path isn't part of the saved state, so shapes gathered in the
    // parts can still be filled afterwards.
    cairo_translate(canvas->context, origin.x, origin.y);
    cairo_rotate(canvas->context, toRadians(angle));
    cairo_scale(canvas->context, scale.x, scale.y);
    parts();
    cairo_restore(canvas->context);
    return *this;
}

Painter& Painter::noise(float strength, float grain, std::uint64_t seed) {
    // Grain is the size of a cell in pixels, at least 1: 128 pixels at grain 3 make 42 cells.
    const Int2 cells = glm::max(Int2(size() / std::max(grain, 1.f)), Int2{1});
    Random random(seed);
    std::vector<float> lattice(std::size_t(cells.x) * cells.y);
    for (float& value : lattice) value = 1 + random.range(-strength, strength);
    const auto gainAt = [&](Vec2 point) {
        const Int2 cell(point);
        const Vec2 within = point - Vec2(cell);
        const auto along = [&](int y) {
            // The remainders lead the last row and column back to the first, which makes the noise
            // tile.
            const float* row = &lattice[std::size_t(y % cells.y) * cells.x];
            return smoothStep(row[cell.x % cells.x], row[(cell.x + 1) % cells.x], within.x);
        };
        return smoothStep(along(cell.y), along(cell.y + 1), within.y);
    };
    // Cairo must finish its drawing before the pixels are touched, and be told of the change
    // afterwards.
    cairo_surface_flush(canvas->surface);
    for (int y = 0; y < canvas->size.y; ++y) {
        std::uint32_t* row = canvas->row(y);
        for (int x = 0; x < canvas->size.x; ++x) {
            // A premultiplied channel may not exceed its alpha, hence the limit: at gain 1.05, 200
            // becomes 210, but 255 stays 255. On opaque white, only the darkening half of the
            // noise shows.
            const float gain = gainAt(Vec2(x, y) * Vec2(cells) / size()), alpha = float(row[x] >> 24);
            std::uint32_t pixel = row[x] & 0xFF000000;
            for (const int shift : {16, 8, 0})
                pixel |= std::uint32_t(clamp(float(row[x] >> shift & 255) * gain + 0.5f, 0, alpha)) << shift;
            row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(canvas->surface);
    return *this;
}

Bitmap Painter::bitmap() const {
    // Cairo keeps its first error and ignores later drawing, so one check here covers all the
    // calls before.
    if (const cairo_status_t status = cairo_status(canvas->context))
        fail(std::string("painting failed: ") + cairo_status_to_string(status));
    cairo_surface_flush(canvas->surface);
    Bitmap bitmap(canvas->size);
    Rgba8* pixel = bitmap.pixels().data();
    // Rows go out from the bottom up, and transform returns where the next one starts.
    for (int y = canvas->size.y - 1; y >= 0; --y)
        pixel = std::transform(canvas->row(y), canvas->row(y) + canvas->size.x, pixel, straightened);
    bleed(bitmap);
    return bitmap;
}

TexturePtr Painter::texture(TextureWrap wrap) const {
    return std::make_shared<Texture>(Texture{.bitmap = bitmap(), .wrap = wrap});
}

Sprite Painter::sprite(Vec4 border) const { return {.texture = texture(TextureWrap::Clamp), .border = border}; }

} // namespace korvanta::content
