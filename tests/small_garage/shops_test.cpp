/*
 * Exercises the paint, texture and flag, plate and upgrade shops, which share one pattern. Picking
 * an item puts it on the car at once, but it is recorded only if it is owned; buying or a watched
 * advert makes it owned, and leaving puts the recorded look back. The shops meet in shared state:
 * the coins, the single reward signal and, for paint and textures, the same body materials.
 * Fixtures build the shops and their price panels first, and several tests then store preferences
 * before the first frame so that the shops start from them.
 */
#include "garage/car_loaders.h"
#include "garage/keys.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/png_codec.h"
#include "platform/ui/graphics.h"
#include "small_garage/paint_controller.h"
#include "small_garage/plate_controller.h"
#include "small_garage/texture_controller.h"
#include "support/world_test.h"

namespace korvanta::small_garage {
namespace {

namespace keys = garage::keys;

/// The controls of a shop's price panel, as plain objects.
struct Panel {
    // Every control starts off, so one found active later was switched on by the shop.
    explicit Panel(World& world) : world(world) {
        for (Object* control : {&buy, &select, &tag, &advert, &notMoney, &lock}) control->setActive(false);
    }
    // Points a shop at these controls. It adds a new text to the price tag each time, so a panel
    // is wired to one shop once.
    void wire(SmallShop& shop) {
        shop.Buy = buy;
        shop.Select = select;
        shop.paintpriceObj = tag;
        shop.reward_btn = advert;
        shop.NotMoney = notMoney;
        shop.Locked = lock;
        shop.CarPrice = tag.add<ui::Text>();
    }
    // Members are initialised in the order they are declared, so the world has to stay above the
    // controls created from it.
    World& world;
    Object &buy = world.create("Buy"), &select = world.create("Select"), &tag = world.create("Price"),
           &advert = world.create("Advert"), &notMoney = world.create("Short"), &lock = world.create("Lock");
};

// The texture has a name and no pixels, because the tests tell pictures apart by name.
TexturePtr picture(std::string name) {
    auto made = std::make_shared<Texture>();
    made->name = std::move(name);
    return made;
}

/// The paint shop and the texture and flag shop on three cars, car 1 chosen; every item costs 300.
class LookShopsTest : public WorldTest {
protected:
    // No frame runs here, so a test can still store preferences before the shops first act on
    // them.
    LookShopsTest() {
        prefs.setInt(keys::whichcar, 1);
        prefs.setInt("Money", 1000);
        Object& holder = world.create("Shops");
        // Both shops get the same body materials, so what one puts on a car the other finds there.
        // Each car has a factory colour of its own that appears nowhere in the palette, which
        // keeps the two apart in the checks.
        paint = holder.addWith<paintcontroller>([&](paintcontroller& shop) {
            shop.color = {colors::black, colors::red, colors::green, colors::blue};
            shop.price = {300, 300, 300, 300};
            for (int car = 0; car < 3; ++car)
                shop.vehicleSetting.push_back({.color_car1 = {factory[car], colors::white}, .bodymat = bodies[car]});
            paintPanel.wire(shop);
        });
        textures = holder.addWith<textureController>([&](textureController& shop) {
            shop.texturecar = {picture("plain"), picture("camo"), picture("stripes")};
            shop.price = {300, 300, 300};
            shop.flagstexture = {picture("flag 0"), picture("flag 1")};
            // Flag 1 costs 5000, more than the 1000 coins the player has, so that buying it is
            // refused.
            shop.flagprice = {300, 5000};
            shop.color = {colors::white};
            for (int car = 0; car < 3; ++car)
                shop.vehicleSetting.push_back({.Texture_car1 = {picture("own")},
                                               .flag = {picture("own flag")},
                                               .bodymat = bodies[car],
                                               .flagmat = flags[car]});
            // This needs the paint shop to exist already, which fixes the order in which the two
            // are built.
            shop.paintscript = paint;
            texturePanel.wire(shop);
            shop.reward_btn_2 = flagAdvert;
        });
        flagAdvert.setActive(false);
    }

    Color colourOf(int car) const { return bodies[car]->color(); }
    TexturePtr textureOf(int car) const { return bodies[car]->texture(); }

