/*
 * Converts colours between floats, bytes, hue and hexadecimal text. Text is written from the
 * rounded bytes of toRgba8(), so channels outside 0..1 are clamped there first.
 */
#include "platform/core/color.h"

#include "platform/core/math.h"

#include <fmt/core.h>

#include <charconv>

namespace korvanta::inline core {

Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Rgba8 toRgba8(Color color) {
    const auto byte = [](float channel) {
        // Adding 0.5 rounds to nearest, so 0.5 becomes 128. NaN fails the test and becomes 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color toColor(Rgba8 pixel) { return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f}; }

Color toColor(Hsv hsv, float alpha) {
    const auto channel = [&](float sector) {
        // Pure red has h = 0, so k is 5, 3 and 1: red loses nothing, green and blue lose all of s.
        const float k = wrap(sector + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Hsv toHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float spread = high - std::min({color.r, color.g, color.b});
    // A grey has no hue, and its zero spread would divide by zero below.
    if (spread <= 0 || high <= 0) return {0, 0, high};
    float sector = (color.r - color.g) / spread + 4;
    if (high == color.g) sector = (color.b - color.r) / spread + 2;
    if (high == color.r) sector = (color.g - color.b) / spread;
    return {wrap(sector / 6, 1), spread / high, high};
}

std::string toHex(Color color, bool withAlpha) {
    const Rgba8 p = toRgba8(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", p.r, p.g, p.b, p.a).substr(0, withAlpha ? 8 : 6);
}

std::optional<Color> parseHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::string digits;
    // "F80" doubles to "FF8800", then gets full alpha below.
    for (const char digit : text) digits.append(text.size() == 3 || text.size() == 4 ? 2 : 1, digit);
    if (text.size() == 3 || text.size() == 6) digits += "FF";
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, or a wrong digit halfway would pass.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return rgb(value >> 8, float(value & 255) / 255);
}

} // namespace korvanta::inline core
