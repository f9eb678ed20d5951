/*
 * Finds the area clear of cut-outs, scaling stored insets from display to render pixels.
 */
#include "shell/display/safe_area.h"

namespace korvanta::shell {

Rect AndroidSafeArea::safeArea(const Display& display) {
    if (!m_insetsListenerInstalled) return display.safeArea();
    const Insets& inset = WindowInsetsListener::SafeInset;
    const Vec2 render(display.renderSize()), scale = render / Vec2(display.size());
    const auto whole = [](Vec2 v) { return Vec2(roundToInt(v.x), roundToInt(v.y)); };
    // On a 1920 x 1080 display drawn at 1600 x 900, a left inset of 96 becomes 80.
    const Vec2 corner = whole(Vec2(inset.left, inset.bottom) * scale);
    return {corner, corner + whole(render - Vec2(inset.left + inset.right, inset.bottom + inset.top) * scale)};
}

} // namespace korvanta::shell
