#pragma once

#include "platform/core/color.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {
inline namespace storage {
class Preferences;
}
} // namespace korvanta

namespace korvanta::vehicles {

/// Flags, colours and arrays in the preference store: flags as the numbers 1 and 0, the rest as text holding the
/// Base64 form of a type byte and the values.
struct Zelt_PreferencesX {
    /// The longest entry of a string array, in bytes.
    static constexpr std::size_t longestString = 255;

    static void SetBool(Preferences& prefs, std::string_view key, bool value);
    static bool GetBool(const Preferences& prefs, std::string_view key, bool fallback = false);

    static void SetColor(Preferences& prefs, std::string_view key, Color color);
    /// `fallback` for a key that is missing or whose text is not a colour.
    static Color GetColor(const Preferences& prefs, std::string_view key, Color fallback = {});

    /// False, with nothing stored, for a string longer than `longestString`.
    static bool SetStringArray(Preferences& prefs, std::string_view key, std::span<const std::string> values);
    static std::vector<std::string> GetStringArray(const Preferences& prefs, std::string_view key);
    static void SetBoolArray(Preferences& prefs, std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const Preferences& prefs, std::string_view key);

    static std::string toBase64(std::span<const std::uint8_t> bytes);
    /// Nothing for text that is not Base64.
    static std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text);
};

} // namespace korvanta::vehicles
