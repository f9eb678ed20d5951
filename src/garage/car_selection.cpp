/*
 * Runs the showroom: it makes the car models, keeps one of them switched on, and turns ownership
 * and price into the buttons on screen. `carnum` is the car on the stand, while the stored
 * `whichcar` is the one chosen for play, and the two differ while the player pages. Paging first
 * reads ownership again, then switches the models, then fills the labels through `showCar`. Buying
 * and the advert's reward both end in `unlock`, which records the car, chooses it and asks for a
 * save.
 */
#include "garage/car_selection.h"

#include "common/keys.h"
#include "common/wallet.h"
#include "garage/car_loaders.h"
#include "garage/keys.h"
#include "garage/parts_shop.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/menu/main_menu.h"

namespace korvanta::garage {

namespace {

constexpr std::string_view cloneEnding = "(Clone)";
/// Volume scales of the two clips.
constexpr float pageVolume = 4, buyVolume = 3;

void show(const Ref<Object>& shown, bool on) {
    if (shown) shown->setActive(on);
}

} // namespace

// The order counts: the models must exist before the stored car can be looked up, and `instance`
// is set before one is switched on, because its parts wake at that moment.
void car_selection::awake() {
    makeModels();
    instance = this;
    carnum = prefs().getInt(keys::whichcar);
    // A stored car outside the list drives the first.
    if (!vehicleSetting.hasIndex(carnum) || !vehicleSetting[carnum].vehicle) carnum = 0;
    if (vehicleSetting.hasIndex(carnum)) {
        getcar = vehicleSetting[carnum].vehicle;
        if (getcar) getcar->setActive(true);
    }
    // Runs once for a save. With 5000 starting coins, a player holding 0 gets 5000 and one holding
    // 7200 keeps 7200.
    if (prefs().getInt(keys::gameStartedOnce) == 0) {
        // The starting coins, which never lower what is already there.
        prefs().setInt(common::keys::money, std::max(prefs().getInt(common::keys::money), Money));
        prefs().setInt(keys::gameStartedOnce, 1);
    }
    updatecash();
    // Comes before `showCar`, which picks the buttons by `Unlocked`.
    loadOwnership();
    showCar();
}

void car_selection::makeModels() {
    for (int i = 0; i < Cars.count(); ++i) {
        // Made switched off, so that each model's parts first wake under its own name, when it is shown.
        Object& made = world().instantiate(Cars[i], {.parent = parent, .inactive = true});
        if (carpointrest) made.setPosition(carpointrest->position());
        made.setLocalScale(Vec3{modelScale});
        // The constant is in radians and is converted for `fromEuler`: 1.0739185 is about 61.5
        // degrees.
        made.setLocalRotation(fromEuler(0, toDegrees(modelYaw), 0));
        // Model 3, made as "3(Clone)", becomes "3". The loaders accept only a name that is wholly
        // a number, so with the ending left on they would not find the car's keys. Any other name
        // is left alone.
        if (made.name() == std::to_string(i) + std::string(cloneEnding)) made.setName(std::to_string(i));
    }
    // Child i is taken to be car i, which holds only if `parent` had no children before the models
    // were made. The shortest of the lists sets the limit.
    for (int i = 0; i < Cars.count() && parent && i < parent->childCount() && i < vehicleSetting.count(); ++i) {
        VehicleSetting& record = vehicleSetting[i];
        record.vehicle = parent->child(i);
        // The shops paint the materials that the model itself wears, unless the scene named others.
        if (const auto looks = record.vehicle->get<Loadcolor>()) {
            if (!record.bodymat) record.bodymat = looks->bodymat;
            if (!record.mirror_mat) record.mirror_mat = looks->glassmat;
            if (!record.neon_mat) record.neon_mat = looks->neonmat;
        }
    }
}

void car_selection::loadOwnership() {
    // Car 0 is owned as the scene says, never by the store.
    for (int i = 1; i < vehicleSetting.count(); ++i) {
        vehicleSetting[i].Unlocked = prefs().getInt(keys::carUnlocked(i)) == 1;
        // Owning any car besides car 0 brings up this button; nothing here hides it again.
        if (vehicleSetting[i].Unlocked) show(customiztion_home_btn, true);
    }
}

void car_selection::nextcar() {
    // Car 9 is followed by car 0. A stored choice can start the garage beyond the paged cars, and
    // from there this also returns to 0.
    carnum = carnum >= pagedCars - 1 ? 0 : carnum + 1;
    turnPage();
}

void car_selection::previouscar() {
    carnum = carnum - 1 < 0 ? pagedCars - 1 : carnum - 1;
    turnPage();
    if (CarPrice && owns(carnum)) CarPrice->text.clear();
}

void car_selection::turnPage() {
    // The other garage may have sold a car since the last page.
    loadOwnership();
    // Switching the models comes before `showCar`, which reloads parts and looks only on a model
    // that is active. A model shown for the first time wakes here.
    for (int i = 0; i < pagedCars && i < vehicleSetting.count(); ++i) {
        const Ref<Object>& model = vehicleSetting[i].vehicle;
        if (!model) continue;
        model->setActive(i == carnum);
        if (i == carnum) timer = 0, stop = false;
    }
    showCar();
    CarSelected = prefs().getInt(keys::currentCar);
    prefs().setInt(keys::currentCarCopy(carnum), prefs().getInt(keys::currentCar));
    // The car now on the stand shows the spoiler that it was given.
    if (const Ref<Car_Parts_customization> parts = Car_Parts_customization::instance) parts->loadspoiler();
    updatecars();
    if (AuSource && Buynextcar) AuSource->playOneShot(Buynextcar, pageVolume);
}

void car_selection::showCar() {
    if (!vehicleSetting.hasIndex(carnum)) return;
    const VehicleSetting& car = vehicleSetting[carnum];
    // The model shows what the car was given since it was last on the stand, in the other garage too.
    if (car.vehicle && car.vehicle->isActive()) {
        if (const auto parts = car.vehicle->get<loadbodydata>()) {
            parts->loadParts();
            parts->loadLooks();
        }
        // On its first showing the model loads its tuning itself, once it has settled.
        if (const auto tuning = car.vehicle->get<detailwheelloader>(); tuning && tuning->once) tuning->Load();
    }
    if (CarName) CarName->text = car.title;
    if (!car.Unlocked) {
        if (CarPrice) CarPrice->text = std::to_string(car.price);
        // With `Money` at 5000, a car for 4999 is sold for coins only, while one for 5000 offers
        // the advert as well; the buy button appears for both.
        const bool byAdvert = car.price >= Money;
        if (!byAdvert && Buy_carbtn && Buy_carbtn->childCount() > 0)
            if (const auto label = Buy_carbtn->child(0).get<ui::Text>()) label->setEnabled(true);
        show(rewadedvideobtn, byAdvert);
        show(Car_price_Object, true);
        show(Buy_carbtn, true);
        show(Select_carbtn, false);
        show(customizationbtn, false);
        show(detail_tuning_btn, false);
    } else {
        show(Car_price_Object, false);
        show(rewadedvideobtn, false);
        show(Select_carbtn, true);
        show(customizationbtn, true);
        show(detail_tuning_btn, true);
        show(Buy_carbtn, false);
    }
    showChosen();
}

// Ownership is checked too, because the stored choice can be the number of a car that is not
// owned.
void car_selection::showChosen() { show(Selected_mark, owns(carnum) && prefs().getInt(keys::whichcar) == carnum); }

void car_selection::updatecars() {
    if (!owns(carnum)) return;
    if (CarPrice) CarPrice->text.clear();
    show(Car_price_Object, false);
    show(Buy_carbtn, false);
    show(Select_carbtn, true);
}

void car_selection::Buy_Function() {
    // Leaving early for an owned car keeps a second press from charging twice.
    if (!vehicleSetting.hasIndex(carnum) || owns(carnum)) return;
    const int price = vehicleSetting[carnum].price;
    // Exactly the price is enough: 5000 coins buy a car for 5000 and leave 0.
    if (prefs().getInt(common::keys::money) < price) {
        show(NotMoney, true);
        return;
    }
    // The price is taken as a negative credit, before `unlock`, which refreshes the coins on
    // screen.
    common::creditMoney(prefs(), -price);
    unlock();
    if (AuSource && BuySound) AuSource->playOneShot(BuySound, buyVolume);
    prefs().addInt(keys::unlockCount, 1);
}

// Indexes the list without a check, so callers must first make sure that `carnum` is in it, as
// both do.
void car_selection::unlock() {
    vehicleSetting[carnum].Unlocked = true;
    prefs().setInt(keys::carUnlocked(carnum), 1);
    // Needs `Unlocked` set above, since it returns at once for a car that is not owned.
    updatecars();
    show(Buy_carbtn, false);
    show(rewadedvideobtn, false);
    show(Select_carbtn, true);
    show(Car_price_Object, false);
    selectcar();
    updatecash();
    show(customizationbtn, true);
    show(detail_tuning_btn, true);
    // Asked for once the new ownership and the choice of car have both been written.
    prefs().saveSoon();
}

void car_selection::selectcar() {
    // After `garagebtn` the choice also becomes `currentCar`; otherwise `careerbool` is raised
    // instead. `whichcar` is written either way.
    if (garage) {
        prefs().setInt(keys::whichcar, carnum);
        prefs().setInt(keys::currentCar, prefs().getInt(keys::whichcar));
    }
    prefs().setInt(keys::whichcar, carnum);
    if (!garage) careerbool = true;
    showChosen();
}

void car_selection::watchreward() {
    // Without a connection only the message appears, and `carrewardbool` stays down because no
    // advert was asked for.
    if (!device().isReachable()) {
        if (MenuManager && MenuManager->VideoAdNotAvailbleMsg) MenuManager->VideoAdNotAvailbleMsg->setActive(true);
        return;
    }
    carrewardbool = true;
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->RewardedAdShowMultiple();
}

void car_selection::onreward() {
    if (!vehicleSetting.hasIndex(carnum)) {
        carrewardbool = false;
        return;
    }
    // Takes no coins, unlike `Buy_Function`, but shares the rest of the unlocking, so the car is
    // also chosen for play.
    unlock();
    carrewardbool = false;
    if (AuSource && BuySound) AuSource->playOneShot(BuySound, buyVolume);
    prefs().addInt(keys::unlockCount, 1);
}

void car_selection::backtohome() {
    loadOwnership();
    const int chosen = prefs().getInt(keys::whichcar);
    for (int i = 0; i < pagedCars && i < vehicleSetting.count(); ++i)
        if (vehicleSetting[i].vehicle) vehicleSetting[i].vehicle->setActive(i == chosen);
    // The next visit begins at the car that stands there.
    if (vehicleSetting.hasIndex(chosen)) carnum = chosen;
    showCar();
    // These follow `showCar`, which would show the price and the buy button again for a car that
    // is not owned.
    show(Car_price_Object, false);
    show(Buy_carbtn, false);
}

void car_selection::updatecash() {
    if (coins) coins->text = std::to_string(prefs().getInt(common::keys::money));
}

} // namespace korvanta::garage
