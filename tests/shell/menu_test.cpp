/*
 * Covers the menu's daily reward, score payments, level buttons and settings, and how quality and
 * resolution adapt to the device. The payment tests write preferences into a launched game, let
 * the menu start and read the money back, because the menu does this work as it starts. The
 * smaller parts are tested alone in a bare world.
 */
#include "platform/render/quality.h"
#include "platform/ui/controls.h"
#include "shell/display/quality_control.h"
#include "shell/display/safe_area.h"
#include "shell/menu/level_selection.h"
#include "shell/menu/settings_screen.h"
#include "support/launched_game.h"
#include "support/world_test.h"

#include <climits>

namespace korvanta::shell {
namespace {

TEST(Menu, TheDailyRewardPaysOnceAWholeDayHasPassed) {
    const auto hoursAgo = [](int hours) { return DateTime{DateTime::now().seconds - hours * 3600L}.toIso(); };
    const struct {
        std::string last;
        // Day 1 pays 200 and moves on to 2; day 6 pays 700 and wraps to 0, and nine missed days
        // still pay once. A day outside the range pays nothing and goes back to 0. An unreadable
        // date pays nothing and keeps the day.
        int day, paid, nextDay;
    } cases[] = {{hoursAgo(23), 1, 0, 1},       {hoursAgo(25), 1, 200, 2}, {hoursAgo(24 * 9), 6, 700, 0},
                 {"26/12/2026 10:00", 3, 0, 3}, {hoursAgo(25), -5, 0, 0},  {hoursAgo(25), INT_MAX, 0, 0}};
    for (const auto& row : cases) {
        LaunchedGame game;
        game.prefs.setInt("FTime", 1);
        game.prefs.setInt("Money", 9000);
        game.prefs.setString("PlayDate", row.last);
        game.prefs.setInt("ClaimRewardDB", row.day);
        game.run(2);
        EXPECT_EQ(game.prefs.getInt("Money"), 9000 + row.paid) << row.last;
        EXPECT_EQ(game.prefs.getInt("ClaimRewardDB"), row.nextDay);
        // Holds for the unreadable date too, which must have been replaced by one that can be read
        // next time.
        EXPECT_TRUE(DateTime::fromIso(game.prefs.getString("PlayDate")));
        EXPECT_EQ(describeStops(game.world), "");
    }
}

TEST(Menu, AStartPaysWhatTheScoreGainedSinceItWasLastPaidAndAFallTakesNothing) {
    // The score at each of three menu starts, and the coins after each.
    struct Row {
        // `credited` is the score already paid for, and it never goes down. With 80 credited,
        // scores of 80 and 40 pay nothing and 100 pays 20. A score of -6000 leaves it at 0, so a
        // later 20 pays 20 and not 6020.
        int money, credited;
        std::array<int, 3> scores, after;
    };
    for (const Row& row :
         {Row{9000, 0, {50, 50, 80}, {9050, 9050, 9080}}, Row{9000, 0, {-6000, -6000, 20}, {9000, 9000, 9020}},
          Row{9000, 80, {80, 40, 100}, {9000, 9000, 9020}},
          Row{INT_MAX - 30, 0, {50, 50, 50}, {INT_MAX, INT_MAX, INT_MAX}}}) {
        LaunchedGame game;
        game.prefs.setInt("FTime", 1);
        game.prefs.setInt("Money", row.money);
        game.prefs.setInt("CreditedScore", row.credited);
        // Neither this nor the quality below is a valid choice; the menu must fall back to the
        // first avatar and quality 0.
        game.prefs.setInt("avator", 99);
        game.prefs.setInt("Quality", -1);
        game.run(2);
        for (std::size_t start = 0; start < row.scores.size(); ++start) {
            SCOPED_TRACE(row.scores[start]);
            game.prefs.setInt("TotalScore", row.scores[start]);
            // Loading the scene again counts as a new start of the menu, which is when the score
            // is paid.
            game.world.scenes().load("menu");
            game.runFrames(2);
            EXPECT_EQ(game.prefs.getInt("Money"), row.after[start]);
            EXPECT_EQ(game.prefs.getInt("TotalScore"), row.scores[start]) << "the score is kept as it is";
        }
        EXPECT_TRUE(game.world.find<options>()->avators[0]->isActiveSelf());
        EXPECT_EQ(game.world.find<options>()->QualitySelected, 0);
        EXPECT_EQ(describeStops(game.world), "");
    }
}

using Shell = WorldTest;

TEST_F(Shell, LevelsOpenUpToTheOneReached) {
    auto& selection = world.create("levels").add<Levelselection>();
    for (int i = 0; i < 6; ++i) {
        auto& button = selection.parkinglevels.emplace_back(world.create("level").add<ui::Button>());
        button->interactable = i == 0;
        button->object().addChild("lock").add<ui::Image>();
    }
    // The number is the highest open index, so buttons 0 to 3 open and 4 and 5 stay locked.
    prefs.setInt("parkinglevel", 3);
    runFrames(1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(selection.parkinglevels[i]->interactable, i <= 3) << i;
}

TEST_F(Shell, QualityFollowsTheFrameRateThenSettlesOnTheLevelUsedMost) {
    Quality& quality = world.system<Quality>();
    quality.setLevel(3);
    auto& governor = world.create("governor").add<Auto_Quality_FPS>();
    run(7.2f);
    EXPECT_EQ(quality.level(), 2) << "60 is below the default 75";
    run(104);
    // 5,400 frames at 120 a second make 45 s of fast running. That raises the level for a while,
    // but the longer slow stretch before it decides the final choice, after which the governor
    // switches itself off.
    for (int i = 0; i < 120 * 45; ++i) world.runFrame(1.f / 120);
    EXPECT_EQ(quality.level(), 0) << "although the last windows raised it";
    EXPECT_FALSE(governor.isEnabled());

    world.create("lowest").add<Lowest_Quality_At_Start>();
    quality.setLevel(1);
    EXPECT_EQ(quality.settings().detailReduction, 1);
}

TEST(ShellDisplay, CommonScreensAreDrawnSmallerAndTheSafeAreaFollows) {
    TestWorld test({.memoryMb = 6145, .screen = {1920, 1080}, .insets = {.left = 120}});
    test.world.create("resolution").add<resolutionmanager>();
    test.runFrames(1);
    EXPECT_EQ(test.world.system<Quality>().level(), 2);
    // Before the listener is installed, the area is given in full screen pixels.
    EXPECT_EQ(AndroidSafeArea::safeArea(test.device.display()), (Rect{{120, 0}, {1920, 1080}}));
    WindowInsetsListener::InitInsets(test.device.display());
    AndroidSafeArea::m_insetsListenerInstalled = true;
    // The picture is now drawn at 1600 by 900, five sixths of the screen, so the inset of 120
    // becomes 100.
    EXPECT_EQ(AndroidSafeArea::safeArea(test.device.display()), (Rect{{100, 0}, {1600, 900}}));
}

} // namespace
} // namespace korvanta::shell
