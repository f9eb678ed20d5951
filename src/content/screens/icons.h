/*
 * Gives names to the glyphs of the icon font, so that screens can pass a picture wherever text is
 * accepted. Each name is a compile-time view of a string literal, which lives as long as the
 * program, so views can be copied and kept without owning anything. The codes lie in Unicode's
 * private use area and have no standard meaning: a label drawn in a font without these glyphs
 * won't show the picture. In UTF-8 each takes three bytes, so `size()` gives 3 for one icon, not
 * 1. To join one to other words, build a `std::string` from it first.
 */
#pragma once

#include <string_view>

// Characters of the icon font. They may also stand inside any text, and be painted on a texture.
namespace korvanta::icons {

using Icon = std::string_view;

// For widgets that carry only words, such as the numbered level buttons. A default-made view has
// size 0 and a null `data()`, so test it with `empty()` and don't pass its data on as a C string.
inline constexpr Icon none;

// Getting about
inline constexpr Icon play = "\ue037";
inline constexpr Icon pause = "\ue034";
inline constexpr Icon home = "\ue88a";
inline constexpr Icon settings = "\ue8b8";
inline constexpr Icon close = "\ue5cd";
inline constexpr Icon check = "\ue5ca";
inline constexpr Icon back = "\ue5c4";
inline constexpr Icon forward = "\ue5c8";
inline constexpr Icon up = "\ue5d8";
inline constexpr Icon down = "\ue5db";
inline constexpr Icon previous = "\ue5cb";
inline constexpr Icon next = "\ue5cc";
inline constexpr Icon collapse = "\ue5ce";
inline constexpr Icon expand = "\ue5cf";
inline constexpr Icon menu = "\ue5d2";
inline constexpr Icon grid = "\ue5c3";
inline constexpr Icon skip = "\ue044";
inline constexpr Icon rewind = "\ue020";
inline constexpr Icon fastForward = "\ue01f";
inline constexpr Icon exit = "\ue879";
inline constexpr Icon power = "\ue8ac";

// Editing
inline constexpr Icon add = "\ue145";
// Paired with `add` on the big map's zoom buttons. Zooming out passes a positive step, because the
// step changes the height the camera takes in, not the magnification.
inline constexpr Icon remove = "\ue15b";
inline constexpr Icon refresh = "\ue5d5";
inline constexpr Icon replay = "\ue042";
inline constexpr Icon undo = "\ue166";
inline constexpr Icon erase = "\ue872";
inline constexpr Icon save = "\ue161";
inline constexpr Icon edit = "\ue3c9";
inline constexpr Icon shuffle = "\ue043";
inline constexpr Icon palette = "\ue40a";
inline constexpr Icon brush = "\ue3ae";
inline constexpr Icon paint = "\ue243";
inline constexpr Icon wrench = "\ue869";

// Rewards and shops
inline constexpr Icon lock = "\ue897";
// Laid over the corner of each level button; the level list switches it off for the first level
// only.
inline constexpr Icon unlock = "\ue898";
inline constexpr Icon star = "\ue838";
inline constexpr Icon trophy = "\uea23";
inline constexpr Icon flag = "\ue153";
// Marks the ordinary days of the daily reward, while `gift` marks the last day of the cycle.
inline constexpr Icon coin = "\ue263";
inline constexpr Icon cart = "\ue8cc";
inline constexpr Icon gift = "\ue8f6";
// Stands on the repair button, to show that the repair is paid for by watching a video.
inline constexpr Icon video = "\ue63a";
inline constexpr Icon like = "\ue8dc";

// People
inline constexpr Icon person = "\ue7fd";
inline constexpr Icon people = "\ue7fb";
inline constexpr Icon face = "\ue87c";
inline constexpr Icon clothes = "\uf19e";
inline constexpr Icon walk = "\ue536";
inline constexpr Icon run = "\ue566";
inline constexpr Icon punch = "\uea2c";
inline constexpr Icon heart = "\ue87d";
inline constexpr Icon aim = "\ue55c";
inline constexpr Icon school = "\ue80c";

// Vehicles and the road
inline constexpr Icon car = "\ue531";
inline constexpr Icon bike = "\ue9f9";
inline constexpr Icon truck = "\ue558";
inline constexpr Icon plane = "\ue195";
inline constexpr Icon boat = "\ue532";
inline constexpr Icon taxi = "\ue559";
inline constexpr Icon police = "\uef56";
inline constexpr Icon garage = "\uf011";
inline constexpr Icon parking = "\ue54f";
inline constexpr Icon speed = "\ue9e4";
inline constexpr Icon fuel = "\ue546";
inline constexpr Icon flame = "\uef55";
inline constexpr Icon bolt = "\uea0b";
inline constexpr Icon timer = "\ue425";
inline constexpr Icon traffic = "\ue565";
inline constexpr Icon horn = "\uef49";
inline constexpr Icon headlight = "\ue25f";
// One declaration makes both, so the type and `inline constexpr` apply to the pair.
inline constexpr Icon turnLeft = "\ue5de", turnRight = "\ue5df";
inline constexpr Icon record = "\ue061";
inline constexpr Icon thermometer = "\ue1ff";
inline constexpr Icon map = "\ue55b";
inline constexpr Icon place = "\ue55f";
// The player's mark on the minimap and the big map as well as the arrow to things out of sight, so
// another glyph here changes all three. They presumably turn it, so it needs a clear direction.
inline constexpr Icon navigation = "\ue55d";
inline constexpr Icon compass = "\ue87a";

// Weather
inline constexpr Icon sun = "\ue430";
inline constexpr Icon night = "\uea46";
inline constexpr Icon rain = "\ue798";

// The device
inline constexpr Icon camera = "\ue412";
inline constexpr Icon film = "\ue04b";
inline constexpr Icon sound = "\ue050";
inline constexpr Icon mute = "\ue04f";
inline constexpr Icon music = "\ue405";
inline constexpr Icon radio = "\ue03e";
inline constexpr Icon phone = "\ue32c";
inline constexpr Icon gamepad = "\uea28";
inline constexpr Icon tilt = "\ue1c1";
inline constexpr Icon touch = "\ue913";
inline constexpr Icon globe = "\ue80b";
inline constexpr Icon offline = "\ue648";
inline constexpr Icon privacy = "\uf0dc";

// Notices
inline constexpr Icon warning = "\ue002";
inline constexpr Icon info = "\ue88e";
inline constexpr Icon help = "\ue887";
inline constexpr Icon hint = "\ue0f0";

} // namespace korvanta::icons
