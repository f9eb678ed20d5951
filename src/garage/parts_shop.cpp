/*
 * Runs the flag shop and the parts shop of the garage. Both keep what is being looked at apart
 * from what the car owns: a preview changes the model at once, and a later call, usually after an
 * advert, copies the previewed number into the car's keys. Going back puts the owned part on the
 * model again. In the parts shop wheelnum, rimnum and spoilernum are the previews and the selected
 * numbers are the owned ones, with -1 for none; refreshButtons() compares the two and must follow
 * a change to either. Tyres, rims and spoilers use the currentCar number, body kits whichcar.
 */
#include "garage/parts_shop.h"

#include "common/keys.h"
#include "common/wallet.h"
#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/shop_common.h"
#include "garage/showroom.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"

namespace korvanta::garage {

using shop::show;

namespace {

int whichCar(const Preferences& prefs) { return prefs.getInt(keys::whichcar); }
int currentCar(const Preferences& prefs) { return prefs.getInt(keys::currentCar); }

/// A page of `count` parts, stepped by one with wrap-around.
int stepped(int number, int by, int count) { return ((number + by) % count + count) % count; }

Ref<Loadcolor> looksOf(int car) {
    // The looks component sits on the car's model and holds the materials that tyres, rims and
    // flags are drawn with. Without a model the result is empty, and callers skip the drawing.
    const Ref<Object> model = shop::modelOf(car);
    return model ? model->get<Loadcolor>() : Ref<Loadcolor>{};
}

/// The holder of a kind of part on the model of a car: spoilers, body kits, neon or flag.
Ref<Object> holderOf(int car, int which) {
    const Ref<Object> model = shop::modelOf(car);
    // `which` is a child position, so a model needs at least which + 1 children: position 2 on a
    // model with two children gives an empty holder.
    if (!model || model->childCount() <= which) return {};
    return model->child(which);
}

} // namespace

// The flag shop

void Texture_Controller::awake() {
    instance = this;
    // Comes before anything reads a flag key, as reloadSaved() does; backflag() keeps the same
    // order.
    settleFlagKeys(prefs());
    if (!gamestart) startRoutine(reloadSaved());
    for (int i = freeFlags; i < vehicle_texture_instance.count(); ++i) {
        vehicle_texture_instance[i].flagBought = prefs().getInt(keys::flagUnlocked(i)) == 1;
        if (vehicle_texture_instance[i].flagBought) show(texture_priceObj, false);
    }
}

TexturePtr Texture_Controller::pictureOf(int flag) const {
    // A flag number outside the parent's children gives no picture, and showFlagOn() then leaves
    // the car's flag as it is.
    if (!flagstexture_parent || flag < 0 || flag >= flagstexture_parent->childCount()) return nullptr;
    const Object& button = flagstexture_parent->child(flag);
    // Inactive images are searched too, so a picture is found even while the page is closed, as
    // when a saved flag is restored at start.
    const auto image = button.getInChildren<ui::Image>(Search::IncludeInactive);
    // The button's face is its first image; the flag is the picture on it.
    for (const Ref<ui::Image>& shown : button.getAllInChildren<ui::Image>(Search::IncludeInactive))
        if (shown->object().name() == "Flag picture") return shown->sprite.texture;
    return image ? image->sprite.texture : nullptr;
}

bool Texture_Controller::isBought(int flag) const {
    return vehicle_texture_instance.hasIndex(flag) && vehicle_texture_instance[flag].flagBought;
}

void Texture_Controller::showFlagOn(int car, const TexturePtr& picture) const {
    if (!picture) return;
    MaterialPtr flag = vehicle_texture_instance.hasIndex(car) ? vehicle_texture_instance[car].flagmat : nullptr;
    // Unless the scene named one, the flag material is the one that the car's model wears.
    if (const Ref<Loadcolor> looks = looksOf(car); !flag && looks) flag = looks->flagmat;
    if (flag) flag->setTexture(property::texture, picture);
}

// Puts the car's saved flag back after a short delay. It acts only while the finish key says
// texture, so a colour saved in the paint shop since then keeps the flag from being redrawn.
Routine Texture_Controller::reloadSaved() {
    flagtexturesaved = pictureOf(prefs().getInt(keys::carFlag(currentCar(prefs()))));
    co_await wait::seconds(reloadDelay);
    if (prefs().getInt(keys::finish) == keys::textureFinish &&
        prefs().getInt(keys::carFlagApplied(currentCar(prefs()))) > 0)
        showFlagOn(whichCar(prefs()), flagtexturesaved);
}

// Draws the flag on the car before asking whether it is owned. An unowned flag stops at the offer
// and does not become the car's flag; an owned one goes on to updateflagtexture().
void Texture_Controller::Setflagtexture(int flag) {
    flagtexture = pictureOf(flag);
    showFlagOn(whichCar(prefs()), flagtexture);
    prefs().setInt(keys::flagTexture, flag);
    prefs().setInt(keys::flagNumber, flag);
    // Buy_Function2() reads this key to know which flag to unlock once the advert is over.
    prefs().setInt(keys::flagPreviewed, flag);
    flagnumber = flag;
    // A number without an entry counts as price 0 and as not bought, so it gets the buy button
    // without a price.
    const int price = vehicle_texture_instance.hasIndex(flag) ? vehicle_texture_instance[flag].price : 0;
    if (flagprice) flagprice->text = std::to_string(price);
    if (!isBought(flag)) {
        show(Buy_btn, true);
        // A flag that only a video unlocks has no coin price to show.
        show(texture_priceObj, price > 0);
        show(Select_btn, false);
        return;
    }
    show(Buy_btn, false);
    show(texture_priceObj, false);
    show(Select_btn, true);
    prefs().setInt(keys::flagShown(whichCar(prefs())), 1);
    // A flag that is owned is the car's flag from now on, as one just unlocked is.
    updateflagtexture();
}

void Texture_Controller::Buy_Function() { shop::askForAdvert(world()); }

// Unlocks the previewed flag and makes it the car's. No coins are taken here. The flag stored for
// the car is flagnumber, so Setflagtexture() must have run for the same flag.
void Texture_Controller::Buy_Function2() {
    const int flag = prefs().getInt(keys::flagPreviewed);
    if (vehicle_texture_instance.hasIndex(flag)) vehicle_texture_instance[flag].flagBought = true;
    show(texture_priceObj, false);
    show(Buy_btn, false);
    show(Select_btn, true);
    if (const Ref<car_selection> garage = car_selection::instance) garage->updatecash();
    prefs().setInt(keys::flagUnlocked(flag), 1);
    prefs().setInt(keys::flagShown(whichCar(prefs())), 1);
    updateflagtexture();
}

void Texture_Controller::updateflagtexture() {
    const int car = currentCar(prefs());
    // Records the flag for the car and switches the finish key to texture, which is what
    // reloadSaved() checks. The save at the end also covers the unlock and shown keys that the
    // callers set just before.
    prefs().setInt(keys::carFlag(car), flagnumber);
    show(texture_priceObj, false);
    // Nothing of the paint shops' is marked: a flag owns no colour of the same number.
    previewbool = false;
    prefs().setInt(keys::carFlagApplied(car), 1);
    prefs().setInt(keys::finish, keys::textureFinish);
    prefs().saveSoon();
}

void Texture_Controller::selectionflag() { prefs().setInt(keys::flagShown(whichCar(prefs())), 1); }

void Texture_Controller::backfromcolor() {
    startRoutine(reloadSaved());
    showFlagOn(currentCar(prefs()), flagtexturesaved);
}

void Texture_Controller::watchreward() {
    if (shop::saysNoNetwork(world(), MenuManager)) return;
    rewardcoinsbool = true;
    shop::askForAdvert(world());
}

void Texture_Controller::onreward() {
    // Coins are credited first because Buy_Function2() refreshes the garage's coin display.
    common::creditMoney(prefs(), advertCoins);
    Buy_Function2();
    rewardcoinsbool = false;
}

// The parts shop: start

void Car_Parts_customization::awake() {
    // The stored number is clamped because it becomes the starting point for stepping and
    // previews, which expect 0 to spoilerCount - 1.
    spoilernum = std::clamp(prefs().getInt(keys::spoilerNumber(currentCar(prefs()))), 0, spoilerCount - 1);
    instance = this;
    for (int i = 0; i < carparets_instance.count(); ++i) {
        Car_parts& car = carparets_instance[i];
        car.materialName = "Tire_rubber_Car " + std::to_string(i);
        car.materialName_rim = "rims_mat " + std::to_string(i);
        car.vehicle = shop::modelOf(i);
        // Emptied first so that a second run does not list the same spoilers twice. Afterwards
        // entry k is child k of the holder, which makes a spoiler's number its place in this list;
        // a model without a holder keeps an empty list.
        car.backspoliers.clear();
        if (car.vehicle && car.vehicle->childCount() > layout::spoilers) {
            Object& holder = car.vehicle->child(layout::spoilers);
            for (int k = 0; k < holder.childCount(); ++k) car.backspoliers.push_back(holder.child(k));
        }
    }
    showKitButtons();
    refreshButtons();
    selectedRimnum = -1;
    if (const auto button = selectButton_Wheel ? selectButton_Wheel->get<ui::Button>() : Ref<ui::Button>{})
        button->interactable = true;
    for (const int car : {1, 2})
        if (carparets_instance.hasIndex(car))
            carparets_instance[car].unlockbodykit = prefs().getInt(keys::bodyKitNumber(car)) == 1;
    // Runs last, since it replaces the provisional rim number above with the stored one and sets
    // the buttons again.
    loadWon();
}

void Car_Parts_customization::loadWon() {
    const int car = currentCar(prefs());
    // A number counts only if its won key is 1. With rim number 3 stored but the won key at 0, the
    // result is -1; no preview is ever -1, so every rim is still offered.
    const auto won = [&](const std::string& wonKey, const std::string& numberKey, int none) {
        return prefs().getInt(wonKey) == 1 ? prefs().getInt(numberKey) : none;
    };
    // Every car has the stock tyre; a rim or a spoiler only once it was won or fitted.
    selectedWheelnum = won(keys::tyreWon(car), keys::tyreNumber(car), 0);
    selectedRimnum = won(keys::rimWon(car), keys::rimNumber(car), -1);
    selectedSpoilernum = won(keys::spoilerFitted(car), keys::spoilerNumber(car), -1);
    refreshButtons();
}

void Car_Parts_customization::showKitButtons() {
    // fitChosenKit() sets this key to 1, after which the advert buttons give way to the free ones.
    const bool free = prefs().getInt(keys::bodyKitButtons) == 1;
    for (const Ref<Object>& button : NoAds_BodyKits) show(button, free);
    for (const Ref<Object>& button : Ads_BodyKits) show(button, !free);
}

// Previews, on the car on the stand

void Car_Parts_customization::highlight(const List<Ref<ui::Image>>& images, int chosen) const {
    // Passing -1 matches no image and so clears the highlight from the whole row.
    for (int i = 0; i < images.count(); ++i)
        if (images[i]) images[i]->sprite = i == chosen ? spriteimage : defaultimage;
}

// The wrap works in both directions: with 5 tyres, +1 from 4 gives 0, and -1 from 0 gives (-1 + 5)
// % 5 = 4. The count is added because % keeps the minus sign in C++.
void Car_Parts_customization::stepTyre(int by) { showTyre(stepped(wheelnum, by, tyreCount)); }
void Car_Parts_customization::stepRim(int by) { showRim(stepped(rimnum, by, rimCount)); }
void Car_Parts_customization::stepSpoiler(int by) { showSpoiler(stepped(spoilernum, by, spoilerCount)); }

// Previews a tyre without storing anything. The number is clamped before it is used, and the
// buttons are refreshed last because they depend on it. Rims and spoilers follow the same steps.
void Car_Parts_customization::showTyre(int tyre) {
    wheelnum = std::clamp(tyre, 0, tyreCount - 1);
    showTyres();
    shop::play(ausource, nextclip);
    refreshButtons();
}

void Car_Parts_customization::showRim(int rim) {
    rimnum = std::clamp(rim, 0, rimCount - 1);
    showRims();
    shop::play(ausource, nextclip);
    refreshButtons();
}

void Car_Parts_customization::showSpoiler(int spoiler) {
    spoilernum = std::clamp(spoiler, 0, spoilerCount - 1);
    showSpoilers();
    shop::play(ausource, nextclip);
    refreshButtons();
}

void Car_Parts_customization::showTyres() {
    const int car = currentCar(prefs());
    highlight(wheelimages, wheelnum);
    // The texture changes only if the model has a tyre material and the car's list has an entry
    // for this number. Otherwise just the highlight moves.
    if (const auto looks = looksOf(car); looks && looks->tiretexture && carparets_instance.hasIndex(car))
        if (carparets_instance[car].Wheels_material_array.hasIndex(wheelnum))
            looks->tiretexture->setTexture(property::texture, carparets_instance[car].Wheels_material_array[wheelnum]);
}

void Car_Parts_customization::showRims() {
    const int car = currentCar(prefs());
    highlight(rimimages, rimnum);
    if (const auto looks = looksOf(car); looks && looks->rimtexture && carparets_instance.hasIndex(car))
        if (carparets_instance[car].rims_material_list.hasIndex(rimnum))
            looks->rimtexture->setTexture(property::texture, carparets_instance[car].rims_material_list[rimnum]);
}

void Car_Parts_customization::showSpoilers() {
    const int car = currentCar(prefs());
    highlight(spoilerimages, spoilernum);
    // The holder is shown while a spoiler is being looked at, so that the preview is seen on the car.
    show(holderOf(car, layout::spoilers), true);
    if (!carparets_instance.hasIndex(car)) return;
    const List<Ref<Object>>& spoilers = carparets_instance[car].backspoliers;
    // At most one spoiler is visible. If the model has fewer spoilers than the number asks for,
    // all of them are hidden.
    for (int k = 0; k < spoilers.count(); ++k) show(spoilers[k], k == spoilernum);
}

// Shows one button of each pair: the one for winning a part, or the one saying it is already on
// the car. With tyre 2 owned, previewing 3 shows the first and returning to 2 shows the second.
void Car_Parts_customization::refreshButtons() {
    const auto pair = [](const Ref<Object>& toWin, const Ref<Object>& won, bool isWon) {
        show(toWin, !isWon);
        show(won, isWon);
    };
    pair(selectButton_Wheel, selectWheel_Buyed, wheelnum == selectedWheelnum);
    pair(selectButton_Rim, selectButton_Buyed, rimnum == selectedRimnum);
    pair(selectButton_Spoiler, selectBuyed_Spoiler, spoilernum == selectedSpoilernum);
    if (selectButton_Spoiler)
        if (const auto button = selectButton_Spoiler->get<ui::Button>())
            button->interactable = spoilernum != selectedSpoilernum;
}

// Winning parts

void Car_Parts_customization::askForAdvert() {
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->RewardedAdShowMultiple();
}

// Turns the previewed tyre into the owned one. The selected number must be set before storeWon(),
// because that refreshes the buttons by comparing it with the preview. Rims and spoilers work
// alike.
void Car_Parts_customization::ApplySelectedWheel() {
    Wheel_Select_bool = false;
    const int car = currentCar(prefs());
    selectedWheelnum = wheelnum;
    storeWon(selectedWheelnum, keys::tyreNumber(car), keys::tyreWon(car), keys::lastTyreWon);
    if (selectedWheelnum >= 0) showTyres();
}

void Car_Parts_customization::ApplySelectedRim() {
    Rims_bool = false;
    const int car = currentCar(prefs());
    selectedRimnum = rimnum;
    storeWon(selectedRimnum, keys::rimNumber(car), keys::rimWon(car), keys::lastRimWon);
    if (selectedRimnum >= 0) showRims();
}

void Car_Parts_customization::ApplySelectedSpoiler() {
    Spoilerbool = false;
    const int car = currentCar(prefs());
    selectedSpoilernum = previousSpoilernum = spoilernum;
    storeWon(selectedSpoilernum, keys::spoilerNumber(car), keys::spoilerFitted(car), keys::lastSpoilerWon);
    if (selectedSpoilernum >= 0) showSpoilers();
}

void Car_Parts_customization::storeWon(int won, const std::string& numberKey, const std::string& wonKey,
                                       std::string_view lastKey) {
    // A car has one number per kind of part, so winning tyre 3 after tyre 1 overwrites the 1.
    // loadWon() reads this number and the won key back together.
    prefs().setInt(numberKey, won);
    prefs().setInt(wonKey, 1);
    prefs().setInt(lastKey, won);
    refreshButtons();
    prefs().saveSoon();
}

void Car_Parts_customization::bodykitactive(int kit) {
    // The kit number waits here while the advert runs; Bodykit_fun() then fits whatever it holds.
    newnum = kit;
    forI = 0;
    askForAdvert();
}

/// Fits kit `kit` to the car. The plain body, child 0, carries the whole car and stays; a kit is fitted onto it.
void Car_Parts_customization::fitKit(int car, int kit) {
    const Ref<Object> kits = holderOf(car, layout::bodyKits);
    if (!kits) return;
    // Kits are switched off from child 1 on, then the chosen one is switched on. With four
    // children and kit 2, children 1 and 3 end up off and 2 on; kit 0, or a number with no child,
    // leaves just the plain body.
    for (int k = 1; k < kits->childCount(); ++k) kits->child(k).setActive(false);
    if (kit >= 0 && kit < kits->childCount()) kits->child(kit).setActive(true);
}

void Car_Parts_customization::Bodykit_fun() {
    BodyKit_Bool = false;
    fitChosenKit();
}

void Car_Parts_customization::BodyKitActive_NoAds(int kit) {
    newnum = kit;
    forI = 0;
    fitChosenKit();
}

// Shared end of the advert and the free way to a kit; both put the number into newnum first.
void Car_Parts_customization::fitChosenKit() {
    const int car = whichCar(prefs());
    fitKit(car, newnum);
    prefs().setInt(keys::bodyKitNumber(car), newnum);
    // After the first kit, kits are fitted without an advert.
    prefs().setInt(keys::bodyKitButtons, 1);
    showKitButtons();
    savebodykit();
}

void Car_Parts_customization::Bodykit_NoAds() {
    const int car = whichCar(prefs());
    fitKit(car, newnum);
    prefs().setInt(keys::bodyKitNumber(car), 0);
    savebodykit();
}

void Car_Parts_customization::BodyKit_Disable() {
    const int car = whichCar(prefs());
    if (const Ref<Object> kits = holderOf(car, layout::bodyKits)) {
        if (kits->childCount() > 0) kits->child(0).setActive(true);
        // The loop has two limits: kitsToSwitch, and the child count for models that carry fewer
        // kits.
        for (int k = 1; k <= kitsToSwitch && k < kits->childCount(); ++k) kits->child(k).setActive(false);
    }
    prefs().setInt(keys::bodyKitNumber(car), 0);
    savebodykit();
}

void Car_Parts_customization::savebodykit() {
    const int car = whichCar(prefs());
    // Called after every kit change, including taking a kit off, so a car that has had one stays
    // marked as unlocked. Callers write the kit number first, so that the save below includes it.
    if (carparets_instance.hasIndex(car)) carparets_instance[car].unlockbodykit = true;
    prefs().setInt(keys::bodyKitSaved(car), 1);
    prefs().saveSoon();
}

// Going back, and the free parts

void Car_Parts_customization::BackButton_Wheels() {
    // wheelnum itself is not reset. With tyre 1 owned and 4 previewed, tyre 1 returns to the car
    // and the highlight, while the next step continues from 4.
    if (wheelnum == selectedWheelnum) {
        showTyres();
    } else {
        const int won = selectedWheelnum;
        highlight(wheelimages, won);
        const int car = currentCar(prefs());
        if (const auto looks = looksOf(car); looks && looks->tiretexture && carparets_instance.hasIndex(car))
            if (carparets_instance[car].Wheels_material_array.hasIndex(won))
                looks->tiretexture->setTexture(property::texture, carparets_instance[car].Wheels_material_array[won]);
    }
    refreshButtons();
}

void Car_Parts_customization::BackButton_Rims() {
    // Nothing needs undoing when the previewed rim is the owned one.
    if (rimnum != selectedRimnum) {
        highlight(rimimages, -1);
        const int car = currentCar(prefs());
        // Without a rim won the car goes back to its own.
        const int won = std::max(selectedRimnum, 0);
        if (const auto looks = looksOf(car); looks && looks->rimtexture && carparets_instance.hasIndex(car))
            if (carparets_instance[car].rims_material_list.hasIndex(won))
                looks->rimtexture->setTexture(property::texture, carparets_instance[car].rims_material_list[won]);
    }
    refreshButtons();
}

void Car_Parts_customization::BackButton_Spoiler() {
    const int car = currentCar(prefs());
    if (spoilernum != selectedSpoilernum && carparets_instance.hasIndex(car)) {
        const List<Ref<Object>>& spoilers = carparets_instance[car].backspoliers;
        const int won = selectedSpoilernum;
        // With no spoiler owned, won is -1 and matches none, so the previewed one is hidden as
        // well.
        for (int k = 0; k < spoilers.count(); ++k) show(spoilers[k], k == won);
    }
    // Without a spoiler fitted the car goes back to having none.
    show(holderOf(car, layout::spoilers), prefs().getInt(keys::spoilerFitted(car)) == 1);
    refreshButtons();
}

void Car_Parts_customization::activeneonlight() {
    const int car = currentCar(prefs());
    show(holderOf(car, layout::neon), true);
    prefs().setInt(keys::neonFitted(car), 1);
    prefs().saveSoon();
}

void Car_Parts_customization::spolieractive() {
    const int car = currentCar(prefs());
    const Ref<Object> holder = holderOf(car, layout::spoilers);
    show(holder, true);
    // Spoiler 0 is switched on only if it is the stored number; for another number just the holder
    // is shown here.
    if (holder && holder->childCount() > 0 && prefs().getInt(keys::spoilerNumber(car)) == 0)
        holder->child(0).setActive(true);
    prefs().setInt(keys::spoilerFitted(car), 1);
}

// Shows the flag whatever the keys say, for looking at it; backflag() returns it to what flagShown
// holds for the car.
void Car_Parts_customization::flagsactive() { show(holderOf(currentCar(prefs()), layout::flag), true); }

void Car_Parts_customization::backflag() {
    const int car = whichCar(prefs());
    settleFlagKeys(prefs());
    show(holderOf(car, layout::flag), prefs().getInt(keys::flagShown(car)) > 0);
}

void Car_Parts_customization::loadspoiler() {
    loadWon();
    const int car = currentCar(prefs());
    if (prefs().getInt(keys::spoilerFitted(car)) != 1) return;
    const Ref<Object> holder = holderOf(car, layout::spoilers);
    show(holder, true);
    const int fitted = prefs().getInt(keys::spoilerNumber(car));
    // Only switches the fitted spoiler on and leaves the others as they are. A stored number
    // beyond the model's children is ignored.
    if (holder && fitted >= 0 && fitted < holder->childCount()) holder->child(fitted).setActive(true);
}

void Car_Parts_customization::animateTyres(bool shown) {
    const Ref<Object> model = shop::modelOf(currentCar(prefs()));
    const auto wheels = model ? model->get<get_targets>() : Ref<get_targets>{};
    // The animator sits on the object that get_targets points to. A model lacking any link of that
    // chain is left without the animation.
    if (!wheels || !wheels->point_parent) return;
    if (const auto animator = wheels->point_parent->get<Animator>()) {
        // The animator is enabled before the flag is set, and remains enabled when the tyres are
        // hidden so that the change can play.
        animator->setEnabled(true);
        animator->setBool("tireshow", shown);
    }
}

} // namespace korvanta::garage
