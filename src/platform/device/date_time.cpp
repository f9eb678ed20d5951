#include "platform/device/date_time.h"

#include <fmt/chrono.h>

#include <ctime>

namespace korvanta::inline device {

DateTime DateTime::now() {
    const std::time_t universal = std::time(nullptr);
    std::tm local{};
    localtime_r(&universal, &local);
    return {universal + local.tm_gmtoff};
}

std::optional<DateTime> DateTime::fromIso(std::string_view text) {
    std::tm fields{};
    if (!strptime(std::string(text).c_str(), "%Y-%m-%dT%H:%M:%S", &fields)) return std::nullopt;
    // Writing it back refuses trailing text, and days such as 31 February that timegm would carry over.
    const DateTime read{timegm(&fields)};
    return read.toIso() == text ? std::optional(read) : std::nullopt;
}

std::string DateTime::toIso() const { return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(std::time_t{seconds})); }

std::int64_t DateTime::day() const { return seconds / secondsPerDay - (seconds % secondsPerDay < 0 ? 1 : 0); }

} // namespace korvanta::inline device
