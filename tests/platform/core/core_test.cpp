/*
 * Pins down the conventions and edge cases of the basic value types: rotations, damping, number
 * text, colours, curves and random values. The tests share no state, and each mixes plain cases
 * with the ones that tend to break, such as straight up and down, halves, overflow and malformed
 * text.
 */
#include "platform/core/curve.h"
#include "platform/core/number_format.h"
#include "support/world_test.h"

#include <climits>

namespace korvanta {
namespace {

TEST(Math, AnglesFollowTheConventionsOfSpace) {
    EXPECT_THAT(fromEuler(0, 90, 0) * axis::forward, IsNear(axis::right, 1e-6f));
    EXPECT_THAT(fromEuler(90, 0, 0) * axis::forward, IsNear(axis::down, 1e-6f));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(fromEuler(90, 90, 90) * axis::right, IsNear(axis::right, 1e-6f)) << "Z, then X, then Y";
    // Angles come back in the range from 0 to 360, so -10 reads as 350.
    EXPECT_THAT(toEuler(fromEuler(-10, -20, -30)), IsNear(Vec3(350, 340, 330), 1e-3f));
    EXPECT_FLOAT_EQ(signedAngle(axis::forward, axis::right, axis::up), 90);
    EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);

    Random random(1);
    for (int i = 0; i < 200; ++i) {
        // The first two turns pitch straight up and down, where yaw and roll merge and many angles
        // describe one rotation. That is why rotations are compared and not angles.
        const Quat turn = i < 2 ? fromEuler(i ? 90 : -90, 40, 25) : random.rotation();
        EXPECT_LT(angleBetween(fromEuler(toEuler(turn)), turn), 0.05f);
        EXPECT_LT(angleBetween(lookRotation(turn * axis::forward, turn * axis::up), turn), 0.01f);
    }
    // Looking along up leaves no sideways direction to derive, and opposite vectors share no
    // single axis; both still need a valid answer.
    EXPECT_THAT(lookRotation(axis::up) * axis::forward, IsNear(axis::up, 1e-6f));
    EXPECT_THAT(rotationBetween(axis::up, axis::down) * axis::up, IsNear(axis::down, 1e-6f));
}

TEST(Math, StepsLandExactlyAndDampingNeverOvershoots) {
    EXPECT_EQ(moveTowards(Vec3{}, {0.3f, 0.1f, 0}, 1), Vec3(0.3f, 0.1f, 0));
    EXPECT_NEAR(angleBetween(Quat{}, rotateTowards(Quat{}, fromEuler(0, 170, 0), 10)), 10, 1e-3f);
    for (const float dt : {0.01f, 0.1f, 5.f}) {
        float value = 0, velocity = 30;
        // The speed of 30 would by itself cover 3 in a step of 0.1 s, far past the target of 1.
        for (int i = 0; i < 300; ++i) ASSERT_LE(value = smoothDamp(value, 1, velocity, 0.3f, dt), 1);
        EXPECT_NEAR(value, 1, 1e-3f);
    }
}

TEST(Numbers, AreRoundedFormattedAndParsed) {
    // Halves go to the even neighbour, too large a value stops at INT_MAX and NAN becomes 0.
    EXPECT_THAT(
        (std::vector{roundToInt(0.5f), roundToInt(1.5f), roundToInt(-2.5f), roundToInt(1e20f), roundToInt(NAN)}),
        testing::ElementsAre(0, 2, -2, INT_MAX, 0));
    // Unlike roundToInt, halves go away from zero here: 0.125 gives 0.13. A value that rounds to
    // zero loses its minus sign.
    const struct {
        double value;
        const char *pattern, *text;
    } cases[] = {{1234567.5, "N0", "1,234,568"}, {-999.6, "N0", "-1,000"}, {0, "N0", "0"},     {0.125, "0.00", "0.13"},
                 {-0.001, "0.00", "0.00"},       {7, "00", "07"},          {123, "00", "123"}, {2.5, "0.##", "2.5"},
                 {59.96, "F1", "60.0"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(formatNumber(value, pattern), text);
    EXPECT_EQ(parseInt(" +42 "), 42);
    for (const char* bad : {"", "7(Clone)", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_FALSE(parseFloat("nan"));
}

TEST(Colors, SurviveTheRoundTrips) {
    for (const std::uint32_t hex : {0xff8000, 0x123456, 0x00ff00, 0xc020a0, 0x808080}) {
        EXPECT_EQ(toRgba8(toColor(toHsv(rgb(hex)))), toRgba8(rgb(hex)));
        EXPECT_EQ(parseHexColor(toHex(rgb(hex))), rgb(hex));
    }
    // Each short digit is doubled, and the fourth one is alpha.
    EXPECT_EQ(toHex(*parseHexColor("#f808"), true), "FF880088");
    for (const char* bad : {"", "#12345", "12345g", "-1234567"}) EXPECT_FALSE(parseHexColor(bad)) << bad;
}

TEST(Curves, PassThroughTheirKeysAndHoldOutside) {
    // The keys are out of order on purpose; sorted, the line climbs to 10 at 1 and is back at 0 at
    // 2.
    const Curve line = Curve::linear({{2, 0}, {0, 0}, {1, 10}});
    EXPECT_FLOAT_EQ(line.at(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(line.at(1.5f), 5);
    EXPECT_EQ(line.at(9), 0);
    // Without linear the curve starts out flat, below the 0.1 of a straight line.
    EXPECT_LT((Curve{{0, 0}, {1, 1}}.at(0.1f)), 0.05f);
    EXPECT_EQ((Gradient{{0, colors::black}, {2, colors::white}}.at(1)), (Color{0.5f, 0.5f, 0.5f}));
}

TEST(Randomness, StaysInRangeAndNoiseIsSmooth) {
    Random random(5);
    std::map<int, int> drawn;
    // The upper end is left out, so three values share 3000 draws, about 1000 each.
    for (int i = 0; i < 3000; ++i) ++drawn[random.range(-1, 2)];
    EXPECT_THAT(drawn, testing::Each(testing::Pair(testing::AnyOf(-1, 0, 1), testing::Gt(900))));
    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = perlinNoise(x, 0.3f);
        ASSERT_NEAR(value, perlinNoise(x + 0.01f, 0.3f), 0.03f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A constant would pass the smoothness check too, so the values must also spread.
    EXPECT_GT(high - low, 0.4f);
}

} // namespace
} // namespace korvanta