    std::array<Color, 3> factory{Color{1, 1, 0}, Color{0, 1, 1}, Color{1, 0, 1}};
    std::array<MaterialPtr, 3> bodies{litMaterial(), litMaterial(), litMaterial()};
    std::array<MaterialPtr, 3> flags{litMaterial(), litMaterial(), litMaterial()};
    Panel paintPanel{world}, texturePanel{world};
    Object& flagAdvert = world.create("Flag advert");
    Ref<paintcontroller> paint;
    Ref<textureController> textures;
};

TEST_F(LookShopsTest, AnOwnedColourIsKeptAtOnceAndOneNotOwnedIsOnlyTriedOn) {
    runFrames(1);
    EXPECT_EQ(colourOf(1), factory[1]) << "a fresh install shows the factory colour";
    // Colour 2 is not owned: it goes on the car and the price controls come up, but no key is
    // written and preview is set so that back() can undo it.
    paint->ActiveCurrentColor(2);
    EXPECT_EQ(colourOf(1), colors::green);
    EXPECT_EQ(paint->CarPrice->text, "300");
    EXPECT_TRUE(paintPanel.buy.isActive());
    EXPECT_TRUE(paintPanel.advert.isActive());
    EXPECT_FALSE(prefs.has(keys::bodyColor(1)));
    EXPECT_TRUE(paint->preview);
    paint->back();
    EXPECT_EQ(colourOf(1), factory[1]) << "the preview is taken off";

    // Once a colour is owned, picking it stores the colour, the mark that one was chosen and the
    // kind of finish, with no further step.
    prefs.setInt(keys::colorSelected(3), 1);
    paint->ActiveCurrentColor(3);
    EXPECT_EQ(prefs.getInt(keys::bodyColor(1)), 3);
    EXPECT_EQ(prefs.getInt(keys::colorChosen(1)), 1);
    EXPECT_EQ(prefs.getInt(keys::finish), keys::colourFinish);
    EXPECT_TRUE(paintPanel.select.isActive());

    paint->ActiveCurrentColor_new(1);
    EXPECT_EQ(prefs.getInt(keys::colorSelected(1)), 1) << "owned without coins";
    EXPECT_EQ(prefs.getInt("Money"), 1000);
}

TEST_F(LookShopsTest, BuyingTakesTheCoinsOnlyWhenTheyAreThere) {
    runFrames(1);
    // One coin short of 300 is refused and exactly 300 is enough, leaving 0. The second BuyFunc
    // needs no new pick, since the shop still holds colour 2 after the refusal.
    prefs.setInt("Money", 299);
    paint->ActiveCurrentColor(2);
    paint->BuyFunc();
    EXPECT_TRUE(paintPanel.notMoney.isActive());
    EXPECT_EQ(prefs.getInt(keys::colorSelected(2)), 0);
    prefs.setInt("Money", 300);
    paint->BuyFunc();
    EXPECT_EQ(prefs.getInt("Money"), 0);
    EXPECT_EQ(prefs.getInt(keys::colorSelected(2)), 1);
    EXPECT_EQ(prefs.getInt(keys::bodyColor(1)), 2);
}

TEST_F(LookShopsTest, PaletteColourNoughtComesBackAsTheFactoryColourAndALiveryStays) {
    prefs.setInt(keys::colorChosen(1), 1);
    // Palette entry 0 is black, yet a stored 0 brings back the factory colour. Entry 0 therefore
    // cannot be told from no choice at all once it is stored.
    prefs.setInt(keys::bodyColor(1), 0);
    prefs.setInt(keys::finish, keys::colourFinish);
    runFrames(1);
    EXPECT_EQ(colourOf(1), factory[1]);
    // White is not the factory colour of car 2, so a repaint by SetCarSelected would show.
    bodies[2]->setColor(colors::white);
    prefs.setInt(keys::livery(2), 100);
    paint->SetCarSelected(2);
    EXPECT_EQ(colourOf(2), colors::white) << "the livery car is left as it is";
}

TEST_F(LookShopsTest, StoredNumbersOutsideTheListsReadAsTheFirst) {
    prefs.setInt(keys::colorChosen(1), 1);
    // The number 40 is past the palette and falls back to its first colour, black, unlike a stored
    // 0, which gives the factory colour.
    prefs.setInt(keys::bodyColor(1), 40);
    prefs.setInt(keys::finish, keys::colourFinish);
    runFrames(1);
    EXPECT_EQ(colourOf(1), colors::black);
    prefs.setInt(keys::finish, keys::textureFinish);
    prefs.setInt(keys::bodyTexture(1), -3);
    prefs.setInt(keys::flagApplied, 1);
    prefs.setInt(keys::bodyFlag(1), 9);
    textures->back();
    EXPECT_EQ(textureOf(1)->name, "plain");
    // Trying on flag 1 first puts another picture on the car, so the return to its own flag can be
    // seen. The stored 9 is past the two flags on sale.
    textures->Activeflag(1);
    textures->nullflag();
    EXPECT_EQ(flags[1]->texture()->name, "own flag");
}

TEST_F(LookShopsTest, TexturesAreRecordedWhenOwnedAndFlagsAlwaysMarkAFlagApplied) {
    runFrames(1);
    // Texture 1 is not owned and leaves no key behind, while texture 2, marked as owned just
    // below, is recorded the moment it is picked.
    textures->ActiveCurrentColor(1);
    EXPECT_EQ(textureOf(1)->name, "camo");
    EXPECT_EQ(textures->CarPrice->text, "300 $");
    EXPECT_FALSE(prefs.has(keys::bodyTexture(1)));
    prefs.setInt(keys::textureSelected(2), 1);
    textures->ActiveCurrentColor(2);
    EXPECT_EQ(prefs.getInt(keys::bodyTexture(1)), 2);
    EXPECT_EQ(prefs.getInt(keys::textureApplied(1)), 1);
    EXPECT_EQ(prefs.getInt(keys::finish), keys::textureFinish);

    // From here on the shop sells flags. With 1000 coins a texture at 300 could be bought, so the
    // refusal below shows that BuyFunc charges the flag's price of 5000.
    textures->setboolvalue(true);
    textures->Activeflag(1);
    EXPECT_EQ(textures->CarPrice->text, "5000") << "a flag's price is the bare number";
    EXPECT_TRUE(texturePanel.buy.isActive());
    EXPECT_TRUE(flagAdvert.isActive());
    EXPECT_EQ(prefs.getInt(keys::flagApplied), 1) << "though not bought";
    textures->BuyFunc();
    EXPECT_TRUE(texturePanel.notMoney.isActive());
    EXPECT_EQ(prefs.getInt(keys::textureFlagSelected(1)), 0);
    // The refused flag stays on the car as a preview, and flagApplied was already set when it was
    // picked.
    EXPECT_EQ(flags[1]->texture()->name, "flag 1") << "tried on";
}

TEST_F(LookShopsTest, LeavingTheTexturesAfterAPreviewPutsBackTheTextureOwned) {
    prefs.setInt(keys::textureSelected(2), 1);
    runFrames(1);
    // Picking 2 records it because it is owned; picking 1 only covers it. The check afterwards
    // goes through the paint shop, which must read the recorded texture and put it back on the
    // shared material.
    textures->ActiveCurrentColor(2);
    textures->ActiveCurrentColor(1);
    textures->back();
    paint->checktexture();
    EXPECT_EQ(textureOf(1)->name, "stripes");
    EXPECT_EQ(colourOf(1), colors::white) << "in the texture's own colours";
}

TEST_F(LookShopsTest, OneRewardSignalPaysTheShopThatAskedAndNoOther) {
    runFrames(1);
    // Both shops now hold an item that is not owned, but only the paint shop asks for an advert.
    // Both see the same signal, so the one that did not ask must neither pay out nor use it up.
    paint->ActiveCurrentColor(1);
    textures->ActiveCurrentColor(1);
    paint->unlockpaint();
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt(keys::colorSelected(1)), 1);
    EXPECT_EQ(prefs.getInt(keys::textureSelected(1)), 0);
    EXPECT_EQ(prefs.getInt(keys::rewardWatched), 0);
    EXPECT_EQ(prefs.getInt("Money"), 1000);
    textures->skinunlock();
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt(keys::textureSelected(1)), 1);
    EXPECT_EQ(prefs.getInt(keys::bodyTexture(1)), 1);
    EXPECT_FALSE(textures->textureitem);
}

