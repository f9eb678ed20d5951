#include "avatar/keys.h"
#include "common/keys.h"
#include "content/palette.h"
#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/livery_painter.h"
#include "garage/paint_shop.h"
#include "garage/parts_shop.h"
#include "garage/shop_common.h"
#include "garage/wheel_tuning.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/png_codec.h"
#include "platform/ui/element.h"
#include "platform/ui/graphics.h"
#include "support/city_visit.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/entry/car_components.h"

namespace korvanta {
namespace {

using garage::car_selection;

class ShopsPlaythrough : public CityVisit {
protected:
    ShopsPlaythrough() {
        options.device.reachable = true; // For the adverts.
        prefs().setInt(avatar::keys::creatorVisited, 1);
        prefs().setInt(common::keys::money, 20000);
    }

    int coins() { return prefs().getInt(common::keys::money); }

    /// A first run, from its consent to the garage.
    void intoTheGarage() {
        reachMenu(true);
        tap("Garage");
        wait(1);
    }

    /// Into one of the garage's shops, once the adverts that some of its buttons ask for have come in.
    void intoTheShop(std::string_view shop) {
        intoTheGarage();
        wait(6); // The adverts come in once the menu has been open a while.
        tap(shop);
        wait(1.5f);
    }

    MaterialPtr bodyOf(int car) { return car_selection::instance->vehicleSetting[car].bodymat; }

