/*
 * Runs the whole game against a simulated advert service and checks which adverts are requested,
 * shown, retried and rewarded. AdvertRun starts a game and lets its launch schedule pass; a test
 * then calls the adverts manager or a screen's event caller, lets time run and closes the advert
 * that appears. Results are read from the request counts, the journal, the preferences and the
 * objects in the world. Waiting matters throughout, since an advert appears about a second after
 * it is called for and the service answers from another thread.
 */
#include "garage/car_selection.h"
#include "garage/wheel_tuning.h"
#include "platform/services/house_screens.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/services/analytics.h"
#include "support/launched_game.h"
#include "support/world_test.h"

namespace korvanta::shell {
namespace {

using Counts = std::map<std::string, int>;
using services::HouseAdvert;

/// A game on a device with the store app, in the menu, with its launch schedule over.
struct AdvertRun : LaunchedGame {
    explicit AdvertRun(std::set<std::string, std::less<>> failing = {}, DeviceProfile profile = {.hasStoreApp = true})
        : LaunchedGame(std::move(profile)) {
        // Set before the eleven seconds run, so the requests made in that time already meet these
        // failures.
        services().failing = std::move(failing);
        services().answersFromAnotherThread = true;
        run(11);
    }
    // Checked as each game ends, so every test that uses AdvertRun covers it without asking.
    ~AdvertRun() { EXPECT_EQ(describeStops(world), ""); }

