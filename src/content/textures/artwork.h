#pragma once

#include "platform/render/texture.h"

// The painted pictures of the splash, the menu and the adverts. Each is painted once.
namespace korvanta::content::artwork {

inline constexpr Color skylineZenith = rgb(0x1d2a78);
/// The city at sunset with a car on the road, 16 by 9.
const Sprite& skyline();
/// The game's name.
const Sprite& logo();
/// A ring with one bright stretch, to be turned.
const Sprite& spinner();

inline constexpr int portraitCount = 6;
/// A round portrait of one of the creator's presets: three men, then three women.
const Sprite& portrait(int preset);
const Sprite& unknownPortrait();
inline constexpr int helmetCount = 6;
/// A round picture of a driver in a helmet.
const Sprite& helmet(int number);

/// One of our own adverts, 2 by 1. The number wraps round.
const Sprite& poster(int number);

} // namespace korvanta::content::artwork
