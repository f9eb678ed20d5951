#pragma once

#include "platform/ui/graphics.h"

// The colours, measures and shapes of every screen. Lengths are canvas units, of which the screen has 1280 x 720 or
// more.
namespace korvanta::ui::style {

inline constexpr Color accent = rgb(0xff7a14), good = rgb(0x22b35e), danger = rgb(0xef4444), gold = rgb(0xffc533);
inline constexpr Color ink = rgb(0x14223f), mutedInk = rgb(0x5b6b8a), navy = rgb(0x1d3160);
inline constexpr Color paper = colors::white, well = rgb(0xd9e2f1);
inline constexpr Color glass = rgb(0x0d1830, 0.68f), scrim = rgb(0x081022, 0.62f), textShadow = rgb(0x081022, 0.45f);
/// The glass of a panel that lies over controls, which it hides.
inline constexpr Color thickGlass = rgb(0x0d1830, 0.94f);

inline constexpr float margin = 24, gap = 16, smallGap = 8;
inline constexpr float smallestTarget = 56, controlHeight = 64, smallestText = 18;
/// A key's badge: one word on a small dark chip in a control's corner, which at the smallest text size came out
/// eight pixels tall on an 800 x 480 screen.
inline constexpr float smallestKeyHint = 22;

/// The colour of a button.
enum class Tone { Accent, Plain, Light, Good, Danger };

/// White shapes for an image's colour to tint. All but the discs are sliced, and fit any size.
enum class Shape {
    Rounded,
    Pill,
    Panel,  ///< With a soft shadow.
    Raised, ///< A button's face, with a lip and a shadow.
    Disc,
    Knob, ///< A disc with a shadow.
    Ring,
    GlassDisc, ///< The two glass shapes are dark with a light rim.
    GlassPad,
};

void setShape(Image& image, Shape shape, Color color = colors::white);
/// Colours the image with the tone's gradient.
void setTone(Image& image, Tone tone);
/// Whether the nearest surface at or above the object wants dark lettering.
bool isOnLight(const Object& object);
/// The sky-blue picture behind a page that has no 3D scene.
Sprite backdropPicture();

} // namespace korvanta::ui::style
