/*
 * Exercises the garage's car, paint, livery, part and tuning components in a small test world, and
 * the picture gallery on its own. One fixture puts the shop components on a single object, the
 * other builds a painter with a material and an 8 by 8 picture, and both run a frame before a test
 * body starts. The tests set flags, balances or values on the components, call their methods, and
 * read the outcome back from prefs, files and objects. Prefs carry the state between steps:
 * balance, unlocks and chosen numbers. The gallery test needs no world, just a data folder over a
 * temporary one.
 */
#include "garage/car_selection.h"
#include "garage/garage_rewards.h"
#include "garage/keys.h"
#include "garage/livery_painter.h"
#include "garage/paint_shop.h"
#include "garage/parts_shop.h"
#include "garage/wheel_tuning.h"
#include "platform/storage/gallery.h"
#include "platform/storage/png_codec.h"
#include "platform/ui/graphics.h"
#include "support/world_test.h"

namespace korvanta::garage {
namespace {

using testing::ElementsAreArray;

// The two panels are created by their member initializers, which run before the constructor body,
// so the body can already hand them to the shops. The component references are filled in the body
// and must not be used before it.
class ShopsTest : public WorldTest {
protected:
    ShopsTest() {
        Object& holder = world.create("Garage");
        garage = holder.add<car_selection>();
        paint = holder.addWith<Paint_controller>([&](Paint_controller& shop) {
            // Swatches 0 to 3 are owned, 4 and 5 are not, so picking swatch 5 leads to a purchase.
            // The 50 set here is not what the purchase test expects to be charged.
            for (int i = 0; i < 6; ++i) shop.vehicle_color_instance.push_back({.price = 50, .Bought = i < 4});
            shop.NotMoney = notMoney;
        });
        flags = holder.addWith<Texture_Controller>([&](Texture_Controller& shop) {
            shop.flagstexture_parent = flagList;
            for (int i = 0; i < 8; ++i) shop.vehicle_texture_instance.push_back({});
        });
        parts = holder.add<Car_Parts_customization>();
        tuning = holder.add<detailtunecar>();
        // Both panels start hidden, so a test that later finds one showing knows that something in
        // the test turned it on.
        flagList.setActive(false);
        notMoney.setActive(false);
        runFrames(1);
    }

