#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta::inline core {

/// A colour as the screen shows it (sRGB), each channel in 0..1, with straight alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; alpha is kept.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A colour in eight bits a channel: a pixel or a vertex colour.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba8&) const = default;
};

/// Hue, saturation and value, each in 0..1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

namespace colors {
inline constexpr Color white{1, 1, 1}, black{0, 0, 0}, clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
} // namespace colors

Color lerp(Color a, Color b, float t);
Rgba8 toRgba8(Color color);
Color toColor(Rgba8 pixel);
Color toColor(Hsv hsv, float alpha = 1);
Hsv toHsv(Color color);
/// "RRGGBB" or "RRGGBBAA", in capitals and without a "#".
std::string toHex(Color color, bool withAlpha = false);
/// Reads 3, 4, 6 or 8 hexadecimal digits, with or without a leading "#".
std::optional<Color> parseHexColor(std::string_view text);

} // namespace korvanta::inline core