TEST_F(LookShopsTest, ASavedLiveryComesFromTheDataFolderAndOnlyWhenTheCarWearsOne) {
    // A real encoded picture is written, so the later size check of 4 by 4 shows that it was read
    // from the file and decoded.
    const Bitmap painted({4, 4}, {10, 200, 30, 255});
    ASSERT_TRUE(files.write("Livery_22.png", encodePng(painted)));
    prefs.setInt(keys::livery(2), 101);
    prefs.setInt(keys::finish, keys::liveryFinish);
    runFrames(1);
    textures->SetCarSelected(2);
    EXPECT_EQ(textures->savePath, "Livery_22.png");
    // The finish says livery and the file exists, but without the car's own custom texture mark
    // the picture stays off.
    EXPECT_EQ(textureOf(2), nullptr) << "no livery flag on the car: the image is not put on";
    prefs.setInt(keys::customTexture(2), 1);
    textures->SetCarSelected(2);
    ASSERT_TRUE(textureOf(2));
    EXPECT_EQ(textureOf(2)->bitmap.size(), Int2(4, 4));
    // A picture that cannot be read leaves the finish as it is.
    ASSERT_TRUE(files.write("Livery_22.png", "not a picture"));
    // The pointer is kept so the check can tell that the very same texture is still on, not a new
    // one of the same size.
    const TexturePtr before = textureOf(2);
    textures->SetCarSelected(2);
    EXPECT_EQ(textureOf(2), before);
}