    /// A point of the screen where a finger meets the car's side, and the texture coordinate under it. The sides lie
    /// along the foot of the car's texture.
    std::pair<Vec2, Vec2> pointOnTheCar(float across) {
        const Camera& camera = *garage::TexturePainter::instance->sceneCamera;
        const Rect screen = camera.pixelRect();
        std::optional<std::pair<Vec2, Vec2>> best;
        for (float up = 0.45f; up < 0.75f; up += 0.01f) {
            const Vec2 point = screen.min + screen.size() * Vec2{across, up};
            const auto hit = Physics::of(world()).castRay(camera.screenRay(point), 200);
            // Halfway up the side, clear of its edges.
            if (hit && hit->collider->object().get<MeshCollider>() && hit->uv.y < 0.28f &&
                (!best || std::abs(hit->uv.y - 0.11f) < std::abs(best->second.y - 0.11f)))
                best = {point, hit->uv};
        }
        if (!best) throw PlayFailure("no part of the car under the finger");
        return *best;
    }
};

TEST_F(ShopsPlaythrough, BuysWinsAndPaintsACarThatLooksTheSameAfterARestartAndInTheCity) {
    intoTheGarage();

    // A colour bought with coins.
    tap("Paint");
    wait(1);
    tap("Swatch 6");
    EXPECT_TRUE(canTap("Buy colour")) << "a colour from the fifth on is sold";
    const int before = coins();
    tap("Buy colour");
    step(2);
    EXPECT_EQ(coins(), before - 1000);
    EXPECT_EQ(prefs().getInt(garage::keys::colorUnlocked(5)), 1);
    const Color bought = garage::Paint_controller::instance->swatchColor(5);
    EXPECT_NEAR(bodyOf(0)->color().r, bought.r, 1e-3f) << "the car wears it at once";
    EXPECT_NEAR(prefs().getFloat(garage::keys::bodyGreen(0)), bought.g, 1e-3f);
    // The mixer colours only its own box.
    tap("Mixer");
    tap("Ring and triangle");
    const auto mixed = world().findByName("Mixed colour")->get<ui::Image>()->color;
    EXPECT_GT(mixed.r, 0.6f);
    EXPECT_LT(mixed.g, 0.4f) << "a press in the triangle mixes the ring's red with white and black";
    EXPECT_NEAR(bodyOf(0)->color().r, bought.r, 1e-3f);
    shot("shop-mixer");
    // The needle paints brighter than the wheel shows; a swatch then paints again.
    tap("Bright");
    drag("Needle", {60, 50});
    const Color bright = bodyOf(0)->color();
    EXPECT_GT(std::max({bright.r, bright.g, bright.b}), 1.01f);
    shot("shop-bright");
    tap("Colours");
    tap("Swatch 6");
    wait(1);
    shot("shop-paint");
    tap("Back");
    wait(1);

    // A rim and a spoiler won by adverts, which come in once the menu has been open a while.
    wait(6);
    tap("Parts");
    wait(1);
    tap("Rims");
    tap("Rim 4");
    tap("Win rim");
    watchAdvert();
    waitUntil("the rim to be won", [&] { return prefs().getInt(garage::keys::rimWon(0)) == 1; });
    EXPECT_EQ(prefs().getInt(garage::keys::rimNumber(0)), 3);
    tap("Spoilers");
    tap("Spoiler 1");
    tap("Win spoiler");
    watchAdvert();
    waitUntil("the spoiler to be won", [&] { return prefs().getInt(garage::keys::spoilerFitted(0)) == 1; });
    EXPECT_EQ(prefs().getInt(garage::keys::spoilerNumber(0)), 0) << "the first spoiler";
    EXPECT_EQ(prefs().getInt(garage::keys::rimNumber(0)), 3)
        << "an advert for the spoiler pays nothing more to the rims";
    tapAt(world().findByName("Spoiler wheel")->get<ui::Element>()->screenRect().center());
    const auto spoiler =
        car_selection::instance->vehicleSetting[0].vehicle->child(0).child(0).child(0).get<MeshRenderer>();
    ASSERT_TRUE(spoiler);
    EXPECT_NE(spoiler->materials[0], bodyOf(0)) << "the spoiler takes a colour of its own, and the body keeps its";
    EXPECT_NEAR(bodyOf(0)->color().r, bought.r, 1e-3f);
    wait(1);
    shot("shop-parts");
    tap("Back");
    wait(1);

    // A flag unlocked by an advert.
    tap("Flags");
    wait(1);
    tap("Flag 8");
    tap("Unlock flag");
    watchAdvert();
    waitUntil("the flag to be unlocked", [&] { return prefs().getInt(garage::keys::flagUnlocked(7)) == 1; });
    EXPECT_EQ(prefs().getInt(garage::keys::carFlag(0)), 7);
    EXPECT_EQ(prefs().getInt(garage::keys::flagShown(0)), 1) << "the car shows a flag";
    EXPECT_EQ(prefs().getInt(garage::keys::flagUnlocked(0)), 0) << "which buys no flag 1";
    tap("Back");
    wait(1);

    // Camber, kept after the tuning advert.
    tap("Tuning");
    wait(1);
    slide("Front camber", 0.2f);
    tap("Save camber");
    watchAdvert();
    waitUntil("the camber to be saved", [&] { return prefs().getInt(garage::keys::camberSaved(0)) == 1; });
    EXPECT_NEAR(prefs().getFloat(garage::keys::frontCamber("0")), -9, 0.5f);
    wait(1);
    shot("shop-tuning");
    tap("Back");
    wait(1);

    // A mirrored sticker and a word, placed by touching the car, and saved.
    tap("Livery");
    wait(1.5f);
    tap("Place");
    tap("Mirror on");
    tap("Stickers");
    // A sticker of the shop, bought; the hints lead the first purchase.
    tap("Sticker 6");
    tap("Got it");
    EXPECT_TRUE(sees("Touch the car where it should go"));
    const int beforeSticker = coins();
    tap("Buy sticker");
    step(2);
    EXPECT_EQ(coins(), beforeSticker - 500);
    EXPECT_EQ(prefs().getInt(garage::keys::stickerSelected(5)), 1);
    EXPECT_TRUE(sees(std::to_string(coins()))) << "the coins on the page follow";
    EXPECT_TRUE(sees("Tap Apply to put it on"));
    tap("Sticker 1");
    const auto [stickerPoint, stickerUv] = pointOnTheCar(0.42f);
    tapAt(stickerPoint);
    tap("Apply");
    tap("Words");
    type("Word", "MIRA");
    tap("Bold");
    tap("Place");
    tap("Mirror off");
    const auto [wordPoint, wordUv] = pointOnTheCar(0.54f);
    tapAt(wordPoint);
    tap("Apply");
    EXPECT_EQ(garage::TexturePainter::instance->brushCounter, 3) << "the sticker, its mirror and the word";
    wait(1);
    shot("livery");
    tap("Slots");
    tap("Save 1");
    waitUntil(
        "the livery to be saved", [&] { return prefs().getInt(garage::keys::livery(0)) == 99; }, 5);
    wait(3);
    const auto saved = dataFolder.path() / "Livery_00.png";
    ASSERT_TRUE(std::filesystem::exists(dataFolder.path() / "albums/Korvanta_Livery/Livery_00.png"));
    const auto picture = decodePng(*readFile(saved));
    ASSERT_TRUE(picture);
    const Int2 size = picture->size();
    const Rgba8 touched = picture->at(int(stickerUv.x * float(size.x)), int(stickerUv.y * float(size.y)));
    const Rgba8 sticker = toRgba8(content::palette::paint::yellow);
    EXPECT_NEAR(touched.r, sticker.r, 40) << "the picture holds the sticker where the car was touched";
    EXPECT_NEAR(touched.b, sticker.b, 60);
    const Rgba8 mirrored = picture->at(int((1 - stickerUv.x) * float(size.x)), int(stickerUv.y * float(size.y)));
    EXPECT_NEAR(mirrored.r, sticker.r, 40) << "and its mirror on the other side of the car";
    // The word's white letters, which the touched point may fall between.
    bool lettered = false;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const Rgba8 p = picture->at(int(wordUv.x * float(size.x)) + dx, int(wordUv.y * float(size.y)) + dy);
            lettered = lettered || (p.r > 220 && p.g > 220 && p.b > 220);
        }
    EXPECT_TRUE(lettered) << "and the word where it was placed";
    tap("Back");
    wait(1);
    tap("Back");
    wait(1);

