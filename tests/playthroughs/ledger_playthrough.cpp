// One player's money and purchases across both garages: what each sells reaches the car that is driven, in the
// garages, in the city, in a race and after a restart, and the coins add up to what was earned less what was paid.
#include "avatar/keys.h"
#include "common/keys.h"
#include "content/garage/car_parts.h"
#include "content/models/cars/fleet.h"
#include "content/screens/garage/shop_kit.h"
#include "content/small_garage/small_garage.h"
#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/livery_painter.h"
#include "garage/shop_common.h"
#include "garage/showroom.h"
#include "garage/wheel_tuning.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/element.h"
#include "shell/adverts/adverts_manager.h"
#include "small_garage/three_car_stand.h"
#include "support/race_visit.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta {
namespace {

using content::carParts::flags;
using content::carParts::rims;
using content::smallGarageStock::bodyTextures;
using content::smallGarageStock::plateStyleTextures;

/// The menu garage's car for this player, and the workshop's.
constexpr int menuCar = 6, workshopCar = 1;

// Walks the shops and keeps the checks apart from the places. The two expect methods take a car
// model from anywhere, so the same assertions follow one car from the stand to the city, a race
// and a restart.
class LedgerPlaythrough : public RaceVisit {
protected:
    LedgerPlaythrough() {
        options.device.reachable = true; // For the adverts.
        prefs().setInt(avatar::keys::creatorVisited, 1);
    }

    int coins() { return prefs().getInt(common::keys::money); }

    Object& inGarage(int car) { return *garage::shop::modelOf(car); }
    // Both garages number their cars alike: workshopCar, 1, is looked up here and through
    // inGarage() for the same car.
    Object& inWorkshop(int car) { return *small_garage::carselection::instane->Cars[car]; }

    void intoTheWorkshop() {
        tap("Three-car garage");
        wait(1);
        // The entry button is not there on every visit, so it is tapped only when it shows.
        if (canTap("Enter the workshop")) tap("Enter the workshop");
        wait(0.5f);
    }

    /// Out of a page of the garages onto the menu, through their way back.
    void backToTheMenu() {
        // Goes back page by page until the menu's own button can be tapped, so it works from any
        // depth. An offer that may lie over the page is declined before Back is tapped.
        while (!canTap("Open world")) {
            if (canTap("Not now")) tap("Not now");
            tap("Back");
            wait(1);
        }
    }

    /// A point of the screen where a finger meets the car's side.
    Vec2 pointOnTheCar(float across) {
        const Camera& camera = *garage::TexturePainter::instance->sceneCamera;
        const Rect screen = camera.pixelRect();
        // Tries points in one column, from 45% to 75% of the view's height in steps of 1%, and
        // takes the first that fits. With a view 800 wide and across at 0.45 the column is at x =
        // 360.
        for (float up = 0.45f; up < 0.75f; up += 0.01f) {
            const Vec2 point = screen.min + screen.size() * Vec2{across, up};
            const auto hit = Physics::of(world()).castRay(camera.screenRay(point), 200);
            // A hit counts only on a mesh collider and in the part of its texture below 0.28, so
            // that a sticker is not put on some other surface that the ray meets first.
            if (hit && hit->collider->object().get<MeshCollider>() && hit->uv.y < 0.28f) return point;
        }
        // Giving up here keeps the test from tapping a place that is not the car and failing much
        // later, at the save.
        throw PlayFailure("no part of the car under the finger");
    }

    static vehicles::Zelt_CarControllerV3& controllerOf(const Object& model) {
        return *model.get<vehicles::Zelt_CarControllerV3>();
    }

    static Ref<MeshRenderer> plateStyleOf(const Object& model) {
        const Ref<Object> plates = model.findBelow("Plates");
        // The child count is tested before child(0) is taken. A car without plates, or with its
        // style switched off, gives an empty reference, which the caller has to test before it
        // reads the material.
        if (!plates || plates->childCount() == 0) return {};
        const Ref<Object> style = plates->child(0).findBelow("Style");
        return style && style->isActive() ? style->get<MeshRenderer>() : Ref<MeshRenderer>{};
    }

