/*
 * Checks the school's levels first as plain data and then as loaded scenes. The first test reads
 * the table alone and compares routes, rule positions, briefings and river crossings with each
 * other. The second loads each level into a new world and casts rays along the lane route from the
 * car to the finish. The level number and road style are set before the scene is loaded, so that
 * it can be built from them.
 */
#include "common/scene_numbers.h"
#include "content/catalogue.h"
#include "content/school/school_levels.h"
#include "openworld/environment/scene_switches.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"

#include <fmt/format.h>

namespace korvanta::content::school {
namespace {

TEST(SchoolLevels, AreRoutesOfTheGridThatGrowHarderAndCrossTheRiverInTheBridgeLevels) {
    const auto& levels = schoolLevels();
    std::size_t mostRules = 0;
    for (int n = 0; n < schoolLevelCount; ++n) {
        const SchoolLevel& level = levels[std::size_t(n)];
        const std::string what = fmt::format("level {}", n + 1);
        // Stops the test here, because the checks below need at least one leg.
        ASSERT_GE(level.route.size(), 2u) << what;
        for (std::size_t k = 0; k + 1 < level.route.size(); ++k) {
            const Junction step = level.route[k + 1] - level.route[k];
            // True when exactly one coordinate changes, so both a diagonal step and a step that
            // stays in place fail.
            EXPECT_TRUE((step.x == 0) != (step.y == 0)) << what << ": each leg runs along one street";
            if (k > 0) {
                const Junction before = level.route[k] - level.route[k - 1];
                // The dot product is positive straight on and 0 at a right angle. Turning back
                // makes it negative: (0, 1) then (0, -1) gives -1.
                EXPECT_GT(before.x * step.x + before.y * step.y, -1) << what << ": no turning back";
            }
        }
        for (const JunctionRule& rule : level.rules) {
            // Index 0 is the start, where no rule may stand; the last junction of the route is
            // allowed.
            EXPECT_GE(rule.routeIndex, 1) << what;
            EXPECT_LT(rule.routeIndex, int(level.route.size())) << what;
        }
        // A briefing that names a turn names the route's first; +X is on the right of +Y.
        for (const auto& [words, right] : {std::pair{"urn left", false}, {"urn right", true}}) {
            // Leaving out the first letter matches both "Turn" and "turn".
            if (level.briefing.find(words) == std::string_view::npos) continue;
            for (std::size_t k = 1; k + 1 < level.route.size(); ++k) {
                const Junction in = level.route[k] - level.route[k - 1], out = level.route[k + 1] - level.route[k];
                // Negative means a right turn: going in along (0, 1) and out along (1, 0) gives 0
                // * 0 - 1 * 1 = -1. Zero means straight on, and the search continues.
                const int cross = in.x * out.y - in.y * out.x;
                if (cross == 0) continue;
                EXPECT_EQ(cross < 0, right) << what << ": the briefing says to t" << words;
                break;
            }
        }
        // These two values count legs, not junctions. A route of 5 junctions has 4 legs, so the
        // highest value allowed is 3.
        EXPECT_LT(level.solidLine, int(level.route.size()) - 1) << what;
        EXPECT_LT(level.gate, int(level.route.size()) - 1) << what;
        const bool crosses = std::ranges::any_of(level.route, [](Junction j) { return j.y > 4; });
        // The equality works both ways: a crossing level must be in the list, and a listed level
        // must cross. The list holds numbers counted from 0, like `n`.
        EXPECT_EQ(crosses, std::ranges::find(openworld::scenemanager::bridgeLevels, n) !=
                               std::end(openworld::scenemanager::bridgeLevels))
            << what << ": over the river just where the bridge is shown";
        mostRules = std::max(mostRules, level.rules.size());
    }
    EXPECT_TRUE(levels.front().rules.empty()) << "the first level only teaches the pull-away";
    EXPECT_EQ(levels.back().rules.size(), mostRules) << "the last has every kind of junction";
}

/// Each level in the real scene, in one road style or the other: it loads without a stop, and nothing solid stands
/// on the way from its start to its finish but the barriers that lift for the car.
TEST(SchoolLevels, EveryLevelLoadsWithAClearWayFromStartToFinish) {
    for (int n = 0; n < schoolLevelCount; ++n) {
        TestWorld stand;
        // The styles alternate, so each level is loaded in one of them: even `n` in the Pakistani
        // style, odd `n` in the American.
        const bool american = n % 2 == 1;
        stand.prefs.setInt(shell::keys::americanStyle, american ? 1 : 0);
        stand.prefs.setInt(shell::keys::pakistaniStyle, american ? 0 : 1);
        defineCatalogue(stand.world);
        shell::Levelselection::levelnum = n;
        stand.world.scenes().load(sceneNumbers::school);
        stand.runFrames(3);
        const std::string what = fmt::format("level {}", n + 1);
        ASSERT_EQ(describeStops(stand.world), "") << what;
        const auto car = stand.world.find<vehicles::Zelt_CarControllerV3>();
        ASSERT_TRUE(car) << what;
        const Ref<Object> finish = stand.world.findByName("Finish");
        ASSERT_TRUE(finish) << what;

        std::vector<Vec2> way = laneRoute(schoolLevels()[std::size_t(n)], !american);
        const Vec3 start = car->object().position();
        // Must come before the ends are replaced, since it measures the car against the route's
        // own first point.
        EXPECT_NEAR(distance(Vec2{start.x, start.z}, way.front()), 16, 0.5f) << what << ": in the lane of its style";
        way.front() = {start.x, start.z};
        way.back() = {finish->position().x, finish->position().z};
        Physics& physics = Physics::of(stand.world);
        // The check sees the town: across a block from corner to corner stand houses.
        const Vec2 a = town::junctionAt({0, 0}), b = town::junctionAt({1, 1});
        // Guards the result below: if rays hit nothing even here, every leg would seem clear.
        // Triggers are ignored, as rule zones are meant to be driven through.
        ASSERT_TRUE(physics.castLine({a.x, 0.8f, a.y}, {b.x, 0.8f, b.y}, {defaultCastLayers, Triggers::Ignore}))
            << what;
        for (std::size_t k = 0; k + 1 < way.size(); ++k) {
            const Vec3 from{way[k].x, 0.8f, way[k].y}, to{way[k + 1].x, 0.8f, way[k + 1].y};
            for (const Hit& hit :
                 physics.castRayThrough({from, to - from}, distance(from, to), {defaultCastLayers, Triggers::Ignore})) {
                const Object& in = hit.object();
                // The first ray starts at the car's own position and may hit its parts.
                if (in.isWithin(car->object()) || in.name() == "Arm") continue;
                ADD_FAILURE() << what << ": \"" << in.name() << "\" stands on the way at (" << hit.point.x << ", "
                              << hit.point.z << ")";
                // One obstacle per leg is reported, and the remaining legs are still checked.
                break;
            }
        }
    }
    // The level number is static and would otherwise carry over into later tests.
    shell::Levelselection::levelnum = 0;
}

} // namespace
} // namespace korvanta::content::school