    AdsCallerManager& manager() { return *AdsCallerManager::Instance(world); }
    // Gives the requests whose names start with `prefix`; an empty prefix gives them all. The map
    // keeps them in alphabetical order.
    Counts requests(std::string_view prefix) {
        Counts counts;
        for (const auto& [name, count] : services().requestCounts)
            if (name.starts_with(prefix)) counts[name] = count;
        return counts;
    }
    void returnToForeground() {
        // Focus is lost and regained in separate frames so that the game sees both changes. The
        // second that follows gives an advert time to appear.
        for (const bool focused : {false, true}) {
            device.setFocused(focused);
            runFrames(1);
        }
        run(1);
    }
    void watch(float seconds) {
        // The 1.1 s cover the wait before an advert appears, and `seconds` is the time it is then
        // watched. An advert must be up by the end, as the next line closes it without a check.
        run(1.1f + seconds);
        world.find<HouseAdvert>()->close();
    }
};

TEST(Adverts, EachKindFallsBackAndRetriesAsOftenAsItShould) {
    // The last number counts all requests to the fallback, the first one included: 4 means three
    // retries, and 1 means that none was made.
    const struct {
        std::string kind;
        bool fallbackFails;
        int fallbackRequests;
    } chains[] = {{"banner-left", false, 1}, {"banner-left", true, 4},   {"banner-right", true, 4},
                  {"rectangle", true, 2},    {"interstitial", false, 1}, {"app-open", true, 1}};
    for (const auto& [kind, fallbackFails, fallbackRequests] : chains) {
        AdvertRun game({kind + "-preferred", fallbackFails ? kind + "-fallback" : ""});
        // The preferred unit fails in every row and is still asked just once, so a retry repeats
        // the fallback and does not start the chain afresh.
        EXPECT_EQ(game.requests(kind), (Counts{{kind + "-preferred", 1}, {kind + "-fallback", fallbackRequests}}));
    }
}

TEST(Adverts, WhatADeviceAsksForDependsOnWhatItHas) {
    const struct {
        const char* what;
        DeviceProfile device;
        std::vector<std::string> asked;
    } devices[] = {
        {"no store app", {}, {"app-open-preferred", "rewarded"}},
        {"low-end", {.processor = "Cortex-A53", .hasStoreApp = true}, {}},
        {"offline", {.reachable = false, .hasStoreApp = true}, {"app-open-fallback", "app-open-preferred", "rewarded"}},
        {"small screen",
         {.screen = {799, 480}, .hasStoreApp = true},
         {"app-open-preferred", "banner-left-preferred", "banner-right-preferred", "interstitial-preferred",
          "rewarded"}},
    };
    // At 799 wide the rectangle is missing, though the usual profile asks for it. Offline, the
    // app-open advert falls back, and the banners and the interstitial are not asked for at all.
    for (const auto& row : devices) {
        AdvertRun game({}, row.device);
        std::vector<std::string> asked;
        for (const auto& [name, count] : game.requests(""))
            if (name.find('.') == name.npos) asked.push_back(name);
        EXPECT_EQ(asked, row.asked) << row.what;
    }
}

TEST(Adverts, AnInterstitialTakesTheBannersDownAndStaysWithItsFallback) {
    AdvertRun game({"interstitial-preferred", "banner-left-preferred"});
    game.manager().showBannersAndInterstitial();
    // No frame has run since the call, so the banners are already gone when it returns.
    EXPECT_FALSE(game.world.find<services::HouseBanner>());
    game.watch(0);
    game.run(0.2f);
    EXPECT_TRUE(game.world.findByName("banner-left-fallback"));
    EXPECT_TRUE(game.world.findByName("banner-right-preferred"));
    EXPECT_FALSE(game.manager().LoadingAds->isActive());
    // The fallback was loaded at launch and again after it was shown. The preferred unit, having
    // failed once, is not tried a second time.
    EXPECT_EQ(game.requests("interstitial"), (Counts{{"interstitial-preferred", 1}, {"interstitial-fallback", 2}}));
    const std::string journal = game.journal();
    std::size_t revenues = 0;
    for (std::size_t at = journal.find(" revenue "); at != journal.npos; at = journal.find(" revenue ", at + 1))
        ++revenues;
    EXPECT_EQ(revenues, 3) << "a revenue line for each of the three:\n" << journal;

    // Closing the interstitial leaves one return to be ignored. This one uses it up, and the next
    // return shows the app-open advert.
    game.returnToForeground();
    EXPECT_FALSE(game.world.find<HouseAdvert>()) << "that return was from the interstitial";
    game.returnToForeground();
    EXPECT_EQ(game.world.find<HouseAdvert>()->format, services::AdvertFormat::AppOpen);
}

TEST(Adverts, ARewardIsAnnouncedForOneWholeFrameAndNeverAfterAFailedShow) {
    AdvertRun game;
    game.manager().RewardedAdShowMultiple();
    game.watch(5);
    int framesAnnounced = 0;
    // The preference is 1 while the reward is announced and 0 otherwise, so the sum over ten
    // frames is the number of frames it lasted.
    for (int i = 0; i < 10; ++i, game.runFrames(1)) framesAnnounced += game.prefs.getInt("RewardWacthed");
    EXPECT_EQ(framesAnnounced, 1);

    game.services().failing = {"show"};
    // Counted before the failing show, since the check at the end expects exactly one new load
    // after it.
    const int loads = game.requests("rewarded")["rewarded"];
    game.manager().RewardedAdShowMultiple();
    // At 60 frames a second this is 1.5 s, longer than the wait before a show, so the failure
    // falls within the loop.
    for (int i = 0; i < 90; ++i, game.runFrames(1)) ASSERT_EQ(game.prefs.getInt("RewardWacthed"), 0);
    EXPECT_FALSE(game.manager().LoadingAds->isActive());
    EXPECT_EQ(game.requests("rewarded")["rewarded"], loads + 1);
}

TEST(Adverts, TheTuningAdvertSavesTheCamberOfTheCarOnTheStand) {
    AdvertRun game;
    Object& garage = game.world.create("garage");
    garage.add<garage::car_selection>().vehicleSetting = {{game.world.create("0")}, {game.world.create("1")}};
    auto& tuning = garage.add<garage::detailtunecar>();
    // The two cambers differ in size and sign, so a mix-up between front and rear would show in
    // the saved values.
    tuning.FrontCamber = 4;
    tuning.BackCamber = -2;
    game.prefs.setInt("currentcar", 1);
    // One advert call serves both camber and suspension. With this preference set only the camber
    // is paid for, so "1suspension" must not exist afterwards.
    game.prefs.setInt("Reward_Chamber", 1);
    game.manager().RewardedAd_Chamber_AND_Suspention();
    game.watch(5);
    // A few frames more, as the reward comes in from another thread.
    game.runFrames(3);
    EXPECT_EQ(game.prefs.getFloat("1_FrontCamber"), 4);
    EXPECT_EQ(game.prefs.getFloat("1_BackCamber"), -2);
    EXPECT_EQ(game.prefs.getFloat("1_offset"), -2) << "the offset key holds the rear camber";
    EXPECT_EQ(game.prefs.getInt("1camber"), 1);
    EXPECT_FALSE(game.prefs.has("1suspension"));
}

TEST(Adverts, AScreensEventCallerReportsTheLevelAndShowsOrHidesTheAdverts) {
    AdvertRun game;
    auto& caller = game.world.create("Level screen").add<eventcaller>();
    caller.levelStart();
    caller.restart();
    game.run(0.2f);
    EXPECT_THAT(game.journal(), testing::HasSubstr("event level_Start0"));
    EXPECT_THAT(game.journal(), testing::HasSubstr("event level_restart0"));

    caller.showinterstaial();
    game.run(1.1f);
    const Ref<HouseAdvert> shown = game.world.find<HouseAdvert>();
    // Stops the test here if no advert came up, because the lines below use it.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, services::AdvertFormat::Interstitial);
    shown->close();
    game.run(0.2f);
    EXPECT_TRUE(game.world.findByName("banner-left-preferred")) << "the small banners come up with it";
    EXPECT_TRUE(game.world.findByName("banner-right-preferred"));

    caller.hidebanner();
    game.run(0.2f);
    EXPECT_FALSE(game.world.find<services::HouseBanner>());
}

} // namespace
} // namespace korvanta::shell
