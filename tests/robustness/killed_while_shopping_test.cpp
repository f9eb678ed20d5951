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

/// The game of a child process: into the workshop, where it tells the parent by a byte on `tell` that it is ready
/// ('S') and waits for a byte on `go`; then it buys the whole list through its buttons, and tells when all is bought
/// and saved ('D'). Never returns.
[[noreturn]] void shop(const fs::path& folder, int tell, int go) {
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
        char ignored = 0;
        if (::write(tell, "S", 1) != 1 || ::read(go, &ignored, 1) != 1) _exit(3);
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
    int heard = -1, go = -1;

    void start() {
        prepare(folder.path());
        int up[2], down[2];
        ASSERT_EQ(::pipe(up), 0);
        ASSERT_EQ(::pipe(down), 0);
        pid = fork();
        if (pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            shop(folder.path(), up[1], down[0]);
        }
        ::close(up[1]);
        ::close(down[0]);
        heard = up[0];
        go = down[1];
    }

    /// Kills it and waits for it; false when it had ended on its own.
    bool kill() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(heard);
        ::close(go);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

using Shoppers = std::vector<std::unique_ptr<Shopper>>;

/// Waits until every shopper has told `what`, and gives back when each did. Fails after a minute of silence.
std::vector<Clock::time_point> hearAll(const Shoppers& shoppers, char what) {
    std::vector<Clock::time_point> told(shoppers.size());
    std::vector<pollfd> waiting;
    for (const auto& shopper : shoppers) waiting.push_back({.fd = shopper->heard, .events = POLLIN});
    for (std::size_t left = shoppers.size(); left > 0;) {
        if (::poll(waiting.data(), waiting.size(), 60'000) <= 0) throw std::runtime_error("a shopper fell silent");
        for (std::size_t k = 0; k < waiting.size(); ++k) {
            if (!(waiting[k].revents & (POLLIN | POLLHUP))) continue;
            char byte = 0;
            if (::read(waiting[k].fd, &byte, 1) != 1 || byte != what)
                throw std::runtime_error(fmt::format("a shopper ended before it told '{}'", what));
            told[k] = Clock::now();
            waiting[k].fd = -1;
            --left;
        }
    }
    return told;
}

/// Starts shoppers side by side, and once all are in the workshop lets them shop; gives back when each began.
std::vector<Clock::time_point> startShopping(Shoppers& shoppers, int count) {
    for (int k = 0; k < count; ++k) shoppers.push_back(std::make_unique<Shopper>());
    for (const auto& shopper : shoppers) shopper->start();
    hearAll(shoppers, 'S');
    std::vector<Clock::time_point> begun;
    for (const auto& shopper : shoppers) {
        if (::write(shopper->go, "G", 1) != 1) throw std::runtime_error("a shopper cannot be told to go");
        begun.push_back(Clock::now());
    }
    return begun;
}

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
    constexpr int kills = 200, sideBySide = 4;
    // Whole shopping trips first, side by side as the killed ones are, to learn how long one lasts.
    Shoppers whole;
    const std::vector<Clock::time_point> begun = startShopping(whole, sideBySide);
    const std::vector<Clock::time_point> done = hearAll(whole, 'D');
    auto trip = Clock::duration::max();
    for (int k = 0; k < sideBySide; ++k) {
        trip = std::min(trip, done[std::size_t(k)] - begun[std::size_t(k)]);
        ASSERT_TRUE(whole[std::size_t(k)]->kill());
        std::size_t owned = 0;
        expectAgreement(whole[std::size_t(k)]->folder.path(), items, &owned);
        ASSERT_EQ(owned, items.size());
    }

    // Then the others, each killed at a random moment of its trip.
    Random random(7);
    const int longest = int(std::chrono::duration_cast<std::chrono::microseconds>(trip).count());
    std::size_t least = items.size(), most = 0;
    for (int round = 0; round < kills / sideBySide; ++round) {
        Shoppers shoppers;
        std::vector<std::pair<Clock::time_point, Shopper*>> deadlines;
        for (int k = 0; const Clock::time_point begins : startShopping(shoppers, sideBySide))
            deadlines.emplace_back(begins + std::chrono::microseconds(random.range(0, longest)),
                                   shoppers[std::size_t(k++)].get());
        std::ranges::sort(deadlines, {}, &std::pair<Clock::time_point, Shopper*>::first);
        for (const auto& [deadline, shopper] : deadlines) {
            std::this_thread::sleep_until(deadline);
            ASSERT_TRUE(shopper->kill()) << "the shopper ended before it was killed";
        }
        for (const auto& shopper : shoppers) {
            std::size_t owned = 0;
            expectAgreement(shopper->folder.path(), items, &owned);
            least = std::min(least, owned);
            most = std::max(most, owned);
        }
    }
    EXPECT_LT(least, 3) << "some were killed early in the trip";
    EXPECT_GT(most, items.size() - 10) << "and some late";
}

} // namespace
} // namespace korvanta