    restart();
    waitForScene("menu");
    step(2);
    tap("Garage");
    wait(1.5f);
    EXPECT_NEAR(prefs().getFloat(garage::keys::bodyRed(0)), bought.r, 1e-3f) << "the same colour after a restart";
    EXPECT_TRUE(bodyOf(0)->texture()) << "and the livery, which holds it";
    tap("Back");
    wait(1);
    reachCity(true);
    passIntro();
    // At the car's door, a quick colour that is not kept.
    const Vec3 door = car().get<vehicles::CarComponents>()->handleTrigger_right->position();
    walkTowards(door, "the car's colour button", [&] { return canTap("Car colour"); });
    tap("Car colour");
    tap("Car colour 4");
    EXPECT_NEAR(car().object().get<garage::Loadcolor>()->bodymat->color().g, content::palette::paints[2].g, 1e-3f);
    tap("Car colour 1");
    tap("Done");
    wait(1);
    shot("custom-in-city");
    intoTheCar();
    const Object& car = *openworld::openWorldManager::instance->currentplayer;
    EXPECT_TRUE(car.child(0).isActive() && car.child(0).child(0).isActive()) << "its spoiler";
    EXPECT_TRUE(car.child(3).isActive()) << "its flag";
    const auto looks = car.get<garage::Loadcolor>();
    ASSERT_TRUE(looks);
    EXPECT_TRUE(looks->bodymat->texture()) << "the city's car wears the livery";
    EXPECT_EQ(looks->bodymat->texture()->size(), size);
    shot("custom-in-city-driving");
}

TEST_F(ShopsPlaythrough, EveryWayToColourTheCarPaintsItAndTheMixerKeepsItsMix) {
    intoTheShop("Paint");
    const garage::Paint_controller& paint = *garage::Paint_controller::instance;
    const auto painted = [&](Color wanted) {
        const Color body = bodyOf(0)->color();
        return std::abs(body.r - wanted.r) + std::abs(body.g - wanted.g) + std::abs(body.b - wanted.b) < 3e-3f;
    };
    // A colour for sale is won by an advert as well as bought, and costs no coins then.
    const int before = coins();
    tap("Swatch 9");
    tap("Unlock colour");
    watchAdvert();
    waitUntil("the colour to be won", [&] { return prefs().getInt(garage::keys::colorUnlocked(8)) == 1; });
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(painted(paint.swatchColor(8)));

    tap("Factory");
    tap("Lighter");
    EXPECT_EQ(prefs().getInt(garage::keys::bodyColor(0)), 1);
    EXPECT_TRUE(painted(paint.vehicle_color_instance[0].color_car1[1])) << "the car's own lighter shade";
    tap("Palette 2");
    EXPECT_TRUE(painted(paint.car_colors[1]));

    tap("Neon");
    tap("Neon 3");
    EXPECT_EQ(prefs().getInt(garage::keys::neonColor(0)), 2);
    EXPECT_NEAR(prefs().getFloat(garage::keys::neonRed(0)), paint.swatchColor(2).r, 1e-3f);

    tap("Finish");
    slide("Window tint", 0.3f);
    EXPECT_NEAR(garage::shop::glassOf(0)->color().a, 0.3f, 0.05f);
    slide("Gloss", 0.2f);
    EXPECT_NEAR(bodyOf(0)->number(property::gloss), 0.2f, 0.05f);

    tap("Mixer");
    tap("Mix 3");
    const Color mixed = world().findByName("Mixed colour")->get<ui::Image>()->color;
    EXPECT_NEAR(mixed.r, content::palette::paints[2].r, 1e-3f);
    EXPECT_NEAR(mixed.b, content::palette::paints[2].b, 1e-3f);
    tap("Keep mix");
    EXPECT_NEAR(prefs().getFloat(garage::keys::red), mixed.r, 1e-3f);
    EXPECT_NEAR(prefs().getFloat(garage::keys::blue), mixed.b, 1e-3f);
    tap("Back");
    wait(1);

    // The flag page's advert pays coins, and the page shows them.
    tap("Flags");
    wait(1);
    const int beforeAdvert = coins();
    tap("5000 coins");
    watchAdvert();
    waitUntil("the coins to be paid", [&] { return coins() == beforeAdvert + 5000; });
    step(2);
    EXPECT_TRUE(sees(std::to_string(coins())));
}

TEST_F(ShopsPlaythrough, TheArrowsKitsExtrasAndTuningSlidersChangeTheCarOnTheStand) {
    intoTheShop("Parts");
    // The arrows step through the tyres and wrap round: back from the first is the last, and on from it the first.
    tap("Previous tyre");
    tap("Next tyre");
    tap("Next tyre");
    tap("Win tyre");
    watchAdvert();
    waitUntil("the tyre to be won", [&] { return prefs().getInt(garage::keys::tyreWon(0)) == 1; });
    EXPECT_EQ(prefs().getInt(garage::keys::tyreNumber(0)), 1) << "the second tyre, which the arrows stopped at";

    // The first kit costs an advert, and every later one is fitted at once; the plain body takes them off.
    tap("Kits");
    tap("Street kit");
    watchAdvert();
    waitUntil("the street kit to be fitted", [&] { return prefs().getInt(garage::keys::bodyKitNumber(0)) == 1; });
    const Object& kits = garage::shop::modelOf(0)->child(garage::layout::bodyKits);
    EXPECT_TRUE(kits.child(1).isActive() && !kits.child(2).isActive());
    tap("Wide kit");
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::bodyKitNumber(0)), 2) << "with no advert after the first kit";
    EXPECT_TRUE(kits.child(2).isActive() && !kits.child(1).isActive());
    tap("Plain body");
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::bodyKitNumber(0)), 0);
    EXPECT_FALSE(kits.child(1).isActive() || kits.child(2).isActive());
    EXPECT_TRUE(kits.child(0).isActive()) << "the plain body carries the car";
    tap("Neon lights");
    tap("Spoiler on");
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::neonFitted(0)), 1);
    EXPECT_TRUE(garage::shop::modelOf(0)->child(garage::layout::neon).isActive());
    EXPECT_EQ(prefs().getInt(garage::keys::spoilerFitted(0)), 1);
    EXPECT_TRUE(garage::shop::modelOf(0)->child(garage::layout::spoilers).isActive());

    // The rim and spoiler arrows wrap round as the tyres' do.
    tap("Rims");
    tap("Previous rim");
    tap("Win rim");
    watchAdvert();
    waitUntil("the rim to be won", [&] { return prefs().getInt(garage::keys::rimWon(0)) == 1; });
    EXPECT_EQ(prefs().getInt(garage::keys::rimNumber(0)), garage::Car_Parts_customization::rimCount - 1)
        << "the last rim";
    tap("Spoilers");
    tap("Next spoiler");
    tap("Next spoiler");
    tap("Win spoiler");
    watchAdvert();
    waitUntil("the third spoiler to be won", [&] { return prefs().getInt(garage::keys::spoilerNumber(0)) == 2; });
    tap("Back");
    wait(1);

    // Wheel size and offset are kept as they are dragged; the ride height after its advert.
    tap("Tuning");
    wait(1);
    tap("Wheels");
    slide("Wheel size", 1);
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::wheelScaleSaved(0)), 1);
    const float widest = prefs().getFloat(garage::keys::wheelSize);
    slide("Wheel size", 0);
    step(2);
    EXPECT_LT(prefs().getFloat(garage::keys::wheelSize), widest);
    slide("Wheel offset", 1);
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::wheelPositionSaved(0)), 1);
    EXPECT_NEAR(prefs().getFloat(garage::keys::rightWheelsOffset), 2.45f, 0.02f);
    tap("Suspension");
    slide("Ride height", 1);
    tap("Save suspension");
    watchAdvert();
    waitUntil("the ride height to be saved", [&] { return prefs().getInt(garage::keys::suspensionSaved(0)) == 1; });
    EXPECT_NEAR(prefs().getFloat(garage::keys::frontHeight("0")), garage::tuningRange::mostSuspension, 0.05f);
}

