/*
 * Measures and sets text, and keeps the results so that repeated questions do not set the lines
 * again. A change of wording, font, size, smallest size or wrapping discards everything kept.
 * Otherwise the wrapped size lasts until another width is asked for, and the setting until the
 * element's size changes.
 */
#include "platform/ui/graphics.h"

namespace korvanta::ui {

namespace {

constexpr float slack = 0.5f; ///< Canvas units; a text that was measured to fit must not wrap by rounding.
constexpr float shrinkStep = 0.94f;

} // namespace

Text::Memo& Text::memo() const {
    if (kept.text != text || kept.font != font || kept.size != size || kept.smallestSize != smallestSize ||
        kept.wraps != wraps)
        kept = {text, font, size, smallestSize, wraps, setText(text, font).size() * size};
    return kept;
}

Vec2 Text::naturalSize(float width) const {
    Memo& known = memo();
    if (!wraps || known.unwrapped.x <= width + slack) return known.unwrapped;
    if (std::exchange(known.wrappedAt, width) != width)
        known.wrapped = setText(text, font, (width + slack) / size).size() * size;
    return known.wrapped;
}

const Text::Setting& Text::setting() const {
    Memo& known = memo();
    const Vec2 room = get<Element>()->size() + slack;
    if (std::exchange(known.settingRoom, room) == room) return known.setting;
    // From 24 with a smallest size of 20 it tries 24, 22.56, 21.2 and then 20, which is accepted
    // even if the text still does not fit. Without a smallest size the first try stands.
    for (float tried = size;; tried = std::max(smallestSize, tried * shrinkStep)) {
        known.setting = {setText(text, font, wraps ? room.x / tried : INFINITY), tried};
        const Vec2 taken = known.setting.block.size() * tried;
        if (smallestSize <= 0 || tried <= smallestSize || (taken.x <= room.x && taken.y <= room.y))
            return known.setting;
    }
}

Rect Text::linesRect() const {
    const Vec2 taken = setting().block.size() * setting().size;
    const Rect room = get<Element>()->rect();
    const Vec2 corner = room.min + (room.size() - taken) * align;
    return {corner, corner + taken};
}

} // namespace korvanta::ui
