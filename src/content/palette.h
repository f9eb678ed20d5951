/*
 * Names the colours that models share, as compile-time constants that are grouped by use. Colours
 * are written as red, green and blue, two hexadecimal digits each. Beside the single names stand
 * arrays to choose a variant from; they take their size from their entries, so adding one changes
 * the range of a valid index.
 */
#pragma once

#include "platform/core/color.h"

#include <array>

/// The one palette of the world: bright, clean and a little warm. Vary a colour with `shaded` rather than add one.
namespace korvanta::content::palette {

// Sky and light
inline constexpr Color skyZenith = rgb(0x3C8EE8), skyHorizon = rgb(0xCDE8FA), cloud = rgb(0xFFFFFF);
// The zenith and horizon of a time of day belong together and should be changed as a pair.
inline constexpr Color duskZenith = rgb(0x4A4C9C), duskHorizon = rgb(0xFFB680);
inline constexpr Color nightZenith = rgb(0x0B1230), nightHorizon = rgb(0x2B3B6B);
inline constexpr Color sunlight = rgb(0xFFF4DE), moonlight = rgb(0xA9BDF0), lamplight = rgb(0xFFE3A1);

// Ground
inline constexpr Color asphalt = rgb(0x555B68), roadWhite = rgb(0xF2F3EE), roadYellow = rgb(0xF8C93C);
inline constexpr Color concrete = rgb(0xC6C6C2), concreteDark = rgb(0x999CA2);
inline constexpr Color pavement = rgb(0xD9D3C7), kerb = rgb(0xE9E6DE);
// The darker tone is a colour of its own, not derived from the first, so a change to grass does
// not carry over to it.
inline constexpr Color grass = rgb(0x7DC254), grassDark = rgb(0x5DA645), sand = rgb(0xF0DBA4);
inline constexpr Color soil = rgb(0xA2784F), rock = rgb(0x96939A), snow = rgb(0xF5F9FD);
inline constexpr Color water = rgb(0x39B4DB), waterDeep = rgb(0x1F7FBC);

// Plants
inline constexpr Color bark = rgb(0x80593B), wood = rgb(0xC8955A);
// Inserting a tone anywhere but at the end moves the index of those after it.
inline constexpr std::array leaves{rgb(0x4FAE4B), rgb(0x78C443), rgb(0x2F8F56), rgb(0xA6CF48)};

// Buildings
inline constexpr Color brick = rgb(0xC4694F), trim = rgb(0xF7F4EC);
// The last entry is the named brick above, so changing that recolours these walls too.
inline constexpr std::array walls{rgb(0xF4E6CB), rgb(0xF2BE94), rgb(0xE58F78), rgb(0xF5D77E), rgb(0xAED8C0),
                                  rgb(0xA5C8E6), rgb(0xCBBBDE), rgb(0xE8EAEE), rgb(0x8E9DB3), brick};
inline constexpr std::array roofs{rgb(0xC95B43), rgb(0x5E6B82), rgb(0x43918C), rgb(0x8B6552), rgb(0xA9ADB5)};
inline constexpr Color glass = rgb(0x86C5E8), glassDark = rgb(0x263B54), windowLit = rgb(0xFFDF8E);

// Machines
inline constexpr Color chrome = rgb(0xE3E8EE), steel = rgb(0xA3ACB8), iron = rgb(0x4C535F);
inline constexpr Color gold = rgb(0xF5BE3B), rust = rgb(0xAC5F38);
inline constexpr Color rubber = rgb(0x26282E), plastic = rgb(0x353942);
inline constexpr Color headlamp = rgb(0xFFF9E0), tailLamp = rgb(0xE8252C), indicator = rgb(0xFFA324);

/// Cars, signs and props.
namespace paint {
// The nested namespaces let plain names recur with other values: white is 0xF4F5F7 as paint but
// 0xF5F3EE as cloth. Outside them, a name needs its qualifier.
inline constexpr Color red = rgb(0xE5383B), orange = rgb(0xFA8128), yellow = rgb(0xFFCB2F), lime = rgb(0x9BD636);
inline constexpr Color green = rgb(0x27A85F), teal = rgb(0x17B8B0), sky = rgb(0x4CB5F5), blue = rgb(0x2468DB);
inline constexpr Color purple = rgb(0x8250D6), pink = rgb(0xF46BA8);
inline constexpr Color white = rgb(0xF4F5F7), silver = rgb(0xB9C1CC), black = rgb(0x22252C);
} // namespace paint
// Lists all 13 paints by name, so a new value above carries through, but a new name must be added
// here as well.
inline constexpr std::array paints{paint::red,   paint::orange, paint::yellow, paint::lime,   paint::green,
                                   paint::teal,  paint::sky,    paint::blue,   paint::purple, paint::pink,
                                   paint::white, paint::silver, paint::black};

namespace cloth {
// Neutrals come first; the array below keeps the same order, which makes the two easy to compare.
inline constexpr Color white = rgb(0xF5F3EE), grey = rgb(0x9CA3AF), charcoal = rgb(0x3A3F4B);
inline constexpr Color red = rgb(0xE04B4B), coral = rgb(0xF98866), mustard = rgb(0xF2B93B), olive = rgb(0x75894B);
inline constexpr Color green = rgb(0x3DAE73), teal = rgb(0x2BB3B1), sky = rgb(0x6DB8F0), denim = rgb(0x4470AD);
inline constexpr Color navy = rgb(0x2C3E6B), plum = rgb(0x8A56B8), pink = rgb(0xF48FB6);
inline constexpr Color khaki = rgb(0xCFB688), leather = rgb(0x85522F);
} // namespace cloth
// All 16 cloths, the near-white and the darkest included: code that picks freely from here can get
// either.
inline constexpr std::array cloths{cloth::white, cloth::grey,    cloth::charcoal, cloth::red,
                                   cloth::coral, cloth::mustard, cloth::olive,    cloth::green,
                                   cloth::teal,  cloth::sky,     cloth::denim,    cloth::navy,
                                   cloth::plum,  cloth::pink,    cloth::khaki,    cloth::leather};

/// From lightest to darkest.
inline constexpr std::array skins{rgb(0xFACCAC), rgb(0xF2B78E), rgb(0xE0A074),
                                  rgb(0xC88A5C), rgb(0xA26A43), rgb(0x7A4C31)};

namespace hair {
inline constexpr Color black = rgb(0x372F32), brown = rgb(0x5C3B27), chestnut = rgb(0x8C4F2B);
inline constexpr Color ginger = rgb(0xD06A2E), blond = rgb(0xEBC36B), grey = rgb(0xC2C3C9);
} // namespace hair
// The natural shades run from dark to light, with grey last, outside that order.
inline constexpr std::array hairs{hair::black, hair::brown, hair::chestnut, hair::ginger, hair::blond, hair::grey};

} // namespace korvanta::content::palette