TEST_F(ShopsPlaythrough, TheLiveryBrushFlipsAndStretchesAStickerIsWonAndClearTakesTheLiveryOff) {
    intoTheShop("Livery");
    const garage::TexturePainter& painter = *garage::TexturePainter::instance;
    tap("Stickers");
    tap("Sticker 6");
    if (canTap("Got it")) tap("Got it");
    const int before = coins();
    tap("Unlock sticker");
    watchAdvert();
    waitUntil("the sticker to be won", [&] { return prefs().getInt(garage::keys::stickerSelected(5)) == 1; });
    EXPECT_EQ(coins(), before);

    // The brush under the finger stretches and flips as its controls say.
    tap("Brush");
    slide("Across", 1);
    slide("Up", 0);
    const Vec3 stretched = painter.Cursor->localScale();
    EXPECT_GT(stretched.x, 2 * stretched.y) << "wide across and short up";
    tap("Flip across");
    EXPECT_NEAR(painter.Cursor->localScale().x, -stretched.x, 1e-3f);
    tap("Flip up");
    EXPECT_NEAR(painter.Cursor->localScale().y, -stretched.y, 1e-3f);

    // A side of the car puts the brush on it, and the arrows nudge it there a little at a time.
    tap("Place");
    tap("Hood");
    const Vec3 onTheHood = painter.Cursor->localPosition();
    tap("Left");
    const Vec3 onTheLeft = painter.Cursor->localPosition();
    EXPECT_GT(distance(onTheHood, onTheLeft), 0.1f);
    for (const char* arrow : {"Move left", "Move right", "Move up", "Move down"}) {
        const Vec3 from = painter.Cursor->localPosition();
        tap(arrow);
        EXPECT_NEAR(distance(painter.Cursor->localPosition(), from), 0.02f, 0.005f) << arrow;
    }
    EXPECT_LT(distance(painter.Cursor->localPosition(), onTheLeft), 1e-3f) << "there and back again";

    // A livery saved, then cleared: the car shows its paint alone and its key says it has none.
    tap("Slots");
    tap("Save 1");
    waitUntil(
        "the livery to be saved", [&] { return prefs().getInt(garage::keys::livery(0)) == 99; }, 5);
    EXPECT_TRUE(bodyOf(0)->texture());
    tap("Clear");
    step(2);
    EXPECT_EQ(prefs().getInt(garage::keys::livery(0)), 0);
    EXPECT_FALSE(bodyOf(0)->texture());
}

