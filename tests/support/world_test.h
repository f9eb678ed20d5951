#pragma once

#include "support/test_world.h"

#include <gmock/gmock.h>

namespace korvanta::inline support {

/// The fixture of tests that need a world. A stop fails the test unless it has called expectStop.
class WorldTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::TestWorld;

    /// Checks that a stop whose line holds `text` has happened, and lets this test end with stops.
    void expectStop(const std::string& text) {
        EXPECT_THAT(describeStops(world), testing::HasSubstr(text));
        stopsExpected = true;
    }

    void TearDown() override { EXPECT_EQ(stopsExpected ? "" : describeStops(world), ""); }

private:
    bool stopsExpected = false;
};

/// Matches a Vec3 within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") { return distance(arg, expected) <= tolerance; }

} // namespace korvanta::inline support

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

} // namespace glm
