#include "avatar/keys.h"
#include "common/keys.h"
#include "content/garage/car_parts.h"
#include "content/small_garage/small_garage.h"
#include "garage/keys.h"
#include "platform/device/date_time.h"
#include "platform/render/material.h"
#include "platform/render/text_renderer.h"
#include "shell/keys.h"
#include "small_garage/paint_controller.h"
#include "small_garage/texture_controller.h"
#include "small_garage/three_car_stand.h"
#include "support/playthrough.h"
#include "vehicles/controller/car_controller.h"

#include <fmt/format.h>

namespace korvanta {
namespace {

using small_garage::carselection;
using small_garage::textureController;

class SmallGaragePlaythrough : public Playthrough {
protected:
    SmallGaragePlaythrough() {
        options.device.reachable = true; // For the adverts.
        prefs().setInt(avatar::keys::creatorVisited, 1);
        prefs().setInt(common::keys::money, 12000);
        // Today's daily coins were paid already.
        prefs().setInt(shell::keys::dailyRewardStarted, 1);
        prefs().setString(shell::keys::lastRewardDate, DateTime::now().toIso());
    }

    int coins() { return prefs().getInt(common::keys::money); }

    void intoTheWorkshop(bool firstRun) {
        reachMenu(firstRun);
        tap("Three-car garage");
        wait(1);
    }

