#pragma once

#include "platform/render/font.h"
#include "platform/render/texture.h"
#include "platform/ui/element.h"

namespace korvanta::ui {

/// Something drawn in the Element of its object. Children are drawn over their parent, later ones over earlier ones.
class Graphic : public Component {
public:
    Color color = colors::white;
    /// Takes the pointer for the nearest handler at or above its object, and keeps it from what lies behind.
    bool catchesPointer = false;
};

/// A sprite, or without one a plain rectangle. A sprite with a border is sliced.
class Image final : public Graphic {
public:
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    Sprite sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;           ///< The share that `fill` shows, 0..1.
    float fillStart = 0;            ///< Where a round fill begins, in degrees clockwise from the top.
    bool keepsAspect = false;       ///< Fits the sprite into the element instead of stretching it.
    float density = 1;              ///< Pixels of a sliced sprite to a canvas unit.
    float bleed = 0;                ///< How far the picture reaches beyond the element, for a painted shadow.
    Color footTint = colors::white; ///< Multiplied in more and more towards the bottom edge.
};

/// Lines of text. Just assign to its fields.
class Text final : public Graphic {
public:
    /// The lines, and the size at which they are drawn.
    struct Setting {
        TextBlock block;
        float size = 0;
    };

    std::string text;
    Font font = Font::Medium;
    float size = 24;        ///< Canvas units to the em.
    float smallestSize = 0; ///< Above 0, a text that does not fit shrinks as far as this.
    Vec2 align = at::center;
    bool wraps = true;
    Color shadow = colors::clear; ///< Keeps it legible over the 3D picture.
    bool decorative = false;      ///< An icon or a key hint: not among the words that a screen says.

    const Setting& setting() const;
    /// The room that it takes at its full size when lines may be `width` long.
    Vec2 naturalSize(float width = INFINITY) const;
    /// The box round the lines, in the object's own space.
    Rect linesRect() const;

private:
    /// What has been worked out for one wording, font and size.
    struct Memo {
        std::string text;
        Font font{};
        float size = 0, smallestSize = 0;
        bool wraps = false;
        Vec2 unwrapped, wrapped, settingRoom{-1};
        float wrappedAt = -1;
        Setting setting;
    };

    Memo& memo() const;

    mutable Memo kept;
};

} // namespace korvanta::ui
