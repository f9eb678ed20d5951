#include "app/game.h"
#include "platform/device/date_time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/temporary_folder.h"
#include "support/driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace korvanta {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int startingCoins = 20000;

/// One thing on the shopping list of the three-car garage: its page, its button, how it is bought, the key that
/// records it as owned, and its price as the shop shows it.
struct Item {
    std::string page, button, buy, owned;
    int price;
};

/// Every colour but the first, then every plate style but the first, in the order that they are bought.
std::vector<Item> shoppingList() {
    std::vector<Item> items;
    for (int colour = 1; colour < 24; ++colour)
        items.push_back(
            {"Paint", fmt::format("Colour {}", colour), "Buy colour", fmt::format("colorselected{}", colour), 400});
    for (int style = 1; style < 24; ++style)
        items.push_back({"Plates", fmt::format("Style {}", style + 1), "Buy style",
                         fmt::format("textureplateselected{}", style), 250 + 25 * (style % 5)});
    return items;
}

/// A player who has made her avatar, has had today's daily coins and has coins to spend, offline.
void prepare(const fs::path& folder) {
    const DataFolder files(folder);
    Preferences prefs(files);
    prefs.setInt("FirstTime_Played", 1);
    prefs.setInt("Money", startingCoins);
    prefs.setInt("FTime", 1);
    prefs.setString("PlayDate", DateTime::now().toIso());
    ASSERT_TRUE(prefs.flush());
}

/// The game of a child process: into the workshop, then buys the whole list through its buttons, telling the parent
/// by a byte on `tell` when the shopping starts ('S') and when all is bought ('D'). Never returns.
[[noreturn]] void shop(const fs::path& folder, int tell) {
    try {
        app::Options options;
        options.dataDir = folder;
        options.seed = 1;
        options.device.reachable = false;
        app::Game game(options);
        Driver player(game.world());
        player.waitForScene("menu");
        player.step(2);
        player.tap("Three-car garage");
        player.wait(1);
        if (player.canTap("Enter the workshop")) player.tap("Enter the workshop");
        player.wait(0.5f);
        if (::write(tell, "S", 1) != 1) _exit(3);
        std::string page;
        for (const Item& item : shoppingList()) {
            if (item.page != page) {
                if (!page.empty()) player.tap("Back");
                player.wait(0.5f);
                player.tap(page = item.page);
                player.wait(0.5f);
            }
            player.tap(item.button);
            player.tap(item.buy);
            player.step(2);
            player.tap("Great");
        }
        if (!game.prefs().flush() || ::write(tell, "D", 1) != 1) _exit(3);
        for (;;) player.step();
    } catch (const std::exception& error) {
        fmt::print(stderr, "the shopper gave up: {}\n", error.what());
    }
    _exit(2);
}

/// A shopper in a child process on a data folder of its own.
struct Shopper {
    TemporaryFolder folder;
    pid_t pid = -1;
    int heard = -1;

    void start() {
        prepare(folder.path());
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        pid = fork();
        if (pid == 0) {
            ::close(pipe[0]);
            shop(folder.path(), pipe[1]);
        }
        ::close(pipe[1]);
        heard = pipe[0];
    }

    /// The next byte that the shopper tells, or 0 when it ended or said nothing for a minute.
    char hear() const {
        pollfd waiting{.fd = heard, .events = POLLIN};
        char told = 0;
        if (::poll(&waiting, 1, 60'000) != 1 || ::read(heard, &told, 1) != 1) return 0;
        return told;
    }

    /// Kills it and waits for it; false when it had ended on its own.
    bool kill() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(heard);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

/// What is stored agrees when the items owned are the first of the list, and the coins are what they cost.
void expectAgreement(const fs::path& folder, const std::vector<Item>& items, std::size_t* owned = nullptr) {
    const DataFolder files(folder);
    const Preferences prefs(files);
    std::size_t bought = 0;
    int spent = 0;
    while (bought < items.size() && prefs.getInt(items[bought].owned) == 1) spent += items[bought++].price;
    for (std::size_t later = bought; later < items.size(); ++later)
        ASSERT_NE(prefs.getInt(items[later].owned), 1) << items[later].button << " is owned before the one ahead";
    ASSERT_EQ(prefs.getInt("Money"), startingCoins - spent) << bought << " items bought";
    for (const auto& entry : fs::directory_iterator(folder))
        ASSERT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("damaged")));
    if (owned) *owned = bought;
}

TEST(KilledWhileShopping, CoinsAndItemsAlwaysAgree) {
    const std::vector<Item> items = shoppingList();
    // A whole shopping trip first, to learn how long it lasts on this machine.
    Shopper whole;
    whole.start();
    ASSERT_EQ(whole.hear(), 'S');
    const Clock::time_point begun = Clock::now();
    ASSERT_EQ(whole.hear(), 'D');
    const auto trip = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun);
    ASSERT_TRUE(whole.kill());
    std::size_t owned = 0;
    expectAgreement(whole.folder.path(), items, &owned);
    ASSERT_EQ(owned, items.size());

    // Then 200 killed at random moments of it, a few side by side.
    constexpr int kills = 200, sideBySide = 4;
    Random random(7);
    std::size_t least = items.size(), most = 0;
    for (int round = 0; round < kills / sideBySide; ++round) {
        std::vector<std::unique_ptr<Shopper>> shoppers;
        std::vector<Clock::time_point> deadlines;
        for (int k = 0; k < sideBySide; ++k) shoppers.push_back(std::make_unique<Shopper>());
        for (const auto& shopper : shoppers) shopper->start();
        for (const auto& shopper : shoppers) {
            ASSERT_EQ(shopper->hear(), 'S');
            deadlines.push_back(Clock::now() + std::chrono::microseconds(random.range(0, int(trip.count()))));
        }
        for (int k = 0; k < sideBySide; ++k) {
            std::this_thread::sleep_until(deadlines[std::size_t(k)]);
            ASSERT_TRUE(shoppers[std::size_t(k)]->kill()) << "the shopper ended before it was killed";
        }
        for (const auto& shopper : shoppers) {
            expectAgreement(shopper->folder.path(), items, &owned);
            least = std::min(least, owned);
            most = std::max(most, owned);
        }
    }
    EXPECT_LT(least, 3) << "some were killed early in the trip";
    EXPECT_GT(most, items.size() - 5) << "and some late";
}

} // namespace
} // namespace korvanta
