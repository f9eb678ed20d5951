#include "content/models/cars/fleet.h"
#include "content/parking/parking_levels.h"

#include <gtest/gtest.h>

namespace korvanta::content::parking {
namespace {

/// The widest and the longest of the cars that the garage sells, any of which may be driven here.
struct Largest {
    float width = 0, length = 0;
};
Largest largestCar() {
    Largest largest;
    for (int number = 0; number < garageCars; ++number) {
        largest.width = std::max(largest.width, fleetSpec(number).shape.width);
        largest.length = std::max(largest.length, fleetSpec(number).shape.length);
    }
    return largest;
}

/// How far a point lies from the way, and whether the way bends where it passes nearest.
struct Nearest {
    float distance = INFINITY;
    bool onBend = false;
};
Nearest nearestOnWay(Vec2 point, const std::vector<Vec2>& way) {
    Nearest nearest;
    for (std::size_t k = 1; k < way.size(); ++k) {
        const Vec2 a = way[k - 1], ab = way[k] - a;
        const float apart = distance(point, a + ab * clamp01(dot(point - a, ab) / dot(ab, ab)));
        if (apart >= nearest.distance) continue;
        nearest.distance = apart;
        const auto turnAt = [&](std::size_t i) {
            return i == 0 || i + 1 >= way.size() ? 1.f
                                                 : dot(normalize(way[i] - way[i - 1]), normalize(way[i + 1] - way[i]));
        };
        nearest.onBend = std::min(turnAt(k - 1), turnAt(k)) < 0.9998f;
    }
    return nearest;
}

/// Every level leaves the largest car room on both sides all the way from its start to its bay, also for the corners
/// of its body that swing wide in a bend, bends no tighter than a car turns, stays on the lot, and ends in a bay that
/// the car fits in, with its way in the right way round.
TEST(ParkingLevels, EveryLevelHasAClearWayFromItsStartIntoItsBay) {
    constexpr float lotHalf = 95, coneRadius = 0.25f, margin = 0.35f, tightestTurn = 7;
    const Largest car = largestCar();
    // On a bend of radius r that its middle follows, the car's outer front corner runs this far out from the middle.
    const auto swing = [&](float r) {
        return std::isfinite(r) ? std::hypot(r + car.width / 2, car.length / 2) - r : car.width / 2;
    };
    struct Series {
        const char* name;
        std::span<const ParkingLevel> levels;
        std::size_t count;
    };
    for (const Series& series : {Series{"parking", parkingLevels(), 40}, Series{"one-tap", oneTapLevels(), 20}}) {
        ASSERT_EQ(series.levels.size(), series.count) << series.name;
        for (std::size_t n = 0; n < series.levels.size(); ++n) {
            const ParkingLevel& level = series.levels[n];
            const LevelLayout layout = layOut(level);
            const std::string which = std::string(series.name) + " level " + std::to_string(n + 1);
            // The shortfall of room, over every cone and each end and the middle of every barrier.
            float shortfall = -INFINITY;
            const auto check = [&](Vec2 obstacle) {
                const Nearest nearest = nearestOnWay(obstacle, layout.way);
                const float needed = swing(nearest.onBend ? layout.tightestBend : INFINITY) + coneRadius + margin;
                shortfall = std::max(shortfall, needed - nearest.distance);
            };
            for (const Vec2& cone : layout.cones) check(cone);
            for (const LevelLayout::Barrier& barrier : layout.barriers)
                for (const float along : {-0.5f, 0.f, 0.5f})
                    check(barrier.at + Vec2{std::sin(toRadians(barrier.yaw)), std::cos(toRadians(barrier.yaw))} *
                                           (along * barrierLength));
            EXPECT_LE(shortfall, 0) << which;
            EXPECT_GE(layout.tightestBend, tightestTurn) << which;
            for (const Vec2& point : layout.way)
                EXPECT_TRUE(std::abs(point.x) < lotHalf && std::abs(point.y) < lotHalf) << which;
            EXPECT_GE(level.bay, car.width + 0.6f) << which;
            EXPECT_GE(layout.bayLength, car.length + 1) << which;
            EXPECT_LT(distance(layout.way.back(), layout.bayMiddle), layout.bayLength / 2) << which << ": into the bay";
            if (level.into == Into::Reversing) {
                EXPECT_NEAR(layout.bayYaw, 90, 0.01f) << which << ": backed in heading east, facing west";
            }
            if (n > 0) {
                EXPECT_LE(level.bay, series.levels[n - 1].bay) << which << ": bays only narrow";
            }
        }
        EXPECT_TRUE(std::ranges::none_of(series.count == 20 ? series.levels : std::span<const ParkingLevel>{},
                                         [](const ParkingLevel& level) { return level.into == Into::Reversing; }))
            << "one-tap cars only go forward";
    }
}

} // namespace
} // namespace korvanta::content::parking
