#include "openworld/phone/cheat_dialler.h"

#include <gtest/gtest.h>

namespace korvanta::openworld {
namespace {

TEST(PhoneDialler, ReadsOnlyWholeDecimalNumbersThatFitAnInteger) {
    const struct {
        std::string_view typed;
        std::optional<int> number;
    } cases[] = {
        {"726", 726},
        {"0", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, // one too many for an integer: not a number, rather than a wrapped or capped one
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"72a", std::nullopt},
        {"-5", -5},
    };
    for (const auto& c : cases) EXPECT_EQ(cheatcodedailler::readNumber(c.typed), c.number) << c.typed;
}

} // namespace
} // namespace korvanta::openworld