// Plates and upgrades

class PlateShopTest : public WorldTest {
protected:
    // The car is named "0" and its letters start red, a colour none of the tests expects, so black
    // or white letters were set by the shop. Unlike the paint fixture, this one runs the first
    // frame itself, so stored choices set in a test come after start-up.
    PlateShopTest() {
        prefs.setInt("Money", 1000);
        Object& car = world.create("0");
        for (const std::string_view name : {"Front plate", "Rear plate"}) {
            Object& plate = car.addChild(name);
            auto& text = plate.add<TextRenderer>();
            text.color = colors::red;
            texts.push_back(text);
            plate.addWith<garage::numberplate>([&](garage::numberplate& rule) { rule.numberplatetxt = text; });
        }
        plates = world.create("Plates").addWith<platecontroller>([&](platecontroller& shop) {
            for (int i = 0; i < 26; ++i) {
                shop.textureplate.push_back(picture("style " + std::to_string(i)));
                shop.price.push_back(100);
            }
            for (int c = 0; c < 3; ++c)
                shop.vehicleSetting.push_back({.Texture_car1 = {picture("own plate")}, .bodymat = materials[c]});
            shop.vehicleSetting[0].vehicle = car;
            panel.wire(shop);
        });
        runFrames(1);
    }

    Color lettering() const { return texts[0]->color; }

    std::array<MaterialPtr, 3> materials{litMaterial(), litMaterial(), litMaterial()};
    List<Ref<TextRenderer>> texts;
    Panel panel{world};
    Ref<platecontroller> plates;
};

TEST_F(PlateShopTest, AFreshInstallShowsEachCarItsOwnPlateWithBlackLetters) {
    for (const MaterialPtr& plate : materials) EXPECT_EQ(plate->texture()->name, "own plate");
    EXPECT_EQ(lettering(), colors::black);
    EXPECT_EQ(texts[1]->color, colors::black);
}

TEST_F(PlateShopTest, TheLettersSuitTheStyleAndStylesPastTheTableLeaveThem) {
    for (const auto& [style, expected] : {std::pair{17, colors::white},
                                          {16, colors::white},
                                          {3, colors::black},
                                          {22, colors::black},
                                          {24, colors::black},
                                          {25, colors::black}}) {
        // The rows run one after another on the same shop, so a style that leaves the letters
        // alone shows the colour left by the row before it.
        plates->ActiveCurrentColor(style);
        EXPECT_EQ(lettering(), expected) << style;
    }
}

TEST_F(PlateShopTest, AnOwnedStyleIsStoredAtOnceAndLeavingAPreviewPutsTheStoredOneBack) {
    prefs.setInt(keys::plateStyleSelected(4), 1);
    plates->ActiveCurrentColor(4);
    EXPECT_EQ(prefs.getInt(keys::plateStyle), 4);
    EXPECT_TRUE(panel.select.isActive());
    // Style 11 is not owned, so the car shows it while the stored style remains 4. Going back
    // restores the picture of style 4, but the white letters of style 11 remain.
    plates->ActiveCurrentColor(11);
    EXPECT_EQ(materials[0]->texture()->name, "style 11");
    EXPECT_EQ(prefs.getInt(keys::plateStyle), 4) << "only tried on";
    EXPECT_TRUE(panel.buy.isActive());
    plates->back();
    EXPECT_EQ(materials[0]->texture()->name, "style 4");
    EXPECT_EQ(lettering(), colors::white) << "the letters keep the colour of the style last picked";

    plates->ActiveCurrentColor(7);
    plates->BuyFunc();
    EXPECT_EQ(prefs.getInt("Money"), 900);
    EXPECT_EQ(prefs.getInt(keys::plateStyleSelected(7)), 1);
    EXPECT_EQ(prefs.getInt(keys::plateStyle), 7);
    plates->ActiveCurrentColor(9);
    // The advert makes style 9 owned and stores it without charge, so the balance stays at the 900
    // left by the purchase of style 7 for 100.
    plates->plateunlock();
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt(keys::plateStyle), 9);
    EXPECT_EQ(prefs.getInt("Money"), 900);
}