    /// What the workshop sold for its car, read from the car's parts and materials wherever it stands.
    void expectWorkshopLooks(const Object& model, std::string_view where) {
        // The same lines run for several places; the trace adds the place to each failure.
        SCOPED_TRACE(std::string(where));
        const auto looks = model.get<garage::Loadcolor>();
        // A failed ASSERT leaves this method only, and the test that called it goes on.
        ASSERT_TRUE(looks);
        // The lists count from 0 where the shop's labels count from 1: Flag 3 is flags()[2] and
        // Style 6 is plateStyleTextures()[5].
        EXPECT_EQ(looks->bodymat->texture(), bodyTextures()[2]) << "the camo bought in the workshop";
        EXPECT_TRUE(model.child(garage::layout::flag).isActive()) << "the flag bought in the workshop is flown";
        EXPECT_EQ(looks->flagmat->texture(), flags()[2]) << "and it is that flag";
        const Ref<MeshRenderer> plate = plateStyleOf(model);
        EXPECT_TRUE(plate && plate->materials[0]->texture() == plateStyleTextures()[5]) << "the plate style bought";
        const vehicles::Zelt_CarControllerV3& car = controllerOf(model);
        // The key "1" is workshopCar written out, so a change of that constant has to be made here
        // and in the height key below too.
        EXPECT_NEAR(car.FrontLeftWheelCollider->camber, prefs().getFloat(garage::keys::frontCamber("1")), 0.05f)
            << "its camber";
        // The comparison above would also hold with both sides at 0; this shows that the slider
        // really moved the wheel.
        EXPECT_GT(std::abs(car.FrontLeftWheelCollider->camber), 1);
        // The height saved under the front key is expected at a rear wheel as well.
        EXPECT_NEAR(car.RearRightWheelCollider->wheelCollider().suspensionDistance,
                    prefs().getFloat(garage::keys::frontHeight("1")), 0.01f)
            << "its ride height";
    }

