/*
 * Pages through the cars of a showroom stand, sells them for coins or an advert, and sets camber
 * and suspension on the one shown. The preferences join the steps: a page turn stores the current
 * car there and then tells the paint shop, while the car chosen for play has a key of its own.
 * Ownership is held both there and in `Unlocked`, which the frame update refreshes from the
 * preferences. An advert is asked for in one call and paid out in a later frame, with `caritem` or
 * `coinitem` remembering what it was for.
 */
#include "small_garage/three_car_stand.h"

#include "common/wallet.h"
#include "garage/car_loaders.h"
#include "garage/shop_common.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel.h"
#include "platform/storage/gallery.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "shell/menu/main_menu.h"
#include "small_garage/keys.h"
#include "small_garage/paint_controller.h"
#include "small_garage/small_shop.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::small_garage {

namespace shop = garage::shop;

namespace {

// Just the value 1 counts as owned; whatever else the key holds leaves the car locked.
bool owned(const Preferences& prefs, int car) { return prefs.getInt(keys::carUnlocked(car)) == 1; }

} // namespace

// Start and the frame

void carselection::awake() {
    garagevehicle = world().instantiate(vehicle);
    Object& made = *garagevehicle;
    // A child's place in the model becomes the car's number in both lists and in its preference
    // keys. `vehicleSetting` therefore needs an entry for each child, and reordering the children
    // would give one car's price and ownership to another.
    for (int i = 0; i < made.childCount(); ++i) {
        Cars.push_back(made.child(i));
        vehicleSetting.at(i).vehicle = made.child(i);
    }
}

void carselection::start() {
    // The city's pedestrians sense cars on that layer: the switch holds only while the garage stands.
    Physics& physics = Physics::of(world());
    // Read before the next call changes it, so that `onDestroy` can put back what was there
    // instead of assuming that the layers met.
    standLayerMet = physics.layersCollide(0, standLayer);
    physics.setLayersCollide(0, standLayer, false);
    menuobj = world().find<shell::MenuManager>();
    instane = this;
    shop::show(rewadedvideobtn, false);
    shop::show(Buy, false);
    if (prefs().getInt(keys::firstTime) == 0)
        callAfter("avatorpaneldialog", firstRunDelay, &carselection::avatorpaneldialog);
    carnum = chosenCar(prefs());
    if (vehicleSetting.hasIndex(carnum) && CarPrice) CarPrice->text = std::to_string(vehicleSetting[carnum].price);
    if (garagevehicle) {
        showCar(carnum);
        TotalCar = Cars.count();
    }
    // Written before the loop below reads ownership, so that the first car is owned from the first
    // visit. `update` starts its own loop at car 1 and relies on this.
    prefs().setInt(keys::carUnlocked(0), 1);
    for (int i = 0; i < vehicleSetting.count(); ++i) vehicleSetting[i].Unlocked = owned(prefs(), i);
    showChosen();
    // The starting coins of a first visit; a balance that is already there stays as it is.
    if (prefs().getInt(keys::defaultPrice) == 0) {
        if (!prefs().has(keys::money)) prefs().setInt(keys::money, startingCoins);
        // Set whether or not coins were given, so that this block runs once and not on each visit.
        prefs().setInt(keys::defaultPrice, 1);
    }
    if (prefs().getInt(keys::instructor) == 2) shop::show(gametutorialpanel, false);
}

// The layer switch belongs to the world's physics and not to this object, so it would outlast the
// garage if it were not put back here.
void carselection::onDestroy() { Physics::of(world()).setLayersCollide(0, standLayer, standLayerMet); }

void carselection::avatorpaneldialog() {
    // Storing the flag is what opens the first page: `update` sees the 1 and shows the menu as
    // long as neither `garage` nor `careerbool` is set.
    prefs().setInt(keys::firstTime, 1);
    cancelCalls("avatorpaneldialog");
}

void carselection::update() {
    // Read again each frame, so a car unlocked through the preferences alone is picked up here. It
    // also means that a purchase must be stored there, or it would be undone in the next frame.
    for (int i = 1; i < vehicleSetting.count(); ++i) vehicleSetting[i].Unlocked = owned(prefs(), i);
    // The reward flag is cleared only by a claim that was waiting; with neither `caritem` nor
    // `coinitem` set, it is left at 1.
    if (prefs().getInt(keys::rewardWatched) == 1) {
        if (caritem) {
            own();
            caritem = false;
            prefs().setInt(keys::rewardWatched, 0);
        }
        if (coinitem) {
            common::creditMoney(prefs(), advertCoins);
            coinitem = false;
            prefs().setInt(keys::rewardWatched, 0);
        }
    }
    if (MoneyText) MoneyText->text = std::to_string(prefs().getInt(keys::money));
    // Holds for as long as both flags are down, so `menu_home` needs only to clear them for the
    // first page to come back.
    if (prefs().getInt(keys::firstTime) == 1 && !careerbool && !garage && menu) {
        menu->setActive(true);
        if (menu->childCount() > 0) menu->child(0).setActive(true);
    }
    const int instructor = prefs().getInt(keys::instructor);
    if (instructor == 1) shop::show(gametutorialpanel, true);
    if (instructor == 2) shop::show(gametutorialpanel, false);
}