class UpgradeStoreTest : public WorldTest {
protected:
    UpgradeStoreTest() {
        prefs.setInt("Money", 1000);
        // The order matters: this object must be the first child of the panel before the loop
        // hangs eight controls below child(0), one of which is the cover switched off next.
        cover.setParent(&controls);
        for (int k = 0; k < 8; ++k) world.create("Control").setParent(&controls.child(0));
        controls.child(0).child(upgradestore::camberCover).setActive(false);
        store = world.create("Upgrades").addWith<upgradestore>([&](upgradestore& s) {
            s.price = {800, 900};
            s.EnginePrice = {0, 300, 300, 300, 300, 300, 300, 300};
            s.horanprice = {200, 400};
            s.CamberPanel = controls;
            s.NotMoneyupgrade = panel.notMoney;
            panel.wire(s);
        });
        // The panel is closed last, after its cover has been reached and switched off, so opening
        // it must turn both on again.
        controls.setActive(false);
        runFrames(1);
    }

    Object& controls = world.create("Camber panel");
    Object& cover = world.create("Controls");
    Panel panel{world};
    Ref<upgradestore> store;
};

TEST_F(UpgradeStoreTest, TheStockEngineHasNoPriceAndHornNoughtSellsLikeAnyOther) {
    // This call decides what the number and BuyFunc refer to; sethornbool further down switches
    // the same buttons over to horns.
    store->setenginebool();
    store->Enginenumber(0);
    EXPECT_FALSE(panel.buy.isActive());
    EXPECT_FALSE(panel.tag.isActive());
    // The engine at price 0 is not for sale, so buying it changes no coins and writes no ownership
    // key.
    store->BuyFunc();
    EXPECT_EQ(prefs.getInt("Money"), 1000);
    EXPECT_FALSE(prefs.has(keys::engineSelected(0)));

    store->Enginenumber(3);
    EXPECT_EQ(store->CarPrice->text, "300");
    store->BuyFunc();
    EXPECT_EQ(prefs.getInt(keys::engineSelected(3)), 1);
    EXPECT_EQ(prefs.getInt(keys::engineInGame(3)), 3);
    EXPECT_EQ(prefs.getInt("Money"), 700);

    store->sethornbool();
    store->hornnumber(0);
    EXPECT_EQ(store->CarPrice->text, "200");
    // Number 0 is special only for engines. Horn 0 has a price of 200, so the balance goes from
    // 700 to 500.
    store->BuyFunc();
    EXPECT_EQ(prefs.getInt(keys::hornSelected(0)), 1);
    EXPECT_EQ(prefs.getInt("Money"), 500);
    store->hornnumber(1);
    // Horn 1 costs 400 but comes from the advert: it is owned and fitted, and the 500 coins stay.
    store->upgrade_unlock();
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt(keys::hornSelected(1)), 1);
    EXPECT_EQ(prefs.getInt("hornnumber"), 1);
    EXPECT_EQ(prefs.getInt("Money"), 500);
}

TEST_F(UpgradeStoreTest, ThePanelsOpenForGoodOnceBoughtAndNotForLess) {
    store->openCamberPanel(0);
    EXPECT_TRUE(controls.isActive());
    EXPECT_TRUE(controls.child(0).child(upgradestore::camberCover).isActive()) << "covered until bought";
    // The first panel costs 800. With 799 nothing is unlocked and the cover stays; with exactly
    // 800 the purchase goes through and the cover comes off.
    prefs.setInt("Money", 799);
    store->BuyFunc();
    EXPECT_TRUE(panel.notMoney.isActive());
    EXPECT_EQ(prefs.getInt(keys::camberUnlocked), 0);
    prefs.setInt("Money", 800);
    store->BuyFunc();
    EXPECT_EQ(prefs.getInt(keys::camberUnlocked), 1);
    EXPECT_FALSE(controls.child(0).child(upgradestore::camberCover).isActive());
    // Opening the panel again must bring up no price, buy or advert control, because the unlock is
    // stored and not just remembered for this visit.
    store->openCamberPanel(0);
    EXPECT_FALSE(panel.buy.isActive());
    EXPECT_FALSE(panel.tag.isActive());
    EXPECT_FALSE(panel.advert.isActive());
}

} // namespace
} // namespace korvanta::small_garage