    /// What the menu garage sold for its car.
    void expectGarageLooks(const Object& model, std::string_view where) {
        SCOPED_TRACE(std::string(where));
        const auto looks = model.get<garage::Loadcolor>();
        ASSERT_TRUE(looks);
        EXPECT_TRUE(looks->bodymat->texture()) << "the livery";
        EXPECT_NEAR(looks->bodymat->color().b, 1, 1e-3f) << "untinted: the livery holds the paint";
        EXPECT_TRUE(model.child(garage::layout::neon).isActive()) << "the neon";
        // Neon 4 is swatch(3). Neon 3 was picked earlier and would show as swatch(2) if the later
        // choice had been lost.
        EXPECT_NEAR(looks->neonmat->color().g, content::shops::swatch(3).g, 1e-3f) << "in the colour picked last";
        EXPECT_EQ(looks->rimtexture->texture(), rims()[3]) << "the rim won";
        // Spoiler 2 is child 1 of its holder, and the holder has to be active too, or the spoiler
        // would not show. The street kit is likewise child 1 of the kits.
        const Object& spoilers = model.child(garage::layout::spoilers);
        EXPECT_TRUE(spoilers.isActive() && spoilers.child(1).isActive()) << "the spoiler won";
        EXPECT_TRUE(model.child(garage::layout::bodyKits).child(1).isActive()) << "the street kit";
        EXPECT_TRUE(model.child(garage::layout::flag).isActive()) << "the flag unlocked for it";
        EXPECT_EQ(looks->flagmat->texture(), flags()[4]);
        const auto wheels = model.get<garage::get_targets>();
        EXPECT_NEAR(wheels->targets[0]->localScale().x, prefs().getFloat(garage::keys::carWheelSize(6)), 1e-3f)
            << "the wheel size";
        EXPECT_NEAR(controllerOf(model).FrontLeftWheelCollider->camber,
                    prefs().getFloat(garage::keys::frontCamber("6")), 0.05f);
    }
};

TEST_F(LedgerPlaythrough, EveryPurchaseOfBothGaragesIsDrivenPaidForOnceAndKeptAfterARestart) {
    reachMenu(true);
    // Taken after the menu is reached, so the sums below do not depend on how large the first
    // coins are.
    const int start = coins(); // The first run's coins, and the day's.
    int earned = 0, paid = 0;
    // Captures by reference and so reads the tallies as they stand at the call. They are kept by
    // hand: a purchase must be added to paid before the next call, and a wrong entry fails all the
    // later ones.
    const auto balanced = [&](std::string_view after) {
        EXPECT_EQ(coins(), start + earned - paid) << "after " << after;
    };
    wait(6); // The adverts come in once the menu has been open a while.

    // The menu garage: the tuning page first seen with the first car on the stand.
    tap("Garage");
    wait(1);
    // Opening the page now, with car 0 on the stand, sets up the wheel size check further down:
    // the page must then work on car 6 and not on the car that it met first.
    tap("Tuning");
    wait(1);
    tap("Back");
    wait(1);
    for (int car = 0; car < menuCar; ++car) tap("Next car");
    tap("Buy");
    step(2);
    // The price comes from the fleet's table, so the ledger follows a change of price.
    paid += content::fleetSpec(menuCar).price;
    balanced("the garage's car");
    ASSERT_EQ(prefs().getInt(garage::keys::whichcar), menuCar);
    backToTheMenu();

    // The workshop's panels stay shut to a player who cannot pay for them.
    intoTheWorkshop();
    tap("Upgrades");
    wait(1);
    tap("Camber");
    step(2);
    // An upgrade costs 1500. With that much in hand the checks below would no longer be about a
    // player who cannot pay, so the test stops.
    ASSERT_LT(coins(), 1500);
    EXPECT_FALSE(canTap("Front camber")) << "the camber panel is covered until it is bought";
    EXPECT_THROW(slide("Front camber", 0.9f), PlayFailure) << "and a covered slider takes no finger";
    tap("Suspension");
    step(2);
    EXPECT_FALSE(canTap("Ride height"));
    // The workshop opens on car 0, whichever car is chosen in the menu garage, so that is the car
    // a stray finger would have tuned.
    EXPECT_EQ(prefs().getFloat(garage::keys::frontCamber("0")), 0) << "nothing was tuned for free";
    backToTheMenu();

    // A flag unlocked by an advert, then coins earned on the same page.
    tap("Garage");
    wait(1);
    tap("Flags");
    wait(1);
    // Flag 5 has index 4 in the stored keys. That number matters again later, where it must not be
    // taken for colour 4 or car 4.
    tap("Flag 5");
    const Ref<Object> flagPrice = world().findByName("Flag price");
    EXPECT_FALSE(flagPrice && flagPrice->isActive()) << "a flag that only a video unlocks has no coin price";
    tap("Unlock flag");
    watchAdvert();
    waitUntil("the flag to be unlocked", [&] { return prefs().getInt(garage::keys::flagUnlocked(4)) == 1; });
    // Three adverts bring 15000, which has to cover what follows: 1000 for paint, the workshop's
    // car, and 4950 for that car's looks and upgrades.
    for (int advert = 0; advert < 3; ++advert) {
        const int before = coins();
        tap("5000 coins");
        watchAdvert();
        // The wait is for the exact sum, and the balance after the loop would show an advert that
        // paid again later.
        waitUntil("the coins", [&] { return coins() == before + 5000; });
        earned += 5000;
    }
    balanced("the coin adverts");
    tap("Back");
    wait(1);

    // Paint bought, and neon.
    tap("Paint");
    wait(1);
    // Swatch 6 is swatch(5), counted from 0.
    tap("Swatch 6");
    tap("Buy colour");
    step(2);
    paid += 1000;
    balanced("the paint");
    EXPECT_NEAR(garage::shop::bodyOf(menuCar)->color().r, content::shops::swatch(5).r, 1e-3f);
    tap("Neon");
    tap("Neon 3");
    // The window tint is the car's own.
    const Color otherGlass = garage::shop::glassOf(0)->color();
    tap("Finish");
    slide("Window tint", 0.3f);
    EXPECT_NEAR(garage::shop::glassOf(menuCar)->color().a, 0.3f, 0.05f);
    EXPECT_EQ(garage::shop::glassOf(0)->color().a, otherGlass.a) << "no other car's windows";
    tap("Back");
    wait(1);

    // A rim, a spoiler and a kit won by adverts; neon fitted.
    tap("Parts");
    wait(1);
    tap("Rims");
    tap("Rim 4");
    tap("Win rim");
    watchAdvert();
    // The keys' 6 is menuCar written out, here and in the waits that follow.
    waitUntil("the rim", [&] { return prefs().getInt(garage::keys::rimWon(6)) == 1; });
    tap("Spoilers");
    tap("Spoiler 2");
    tap("Win spoiler");
    watchAdvert();
    waitUntil("the spoiler", [&] { return prefs().getInt(garage::keys::spoilerFitted(6)) == 1; });
    tap("Kits");
    // Tapping the kit itself starts the advert; it has no separate button for winning it.
    tap("Street kit");
    watchAdvert();
    waitUntil("the kit", [&] { return prefs().getInt(garage::keys::bodyKitNumber(6)) == 1; });
    tap("Neon lights");
    tap("Back");
    wait(1);

    // Camber and ride height kept after their adverts; the wheel size on the car on the stand.
    tap("Tuning");
    wait(1);
    slide("Front camber", 0.15f);
    tap("Save camber");
    watchAdvert();
    waitUntil("the camber", [&] { return prefs().getInt(garage::keys::camberSaved(6)) == 1; });
    tap("Suspension");
    slide("Ride height", 0.9f);
    tap("Save suspension");
    watchAdvert();
    waitUntil("the ride height", [&] { return prefs().getInt(garage::keys::suspensionSaved(6)) == 1; });
    tap("Wheels");
    // Measured before the slider moves, since car 0 is the one that the page was first opened
    // with.
    const float firstCarWheel = inGarage(0).get<garage::get_targets>()->targets[0]->localScale().x;
    slide("Wheel size", 1);
    step(2);
    EXPECT_GT(inGarage(menuCar).get<garage::get_targets>()->targets[0]->localScale().x, 1.5f)
        << "the slider sizes the wheels of the car being tuned";
    EXPECT_EQ(inGarage(0).get<garage::get_targets>()->targets[0]->localScale().x, firstCarWheel)
        << "and no other car's";
    tap("Back");
    wait(1);

    // A livery, which a later neon and the paint page leave on.
    tap("Livery");
    wait(1.5f);
    tap("Stickers");
    tap("Sticker 1");
    // The hint may lie over the car and would take the tap meant for the sticker.
    if (canTap("Got it")) tap("Got it");
    tapAt(pointOnTheCar(0.45f));
    tap("Apply");
    tap("Slots");
    tap("Save 1");
    waitUntil(
        "the livery to be saved", [&] { return prefs().getInt(garage::keys::livery(6)) == 99; }, 5);
    wait(3);
    tap("Back");
    wait(1);
    // Kept to compare with after the neon: the body must still wear this same texture, not just
    // any.
    const TexturePtr livery = garage::shop::bodyOf(menuCar)->texture();
    ASSERT_TRUE(livery);
    tap("Paint");
    wait(1);
    tap("Neon");
    tap("Neon 4");
    tap("Back");
    wait(1);
    EXPECT_EQ(garage::shop::bodyOf(menuCar)->texture(), livery) << "a neon leaves the livery on";
    EXPECT_NEAR(garage::shop::bodyOf(menuCar)->color().b, 1, 1e-3f) << "leaving the paint page tints no livery";
    tap("Livery");
    wait(1.5f);
    tap("Back");
    wait(1);
    // The painter was opened and left without an edit. This tests that a texture is there, not
    // which one.
    EXPECT_TRUE(garage::shop::bodyOf(menuCar)->texture()) << "closing the painter after a neon keeps the livery";

    // Parts are won for one car: another one wins the same spoiler afresh.
    for (int car = menuCar; car > 0; --car) tap("Previous car");
    wait(0.5f);
    // Paging alone changes the car on the stand; choosing car 0 makes the Parts page work for it.
    tap("Choose this car");
    tap("Parts");
    wait(1);
    tap("Spoilers");
    tap("Spoiler 2");
    EXPECT_TRUE(canTap("Win spoiler")) << "the spoiler is won for the other car only";
    tap("Back");
    wait(1);
    backToTheMenu();

    // The workshop: its second car at the one price it has everywhere.
    intoTheWorkshop();
    tap("Next car");
    wait(0.5f);
    const int price = content::fleetSpec(workshopCar).price;
    EXPECT_TRUE(sees(std::to_string(price))) << "one car, one price";
    tap("Buy car");
    step(2);
    paid += price;
    // Nothing has been added to paid since the paint, so this also shows that neon, tint, parts,
    // tuning and the livery took no coins.
    balanced("the workshop's car");
    tap("Choose this car");
    ASSERT_EQ(prefs().getInt(garage::keys::whichcar), workshopCar);
    const int beforeFreeCoins = coins();
    tap("Free coins");
    watchAdvert();
    waitUntil("the workshop's coins", [&] { return coins() == beforeFreeCoins + 200; });
    earned += 200;

    tap("Paint");
    wait(1);
    // Colour 4 shares its number with the flag unlocked in the menu garage, flagUnlocked(4), so a
    // mix-up of the two would show it as owned.
    tap("Colour 4");
    EXPECT_TRUE(canTap("Buy colour")) << "a flag applied in the garage owns no colour here";
    tap("Colour 7");
    tap("Buy colour");
    step(2);
    paid += 400;
    tap("Great");
    // The workshop's Colour 7 is swatch(7), without the shift by one that the menu garage's
    // swatches have.
    EXPECT_NEAR(inWorkshop(workshopCar).get<garage::Loadcolor>()->bodymat->color().g, content::shops::swatch(7).g,
                1e-3f);
    tap("Back");
    wait(1);
    tap("Textures");
    wait(1);
    tap("Camo");
    tap("Buy look");
    step(2);
    paid += 900;
    tap("Great");
    tap("Back");
    wait(1);
    tap("Flags");
    wait(1);
    tap("Flag 3");
    tap("Buy look");
    step(2);
    paid += 400;
    EXPECT_TRUE(inWorkshop(workshopCar).child(garage::layout::flag).isActive()) << "the flag bought is flown";
    wait(1);
    shot("ledger/workshop-flag");
    tap("Back");
    wait(1);
    tap("Plates");
    wait(1);
    tap("Style 6");
    tap("Buy style");
    step(2);
    paid += 250;
    tap("Great");
    tap("Back");
    wait(1);
    tap("Upgrades");
    wait(1);
    tap("Camber");
    tap("Buy upgrade");
    step(2);
    paid += 1500;
    tap("Great");
    slide("Front camber", 0.85f);
    tap("Suspension");
    tap("Buy upgrade");
    step(2);
    paid += 1500;
    tap("Great");
    slide("Ride height", 0.8f);
    // Since the last balance 200 came in and 400 + 900 + 400 + 250 + 1500 + 1500 = 4950 went out.
    // Moving the sliders after the upgrades were bought must cost nothing more.
    balanced("the workshop");
    expectWorkshopLooks(inWorkshop(workshopCar), "the workshop");
    backToTheMenu();
    // The garage opens on that car, owned, and sells it no more.
    tap("Garage");
    wait(1);
    EXPECT_TRUE(inGarage(workshopCar).isActive());
    EXPECT_FALSE(canTap("Buy"));
    expectWorkshopLooks(inGarage(workshopCar), "the garage");
    tap("Back");
    wait(1);

    // Driven in the city and in a race.
    reachCity(true);
    passIntro();
    intoTheCar();
    expectWorkshopLooks(car().object(), "the city");
    shot("ledger/city");
    setHeld("Gas", true);
    wait(3);
    setHeld("Gas", false);
    startRace(1);
    waitForControl("Race!");
    toTheStart();
    setHeld("Gas", true);
    wait(3);
    setHeld("Gas", false);
    expectWorkshopLooks(car().object(), "a race");
    shot("ledger/race");
    // The tallies are those of the workshop, so driving about and starting a race must neither pay
    // nor cost.
    balanced("the drive");

    // After a restart both garages and the city show it all again, and nothing more is owned.
    restart();
    waitForScene("menu");
    step(2);
    // The start sum already holds the first run's coins and the day's, and neither may be paid a
    // second time.
    balanced("the restart");
    tap("Garage");
    wait(1.5f);
    expectWorkshopLooks(inGarage(workshopCar), "the garage after the restart");
    for (int car = workshopCar; car < 4; ++car) tap("Next car");
    wait(0.5f);
    // Flag 5 is stored under index 4. Stopping at car 4 shows that the flag's number is not read
    // as a car's.
    EXPECT_FALSE(inGarage(4).child(garage::layout::flag).isActive()) << "flag 5 bought flies on no unowned car 4";
    for (int car = 4; car < menuCar; ++car) tap("Next car");
    wait(0.5f);
    expectGarageLooks(inGarage(menuCar), "the garage after the restart");
    shot("ledger/garage-after-restart");
    // Car 0 is the player's from the start, and two were bought. The other seven must stay locked,
    // whatever parts, flags or colours were stored under their numbers.
    for (int car = 0; car < 10; ++car)
        EXPECT_EQ(prefs().getInt(std::to_string(car) + "CarUnlocked") == 1,
                  car == 0 || car == menuCar || car == workshopCar)
            << "car " << car;
    tap("Flags");
    wait(1);
    // Flag 7 has index 6, the number of the car that flies flag 5, so a key mixing car and flag
    // would show it as owned.
    tap("Flag 7");
    EXPECT_TRUE(canTap("Unlock flag")) << "a flag on car 6 owns no flag 7";
    tap("Back");
    wait(1);
    // Back to the workshop's car, to drive it once more.
    for (int car = menuCar; car > workshopCar; --car) tap("Previous car");
    tap("Choose this car");
    backToTheMenu();
    intoTheWorkshop();
    wait(1);
    expectWorkshopLooks(inWorkshop(workshopCar), "the workshop after the restart");
    backToTheMenu();
    reachCity(true);
    passIntro();
    expectWorkshopLooks(car().object(), "the city after the restart");
    // By now 15200 has been earned, and 5950 paid on top of the prices of the two cars.
    balanced("everything");
}

TEST_F(LedgerPlaythrough, AVideoWatchedWhileTheRideHeightIsOpenKeepsIt) {
    reachMenu(true);
    wait(6);
    tap("Garage");
    wait(1);
    tap("Tuning");
    wait(1);
    tap("Suspension");
    slide("Ride height", 0.7f);
    // The height itself is read from the page, because the 0.7 given to the slider is a share of
    // its travel and not the value to be saved.
    const float set = garage::detailtunecar::instance->Frontsuspension;
    // Any video that pays in the garage while the ride height is open keeps it, as its own button's video does.
    shell::AdsCallerManager::Instance(world())->RewardedAdShowMultiple();
    watchAdvert();
    // The page stays open and its save button is not touched, so the reward alone must have stored
    // the height.
    waitUntil("the ride height to be kept", [&] { return prefs().getInt(garage::keys::suspensionSaved(0)) == 1; });
    EXPECT_NEAR(prefs().getFloat(garage::keys::frontHeight("0")), set, 1e-3f);
}

TEST_F(LedgerPlaythrough, EachCarKeepsItsOwnWheelSize) {
    reachMenu(true);
    tap("Garage");
    wait(1);
    const auto sizeOf = [&](int car) { return inGarage(car).get<garage::get_targets>()->targets[0]->localScale().x; };
    // Starts and ends on the garage's main page, so that paging can go on after it, and sizes the
    // wheels of the chosen car.
    const auto sizeWheels = [&](float share) {
        tap("Tuning");
        wait(1);
        tap("Wheels");
        slide("Wheel size", share);
        step(2);
        tap("Back");
        wait(1);
    };
    sizeWheels(1);
    const float wide = sizeOf(0);
    EXPECT_GT(wide, 2);
    for (int car = 0; car < menuCar; ++car) tap("Next car");
    // Buying also chooses the car, without which the next sizing would not be for car 6.
    tap("Buy");
    step(2);
    ASSERT_EQ(prefs().getInt(garage::keys::whichcar), menuCar);
    sizeWheels(0);
    const float narrow = sizeOf(menuCar);
    // The two ends of the slider lie well apart, above 2 and below 1.2, so a size shared between
    // the cars could not pass the checks after the restart.
    EXPECT_LT(narrow, 1.2f);

    restart();
    waitForScene("menu");
    step(2);
    tap("Garage");
    wait(1.5f);
    EXPECT_NEAR(sizeOf(menuCar), narrow, 1e-3f);
    for (int car = menuCar; car > 0; --car) tap("Previous car");
    wait(1);
    EXPECT_NEAR(sizeOf(0), wide, 1e-3f) << "the first car keeps its wide wheels";
}

/// Every page and tab of both garages' shops, opened on a car of the player's, in shots of that screen size.
class ShopPages : public LedgerPlaythrough {
protected:
    void openEveryPage(Int2 screen) {
        // Set before the menu is reached, so the game starts at this size.
        options.device.screen = screen;
        const std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        reachMenu(true);
        tap("Garage");
        wait(1);
        using Pages = std::vector<std::pair<std::string_view, std::vector<std::string_view>>>;
        // Each page, each of its tabs, and back out.
        const auto openAll = [&](std::string_view garage, const Pages& pages) {
            shot(size + "/shops/" + std::string(garage));
            for (const auto& [page, tabs] : pages) {
                // The garage's name is part of the shot's name because both have pages called
                // Paint and Flags; a tab gives, for example, 800x480/shops/garage-Paint-Neon.
                const std::string name = size + "/shops/" + std::string(garage) + "-" + std::string(page);
                tap(page);
                wait(1);
                shot(name);
                for (const std::string_view tab : tabs) {
                    tap(tab);
                    step(2);
                    shot(name + "-" + std::string(tab));
                }
                tap("Back");
                // Some pages may answer Back with an offer, which has to be declined before the
                // next page can be tapped.
                if (canTap("Not now")) tap("Not now");
                wait(1);
            }
        };
        // The labels are the controls' names on screen, so a renamed tab has to be renamed here.
        // This garage gives 26 shots, one of itself, 5 of pages and 20 of tabs, and the workshop
        // 10.
        openAll("garage", {{"Paint", {"Colours", "Factory", "Neon", "Finish", "Wheel", "Bright", "Mixer"}},
                           {"Parts", {"Tyres", "Rims", "Spoilers", "Kits"}},
                           {"Flags", {}},
                           {"Tuning", {"Camber", "Suspension", "Wheels"}},
                           {"Livery", {"Stickers", "Words", "Brush", "Colour", "Place", "Slots"}}});
        backToTheMenu();
        intoTheWorkshop();
        openAll("workshop", {{"Paint", {}},
                             {"Textures", {}},
                             {"Flags", {}},
                             {"Plates", {}},
                             {"Upgrades", {"Camber", "Suspension", "Engines", "Horns"}}});
    }
};

TEST_F(ShopPages, HoldOnTheSmallestScreen) { openEveryPage({800, 480}); }

TEST_F(ShopPages, HoldOnTheWidestScreen) { openEveryPage({2400, 1080}); }

} // namespace
} // namespace korvanta
