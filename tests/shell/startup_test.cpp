/*
 * Starts whole games or bare test worlds with a chosen device, service answers and stored
 * preferences, lets time pass, and checks which scene, files, preferences and journal text result.
 * Most tests are tables whose rows each get a fresh game, so nothing carries over from one row to
 * the next. Preferences and files that start-up reads are written before the first frame, since
 * changes made later would come too late for it.
 */
#include "platform/render/quality.h"
#include "platform/services/house_screens.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/services/analytics.h"
#include "shell/services/in_game_adverts.h"
#include "shell/startup/loaders.h"
#include "shell/startup/weak_devices.h"
#include "support/launched_game.h"
#include "support/world_test.h"

#include <fmt/core.h>

#include <climits>

namespace korvanta::shell {
namespace {

TEST(Startup, TheDeviceTierFollowsProcessorAndMemory) {
    constexpr int untouched = 3;
    // The rows sit on both sides of each limit. 6144 MB gives quality 1 and 6143 gives 0; 4000 MB
    // keeps the full width and 3999 draws at 1536, which is 0.8 of 1920; at 1500 MB neither number
    // is written. A processor named with "Cortex-A55" counts as low end even with 8192 MB, while
    // the lower-case spelling in the next row does not.
    const struct {
        const char* processor;
        int memoryMb, lowEnd, quality, renderWidth;
    } tiers[] = {
        {"ARM Cortex-A55 r2", 8192, 1, 0, 1920},
        {"cortex-a55", 6144, 0, 1, 1920},
        {"Other", 6143, 0, 0, 1920},
        {"Other", 4000, 0, 0, 1920},
        {"Other", 3999, 0, 0, 1536},
        {"Other", 1501, 0, 0, 1536},
        {"Other", 1500, untouched, untouched, 1920},
    };
    for (const auto& tier : tiers) {
        SCOPED_TRACE(tier.memoryMb);
        LaunchedGame game({.memoryMb = tier.memoryMb, .processor = tier.processor, .screen = {1920, 1080}});
        // Both values are primed with 3, which no tier writes, so a row expecting 3 proves that
        // start-up left them alone.
        game.prefs.setInt("LowerDvc", untouched);
        game.world.system<Quality>().setLevel(untouched);
        game.runFrames(1);
        EXPECT_EQ(game.prefs.getInt("LowerDvc"), tier.lowEnd);
        EXPECT_EQ(game.world.system<Quality>().level(), tier.quality);
        EXPECT_EQ(game.device.display().renderSize().x, tier.renderWidth);
    }
}

TEST(Startup, TheAvatarFileIsEmptiedUntilAnAvatarHasBeenSavedButNeverLosesALook) {
    constexpr std::string_view emptied = R"({ "SavedCharacters": [] })";
    const std::string withALook = R"({"SavedCharacters": [{"CharacterName": "SavedCharacter"}]})";
    const struct {
        std::string before;
        bool saved;
        std::string_view after, setAside;
    } cases[] = {
        {"mine", true, "mine", ""},
        {"mine", false, emptied, "mine"},
        {R"({"SavedCharacters": []})", false, emptied, ""},
        {R"([{"CharacterName": "SavedCharacter"}])", false, emptied, R"([{"CharacterName": "SavedCharacter"}])"},
        // The mark was lost with the preferences, not the looks that were saved with it.
        {withALook, false, withALook, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.before);
        LaunchedGame game;
        ASSERT_TRUE(game.files.write("Vestara.json", row.before));
        game.prefs.setFlag("1stTimeCharacterSelectionNew", row.saved);
        game.runFrames(1);
        EXPECT_EQ(game.files.read("Vestara.json"), row.after);
        // A missing ".damaged" file reads as empty text here, which is how the rows say that
        // nothing was set aside.
        EXPECT_EQ(game.files.read("Vestara.json.damaged").value_or(""), row.setAside);
    }
}

TEST(Startup, EveryWayThroughConsentReachesTheMenuWithOneAdvertsManager) {
    // Each way through has its own length: 1.2 s when consent is answered, not required or out of
    // reach, and 5 s when a consent step fails and the wait has to run out.
    const struct {
        const char* failing;
        bool required, online, otherThread;
        float seconds;
    } ways[] = {{"", false, true, false, 1.2f},
                {"", false, true, true, 1.2f},
                {"", true, false, false, 1.2f},
                {"consent.update", true, true, true, 5},
                {"consent.form", true, true, false, 5}};
    for (const auto& way : ways) {
        LaunchedGame game({.reachable = way.online}, {{"consent_required", way.required}});
        game.services().failing = {way.failing};
        game.services().answersFromAnotherThread = way.otherThread;
        // The scene is sampled 0.1 s before the expected moment and 0.3 s after it. For the
        // failing ways that means still "splash" at 4.9 s and "menu" by 5.3 s.
        game.run(way.seconds - 0.1f);
        EXPECT_EQ(game.world.scenes().active().name(), "splash") << way.failing;
        game.run(0.4f);
        EXPECT_EQ(game.world.scenes().active().name(), "menu") << way.failing;
        EXPECT_EQ(game.world.findAll<AdsCallerManager>().count(), 1);
        // Online, the update is asked for exactly once, even in the row where it fails, so there
        // is no second try. Offline it is not asked for at all.
        EXPECT_EQ(game.services().requestCounts["consent.update"], way.online ? 1 : 0);
        EXPECT_EQ(describeStops(game.world), "");
    }
}

TEST(Startup, TheRemoteThresholdDecidesOnInGameAdverts) {
    const struct { // NOLINT(clang-analyzer-optin.performance.Padding): a table, in the order that reads best
        int memoryMb;
        long long remote;
        const char* failing;
        bool enabled;
        int stored;
        bool started;
    } cases[] = {{1024, 0, "", false, 4096, false},
                 {1025, 1024, "", true, 1024, true},
                 {1025, 1025, "", false, 1025, true},
                 // Beyond an int, a threshold is held at the limit rather than cut to its low bits.
                 {2000, (1LL << 32) + 5, "", false, INT_MAX, true},
                 {8192, LLONG_MAX, "", false, INT_MAX, true},
                 {8192, -(1LL << 40), "", true, INT_MIN, true},
                 {8192, 0, "analytics.fetch", false, 4096, true},
                 {8192, 0, "analytics.check", false, 4096, false}};
    // Adverts need strictly more memory than the threshold: 1025 MB passes 1024 but not 1025. The
    // value (1LL << 32) + 5 cut to 32 bits would be 5, and 2000 MB would wrongly pass it; held at
    // INT_MAX it does not. When the fetch fails, 4096 stays stored and adverts remain off although
    // 8192 MB is above it.
    for (const auto& row : cases) {
        LaunchedGame game(
            {.memoryMb = row.memoryMb},
            {{"consent_required", false}, {"remote", Json::Record{{"ingame_ads_ram_android", row.remote}}}});
        game.services().failing = {row.failing};
        game.run(3);
        // The instance is tested first because in some rows it may never have been made.
        EXPECT_EQ(InGameAdsScript::instance && InGameAdsScript::instance->isInitialized, row.enabled) << row.remote;
        EXPECT_EQ(game.prefs.getInt("show_ingame_ads"), row.stored);
        // The event doubles as a probe: it reaches the journal, with its spaces turned to
        // underscores, only when analytics has started.
        CustomAnalytics::eventMessage(game.world, "a b c");
        EXPECT_EQ(game.journal().find("event a_b_c") != std::string::npos, row.started);
        EXPECT_EQ(game.prefs.getInt("ServicesDB"), row.started ? 0 : 1);
        const bool held = row.stored == INT_MAX || row.stored == INT_MIN;
        // The note about a held value must be present in the rows that end at a limit and absent
        // in the others, so an ordinary threshold leaves no such line.
        EXPECT_EQ(game.journal().find(fmt::format("is out of range; held at {}", row.stored)) != std::string::npos,
                  held);
    }
}

TEST(Startup, InGameAdvertsChangeTheBoardsNearTheCameraInUse) {
    TestWorld test;
    // A Ref turns false once its object is destroyed, which is how the test sees that the second
    // holder gave way to the first.
    const auto holder = [&]() -> Ref<Object> { return test.world.create("holder").add<InGameAdsScript>().object(); };
    const Ref<Object> first = holder(), second = holder();
    std::map<std::string, int> pictures;
    for (const auto& [where, x] : {std::pair{"near", 100.f}, {"far", 400.f}}) {
        const std::string name = where;
        auto& board = test.world.create(name, {x, 0, 0}).add<services::AdvertBoard>();
        // The counter map is captured by reference so the counts reach the test, but the name is
        // copied because it lives only for one turn of the loop.
        board.onPicture.connect(board, [&pictures, name](int) { ++pictures[name]; });
    }
    const Ref<Object> camera = test.world.create("camera");
    camera->add<CameraChangeInGameAds>();
    // The camera is moved while it is off, so that switching it on happens at the new place. From
    // the origin the board at 100 must change and the one at 400 must not.
    const auto switchOn = [&](Vec3 position) {
        camera->setActive(false).setPosition(position);
        camera->setActive(true);
        test.run(1.05f);
    };

    test.run(3);
    EXPECT_TRUE(first && !second) << "one holder for the run";
    EXPECT_EQ(pictures["near"], 0) << "the camera came 0.01 s before the adverts had started";
    switchOn({});
    EXPECT_GE(pictures["near"], 1) << "handed over the moment it is switched on again";
    EXPECT_EQ(pictures["far"], 0);
    switchOn({400, 0, 0});
    EXPECT_GE(pictures["far"], 1);
    EXPECT_EQ(describeStops(test.world), "");
}

TEST(Startup, TheJournalStaysBoundedAndKeepsWholeLines) {
    LaunchedGame game;
    for (int i = 0; i < 5000; ++i) game.services().record("event", std::to_string(i));
    // The first 19 characters are the length of an ISO date and time, so parsing them shows that
    // trimming cut at the start of a line. The end of the text must still be the newest event.
    const std::string text = game.journal();
    EXPECT_LE(text.size(), services::Journal::mostBytes);
    EXPECT_TRUE(DateTime::fromIso(text.substr(0, 19)));
    EXPECT_THAT(text, testing::EndsWith("event 4999\n"));
}

TEST(Startup, WeakDevicesLoseWhatIsMarked) {
    TestWorld test({.memoryMb = 2048});
    test.prefs.setInt("LowerDvc", 1);
    // The two other components switch their objects off while being added, before any frame, but
    // this one destroys its object, which is only checked after a frame has run.
    const Ref<Object> removed = test.world.create("a").add<phonecheck>().object();
    EXPECT_FALSE(test.world.create("b").add<Disable_onenable>().object().isActive());
    EXPECT_FALSE(test.world.create("c").add<ramcheck>().object().isActive());
    test.runFrames(1);
    EXPECT_FALSE(removed);
}

TEST(Startup, TheEarlierLoadersAllEndInTheMenu) {
    // Runs one loader in a fresh world and returns the scene it ends in. It returns a value, so it
    // has to use EXPECT: the ASSERT macros can only leave a function that returns void.
    const auto sceneAfter = [](const std::function<void(TestWorld&)>& setUp) {
        TestWorld test;
        content::defineCatalogue(test.world);
        setUp(test);
        test.run(2.5f);
        EXPECT_EQ(describeStops(test.world), "");
        return test.world.scenes().active().name();
    };
    EXPECT_EQ(sceneAfter([](TestWorld& test) { test.world.create("a").add<loadmenulevel>(); }), "menu");
    EXPECT_EQ(sceneAfter([](TestWorld& test) { test.world.create("a").add<loadnewlevel>(); }), "menu");
    EXPECT_EQ(sceneAfter([](TestWorld& test) {
                  auto& loader = test.world.create("a").add<Loading>();
                  loader.GDPR_Popup = test.world.create("popup").setActive(false);
                  // Ten seconds is far longer than the 2.5 s the loaders get to reach the menu, so
                  // a popup still open shows that the load waits for an answer. Cancelling stores
                  // npa as 1 and lets the load go on.
                  test.run(10);
                  ASSERT_TRUE(loader.GDPR_Popup->isActive()) << "the question holds the load back";
                  loader.OnUserClickCancel();
                  EXPECT_EQ(test.prefs.getInt("npa"), 1);
              }),
              "menu");
}

} // namespace
} // namespace korvanta::shell