TEST_F(ShopsPlaythrough, EveryShopPageHoldsOnTheSmallestScreen) {
    options.device.screen = {800, 480};
    intoTheGarage();
    // A second car, whose shops are its own.
    tap("Next car");
    tap("Buy");
    step(2);
    ASSERT_EQ(prefs().getInt(garage::keys::whichcar), 1);
    const std::pair<std::string_view, std::vector<std::string_view>> pages[] = {
        {"Paint", {"Colours", "Factory", "Neon", "Finish", "Wheel", "Bright", "Mixer"}},
        {"Parts", {"Tyres", "Rims", "Spoilers", "Kits"}},
        {"Flags", {}},
        {"Tuning", {"Camber", "Suspension", "Wheels"}},
        {"Livery", {"Stickers", "Words", "Brush", "Colour", "Place", "Slots"}},
    };
    for (const auto& [page, tabs] : pages) {
        tap(page);
        wait(1);
        shot("800x480/shop-" + std::string(page));
        for (const std::string_view tab : tabs) {
            tap(tab);
            step(2);
            shot("800x480/shop-" + std::string(page) + "-" + std::string(tab));
        }
        EXPECT_EQ(garage::Paint_controller::instance->currentcar, 1) << "every shop works on the car on the stand";
        tap("Back");
        if (canTap("Not now")) tap("Not now");
        wait(1);
    }
}

} // namespace
} // namespace korvanta
