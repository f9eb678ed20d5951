/*
 * Checks that only well-formed web addresses reach the opener and that dates survive conversion to
 * text and back.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

namespace korvanta {
namespace {

TEST(Device, OpensOnlyWebPages) {
    std::vector<std::string> opened;
    // The comma operator records the address and then reports success.
    const Device device({}, {.openPage = [&](const std::string& address) { return opened.push_back(address), true; }});
    for (const char* address :
         {"https://example.org/a?b=c", "file:///etc/passwd", "-x", "", "http://a b", "http://a\n"})
        device.openPage(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c"));
}

TEST(Device, DatesRoundTripAndRefuseRubbish) {
    EXPECT_EQ(DateTime::fromIso("2028-02-29T23:59:59")->toIso(), "2028-02-29T23:59:59");
    // An impossible day and trailing text are refused, not corrected or ignored.
    for (const char* bad : {"", "26/12/2026", "2026-02-31T00:00:00", "2026-12-26T10:00:00 and more"})
        EXPECT_FALSE(DateTime::fromIso(bad)) << bad;
}

} // namespace
} // namespace korvanta