// Paging

void carselection::showCar(int shown) {
    // A number outside the list hides all the cars.
    for (int i = 0; i < Cars.count(); ++i)
        if (Cars[i]) Cars[i]->setActive(i == shown);
}

void carselection::next() {
    // Wraps at the end: with a `carCount` of 3, car 2 is followed by car 0, and `prev` goes from
    // car 0 to car 2.
    carnum = carnum + 1 >= carCount ? 0 : carnum + 1;
    showStand();
    // Done for a car that is not owned as well, so the paint shop follows the stand and not the
    // purchases.
    handOver();
}

void carselection::prev() {
    carnum = carnum - 1 < 0 ? carCount - 1 : carnum - 1;
    showStand();
    handOver();
}

void carselection::fillStats(const Ref<Object>& panel) {
    if (!panel || !vehicleSetting.hasIndex(carnum)) return;
    const List<float>& values = vehicleSetting[carnum].statsvalue;
    // Stops at the shortest of three bars, the panel's children and the car's values. Each bar is
    // the image two levels below its cell, and a value outside 0 to 1 is clamped, so 1.3 fills it
    // completely.
    for (int k = 0; k < 3 && k < panel->childCount() && values.hasIndex(k); ++k) {
        Object& cell = panel->child(k);
        if (cell.childCount() == 0 || cell.child(0).childCount() == 0) continue;
        if (const auto bar = cell.child(0).child(0).get<ui::Image>()) bar->fillAmount = clamp01(values[k]);
    }
}

/// What a page turn shows of the car on the stand, before it goes to the paint shop.
void carselection::showStand() {
    showCar(carnum);
    showChosen();
    fillStats(stats);
    fillStats(stats_cars);
    if (!vehicleSetting.hasIndex(carnum)) return;
    if (!vehicleSetting[carnum].Unlocked) {
        const int price = vehicleSetting[carnum].price;
        if (CarPrice) CarPrice->text = std::to_string(price);
        // `Money` is a fixed mark and not the player's balance, which `BuyFunc` checks. With its
        // default of 5000, a price of 4999 lights the label and hides the lock, while 5000 does
        // neither.
        if (price < Money) {
            lightBuyLabel(Buy);
            shop::show(Locked, false);
        }
        shop::show(carpriceObj, true);
        shop::show(Buy, true);
        shop::show(rewadedvideobtn, true);
        shop::show(Select, false);
    } else {
        showOwned();
    }
}

void carselection::updatecars() {
    // A car that is not owned leaves the buttons as the last page turn set them.
    if (vehicleSetting.hasIndex(carnum) && vehicleSetting[carnum].Unlocked) showOwned();
}

void carselection::showOwned() {
    // The text is emptied as well as its panel hidden, because `CarPrice` is a reference of its
    // own and need not lie inside that panel.
    if (CarPrice) CarPrice->text.clear();
    for (const Ref<Object>& hidden : {carpriceObj, Locked, rewadedvideobtn, Buy}) shop::show(hidden, false);
    shop::show(Select, true);
}

void carselection::handOver() {
    prefs().setInt(keys::currentCar, carnum);
    CarSelected = prefs().getInt(keys::currentCar);
    prefs().setInt(keys::currentCarCopy(carnum), CarSelected);
    // `LatencyTime` works as a switch: its size is not used, and a value other than 0 brings the
    // fixed wait of `handOverDelay`.
    if (LatencyTime != 0)
        startRoutine(handOverSoon());
    else if (carcolormanage)
        carcolormanage->SetCarSelected(CarSelected);
}

Routine carselection::handOverSoon() {
    co_await wait::seconds(handOverDelay);
    // `CarSelected` is read after the wait, so two page turns within 0.1 seconds both hand over
    // the later car.
    if (carcolormanage) carcolormanage->SetCarSelected(CarSelected);
}

// Owning a car

