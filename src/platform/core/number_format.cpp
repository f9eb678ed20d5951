/*
 * Writes numbers as text by a pattern and reads them back. The pattern is reduced to counts of
 * digit places; the value is then rounded once to a whole number of last-place units, whose digits
 * are cut into whole part and fraction. Both readers share one template that gives nothing for
 * text it cannot use in full.
 */
#include "platform/core/number_format.h"

#include "platform/core/fault.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvanta::inline core {

namespace {

struct Places {
    std::size_t whole = 1; ///< Padded with zeros to this many.
    std::size_t fixed = 0; ///< Decimals always shown.
    std::size_t most = 0;  ///< Decimals shown unless they are trailing zeros.
    bool grouped = false;
};

// "0.##" gives one whole digit, no fixed decimals and at most two; "N0" gives one whole digit, no
// decimals and commas.
Places placesOf(std::string_view pattern) {
    if (pattern.size() == 2 && std::string_view("NnFf").find(pattern[0]) != pattern.npos && std::isdigit(pattern[1])) {
        const auto decimals = static_cast<std::size_t>(pattern[1] - '0');
        return {1, decimals, decimals, pattern[0] == 'N' || pattern[0] == 'n'};
    }
    if (pattern.empty() || pattern.find_first_not_of("0#,.") != pattern.npos)
        fail(fmt::format("unknown number pattern \"{}\"", pattern));
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // Held to the pattern's end when there is no point, as substr throws beyond it.
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(fraction), fraction.size(), whole.find(',') != whole.npos};
}

template <class T> std::optional<T> parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // from_chars takes no leading plus. It stays on "+-5", so that this is refused rather than
    // read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string formatNumber(double value, std::string_view pattern) {
    const Places places = placesOf(pattern);
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const double units = std::round(std::abs(value) * std::pow(10., places.most));
    std::string whole = units == 0 ? "" : fmt::format("{:.0f}", units);
    // 0.5 under "0.##" is 50 units, padded to "050" and cut into "0" and "50"; the loose zero then
    // goes, leaving "0.5".
    whole.insert(0, std::max(whole.size(), places.whole + places.most) - whole.size(), '0');
    std::string fraction = whole.substr(whole.size() - places.most);
    whole.resize(whole.size() - places.most);
    while (fraction.size() > places.fixed && fraction.back() == '0') fraction.pop_back();
    for (std::size_t rest = whole.size(); places.grouped && rest > 3; rest -= 3) whole.insert(rest - 3, ",");
    // The minus needs a unit left after rounding: -0.01 under "F1" gives "0.0".
    return fmt::format("{}{}{}{}", value < 0 && units > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

std::string formatNumber(float value) { return fmt::format("{}", value); }

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }

std::optional<float> parseFloat(std::string_view text) { return parse<float>(text); }

} // namespace korvanta::inline core
