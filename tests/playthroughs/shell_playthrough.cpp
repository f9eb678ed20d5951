/*
 * Plays the game's shell as a player would, from the first consent through the menu, settings,
 * garage and level pages, and checks what is shown, stored and paid. Device options are set before
 * the launch, then controls are tapped by name while steps and waits let time pass. Restarts
 * within a test show which choices and payments outlast a run. The reward helpers leave the player
 * in the garage, so a test must go back before it uses the menu's buttons. The last test builds a
 * game of its own and listens to its sound.
 */
#include "avatar/keys.h"
#include "common/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "platform/render/quality.h"
#include "platform/scene/scenes.h"
#include "platform/services/house_screens.h"
#include "platform/services/local_providers.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/controls.h"
#include "shell/keys.h"
#include "shell/menu/settings_screen.h"
#include "support/playthrough.h"
#include "vehicles/settings/vehicle_settings.h"

#include <fmt/core.h>

namespace korvanta {
namespace {

using Controller = vehicles::Zelt_Settings::MobileController;

class ShellPlaythrough : public Playthrough {
protected:
    // Runs before each test's body, as the framework builds a new fixture for every test, so a
    // test can still change options and preferences before it launches.
    ShellPlaythrough() { returningPlayer("Mira", 4); }

    // Changes to the options must come before this call. The consent is accepted only when the
    // device is reachable; offline, the launch has to come to the menu by itself. A test that
    // wants the adverts refused launches and answers on its own.
    void reachMenu() {
        launch();
        if (options.device.reachable) {
            waitForControl("Accept");
            tap("Accept");
        }
        waitForScene("menu");
    }

    /// Asks for a rewarded advert as a player in the menu does: by the garage's button that unlocks a car for one.
    void askForReward() {
        // A tappable "Next car" means the garage is already open, so this can be called from the
        // menu or again from the garage.
        if (!canTap("Next car")) {
            tap("Garage");
            wait(1.5f);
        }
        // Stops at the first car that offers the button, which may be the one already on show, and
        // turns at most ten pages, so a garage with no such car cannot keep the loop running.
        for (int page = 0; page < 10 && !canTap("Unlock"); ++page) tap("Next car");
        tap("Unlock");
    }

    // Needed after askForReward and before a tap on a button of the menu, such as "Settings".
    void leaveTheGarage() {
        tap("Back");
        wait(1);
    }

    // Closes the advert on show and watches the reward flag over ten steps, reading it before each
    // one. The readings are gathered with "or", so a flag seen at the third reading and gone by
    // the fourth still counts as paid.
    bool closingPays() {
        hold("Close");
        step(2);
        release("Close");
        bool paid = false;
        for (int i = 0; i < 10; ++i, step()) paid |= prefs().getFlag(shell::keys::rewardWatched);
        return paid;
    }

    bool isOn(std::string_view toggle) { return control(toggle).get<ui::Toggle>()->isOn(); }

    /// Asks until a rewarded advert comes up, as a player does who is told that none is ready yet.
    void bringUpAnAdvert() {
        // An advert already on show ends the loop at once. Otherwise each refusal is dismissed
        // with "OK" before the next try, since the message would stand in the way, and after three
        // tries the wait below decides.
        for (int tries = 0; tries < 3 && !sees("Reward in"); ++tries) {
            askForReward();
            wait(1);
            if (sees("No video available")) tap("OK");
        }
        waitForText("Reward in");
    }