void carselection::BuyFunc() {
    if (!vehicleSetting.hasIndex(carnum)) return;
    const int price = vehicleSetting[carnum].price;
    // A balance equal to the price is enough: 500 coins buy a car that costs 500. A refusal
    // changes nothing but the panel.
    if (prefs().getInt(keys::money) < price) {
        shop::show(NotMoney, true);
        return;
    }
    common::creditMoney(prefs(), -price);
    vehicleSetting[carnum].Unlocked = true;
    // The field above serves the rest of this frame; this key is what `update` reads from the next
    // one on.
    prefs().setInt(keys::carUnlocked(carnum), 1);
    for (const Ref<Object>& hidden : {Buy, rewadedvideobtn, carpriceObj}) shop::show(hidden, false);
    shop::show(Select, true);
}

// The advert's counterpart of `BuyFunc`: the same unlocking and buttons, with no coins taken.
// `update` calls it once the reward flag is up.
void carselection::own() {
    if (vehicleSetting.hasIndex(carnum)) vehicleSetting[carnum].Unlocked = true;
    prefs().setInt(keys::carUnlocked(carnum), 1);
    for (const Ref<Object>& hidden : {Buy, rewadedvideobtn, carpriceObj}) shop::show(hidden, false);
    shop::show(Select, true);
}

void carselection::unlockcars() {
    if (shop::saysNoNetwork(world(), menuobj)) return;
    // The claim is set before the advert is asked for, so it is already waiting whenever the
    // reward flag goes up. The early return above leaves no claim behind.
    caritem = true;
    shop::askForAdvert(world());
}

void carselection::givecoins() {
    if (shop::saysNoNetwork(world(), menuobj)) return;
    coinitem = true;
    shop::askForAdvert(world());
}

void carselection::Givevehicle(int car) {
    // Takes no coins and leaves the buttons alone; `updatecars` or a page turn brings them in
    // line.
    prefs().setInt(keys::carUnlocked(car), 1);
    if (vehicleSetting.hasIndex(car)) vehicleSetting[car].Unlocked = true;
}

// Choosing and leaving

void carselection::selectcar() {
    prefs().setInt(keys::whichcar, carnum);
    // Comes after the write, because the mark compares the stored choice with the car on the
    // stand.
    showChosen();
    if (garage) {
        // Chosen as in the main garage: the car on the stand is the current one too.
        prefs().setInt(keys::currentCar, carnum);
        return;
    }
    if (menu) {
        if (const auto image = menu->get<ui::Image>()) image->setEnabled(false);
        if (menu->childCount() > 0) menu->child(0).setActive(false);
    }
    // Without this, `update` would show the first page again in the next frame.
    careerbool = true;
}

void carselection::updatecar() { prefs().setInt(keys::whichcar, carnum); }

void carselection::showChosen() {
    shop::show(Selected_mark, vehicleSetting.hasIndex(carnum) && vehicleSetting[carnum].Unlocked &&
                                  prefs().getInt(keys::whichcar) == carnum);
}

void carselection::garagebtn(int entered) {
    // Either value leaves one of the two flags up, which keeps `update` from opening the first
    // page.
    garage = entered != 0;
    if (entered == 0) careerbool = true;
}

void carselection::menu_home() {
    careerbool = false;
    garage = false;
}

void carselection::back() {
    for (const Ref<Object>& hidden : {rewadedvideobtn, Buy, carpriceObj}) shop::show(hidden, false);
}

void carselection::BackFunc() {
    // Drops the car that was being looked at and returns the stand to the stored one.
    carnum = chosenCar(prefs());
    for (const VehicleSetting& car : vehicleSetting) shop::show(car.vehicle, false);
    if (vehicleSetting.hasIndex(carnum)) shop::show(vehicleSetting[carnum].vehicle, true);
    // The bars describe the car on the stand from the first look, not only after a page turn.
    fillStats(stats);
    fillStats(stats_cars);
    showChosen();
}

void carselection::driving_select(std::string style) {
    // An unknown style leaves both keys as they were. The two are written together so that exactly
    // one of them is 1.
    if (style != "pakistan" && style != "american") return;
    const bool american = style == "american";
    prefs().setInt(keys::americanStyle, american ? 1 : 0);
    prefs().setInt(keys::pakistaniStyle, american ? 0 : 1);
}

// The livery painter's hold on the car

void carselection::meshcolliderforstrickerdetection() {
    // `meshcolliderforstrickerback` looks the car up again instead of remembering this one, so the
    // stored choice must not change between the two calls.
    const int car = chosenCar(prefs());
    if (const auto controller = controllerOf(car)) controller->setEnabled(false);
    if (mesh_for_sticker.hasIndex(car)) shop::show(mesh_for_sticker[car], true);
}