    MaterialPtr bodyOf(int car) { return textureController::instance->vehicleSetting[car].bodymat; }
};

/// The car chosen in the workshop is the one that the driving school and the parking lot give the player, even when
/// another car was left on the stand.
TEST_F(SmallGaragePlaythrough, TheCarChosenHereIsTheOneDrivenAtTheSchoolAndInTheParkingLot) {
    for (const int car : {1, 2}) prefs().setInt(garage::keys::carUnlocked(car), 1);
    intoTheWorkshop(true);
    tap("Enter the workshop");
    wait(0.5f);
    tap("Next car");
    wait(0.5f);
    tap("Choose this car");
    tap("Next car");
    wait(0.5f);
    EXPECT_FALSE(sees("Your car")) << "another car is on the stand";
    tap("Back");
    wait(1);

    const auto drivenIn = [&](std::string_view series, std::string_view list, std::string_view scene) {
        tap("Levels");
        if (!series.empty()) tap(series);
        const std::string first = fmt::format("{} levels/1", list);
        scrollTo(first);
        tap(first);
        waitForScene(scene);
        waitUntil("the car", [&] { return bool(world().find<vehicles::Zelt_CarControllerV3>()); });
        return world().find<vehicles::Zelt_CarControllerV3>()->object().name();
    };
    EXPECT_EQ(drivenIn({}, "Driving", "school"), "1");
    reachMenu(false);
    EXPECT_EQ(drivenIn("Parking", "Parking", "parking"), "1");
}

TEST_F(SmallGaragePlaythrough, KeepsTheCoinsBuysAndUnlocksAndFindsTheFinishAgainAfterARestart) {
    intoTheWorkshop(true);
    EXPECT_EQ(coins(), 12000) << "the workshop's starting coins are for a player who has none";
    EXPECT_TRUE(sees("12000"));
    tap("Enter the workshop");
    wait(0.5f);

    // A car bought with coins, and chosen to drive.
    tap("Next car");
    wait(0.5f);
    EXPECT_TRUE(canTap("Unlock car"));
    tap("Buy car");
    step(2);
    EXPECT_EQ(coins(), 12000 - 5100);
    EXPECT_EQ(prefs().getInt(garage::keys::carUnlocked(1)), 1);
    EXPECT_FALSE(sees("Your car"));
    tap("Choose this car");
    EXPECT_EQ(prefs().getInt(garage::keys::whichcar), 1);
    EXPECT_TRUE(sees("Your car")) << "the choice shows, as in the main garage";
    shot("small-garage-chosen");

    // The dearest car unlocked by an advert, with no coins spent.
    wait(6); // The adverts come in once the menu has been open a while.
    tap("Next car");
    wait(1);
    EXPECT_FALSE(sees("Your car")) << "the next car is not the one chosen";
    EXPECT_TRUE(sees("26000")) << "the price that the main garage asks";
    shot("small-garage");
    tap("Unlock car");
    watchAdvert();
    waitUntil("the car to be unlocked", [&] { return prefs().getInt(garage::keys::carUnlocked(2)) == 1; });
    EXPECT_EQ(coins(), 12000 - 5100);
    EXPECT_EQ(prefs().getInt(garage::keys::whichcar), 1) << "unlocking is not choosing";

    // A colour, for the car that the player drives, which comes back onto the stand.
    tap("Paint");
    wait(1);
    EXPECT_EQ(carselection::instane->carnum, 1);
    tap("Colour 5");
    tap("Buy colour");
    step(2);
    EXPECT_EQ(coins(), 12000 - 5100 - 400);
    EXPECT_EQ(prefs().getInt(garage::keys::bodyColor(1)), 5);
    tap("Great");
    // The factory shades and the car's own colour are free.
    const List<Color>& factory = small_garage::paintcontroller::instance->vehicleSetting[1].color_car1;
    const auto wears = [&](Color wanted) {
        const Color body = bodyOf(1)->color();
        return std::abs(body.r - wanted.r) + std::abs(body.g - wanted.g) + std::abs(body.b - wanted.b) < 3e-3f;
    };
    for (const auto& [button, shade] : {std::pair{"Factory 2", 2}, {"Own colour", 0}}) {
        tap(button);
        step(2);
        EXPECT_EQ(prefs().getInt(garage::keys::bodyColor(1)), shade) << button;
        EXPECT_TRUE(wears(factory[shade])) << button;
    }
    EXPECT_EQ(coins(), 12000 - 5100 - 400);
    tap("Back");
    wait(1);

    // A texture bought; another only tried on, which leaving the page takes off again.
    tap("Textures");
    wait(1);
    tap("Camo");
    tap("Buy look");
    step(2);
    EXPECT_EQ(coins(), 12000 - 5100 - 400 - 900);
    EXPECT_EQ(prefs().getInt(garage::keys::bodyTexture(1)), 2);
    EXPECT_EQ(prefs().getInt(garage::keys::finish), 2);
    tap("Great");
    tap("Flames");
    EXPECT_EQ(bodyOf(1)->texture(), content::smallGarageStock::bodyTextures()[5]) << "a preview";
    tap("Back");
    wait(1);
    EXPECT_EQ(bodyOf(1)->texture(), content::smallGarageStock::bodyTextures()[2]) << "the finish bought";

    // The same page by its other way in lists the flags: one is tried on and offered, and No flag keeps none.
    tap("Flags");
    wait(1);
    tap("Flag 3");
    const MaterialPtr flag = textureController::instance->vehicleSetting[1].flagmat;
    EXPECT_EQ(flag->texture(), content::carParts::flags()[2]);
    EXPECT_TRUE(canTap("Unlock flag"));
    EXPECT_FALSE(canTap("Camo")) << "the textures are not listed with the flags";
    tap("No flag");
    EXPECT_EQ(prefs().getInt(garage::keys::bodyFlag(1)), 0);
    tap("Back");
    wait(1);

    // A plate style, with white letters to suit it.
    tap("Plates");
    wait(1);
    tap("Style 6");
    tap("Buy style");
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::plateStyle), 5);
    EXPECT_EQ(prefs().getInt(garage::keys::plateStyleSelected(5)), 1);
    tap("Great");
    wait(1);
    shot("plates");
    tap("Back");
    wait(1);

    // An engine, kept as owned.
    const int beforeEngine = coins();
    tap("Upgrades");
    wait(1);
    tap("Engines");
    tap("Turbo");
    tap("Buy upgrade");
    step(2);
    EXPECT_EQ(coins(), beforeEngine - 2500);
    EXPECT_EQ(prefs().getInt(garage::keys::engineSelected(3)), 1);
    tap("Great");
    const int beforeSuspension = coins();
    // The panel's cover lies over its controls only, and leaves the price and its buttons in reach.
    tap("Suspension");
    wait(0.5f);
    shot("workshop-suspension");
    tap("Buy upgrade");
    step(2);
    EXPECT_LT(coins(), beforeSuspension);
    EXPECT_EQ(prefs().getInt(garage::keys::suspensionUnlocked), 1);
    tap("Great");
    tap("Back");
    wait(1);
    tap("Back");
    wait(1);
    const int kept = coins();

    // After a restart the car wears its texture again, and coming back pays nothing twice.
    intoTheWorkshop(false);
    wait(1);
    EXPECT_EQ(coins(), kept);
    EXPECT_EQ(bodyOf(1)->texture(), content::smallGarageStock::bodyTextures()[2]);
    EXPECT_EQ(carselection::instane->carnum, 1);
}

} // namespace
} // namespace korvanta
