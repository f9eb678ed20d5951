/*
 * Opens a three-car garage in a test world and works its buttons as a player would, then reads the
 * stored preferences, the visible controls and the cars' wheels. Preferences are the state that
 * outlasts a garage: coins, ownership, the car on the stand and the car for play are each stored
 * under their own key, and most tests turn on which of them an action changes. The rest covers a
 * separate picker with its own starting balance and a loader that shows a car's stored parts.
 */
#include "content/catalogue.h"
#include "content/models/cars/fleet.h"
#include "garage/keys.h"
#include "platform/physics/physics.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "small_garage/standalone_picker.h"
#include "small_garage/three_car_stand.h"
#include "small_garage/tuning_loader.h"
#include "support/world_test.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::small_garage {
namespace {

namespace keys = garage::keys;

/// The garage with three bare car models, priced 1000, 6000 and 4000.
class StandTest : public WorldTest {
protected:
    // Builds a garage and runs one frame, so it is ready to use on return. Preferences a test
    // wants the garage to start from must be set before the call. The label and the notice are
    // switched off before that frame, so finding them on later is the garage's doing.
    void open(Template cars = bareCars()) {
        Object& holder = world.create("Garage");
        garage = holder.addWith<carselection>([&](carselection& g) {
            g.vehicle = std::move(cars);
            for (const int price : {1000, 6000, 4000})
                g.vehicleSetting.push_back({.price = price, .statsvalue = {0.2f, 0.5f, 0.9f}});
            g.Buy = buy;
            g.Locked = lock;
            g.Select = select;
            g.carpriceObj = priceTag;
            g.rewadedvideobtn = advert;
            g.NotMoney = notMoney;
            g.CarPrice = priceTag.add<ui::Text>();
            g.MoneyText = world.create("Balance").add<ui::Text>();
        });
        buyLabel = buy.addChild("Label").add<ui::Text>();
        buyLabel->setEnabled(false);
        notMoney.setActive(false);
        runFrames(1);
    }

    static Template bareCars() {
        // The children are named "0", "1" and "2" and carry no components, which is enough for
        // paging and buying. Tests that touch wheels pass in a template with full cars.
        return {"Cars", [](Object& root) {
                    for (int i = 0; i < 3; ++i) root.addChild(std::to_string(i));
                }};
    }