void carselection::meshcolliderforstrickerback() {
    const int car = chosenCar(prefs());
    if (const auto controller = controllerOf(car)) controller->setEnabled(true);
    if (vehicleSetting.hasIndex(car) && vehicleSetting[car].vehicle)
        if (const auto box = vehicleSetting[car].vehicle->get<BoxCollider>()) box->setEnabled(true);
    if (mesh_for_sticker.hasIndex(car)) shop::show(mesh_for_sticker[car], false);
}

// The gallery

void carselection::showpermissionpanel() { shop::show(permissiondailog, prefs().getInt(keys::galleryAsked) != 1); }

void carselection::show() {
    if (prefs().getInt(keys::galleryAsked) != 0) return;
    // The answer changes nothing: the painter saves its pictures all the same.
    (void)Gallery(files()).hasPermission();
    prefs().setInt(keys::galleryAsked, 1);
}

// Camber and suspension

Ref<vehicles::Zelt_CarControllerV3> carselection::controllerOf(int car) const {
    if (!vehicleSetting.hasIndex(car) || !vehicleSetting[car].vehicle) return {};
    return vehicleSetting[car].vehicle->get<vehicles::Zelt_CarControllerV3>();
}

std::string carselection::modelName() const {
    // The name becomes part of the camber and height keys, so renaming a model would cut it off
    // from its saved values. The saved flags go by car number instead.
    if (!vehicleSetting.hasIndex(carnum) || !vehicleSetting[carnum].vehicle) return {};
    return vehicleSetting[carnum].vehicle->name();
}

void carselection::suspension(float travel) {
    Frontsuspension = travel;
    // The limit itself is refused: 0.2 changes only the field, while 0.25 is stored and applied.
    if (travel <= leastSuspension) return;
    prefs().setFloat(keys::frontHeight(modelName()), travel);
    // Saved as the main garage saves it, so that the car's own model puts it back wherever it appears.
    prefs().setFlag(keys::suspensionSaved(carnum), true);
    if (const auto car = controllerOf(carnum))
        for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider, car->RearLeftWheelCollider,
                                  car->RearRightWheelCollider})
            if (wheel) {
                wheel->wheelCollider().suspensionDistance = travel;
                wheel->WheelAlign();
            }
}

void carselection::setCamber(bool front, float camber) {
    (front ? FrontCamber : BackCamber) = camber;
    const std::string key = front ? keys::frontCamber(modelName()) : keys::backCamber(modelName());
    // Stored before the controller is looked up, so the value is kept even when the car has none
    // to apply it to.
    prefs().setFloat(key, camber);
    prefs().setFlag(keys::camberSaved(carnum), true);
    const auto car = controllerOf(carnum);
    if (!car) return;
    for (const auto& wheel : front ? std::array{car->FrontLeftWheelCollider, car->FrontRightWheelCollider}
                                   : std::array{car->RearLeftWheelCollider, car->RearRightWheelCollider})
        if (wheel) {
            wheel->camber = prefs().getFloat(key, camber);
            wheel->WheelAlign();
        }
}

void carselection::SetFrontCamber(float camber) { setCamber(true, camber); }

void carselection::SetBackCamber(float camber) { setCamber(false, camber); }

void carselection::move() {
    if (!slidersusp) return;
    // Goes by the stored current car and not by `carnum`, and sets the engine's wheels directly
    // without the controller.
    const int car = listed(prefs(), keys::currentCar, carCount);
    const float travel = slidersusp->value();
    if (travel <= leastSuspension) {
        // A slider at 0.1 stores 0.2 and leaves the wheels alone.
        prefs().setFloat(keys::frontHeightCopy(car), leastSuspension);
        return;
    }
    prefs().setFloat(keys::frontHeightCopy(car), travel);
    if (!Cars.hasIndex(car) || !Cars[car]) return;
    if (const auto wheels = Cars[car]->find(garage::layout::wheelColliders))
        for (int k = 0; k < 4 && k < wheels->childCount(); ++k)
            if (const auto engineWheel = wheels->child(k).get<WheelCollider>())
                engineWheel->suspensionDistance = travel;
}

void carselection::backupgrade() {
    // Stores the values last given to the setters. The suspension goes under the offset key, apart
    // from the height key that `suspension` writes.
    const std::string name = modelName();
    prefs().setFloat(keys::frontCamber(name), FrontCamber);
    prefs().setFloat(keys::backCamber(name), BackCamber);
    prefs().setFloat(keys::frontOffset(name), Frontsuspension);
}

} // namespace korvanta::small_garage
