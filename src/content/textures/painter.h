#pragma once

#include "platform/core/curve.h"
#include "platform/render/texture.h"

#include <functional>
#include <string_view>

namespace korvanta::content {

/// What a shape is filled or stroked with: a colour, or one of the gradients below.
struct Brush {
    enum class Kind { Solid, Linear, Radial };

    Brush(Color color) : stops{{0, color}} {}
    static Brush linear(Vec2 from, Vec2 to, Color first, Color last) {
        return linear(from, to, {{0, first}, {1, last}});
    }
    static Brush linear(Vec2 from, Vec2 to, std::vector<Gradient::Key> stops);
    static Brush radial(Vec2 center, float radius, Color inner, Color outer) {
        return radial(center, radius, {{0, inner}, {1, outer}});
    }
    static Brush radial(Vec2 center, float radius, std::vector<Gradient::Key> stops);

    Kind kind = Kind::Solid;
    Vec2 from, to;
    std::vector<Gradient::Key> stops;
};

enum class Typeface { Regular, Bold, Black, BlackItalic, Condensed };

struct Lettering {
    float size = 24; ///< Pixels to the em.
    Typeface face = Typeface::Bold;
    float align = 0.5f;        ///< Which part of the line lies on the given point: 0 its start, 1 its end.
    float maxWidth = INFINITY; ///< A longer line is set smaller.
};

/// Paints a picture. Shapes gather until `fill`, `stroke`, `erase` or `clip` uses them; another of those straight
/// after uses the same shapes again. Points are pixels from the TOP left, as on paper; angles are degrees, clockwise
/// from +X. The finished texture is the right way up.
///
///     Painter({128, 128}).circle({64, 64}, 60).fill(red).stroke(white, 6).text("50", {64, 64},
///     {56}).fill(white).sprite();
class Painter {
public:
    explicit Painter(Int2 size, Color background = colors::clear);
    Painter(Painter&&) noexcept;
    ~Painter();

    Vec2 size() const;

    Painter& rect(Vec2 topLeft, Vec2 size);
    Painter& roundedRect(Vec2 topLeft, Vec2 size, float radius);
    Painter& circle(Vec2 center, float radius) { return ellipse(center, Vec2{radius}); }
    Painter& ellipse(Vec2 center, Vec2 radii);
    Painter& arc(Vec2 center, float radius, float from, float to);
    /// Open, for stroking.
    Painter& line(const std::vector<Vec2>& points);
    Painter& polygon(const std::vector<Vec2>& points) { return line(points).close(); }
    Painter& moveTo(Vec2 point);
    Painter& lineTo(Vec2 point);
    Painter& curveTo(Vec2 firstHandle, Vec2 secondHandle, Vec2 end);
    Painter& close();
    /// One line of UTF-8, with the middle of its capitals at the height of `point`.
    Painter& text(std::string_view text, Vec2 point, const Lettering& lettering = {});
    /// A Material icon, by its code point or as that character in UTF-8.
    Painter& icon(char32_t glyph, Vec2 center, float size);
    Painter& icon(std::string_view glyph, Vec2 center, float size);

    Painter& fill(const Brush& brush);
    /// With round ends and corners.
    Painter& stroke(const Brush& brush, float width);
    /// Makes the shapes transparent.
    Painter& erase();
    /// Keeps what follows inside the shapes, until the enclosing group ends.
    Painter& clip();
    /// Runs `parts` with the origin moved, turned and scaled.
    Painter& group(Vec2 origin, float angle, Vec2 scale, const std::function<void()>& parts);

    /// Lightens and darkens all that is painted by up to `strength`, in blotches of about `grain` pixels. It tiles.
    Painter& noise(float strength, float grain = 1, std::uint64_t seed = 1);

    /// Transparent pixels take the colour of their neighbours, so that filtering leaves no dark fringe.
    Bitmap bitmap() const;
    TexturePtr texture(TextureWrap wrap = TextureWrap::Repeat) const;
    /// `border` is the left, bottom, right and top margin that does not stretch when the sprite is sliced.
    Sprite sprite(Vec4 border = {}) const;

private:
    struct Canvas;

    std::unique_ptr<Canvas> canvas;
};

} // namespace korvanta::content
