#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvanta::inline core {

/// Formats by a pattern: "N0" (1,235), "F1" (1234.6), or digit places such as "0", "00", "0.00" and "0.##".
/// A half in the last place goes away from zero; use roundToInt first for halves to even.
std::string formatNumber(double value, std::string_view pattern);
/// The shortest text that reads back as the same value: "1.5", "3".
std::string formatNumber(float value);

/// The whole text, blanks around it aside, must be the number, and the number must fit.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

} // namespace korvanta::inline core