    /// How many adverts the journal has seen shown, personalised or not.
    int advertsShown(bool personalised) {
        // The journal is flushed first so that its latest entries are in the file when it is read.
        // A file that cannot be read counts as empty and gives 0.
        world().system<services::Services>().local().journal().flush();
        const std::string journal = readFile(dataFolder.path() / services::Journal::fileName).value_or("");
        // Neither phrase contains the other, so an advert of one kind is not counted among the
        // other kind.
        const std::string said = personalised ? "shown, personalised" : "shown, not personalised";
        int count = 0;
        for (std::size_t at = journal.find(said); at != journal.npos; at = journal.find(said, at + 1)) ++count;
        return count;
    }
};

TEST_F(ShellPlaythrough, ConsentIsAskedOnceAndTheChoicesSurviveARestart) {
    prefs().setInt(common::keys::totalScore, 250);
    launch();
    waitForControl("No, thanks");
    wait(8);
    shot("consent");
    tap("No, thanks");
    waitForText("Korvanta Games");
    shot("splash");
    waitForScene("menu");
    step(2);
    EXPECT_TRUE(sees("Mira") && sees("250") && sees("30/30") && sees("Daily reward paid"));
    // Taken once the menu has paid both score and daily reward; the checks after both restarts
    // compare with it.
    const int coins = prefs().getInt(common::keys::money);
    EXPECT_TRUE(sees(std::to_string(coins)));
    shot("menu");

    tap("Settings");
    slide("Volume", 0.2f);
    type("Driver name", "Зоя");
    // The order matters at the end: "Refuse" answers the question that "Personalised adverts"
    // opens.
    for (const char* choice : {"Picture 3", "High", "Wheel", "American", "Personalised adverts", "Refuse"}) tap(choice);
    EXPECT_EQ(world().system<Quality>().level(), 2);
    shot("settings");
    tap("العربية");
    EXPECT_TRUE(sees("الإعدادات"));
    tap("Deutsch");
    press(Key::Escape);
    EXPECT_TRUE(sees("Offene Welt"));
    EXPECT_FALSE(sees("Quit Korvanta?")) << "the key that closed the page does no more";

    restart();
    waitForScene("menu");
    step(2);
    EXPECT_EQ(prefs().getInt(common::keys::money), coins) << "neither the score again nor a second reward today";
    EXPECT_EQ(vehicles::Zelt_Settings::Instance(world().resources()).mobileController, Controller::SteeringWheel);
    EXPECT_EQ(world().system<Quality>().level(), 1);
    const shell::options& settings = *world().find<shell::options>();
    // The slider is dragged by a finger, so the volume is compared with a tolerance.
    EXPECT_NEAR(settings.get<AudioSource>()->volume, 0.2f, 0.02f);
    EXPECT_TRUE(settings.get<AudioSource>()->isPlaying());
    tap("Settings");
    EXPECT_TRUE(sees("Зоя") && sees("American road signs") && sees("Language"));
    EXPECT_TRUE(isOn("Wheel") && isOn("American") && !isOn("Pakistani"));
    // The pictures are counted from 0 here, so index 2 is the "Picture 3" tapped before the
    // restart.
    EXPECT_TRUE(settings.avators[2]->isActive());
    EXPECT_FALSE(settings.checktick->isActive());
    // Each scheme drives the car as it says and is the only one kept; allowing the adverts undoes the refusal.
    const std::pair<const char*, Controller> schemes[] = {{"Tilt", Controller::Gyro},
                                                          {"Buttons", Controller::TouchScreen}};
    for (const auto& [scheme, controller] : schemes) {
        tap(scheme);
        EXPECT_EQ(vehicles::Zelt_Settings::Instance(world().resources()).mobileController, controller) << scheme;
        // The sum shows that choosing a scheme clears the one before: after "Tilt" it must be 1 +
        // 0 + 0, where a leftover wheel key would make it 2.
        EXPECT_EQ(prefs().getInt(shell::keys::gyro) + prefs().getInt(shell::keys::touchScreen) +
                      prefs().getInt(shell::keys::steeringWheel),
                  1);
    }
    EXPECT_EQ(prefs().getInt(shell::keys::touchScreen), 1);
    tap("Personalised adverts");
    tap("Allow");
    EXPECT_EQ(prefs().getInt(shell::keys::personalisationRefused), 0);
    EXPECT_TRUE(settings.checktick->isActive());

    // Set before the restart so that the new run starts on the next day: 10:00:00 today reads as
    // 10:00:01 tomorrow. The lambda asks for the time at each call, so the clock still runs.
    hooks.clock = [] { return DateTime{DateTime::now().seconds + DateTime::secondsPerDay + 1}; };
    restart();
    waitForScene("menu");
    step(2);
    // The score of 250 was paid in the first run and has not changed, so the daily reward is all
    // that is added.
    EXPECT_EQ(prefs().getInt(common::keys::money), coins + 200) << "the next day's reward";
    tap("Daily reward");
    shot("daily-reward");
}

TEST_F(ShellPlaythrough, TheAdvertAnswerOfTheFirstLaunchIsWhatSettingsShowsAndWhatTheAdvertsFollow) {
    launch();
    // Answered here by hand because reachMenu would accept.
    waitForControl("No, thanks");
    tap("No, thanks");
    waitForScene("menu");
    wait(3);
    tap("Settings");
    const shell::options& settings = *world().find<shell::options>();
    EXPECT_FALSE(settings.checktick->isActive()) << "the tick shows the answer of the first launch";
    shot("settings-adverts-refused");
    tap("Back");
    bringUpAnAdvert();
    hold("Close");
    step(2);
    release("Close");
    wait(1);
    // A lower bound, which leaves room for other adverts shown since the launch; the personalised
    // count must be exactly 0.
    EXPECT_GE(advertsShown(false), 1);
    EXPECT_EQ(advertsShown(true), 0);

    leaveTheGarage();
    tap("Settings");
    tap("Personalised adverts");
    tap("Allow");
    EXPECT_TRUE(settings.checktick->isActive());
    shot("settings-adverts-allowed");
    tap("Back");
    bringUpAnAdvert();
    // The journal is counted as a whole, and the count was 0 before the change, so 1 stands for
    // the advert just brought up.
    EXPECT_EQ(advertsShown(true), 1) << "the adverts follow the change";

    restart();
    bool asked = false;
    // The condition is tested again and again on the way to the menu, and "asked" keeps a consent
    // page seen at any of those moments. A single look at the menu would come too late to notice
    // it.
    waitUntil("the menu", [&] {
        asked |= sees("No, thanks");
        return world().scenes().active().name() == "menu";
    });
    EXPECT_FALSE(asked) << "a choice made in Settings is an answer too";
    step(2);
    tap("Settings");
    // Looked up afresh, because "settings" was bound before the restart.
    EXPECT_TRUE(world().find<shell::options>()->checktick->isActive());
}

TEST_F(ShellPlaythrough, ARewardedAdvertPaysOnlyWhenWatchedToItsEnd) {
    reachMenu();
    // Asked as soon as the menu is reached, when no advert is ready yet; a wait before this line
    // could turn the expected refusal into an advert.
    askForReward();
    waitForText("No video available");
    tap("OK");

    askForReward();
    waitForText("Reward in 3 s");
    shot("advert");
    EXPECT_FALSE(closingPays());

    // The garage is still open after the advert, so this asks again without passing through the
    // menu. This time the countdown runs out before the advert is closed.
    askForReward();
    waitForText("Reward earned");
    EXPECT_TRUE(closingPays());
    EXPECT_TRUE(canTap("Back")) << "the garage is in reach again";

    askForReward();
    waitForText("Reward in");
    press(Key::Escape);
    step();
    EXPECT_FALSE(sees("Reward in"));
    EXPECT_TRUE(canTap("Next car")) << "the back key closed the advert, and did no more";
}

TEST_F(ShellPlaythrough, AnOfflineDeviceReachesTheMenuAndIsToldThereIsNoAdvert) {
    // Must precede reachMenu, which reads it to decide whether to expect the consent.
    options.device.reachable = false;
    reachMenu();
    askForReward();
    waitForText("No video available");
    tap("OK");
    leaveTheGarage();
    tap("Levels");
    tap("Parking");
    // The part before the slash tells this level 1 from the one under "Driving levels".
    EXPECT_TRUE(canTap("Parking levels/1")) << "the levels play offline";
    shot("levels");
}

TEST_F(ShellPlaythrough, ALowEndDeviceGetsNoAdvertAndQuitsByTheBackKey) {
    options.device.processor = "Cortex-A53";
    options.device.screen = {800, 480};
    reachMenu();
    // Long enough for an advert to have come in on other devices, so the refusal below cannot be
    // put down to asking too early.
    wait(10);
    askForReward();
    waitForText("No video available");
    tap("OK");
    leaveTheGarage();
    shot("menu-small");
    // The first round shows that "Stay" leaves the game running and that the back key can raise
    // the question again.
    press(Key::Escape);
    tap("Stay");
    press(Key::Escape);
    tap("Quit");
    EXPECT_TRUE(game().device().isQuitting());
}

TEST_F(ShellPlaythrough, BannersLeaveEveryControlInReach) {
    options.device.hasStoreApp = true;
    options.device.screen = {2400, 1080};
    reachMenu();
    wait(10);
    tap("Leave");
    waitUntil("the rectangle banner", [&] { return bool(world().findByName("rectangle-preferred")); });
    tap("Stay");
    EXPECT_FALSE(world().find<services::HouseBanner>());
    // No banner is left after "Stay", so the menu is loaded anew to bring its banners back before
    // they are counted.
    world().scenes().load("menu");
    step(5);
    EXPECT_EQ(world().findAll<services::HouseBanner>().count(), 2);
    shot("menu-banners");
    tap("Settings");
    shot("settings-banners");
    tap("Back");

    tap("Levels");
    tap("Driving levels/1");
    // The interstitial comes between the tap on the level and its scene, so it has to be closed
    // before "school" can be waited for.
    waitUntil("an interstitial", [&] { return bool(world().find<services::HouseAdvert>()); });
    EXPECT_FALSE(world().find<services::HouseBanner>()) << "the banners make way";
    shot("interstitial");
    tap("Close");
    waitForScene("school");
    step(5);
    EXPECT_EQ(world().findAll<services::HouseBanner>().count(), 2) << "and come back";
}

TEST_F(ShellPlaythrough, TheMenuPaysTheDrivingScoreOnceHoweverOftenItOpens) {
    prefs().setInt(common::keys::totalScore, 80);
    reachMenu();
    step(2);
    // Already includes the payment for the score of 80, and serves as the base for every later
    // comparison.
    const int paid = prefs().getInt(common::keys::money);
    EXPECT_TRUE(sees("80") && sees(std::to_string(paid)));
    for (int again = 0; again < 2; ++again) {
        restart();
        waitForScene("menu");
        step(2);
        EXPECT_EQ(prefs().getInt(common::keys::money), paid) << "reopened " << again + 1 << " times";
    }
    // What the score gains later is paid at the next start, and what it loses takes no coins back.
    prefs().addInt("TotalScore", 30);
    // The score now stands at 110, of which 80 is paid, so this start owes 30.
    restart();
    waitForScene("menu");
    step(2);
    EXPECT_EQ(prefs().getInt(common::keys::money), paid + 30);
    // Replaces the score outright: a fall from 110 to -6000 must leave the coins where they were.
    prefs().setInt(common::keys::totalScore, -6000);
    restart();
    waitForScene("menu");
    step(2);
    EXPECT_EQ(prefs().getInt(common::keys::money), paid + 30);
    EXPECT_TRUE(sees("-6000")) << "the score itself is shown as it is";
}

TEST_F(ShellPlaythrough, FreeModeOnTheLevelsPageOpensTheCityBehindALoadingPage) {
    reachMenu();
    tap("Levels");
    tap("Free mode");
    EXPECT_TRUE(world().findByName("Loading page")) << "shown while the city loads";
    waitForScene("openworld", 60);
}

TEST_F(ShellPlaythrough, ThePagesNamedInTheSettingsOpenFromTheirButtons) {
    // Written before the launch so that the game starts with these addresses. An assertion, since
    // the rest of the test means nothing without the file.
    ASSERT_TRUE(replaceFile(dataFolder.path() / "settings.json",
                            R"({"privacy_policy_url": "https://example.org/privacy",
                                "developer_page_url": "https://example.org/games"})"));
    reachMenu();
    step(2);
    tap("More games");
    tap("Settings");
    tap("Personalised adverts");
    tap("Privacy policy");
    // Demands exactly these two pages in the order of the taps, so a page opened twice or by the
    // wrong button fails too.
    EXPECT_THAT(openedPages, testing::ElementsAre("https://example.org/games", "https://example.org/privacy"));
    EXPECT_TRUE(canTap("Allow")) << "the question is still open";
}

TEST_F(ShellPlaythrough, EveryPageHoldsOnTheSmallestAndTheWidestScreen) {
    for (const Int2& screen : {Int2{800, 480}, Int2{2400, 1080}}) {
        // Each round is a whole run of its own, launched with its screen size and ended by quit.
        options.device.screen = screen;
        const std::string size = fmt::format("{}x{}/", screen.x, screen.y);
        launch();
        waitForControl("Accept");
        shot(size + "consent");
        tap("Accept");
        waitForText("Korvanta Games");
        shot(size + "splash");
        waitForScene("menu");
        step(2);
        shot(size + "menu");
        for (const auto& [page, name] :
             {std::pair{"Levels", "levels"}, {"Daily reward", "daily-reward"}, {"Settings", "settings"}}) {
            tap(page);
            shot(size + name);
            tap("Back");
        }
        tap("Levels");
        EXPECT_TRUE(canTap("Free mode")) << "the one-tap levels are all open";
        tap("Back");
        if (screen.x == 800) {
            // The longest words on the narrowest screen.
            for (const auto& [language, name] : {std::pair{"Suomi", "fi"},
                                                 {"Deutsch", "de"},
                                                 {"Svenska", "sv"},
                                                 {"русский", "ru"},
                                                 {"العربية", "ar"},
                                                 {"English", "en"}}) {
                // Controls keep their English names for tapping whatever language the page shows.
                // The list ends with "English", which the rest of the run then uses.
                tap("Settings");
                tap(language);
                shot(size + "settings-" + name);
                tap("Back");
                shot(size + "menu-" + name);
            }
        }
        tap("Leave");
        shot(size + "quit");
        tap("Stay");
        askForReward();
        shot(size + "no-video");
        tap("OK");
        // Gives an advert time to come in after the refusal, so the second request can show one.
        wait(9);
        askForReward();
        waitForText("Reward in");
        shot(size + "advert");
        // Ends the run before its consent file is deleted and the next size is launched.
        quit();
        std::filesystem::remove(dataFolder.path() / "consent.json"); // So that the next run asks again.
    }
}

/// The desktop's own speakers, heard through a loopback.
TEST(ShellSound, TheMenuPlaysItsMusicAtTheChosenVolumeAndClicksOnEveryTap) {
    // Declared before the game and so destroyed after it, which keeps the data folder in place for
    // as long as the game exists.
    TemporaryFolder folder;
    app::Options options;
    options.dataDir = folder.path();
    options.seed = 1;
    app::Game game(options, {});
    Speakers& speakers = *game.world().addSystem<Mixer>(Speakers::openLoopback()).speakers();
    Driver player(game.world());
    // Returns the highest level on either channel, whatever its sign: a frame of (-0.3, 0.1)
    // counts as 0.3, and silence gives 0.
    const auto loudest = [&](float seconds) {
        float peak = 0;
        for (const Vec2& frame : speakers.listen(seconds))
            peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
        return peak;
    };

    // Set by hand, as this test does without the fixture that prepares a returning player.
    game.prefs().setInt(avatar::keys::creatorVisited, 1);
    player.waitForControl("Accept");
    player.tap("Accept");
    player.waitForScene("menu");
    player.step(30);
    EXPECT_GT(loudest(1), 0.05f) << "the music";

    player.tap("Settings");
    player.slide("Volume", 0);
    player.step(30);
    // Heard and thrown away, so that music from before the volume reached 0 does not spoil the
    // measurement that follows.
    loudest(1);
    EXPECT_LT(loudest(0.5f), 1e-3f) << "no music at volume 0";
    // With the music at 0, what is heard next is the click, which the volume slider leaves
    // audible. Only one step and a short listen follow, because the sound is brief.
    player.tap("Pictures/Picture 2");
    player.step();
    EXPECT_GT(loudest(0.1f), 0.05f) << "the click";
}

} // namespace
} // namespace korvanta
