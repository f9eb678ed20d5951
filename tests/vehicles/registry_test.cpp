/*
 * Checks where an AIContoller starts the player and how it finds the hero's health and slider. The
 * Registry fixture sets the visit preference, builds the scene and runs one frame, so the start
 * point tests only read the outcome. The points lie 10 apart in x, which lets a test read the
 * chosen index back from the hero's position. The last test builds its own world, because there
 * the order in which the objects appear matters.
 */
#include "common/tags.h"
#include "hero/camera/player_camera.h"
#include "hero/combat/health.h"
#include "platform/ui/controls.h"
#include "support/world_test.h"
#include "vehicles/keys.h"
#include "vehicles/registry/ai_controller.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvanta::vehicles {
namespace {

/// A registry with six start points, the hero and his camera.
struct Registry : TestWorld {
    explicit Registry(int length, bool visited, bool random = true, std::uint64_t seed = 1) : TestWorld({}, {}, seed) {
        prefs.setInt(keys::startfirsttime, visited ? 1 : 0);
        Object& hero = world.create("Hero");
        Object& camera = world.create("Camera");
        auto& orbit = camera.add<hero::PlayerCamera>();
        registry = world.create("Registry").addWith<AIContoller>([&](AIContoller& r) {
            r.showStatus = false;
            r.Lenght = length;
            r.randombool = random;
            // A first visit must overwrite this 3 with 0, while a later visit with the draw off
            // must leave it alone.
            r.value = 3;
            r.player = hero;
            r.playerCamera = orbit;
            for (int point = 0; point < AIContoller::startPointCount; ++point)
                r.Playerspawnpoints.push_back(world.create("Point", {float(point) * 10, 0, 5}, fromEuler(0, 40, 0)));
        });
        // The preference and all fields have to be in place before this frame, as the tests read
        // the results without running another.
        runFrames(1);
    }

    Ref<AIContoller> registry;
};

TEST(AIContoller, DrawsTheFirstPointThenTheOthersInRandomOrderAndEndsWhateverTheLength) {
    for (const int length : {0, 1, 2, 6, 9}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            Registry test(length, true, true, seed);
            const List<int>& list = test.registry->list;
            const std::string name = fmt::format("length {}, seed {}", length, seed);
            ASSERT_EQ(list.count(), length) << name;
            // An empty list has no first entry, and begin() + 1 below would step past its end.
            if (length == 0) continue;
            EXPECT_EQ(list[0], 0) << name;
            // Length 9 gives entries 1 to 5, length 2 gives one entry and length 1 an empty range.
            // Sorting puts equal points side by side, the only place adjacent_find looks.
            std::vector<int> later(list.begin() + 1, list.begin() + std::min(length, 6));
            std::ranges::sort(later);
            EXPECT_EQ(std::ranges::adjacent_find(later), later.end()) << name << ": no point twice";
            for (const int point : later) EXPECT_TRUE(point >= 1 && point <= 5) << name;
            for (int i = 6; i < length; ++i) EXPECT_EQ(list[i], 0) << name << ": past the five, nothing is drawn";
        }
    }
}

TEST(AIContoller, TheFirstVisitStartsAtTheFirstPointAndLaterOnesAtTheLastDrawn) {
    Registry first(6, false);
    EXPECT_EQ(first.registry->value, 0);
    EXPECT_EQ(first.registry->player->position(), (Vec3{0, 0, 5}));
    EXPECT_EQ(first.registry->playerCamera->object().position(), (Vec3{0, 0, 5}));

    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Registry later(6, true, true, seed);
        // With length 6 the last entry is list[5], one of points 1 to 5, so the hero stands at an
        // x of 10 to 50.
        EXPECT_EQ(later.registry->value, later.registry->list[5]);
        EXPECT_GE(later.registry->value, 1);
        EXPECT_EQ(later.registry->player->position().x, float(later.registry->value) * 10);
        EXPECT_NEAR(later.registry->player->euler().y, 40, 0.01f);
    }
    Registry kept(6, true, false);
    EXPECT_EQ(kept.registry->value, 3) << "without the random draw the scene's own point holds";
    EXPECT_EQ(describeStops(kept.world), "");
}

TEST(AIContoller, FindsTheHerosHitPointsAndHisBarThoughHeComesInAfterIt) {
    TestWorld test;
    auto& registry = test.world.create("Registry").add<AIContoller>();
    registry.showStatus = false;
    Object& bar = test.world.create("Health");
    auto& slider = bar.addChild("Bar").add<ui::Slider>();
    bar.addChild("Icon");
    // The hero is created after both the registry and the bar, yet before the first frame.
    Object& hero = test.world.create("Hero").setTag(tags::playerbot);
    auto& health = hero.add<hero::Health>();
    health.maxHp = 80;
    health.healthBar = bar;
    registry.player = hero;
    test.runFrames(1);
    EXPECT_EQ(registry.playerHealthScript.get(), &health);
    EXPECT_EQ(registry.PlayerHealthSlider.get(), &slider);
    EXPECT_FLOAT_EQ(slider.maxValue, 80);
    EXPECT_FLOAT_EQ(slider.value(), 80) << "he starts unhurt";
}

} // namespace
} // namespace korvanta::vehicles
