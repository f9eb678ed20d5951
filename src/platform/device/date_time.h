#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta::inline device {

/// A reading of the local wall clock, to the second.
struct DateTime {
    static constexpr std::int64_t secondsPerDay = 86400;

    std::int64_t seconds = 0; ///< Since 1970-01-01T00:00:00 on that clock.

    static DateTime now();
    /// Reads "2026-12-26T17:48:49".
    static std::optional<DateTime> fromIso(std::string_view text);
    std::string toIso() const;
    /// Counts calendar days.
    std::int64_t day() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace korvanta::inline device