    Object& flagList = world.create("Flag list");
    Object& notMoney = world.create("Not enough coins");
    Ref<car_selection> garage;
    Ref<Paint_controller> paint;
    Ref<Texture_Controller> flags;
    Ref<Car_Parts_customization> parts;
    Ref<detailtunecar> tuning;
};

// The order of payment is fixed by payGarageRewards(), not by the request: asked for "tyre" then
// "paint", it answers "paint" then "tyre". ElementsAreArray compares positions as well as
// contents.
TEST_F(ShopsTest, AnEarnedAdvertPaysTheScreensThatAskedInTheirOrderAndEachOnlyOnce) {
    struct Case {
        std::vector<std::string_view> asked; ///< Intent flags set, and "flag" for the flag list on screen.
        std::vector<std::string_view> paid;
    };
    const Case cases[] = {
        {{}, {}},
        {{"car"}, {"car"}},
        {{"tyre", "paint"}, {"paint", "tyre"}},
        {{"flag", "coins"}, {"coins", "flag"}},
        {{"rim", "tyre", "spoiler", "body kit"}, {"body kit", "spoiler", "tyre", "rim"}},
        {{"rim", "flag", "car", "coins", "paint"}, {"car", "paint", "coins", "flag", "rim"}},
    };
    for (const Case& c : cases) {
        // Membership is all that is looked up, so the order inside asked never reaches the code
        // under test; it just shows that the order does not matter.
        const auto asks = [&](std::string_view screen) { return std::ranges::count(c.asked, screen) > 0; };
        garage->carrewardbool = asks("car");
        paint->colorrewardbool = asks("paint");
        flags->rewardcoinsbool = asks("coins");
        // The flag list has no intent flag of its own: being on screen is its request.
        flagList.setActive(asks("flag"));
        parts->BodyKit_Bool = asks("body kit");
        parts->Spoilerbool = asks("spoiler");
        parts->Wheel_Select_bool = asks("tyre");
        parts->Rims_bool = asks("rim");
        EXPECT_THAT(payGarageRewards(), ElementsAreArray(c.paid)) << c.asked.size() << " asked";
        // An open list counts as a request, so it is hidden by hand before the second call, which
        // must find nothing left to pay. The other requests get no such help.
        flagList.setActive(false);
        EXPECT_TRUE(payGarageRewards().empty()) << "every handler cleared its own flag";
    }
    // The coin advert pays its coins once, with the flag that was looked at.
    EXPECT_EQ(prefs.getInt("Money"), 5000 + 2 * Texture_Controller::advertCoins);
}

// Traces the limit from both sides with swatch 5: a balance of 999 is refused, 1000 is accepted
// and leaves 1000 - 1000 = 0. The purchase also makes the colour the one stored for car 0.
TEST_F(ShopsTest, ASwatchOfTheFifthOnCostsAThousandAndAnEqualBalanceBuysIt) {
    prefs.setInt("Money", 999);
    paint->SetFinalColor(5);
    paint->Buy_Function();
    EXPECT_TRUE(notMoney.isActive()) << "one coin short";
    // A refusal must leave the unlock unwritten, and the swatch stays picked, so the second
    // Buy_Function() needs no new SetFinalColor().
    EXPECT_EQ(prefs.getInt(keys::colorUnlocked(5)), 0);
    prefs.setInt("Money", 1000);
    paint->Buy_Function();
    EXPECT_EQ(prefs.getInt("Money"), 0);
    EXPECT_EQ(prefs.getInt(keys::colorUnlocked(5)), 1);
    EXPECT_EQ(prefs.getInt(keys::bodyColor(0)), 5);
    EXPECT_TRUE(prefs.has(keys::bodyRed(0))) << "its colour is stored with it";
}

// Nought is also what getInt gives for a key that was never written, so a stored choice of 0 has
// to be told apart from no choice. Code that treats 0 as "nothing chosen" fails here.
TEST_F(ShopsTest, AWonRimOrSpoilerNumberedNoughtIsStillWonAfterARestart) {
    parts->showRim(0);
    parts->ApplySelectedRim();
    parts->showSpoiler(0);
    parts->ApplySelectedSpoiler();
    Object& again = world.create("Again");
    // A second component over the same prefs plays the restarted game. Its numbers are checked
    // with no frame run in between, so they must be loaded by the time add returns.
    const Ref<Car_Parts_customization> restarted = again.add<Car_Parts_customization>();
    EXPECT_EQ(restarted->selectedRimnum, 0);
    EXPECT_EQ(restarted->selectedSpoilernum, 0);
    EXPECT_EQ(restarted->selectedWheelnum, 0) << "tyre 0 counts as won from the first run";
}

TEST_F(ShopsTest, SavingCamberKeepsBothAxlesAndAsksNothingMoreOnLeaving) {
    tuning->frontbool();
    tuning->SetBackCamber(1.5f);
    EXPECT_EQ(tuning->FrontCamber, 0) << "inside the dead zone";
    // The two axles get values that differ in sign and size, so saving them the wrong way round
    // could not pass.
    tuning->SetFrontCamber_btn(-6);
    tuning->SetbackCamber_btn(2);
    tuning->saveCamber();
    EXPECT_EQ(prefs.getFloat(keys::frontCamber("0")), -6);
    EXPECT_EQ(prefs.getFloat(keys::backCamber("0")), 2);
    EXPECT_EQ(prefs.getFloat(keys::wheelOffset("0")), 2) << "the offset key holds the rear camber";
    EXPECT_EQ(prefs.getInt(keys::camberSaved(0)), 1);
    EXPECT_FALSE(tuning->camberbool);
}

// The livery painter, without a canvas

class LiveryTest : public WorldTest {
protected:
    // The material and the failure notice come from member initializers and so exist when the
    // painter is set up. The notice is hidden before the first frame, and the picture is one flat
    // colour that can be compared pixel by pixel later.
    LiveryTest() {
        painter = world.create("Painter").addWith<TexturePainter>([&](TexturePainter& made) {
            made.CarMaterial = {body};
            made.couldNotSave = failed;
            made.rotationText = world.create("Rotation").add<ui::Text>();
        });
        failed.setActive(false);
        runFrames(1);
        picture->bitmap = Bitmap({8, 8}, {200, 30, 30, 255});
    }