    // These initialisers may use world because the base class is constructed before them. The two
    // Refs below stay empty until open() fills them.
    Object& buy = world.create("Buy");
    Object& lock = world.create("Lock");
    Object& select = world.create("Select");
    Object& priceTag = world.create("Price");
    Object& advert = world.create("Advert");
    Object& notMoney = world.create("Not enough coins");
    Ref<ui::Text> buyLabel;
    Ref<carselection> garage;
};

TEST_F(StandTest, AFirstVisitGivesItsStartingCoinsOnceAndOnlyToAPlayerWithNone) {
    struct Case {
        std::optional<int> stored;
        int expected;
    };
    // Whether the key exists decides, not its value: with nothing stored the player gets 500,
    // while a stored 0 stays 0.
    for (const Case c : {Case{{}, 500}, Case{12000, 12000}, Case{0, 0}}) {
        // The marks of an earlier visit must go as well, or the next round would count as a second
        // visit.
        prefs.removeAll();
        if (c.stored) prefs.setInt("Money", *c.stored);
        open();
        EXPECT_EQ(prefs.getInt("Money"), c.expected) << c.stored.value_or(-1);
        EXPECT_EQ(prefs.getInt("defaultprice"), 1);
        EXPECT_EQ(prefs.getInt("0CarUnlocked"), 1);
        EXPECT_TRUE(garage->vehicleSetting[0].Unlocked);
        EXPECT_FALSE(garage->vehicleSetting[1].Unlocked);
        EXPECT_FALSE(garage->vehicleSetting[2].Unlocked);
        prefs.setInt("Money", 40);
        // The old garage needs a frame to go before a new one opens; its preferences stay behind
        // and make this the second visit.
        garage->object().destroy();
        runFrames(1);
        open();
        EXPECT_EQ(prefs.getInt("Money"), 40) << "a second visit gives nothing";
        // While the garage is open, layer 0 does not collide with the stand's layer. This setting
        // belongs to the whole physics world, so the garage must undo it when destroyed.
        EXPECT_FALSE(Physics::of(world).layersCollide(0, carselection::standLayer));
        garage->object().destroy();
        runFrames(1);
        EXPECT_TRUE(Physics::of(world).layersCollide(0, carselection::standLayer)) << "given back to the city";
    }
}

TEST_F(StandTest, PagingWrapsRoundTheThreeCarsAndOnlyChoosingChangesTheCarForPlay) {
    // Car 7 does not exist among three, so the garage shows car 0 but must leave the stored 7 as
    // it is until the player chooses.
    prefs.setInt(keys::whichcar, 7); // a car of the main garage
    open();
    EXPECT_EQ(garage->carnum, 0) << "shown here as car 0";
    EXPECT_TRUE(garage->Cars[0]->isActive());
    // Going back from 0 wraps to 2. The two calls of next below then go from 2 to 0 and on to 1.
    garage->prev();
    EXPECT_EQ(garage->carnum, 2);
    EXPECT_TRUE(garage->Cars[2]->isActive());
    EXPECT_FALSE(garage->Cars[0]->isActive());
    EXPECT_EQ(prefs.getInt(keys::currentCar), 2);
    EXPECT_EQ(prefs.getInt("currentcararray2"), 2);
    garage->next();
    garage->next();
    EXPECT_EQ(garage->carnum, 1);
    EXPECT_EQ(prefs.getInt(keys::whichcar), 7);
    // Going back returns to the car for play, which is still the stored 7 and so shows as car 0,
    // dropping the paging done since.
    garage->BackFunc();
    EXPECT_EQ(garage->carnum, 0);
    EXPECT_TRUE(garage->Cars[0]->isActive());
    garage->next();
    garage->selectcar();
    EXPECT_EQ(prefs.getInt(keys::whichcar), 1);
}

TEST_F(StandTest, TheStatBarsFollowTheCarOnTheStand) {
    open();
    Object& stats = world.create("Stats");
    List<Ref<ui::Image>> fills;
    // The images sit three levels below the stats object, as Stat, Track and Fill, and that
    // nesting is how the garage finds them.
    for (int k = 0; k < 3; ++k)
        fills.push_back(stats.addChild("Stat").addChild("Track").addChild("Fill").add<ui::Image>());
    garage->stats = stats;
    // The bars were attached after the garage had opened, so it is the paging that fills them.
    garage->next();
    EXPECT_FLOAT_EQ(fills[0]->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(fills[2]->fillAmount, 0.9f);
}

TEST_F(StandTest, ADearCarKeepsItsLockAndUnlitLabelButTheStoredCoinsDecideTheSale) {
    prefs.setInt("Money", 7000);
    open();
    garage->next(); // 6000
    EXPECT_TRUE(buy.isActive());
    EXPECT_TRUE(advert.isActive());
    EXPECT_FALSE(select.isActive());
    EXPECT_TRUE(lock.isActive());
    EXPECT_FALSE(buyLabel->isEnabled()) << "5000 coins or more never light the label";
    EXPECT_EQ(garage->CarPrice->text, "6000");
    // The sale goes by the stored coins: 7000 - 6000 leaves 1000, although the lock is showing and
    // the label is unlit.
    garage->BuyFunc();
    EXPECT_EQ(prefs.getInt("Money"), 1000);
    EXPECT_EQ(prefs.getInt("1CarUnlocked"), 1);
    EXPECT_TRUE(select.isActive());
    EXPECT_FALSE(buy.isActive());

    garage->next(); // 4000
    // The 4000 car shows a lit label and no lock with only 1000 coins stored, so neither tells
    // whether a sale will succeed. BuyFunc checks the coins itself and refuses.
    EXPECT_TRUE(buyLabel->isEnabled());
    EXPECT_FALSE(lock.isActive());
    garage->BuyFunc();
    EXPECT_TRUE(notMoney.isActive());
    EXPECT_EQ(prefs.getInt("Money"), 1000) << "nothing spent";
    EXPECT_EQ(prefs.getInt("2CarUnlocked"), 0);
}

TEST_F(StandTest, TheRewardSignalPaysWhatWasAskedForOnceAndIsTakenDown) {
    open();
    garage->next();
    // Asking only sets caritem. The car is given in a later frame, once the reward signal is also
    // there, and both are then cleared.
    garage->unlockcars();
    EXPECT_TRUE(garage->caritem);
    runFrames(1);
    EXPECT_EQ(prefs.getInt("1CarUnlocked"), 0) << "no reward yet";
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt("1CarUnlocked"), 1);
    EXPECT_FALSE(garage->caritem);
    EXPECT_EQ(prefs.getInt(keys::rewardWatched), 0);
    EXPECT_TRUE(select.isActive());

    const int coins = prefs.getInt("Money");
    garage->givecoins();
    prefs.setInt(keys::rewardWatched, 1);
    // Three frames run after one signal, so a payment repeated on each frame would show up in the
    // balance.
    runFrames(3);
    EXPECT_EQ(prefs.getInt("Money"), coins + carselection::advertCoins);
    // The signal is raised again with no request open, and the balance must not move.
    prefs.setInt(keys::rewardWatched, 1);
    runFrames(1);
    EXPECT_EQ(prefs.getInt("Money"), coins + carselection::advertCoins) << "an advert nobody asked for pays nothing";

    // Offline no request may be left open, or a later signal meant for something else would pay it
    // out.
    device.setReachable(false);
    garage->givecoins();
    EXPECT_FALSE(garage->coinitem);
}

TEST_F(StandTest, ACarGivenIsOwnedAndTheRoadStyleTakesOnlyItsTwoWords) {
    open();
    garage->Givevehicle(2);
    EXPECT_EQ(prefs.getInt("2CarUnlocked"), 1);
    EXPECT_TRUE(garage->vehicleSetting[2].Unlocked);
    // Only "american" sets the American style. A word the garage does not know, such as "british",
    // ends up with the Pakistani one, and exactly one of the two flags is set in each row.
    for (const auto& [style, american, pakistani] :
         {std::tuple{"american", 1, 0}, {"pakistan", 0, 1}, {"british", 0, 1}, {"", 0, 1}}) {
        garage->driving_select(style);
        EXPECT_EQ(prefs.getInt(keys::americanStyle), american) << style;
        EXPECT_EQ(prefs.getInt(keys::pakistaniStyle), pakistani) << style;
    }
}

TEST_F(StandTest, TheFirstPageOpensSixSecondsIntoAFirstRunUntilTheWorkshopIsEntered) {
    Object& menu = world.create("Menu");
    menu.addChild("First page").setActive(false);
    menu.setActive(false);
    open();
    garage->menu = menu;
    // The run of 5 s stops short of the six-second mark, and 1.2 s more brings it to 6.2 s, past
    // it.
    run(5);
    EXPECT_FALSE(menu.isActive());
    run(1.2f);
    EXPECT_EQ(prefs.getInt(keys::firstTime), 1);
    EXPECT_TRUE(menu.isActive());
    EXPECT_TRUE(menu.child(0).isActive());
    // Entering the workshop stops the garage from reopening the menu, so the menu switched off by
    // hand stays off. After menu_home a single frame brings it back.
    garage->garagebtn(1);
    menu.setActive(false);
    runFrames(2);
    EXPECT_FALSE(menu.isActive());
    garage->menu_home();
    runFrames(1);
    EXPECT_TRUE(menu.isActive());
}

TEST_F(StandTest, TheGalleryIsAskedOnceAndTheStickerMeshesFollowTheCarForPlay) {
    open();
    Object& dialog = world.create("Permission");
    garage->permissiondailog = dialog;
    garage->showpermissionpanel();
    EXPECT_TRUE(dialog.isActive());
    // Recording the permission is what keeps the next call of showpermissionpanel from leaving the
    // dialog open.
    garage->show();
    EXPECT_EQ(prefs.getInt("gallerypermission"), 1);
    garage->showpermissionpanel();
    EXPECT_FALSE(dialog.isActive()) << "asked already";

    for (int car = 0; car < 3; ++car) garage->mesh_for_sticker.push_back(world.create("Sticker mesh").setActive(false));
    // Index 9 would run past the three meshes, so the same fallback to car 0 has to apply here as
    // on the stand.
    prefs.setInt(keys::whichcar, 9); // another garage's car stands here as car 0
    garage->meshcolliderforstrickerdetection();
    EXPECT_TRUE(garage->mesh_for_sticker[0]->isActive());
    garage->meshcolliderforstrickerback();
    EXPECT_FALSE(garage->mesh_for_sticker[0]->isActive());
}

TEST_F(StandTest, CamberAndSuspensionReachTheWheelsOfTheCarOnTheStandAndItsKeys) {
    // The full cars draw on these resources, so they are defined before the garage builds its
    // template. Bare children would have no controller to test.
    content::defineResources(world.resources());
    open({"Cars", [](Object& root) {
              for (int i = 0; i < 3; ++i) content::fleetTemplate(i).build(root.addChild(std::to_string(i)));
          }});
    garage->next();
    const auto car = garage->Cars[1]->get<vehicles::Zelt_CarControllerV3>();
    ASSERT_TRUE(car);
    // Camber goes both to the key of car "1" and to the wheels on the stand, and the front setting
    // must not touch the rear wheels.
    garage->SetFrontCamber(-8);
    EXPECT_EQ(prefs.getFloat(keys::frontCamber("1")), -8);
    EXPECT_EQ(car->FrontLeftWheelCollider->camber, -8);
    EXPECT_EQ(car->RearLeftWheelCollider->camber, 0);
    garage->SetBackCamber(3);
    EXPECT_EQ(car->RearRightWheelCollider->camber, 3);

    const float travel = car->FrontLeftWheelCollider->wheelCollider().suspensionDistance;
    // The least value is treated as no change: no key is written and the travel stays as built.
    // 0.6 is then both stored and put on the wheels, front and rear.
    garage->suspension(carselection::leastSuspension);
    EXPECT_FALSE(prefs.has(keys::frontHeight("1"))) << "0.2 stores nothing";
    EXPECT_EQ(car->FrontLeftWheelCollider->wheelCollider().suspensionDistance, travel);
    garage->suspension(0.6f);
    EXPECT_FLOAT_EQ(prefs.getFloat(keys::frontHeight("1")), 0.6f);
    EXPECT_FLOAT_EQ(car->RearRightWheelCollider->wheelCollider().suspensionDistance, 0.6f);

    Object& slider = world.create("Slider");
    garage->slidersusp = slider.add<ui::Slider>();
    // A slider at 0.1 ends up stored as 0.2, the least suspension, and only under the copy key.
    // The wheels keep their 0.6.
    garage->slidersusp->setValue(0.1f);
    garage->move();
    EXPECT_FLOAT_EQ(prefs.getFloat(keys::frontHeightCopy(1)), 0.2f);
    EXPECT_FLOAT_EQ(car->FrontLeftWheelCollider->wheelCollider().suspensionDistance, 0.6f) << "left as they were";

    // This writes the current settings to the keys: 0.6 goes under the front offset and the rear
    // camber of 3 under its own key.
    garage->backupgrade();
    EXPECT_FLOAT_EQ(prefs.getFloat(keys::frontOffset("1")), 0.6f);
    EXPECT_EQ(prefs.getFloat(keys::backCamber("1")), 3);
}

// The self-contained picker, and the loader of a car's parts

class SelectorTest : public WorldTest {};

TEST_F(SelectorTest, WithNoStoredBalanceItShowsAndSpendsItsStartingCoins) {
    Object& holder = world.create("Picker");
    Object& buy = world.create("Buy");
    Object& select = world.create("Select");
    Object& first = world.create("First");
    Object& second = world.create("Second");
    // Car 1 is owned from the start, so the test can compare a locked car and an owned one without
    // buying both.
    prefs.setInt("1CarUnlocked", 1);
    const Ref<CarSelector> picker = &holder.addWith<CarSelector>([&](CarSelector& p) {
        p.car.push_back({.name = "Bolt", .carObj = first, .price = 2000, .Torque = 1});
        p.car.push_back({.name = "Dune", .carObj = second, .price = 100, .HorsePower = 1});
        p.Buy = buy;
        p.Select = select;
        p.MoneyText = world.create("Money").add<ui::Text>();
        p.Locked = world.create("Locked").add<ui::Text>();
        p.CarTorqueUI = world.create("Torque").add<ui::Slider>();
    });
    runFrames(1);
    EXPECT_EQ(picker->MoneyText->text, "50000 $");
    EXPECT_EQ(picker->Locked->text, "Locked");
    EXPECT_TRUE(buy.isActive());
    EXPECT_FALSE(second.isActive());
    picker->BuyFunc();
    // With no balance stored, the 50000 shown is also what is spent from: 50000 - 2000 leaves
    // 48000, and that is written to the preferences.
    EXPECT_EQ(prefs.getInt("Money"), 48000);
    EXPECT_EQ(prefs.getInt("0CarUnlocked"), 1);
    // The slider moves towards the car's figure over time, so the test allows it three seconds and
    // a small tolerance.
    run(3);
    EXPECT_NEAR(picker->CarTorqueUI->value(), 1, 0.01f) << "the slider has glided to the car's torque";
    picker->Previous();
    runFrames(1);
    EXPECT_EQ(picker->CarSelected, 1) << "from the first to the last";
    // The expected text repeats the picker's own spelling exactly, so changing one means changing
    // the other.
    EXPECT_EQ(picker->Locked->text, "Unloked");
    EXPECT_TRUE(second.isActive());
    // Choosing fixes car 1. Next then wraps from the last car to the first, and going back returns
    // to the chosen one.
    picker->SelectFunc();
    picker->Next();
    picker->BackFunc();
    EXPECT_EQ(picker->CarSelected, 1) << "back to the car chosen";
    EXPECT_EQ(prefs.getInt(keys::carSelected), 1);
}

TEST_F(SelectorTest, TheTuningLoaderShowsTheStoredPartsAndLeavesEmptyListsAlone) {
    const auto parts = [&](std::string_view name) {
        List<Ref<Object>> made;
        for (int i = 0; i < 3; ++i) made.push_back(world.create(std::string(name) + std::to_string(i)));
        return made;
    };
    const List<Ref<Object>> hoods = parts("Hood"), roofs = parts("Roof"), wheels = parts("Wheel");
    Object& plate = world.create("Plate");
    auto& text = plate.add<TextRenderer>();
    text.text = "KRV 7";
    // Only the hood has a stored choice, number 2 for car 4. Roofs and wheels have no key and show
    // how the loader falls back to the first part.
    prefs.setInt(keys::hoodChosen(4), 2);
    world.create("Car").addWith<TuningLoader>([&](TuningLoader& loader) {
        loader.CarNumber = 4;
        loader.Hoods = hoods;
        loader.Roofs = roofs;
        // The four corners share one list, so each of them must make the same choice for the same
        // three objects.
        loader.WheelFR = loader.WheelFL = loader.WheelRR = loader.WheelRL = wheels;
        loader.PlateText = text;
    });
    runFrames(1);
    EXPECT_FALSE(hoods[0]->isActive());
    EXPECT_TRUE(hoods[2]->isActive());
    EXPECT_TRUE(roofs[0]->isActive()) << "with no key, the first";
    EXPECT_FALSE(roofs[1]->isActive());
    EXPECT_TRUE(wheels[0]->isActive());
    EXPECT_FALSE(wheels[2]->isActive());
    // The car has no stored plate, and the loader writes the word "null" over the text that was
    // there.
    EXPECT_EQ(text.text, "null");
}

} // namespace
} // namespace korvanta::small_garage
