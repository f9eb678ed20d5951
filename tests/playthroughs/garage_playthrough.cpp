/*
 * Plays the menu's garage through its on-screen controls and checks the outcome in the stored
 * preferences, in the text on screen and in the car objects. Preferences are written before the
 * menu is reached, so the game starts from them as from a save. The first test spends one purse
 * from start to end, and its steps depend on the coins and the chosen car that earlier ones left.
 * The second repeats a short visit offline on two screen sizes.
 */
#include "common/keys.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/render/text_renderer.h"
#include "platform/scene/scenes.h"
#include "support/playthrough.h"

namespace korvanta {
namespace {

using garage::car_selection;

class GaragePlaythrough : public Playthrough {
protected:
    GaragePlaythrough() { returningPlayer("Mira", 2); }

    int coins() { return prefs().getInt(common::keys::money); }
    // Goes by carnum, the page being looked at, which may be a car that the player neither owns
    // nor drives.
    std::string shownCar() { return car_selection::instance->vehicleSetting[car_selection::instance->carnum].title; }

    /// The car that the player finds waiting in the city, and whether it has its spoiler and neon.
    std::string carInTheCity() {
        // Must start on the menu and ends in the city, so a caller has to reach the menu again
        // before calling it twice.
        tap("Open world");
        waitForScene("openworld");
        // The scene can be up before the car is in it; the reference taken below needs
        // currentplayer to be set.
        waitUntil("the player's car", [] { return bool(openworld::openWorldManager::instance->currentplayer); });
        step(2);
        const Object& car = *openworld::openWorldManager::instance->currentplayer;
        // Child 0 holds the spoilers by number and child 2 is the neon. The third car's stored
        // spoiler number is 4, hence child(4). One part missing drops the whole suffix, so the
        // caller's comparison fails.
        const bool fitted = car.child(0).isActive() && car.child(0).child(4).isActive() && car.child(2).isActive();
        return car.name() + (fitted ? " with its spoiler and neon" : "");
    }
};

TEST_F(GaragePlaythrough, AFirstRunBuysACarWithItsLastCoinsUnlocksADearOneAndDrivesItInTheCity) {
    // What the shops left on the first car (a wing, the wide kit, neon, a flag and the player's own plates) and on the
    // third (a spoiler and neon).
    using namespace garage::keys;
    // The spelled-out pair gives the list its element type, which the bare braces after it could
    // not do alone.
    for (const auto& [key, value] : {std::pair{spoilerFitted(0), 1},
                                     {spoilerNumber(0), 6},
                                     {bodyKitNumber(0), 2},
                                     {bodyKitSaved(0), 1},
                                     {neonFitted(0), 1},
                                     {flagUnlocked(0), 1},
                                     {carFlag(0), 3},
                                     {spoilerFitted(2), 1},
                                     {spoilerNumber(2), 4},
                                     {neonFitted(2), 1}})
        prefs().setInt(key, value);
    prefs().setString(garage::keys::plateText, "MIRA 24");
    reachMenu(true);
    // The purchase below relies on this exact sum: the second car costs all 5100, and the refusal
    // after it needs an empty purse.
    EXPECT_EQ(coins(), 5100) << "the starting coins and the first day's reward";

    tap("Garage");
    wait(1.5f);
    EXPECT_TRUE(sees("Lumen") && sees("Your car") && sees("5100"));
    shot("garage");

    const Object& pivot = *world().findByName("Camera pivot");
    const float yaw = pivot.euler().y;
    drag("Look around", {-400, 0});
    drag("Look around", {0, -3000}, 1);
    EXPECT_GT(std::abs(deltaAngle(yaw, pivot.euler().y)), 20) << "a drag looks round the car";
    // Angles are folded from 0..360 to -180..180 before the limit is tested: 350 becomes -10,
    // which is within 30, where the raw 350 would fail.
    const float pitch = pivot.localEuler().x > 180 ? pivot.localEuler().x - 360 : pivot.localEuler().x;
    EXPECT_LE(std::abs(pitch), 30.01f) << "and never under the floor";
    tap("Main view");
    wait(1);

    tap("Plate");
    wait(1);
    type("Plate text", "KOR 77");
    tap("Done");
    EXPECT_EQ(prefs().getString(garage::keys::plateText), "KOR 77");
    const auto plates = car_selection::instance->vehicleSetting[0].vehicle->getAllInChildren<TextRenderer>();
    // Stops here on a wrong count, because the loop below would pass without a check if there were
    // no plates.
    ASSERT_EQ(plates.count(), 2);
    for (const Ref<TextRenderer>& plate : plates) EXPECT_EQ(plate->text, "KOR 77");
    wait(1);

    tap("Previous car");
    EXPECT_EQ(shownCar(), "Regent") << "the pages go round";
    tap("Next car");
    EXPECT_EQ(shownCar(), "Lumen");
    tap("Next car");
    wait(1);
    EXPECT_EQ(shownCar(), "Pico");
    EXPECT_EQ(prefs().getInt(garage::keys::currentCar), 1) << "the car on the stand is the current one";
    EXPECT_TRUE(canTap("Unlock")) << "a car of 5000 coins or more can be unlocked, even by a player who could buy it";
    EXPECT_TRUE(sees("5100"));
    tap("Buy");
    step(2);
    EXPECT_EQ(coins(), 0) << "the exact price leaves nothing";
    EXPECT_TRUE(sees("Your car"));
    EXPECT_EQ(prefs().getInt(garage::keys::whichcar), 1);

    tap("Next car");
    wait(1);
    EXPECT_EQ(shownCar(), "Vento GT");
    EXPECT_GT(world().findByName("Camera pivot")->findBelow("Camera")->position().y, 0.3f)
        << "a view chosen after a drag stays above the floor";
    shot("garage-locked");
    tap("Buy");
    waitForText("Not enough coins");
    tap("OK");
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(car_selection::instance->vehicleSetting[2].Unlocked) << "too few coins buy nothing";
    EXPECT_EQ(prefs().getInt(garage::keys::carUnlocked(2)), 0);

    // The adverts come in once the menu has been open a while.
    wait(8);
    tap("Unlock");
    waitForText("Reward earned", 15);
    hold("Close");
    step(2);
    release("Close");
    waitUntil("the car to be unlocked", [&] { return prefs().getInt(garage::keys::carUnlocked(2)) == 1; });
    step(2);
    EXPECT_EQ(coins(), 0) << "an advert pays no coins";
    // Unlocking by advert also makes the car the chosen one, as buying does, and that decides what
    // is driven later.
    EXPECT_EQ(prefs().getInt(garage::keys::whichcar), 2);
    EXPECT_TRUE(sees("Your car"));

    // A car under the advert's price can only be bought.
    for (int page = 0; page < 4; ++page) tap("Next car");
    step(2);
    EXPECT_EQ(shownCar(), "Nomad");
    EXPECT_FALSE(canTap("Unlock"));
    EXPECT_TRUE(canTap("Buy"));

    tap("Back");
    wait(1);
    EXPECT_TRUE(sees("Mira") && sees("Open world"));
    // The stand was left on car 6, four pages past car 2, yet the city brings the chosen car.
    EXPECT_EQ(carInTheCity(), "2 with its spoiler and neon");

    reachMenu(false);
    EXPECT_TRUE(car_selection::instance->vehicleSetting[1].Unlocked &&
                car_selection::instance->vehicleSetting[2].Unlocked);
    EXPECT_EQ(carInTheCity(), "2 with its spoiler and neon") << "after a restart too";
}

TEST_F(GaragePlaythrough, HoldsOnTheSmallestAndTheWidestScreenAndSaysWhenThereIsNoConnection) {
    options.device.reachable = false;
    prefs().setInt(common::keys::money, 9000); // Won before the garage first opened.

    for (const Int2& screen : {Int2{800, 480}, Int2{2400, 1080}}) {
        options.device.screen = screen;
        // The second size restarts on the same preferences.
        if (screen.x == 800)
            launch();
        else
            restart();
        waitForScene("menu");
        step(2);
        if (screen.x == 800) {
            // 9000 plus the day's 100 makes 9100; had the starting coins replaced the stored sum,
            // this would read 5100.
            EXPECT_EQ(coins(), 9100) << "the starting coins never lower what is there";
        }
        const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y) + "/";
        tap("Garage");
        wait(1);
        shot(size + "garage");
        tap("Next car");
        tap("Next car");
        wait(1);
        shot(size + "garage-locked");
        tap("Unlock");
        waitForText("No video available");
        tap("OK");
        EXPECT_FALSE(car_selection::instance->carrewardbool) << "no advert was asked for";
        tap("Plate");
        wait(1);
        shot(size + "garage-plate");
        tap("Done");
        tap("Back");
    }
}

} // namespace
} // namespace korvanta