    MaterialPtr body = std::make_shared<Material>();
    TexturePtr picture = std::make_shared<Texture>();
    Object& failed = world.create("Could not save");
    Ref<TexturePainter> painter;
};

TEST_F(LiveryTest, ALiveryThatCannotBeWrittenIsNeitherRecordedNorLoadedAndTheEarlierOneStays) {
    prefs.setInt(keys::livery(0), 101);
    // A plain file now occupies the path where the album's folder belongs, so the folder cannot be
    // created and the save has to fail.
    ASSERT_TRUE(files.write("albums/Korvanta_Livery", "a file where the album's folder would be"));
    painter->startRoutine(painter->SaveTextureToFile(picture, 3));
    // Saving is a routine that advances with the world's time, so three seconds are run before its
    // results are read.
    run(3);
    EXPECT_TRUE(failed.isActive()) << "the player is told";
    EXPECT_EQ(prefs.getInt(keys::livery(0)), 101);
    EXPECT_FALSE(files.exists("Livery_03.png"));

    const TexturePtr earlier = std::make_shared<Texture>();
    // A known texture is put on the car first; without it, a car left alone and a car stripped of
    // its texture could look the same.
    body->setTexture(earlier);
    painter->LoadLivery(4);
    EXPECT_EQ(body->texture(), earlier) << "an empty slot leaves the car as it was";
    EXPECT_EQ(prefs.getInt(keys::livery(0)), 101);
}

TEST_F(LiveryTest, ASavedLiveryIsReadBackFromTheGalleryAndItsCopyInTheDataFolder) {
    painter->startRoutine(painter->SaveTextureToFile(picture, 2));
    run(3);
    EXPECT_EQ(prefs.getInt(keys::livery(0)), 101);
    EXPECT_EQ(prefs.getInt(keys::customTexture(0)), 1);
    const auto copy = decodePng(*files.read("Livery_02.png"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, picture->bitmap);
    ASSERT_TRUE(body->texture());
    // Bitmaps are compared, not pointers: the car may wear another texture object as long as the
    // picture is the same.
    EXPECT_EQ(body->texture()->bitmap, picture->bitmap);
    EXPECT_EQ(body->color(), colors::white) << "the picture holds the paint";
}

TEST_F(LiveryTest, TheBrushSnapsNearAQuarterTurnOnly) {
    // The snap needs a distance of less than five degrees: 85.5 is 4.5 from 90 and snaps, while 85
    // and 95 are exactly 5 away and stay. 179 goes to 180, but 358 is not pulled up to a full
    // turn.
    for (const auto& [given, kept] : {std::pair{85.f, 85.f}, {85.5f, 90.f}, {95.f, 95.f}, {179, 180}, {358, 358}}) {
        painter->SetBrushRotation(given);
        EXPECT_EQ(painter->rotation, kept) << given;
    }
    EXPECT_EQ(painter->rotationText->text, "358°");
    painter->SetTextString(std::string(40, 'W'));
    EXPECT_EQ(painter->DecalText.size(), std::size_t(TexturePainter::longestWord)) << "a typed word is bounded";
}

TEST_F(LiveryTest, AStickerIsBoughtWithJustEnoughCoinsAndOneAdvertUnlocksOneSticker) {
    // Sticker 1 is bought with coins, sticker 2 is won by an advert, and sticker 0 stays locked
    // for the last check.
    painter->stickerprice = {0, 300, 300};
    painter->decals = {Sprite{}, Sprite{}, Sprite{}};
    painter->NotMoney = world.create("Not enough coins");
    painter->NotMoney->setActive(false);
    prefs.setInt("Money", 299);
    painter->SetBrushDecal(1);
    EXPECT_EQ(prefs.getInt(keys::stickerTutorial), 1) << "the first pick starts the hints";
    // BuyFunc() takes no number: it buys the sticker last picked with SetBrushDecal(). With 299
    // coins against a price of 300 it must leave the sticker locked.
    painter->BuyFunc();
    EXPECT_TRUE(painter->NotMoney->isActive());
    EXPECT_EQ(prefs.getInt(keys::stickerSelected(1)), 0);
    prefs.setInt("Money", 300);
    painter->BuyFunc();
    EXPECT_EQ(prefs.getInt("Money"), 0);
    EXPECT_EQ(prefs.getInt(keys::stickerSelected(1)), 1);
    EXPECT_EQ(prefs.getInt(keys::stickerTutorial), 4);

    painter->SetBrushDecal(2);
    // Two marks are needed for an unlock: stickeritem says the advert was asked for here, and the
    // rewardWatched pref says one was watched. The next frame sees both, unlocks the picked
    // sticker and clears both.
    painter->stickeritem = true;
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt(keys::stickerSelected(2)), 1);
    EXPECT_EQ(prefs.getInt(keys::rewardWatched), 0);
    EXPECT_FALSE(painter->stickeritem);
    painter->SetBrushDecal(0);
    // With stickeritem already cleared, the watched mark alone must not unlock the sticker now
    // picked.
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt(keys::stickerSelected(0)), 0) << "a later advert of another screen unlocks nothing here";
}

TEST(Gallery, KeepsItsPicturesInsideItsAlbumsAndReadsOnlySoundPicturesOfABoundedSize) {
    TemporaryFolder scratch;
    const DataFolder files(scratch.path());
    const Gallery gallery(files);
    // The names cover an empty one, parent folders, both kinds of slash, a leading dot and bytes
    // outside ASCII. They are tried as picture and as album, because either could lead out of the
    // folder.
    for (const std::string_view unsafe : {"", "..", "../Vestara.json", "a/b.png", ".hidden", "a\\b", "\xc3\xa9.png"}) {
        EXPECT_FALSE(gallery.pathOf("Album", unsafe)) << unsafe;
        EXPECT_FALSE(gallery.pathOf(unsafe, "a.png")) << unsafe;
        EXPECT_FALSE(gallery.saveImage(unsafe, "a.png", "bytes")) << unsafe;
    }
    EXPECT_FALSE(gallery.loadImage("Vestara.json")) << "only a picture of an album";
    EXPECT_FALSE(gallery.loadImage("albums/../Vestara.json"));

    // Saving accepts bytes that form no picture, so the check has to happen on loading.
    ASSERT_TRUE(gallery.saveImage("Album", "damaged.png", "no picture"));
    EXPECT_FALSE(gallery.loadImage(*gallery.pathOf("Album", "damaged.png")));
    // One pixel high, so it is the length of a side and not the number of pixels that gets it
    // refused.
    ASSERT_TRUE(gallery.saveImage("Album", "wide.png", encodePng(Bitmap({Gallery::largestSide + 1, 1}))));
    EXPECT_FALSE(gallery.loadImage(*gallery.pathOf("Album", "wide.png"))) << "too large on a side";
    ASSERT_TRUE(gallery.saveImage("Album", "small.png", encodePng(Bitmap({4, 2}, {1, 2, 3, 255}))));
    const auto small = gallery.loadImage(*gallery.pathOf("Album", "small.png"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), Int2(4, 2));
}

} // namespace
} // namespace korvanta::garage
