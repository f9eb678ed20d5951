#pragma once

#include "platform/core/per_run.h"
#include "platform/device/display.h"

namespace korvanta::shell {

/// Keeps the insets of the display's cut-out, in display pixels.
struct WindowInsetsListener {
    static inline PerRun<Insets> SafeInset;

    static void onApplyWindowInsets(const Insets& cutout) { SafeInset = cutout; }
    static void InitInsets(const Display& display) { onApplyWindowInsets(display.insets()); }
};

/// The part of the picture that no cut-out hides.
struct AndroidSafeArea {
    static inline PerRun<bool> m_insetsListenerInstalled;

    /// The platform's own, until a listener is installed; then worked out from its insets, in render pixels.
    static Rect safeArea(const Display& display);
};

} // namespace korvanta::shell
