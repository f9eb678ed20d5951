#pragma once

#include "platform/core/math.h"

namespace korvanta::inline device {

/// Pixels at each edge that a cut-out or a rounded corner hides.
struct Insets {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// The screen. Touches, screen controls and screen points are all in window pixels, from the bottom left.
class Display {
public:
    static constexpr int highestFrameRate = 60;

    Display(Int2 size, Insets hidden) : window(size), cutout(hidden) {}

    Int2 size() const { return window; }
    void resize(Int2 size) { window = glm::max(size, Int2{1}); }
    Insets insets() const { return cutout; }
    Rect safeArea() const { return {Vec2(cutout.left, cutout.bottom), Vec2(window - Int2(cutout.right, cutout.top))}; }

    /// The size at which the 3D picture is drawn before it is stretched over the window.
    Int2 renderSize() const { return glm::max(Int2(Vec2(window) * renderScale + 0.5f), Int2{1}); }
    /// Kept as a share of the window (at most all of it), so it follows a resize.
    void setRenderSize(Int2 size) { renderScale = glm::clamp(Vec2(size) / Vec2(window), 0.1f, 1.f); }

    int frameRate() const { return rate; }
    /// 0 or less asks for the highest.
    void setFrameRate(int perSecond) {
        rate = perSecond > 0 ? std::min(perSecond, highestFrameRate) : highestFrameRate;
    }

    /// Whether the system's mouse cursor shows over the window.
    bool showsCursor() const { return cursorShown; }
    void setShowsCursor(bool shown) { cursorShown = shown; }

private:
    Int2 window;
    Insets cutout;
    Vec2 renderScale{1};
    int rate = highestFrameRate;
    bool cursorShown = true;
};

} // namespace korvanta::inline device
