/*
 * Runs two shops, one for number plate styles and one for camber, suspension, engines and horns.
 * In both, a pick is remembered in a member, and a later payment or advert reward reads that
 * member to know what to hand over. Payment and reward end in the same granting method for an
 * item, which writes the preference and closes the sale. Each update checks for rewards still
 * awaited and clears an item's mark once it has been dealt with.
 */
#include "small_garage/plate_controller.h"

#include "garage/car_loaders.h"
#include "garage/shop_common.h"
#include "garage/showroom.h"
#include "platform/core/log.h"
#include "platform/ui/graphics.h"

#include "platform/render/text_renderer.h"
#include "platform/storage/preferences.h"
#include "small_garage/keys.h"
#include "small_garage/three_car_stand.h"
#include <fmt/format.h>

namespace korvanta::small_garage {

using garage::shop::show;

// Plate styles

void platecontroller::styleOn(int car, const TexturePtr& style) const {
    if (vehicleSetting.hasIndex(car) && vehicleSetting[car].bodymat)
        vehicleSetting[car].bodymat->setTexture(property::texture, style);
}

void platecontroller::letter(int style) const {
    // A style without a lettering colour leaves the text as it is.
    const std::optional<Color> lettering = garage::numberplate::letteringOf(style);
    if (!lettering || !vehicleSetting.hasIndex(currentcar) || !vehicleSetting[currentcar].vehicle) return;
    // Inactive plates are included, so that one switched on later already has the right lettering.
    for (const Ref<garage::numberplate>& plate :
         vehicleSetting[currentcar].vehicle->getAllInChildren<garage::numberplate>(Search::IncludeInactive))
        if (plate->numberplatetxt) plate->numberplatetxt->color = *lettering;
}

void platecontroller::start() {
    findNeighbours();
    instance = this;
    // Cars that the scene leaves out are the garage's, which it makes when it is created.
    if (const auto garage = world().find<carselection>())
        for (int car = 0; car < vehicleSetting.count() && car < garage->vehicleSetting.count(); ++car)
            if (!vehicleSetting[car].vehicle) vehicleSetting[car].vehicle = garage->vehicleSetting[car].vehicle;
    hidePanel(reward_btn);
    // Has to be set before coloscheck and letter, since both work on currentcar.
    currentcar = chosenCar(prefs());
    if (prefs().getInt(keys::plateStyleChosen) != 0) {
        coloscheck();
    } else {
        // With no style chosen yet, the cars of this garage that have plate textures of their own
        // each get their first one, not just the car on show.
        for (int car = 0; car < carCount && car < vehicleSetting.count(); ++car)
            if (!vehicleSetting[car].Texture_car1.empty()) styleOn(car, vehicleSetting[car].Texture_car1[0]);
        if (vehicleSetting.hasIndex(currentcar) && !vehicleSetting[currentcar].Texture_car1.empty())
            maintexture = vehicleSetting[currentcar].Texture_car1[0];
    }
    letter(prefs().getInt(keys::plateStyle));
}

void platecontroller::coloscheck() {
    // Goes by the recorded style and not by the one on show, which is how back undoes a preview.
    // The empty list is ruled out before it is indexed.
    if (prefs().getInt(keys::plateStyleChosen) == 1 && !textureplate.empty())
        styleOn(currentcar, textureplate[listed(prefs(), keys::plateStyle, textureplate.count())]);
}

void platecontroller::update() {
    if (rewardArrived(plateitem)) {
        own();
        plateitem = false;
    }
    currentcar = chosenCar(prefs());
}

void platecontroller::updatecolors() {
    prefs().setInt(keys::plateStyleChosen, 1);
    platebool = true;
    if (cam) cam->setEnabled(true);
}

void platecontroller::ActiveCurrentColor(int index) {
    if (!textureplate.hasIndex(index)) return;
    letter(index);
    maintexture = textureplate[index];
    updatecolors();
    // own and BuyFunc act on this number, so it follows each pick, whether the style is owned or
    // not.
    platetexturenumber = index;
    log::debug(fmt::format("platenumber={}", prefs().getInt(keys::plateStyleSelected(index))));
    styleOn(currentcar, maintexture);
    if (prefs().getInt(keys::plateStyleSelected(index)) > 0) {
        show(Buy, false);
        showAdvertButton(reward_btn, false);
        show(paintpriceObj, false);
        // Only an owned style is recorded. With 1 stored and 4 previewed, plateStyle stays 1 and
        // coloscheck still finds it.
        prefs().setInt(keys::plateStyle, index);
        show(Locked, false);
        show(Select, true);
    } else {
        showPrice(price.hasIndex(index) ? price[index] : 0, "", reward_btn);
    }
}

// The common end of a purchase and an advert reward. The style picked last becomes owned and is
// put in use in the same step.
void platecontroller::own() {
    prefs().setInt(keys::plateStyle, platetexturenumber);
    show(paintpriceObj, false);
    prefs().setInt(keys::plateStyleSelected(platetexturenumber), 1);
    show(Buy, false);
    showAdvertButton(reward_btn, false);
    show(Select, true);
    showReceived(true);
}

void platecontroller::BuyFunc() {
    // A style outside the price list costs 0, and own is reached only when pay succeeds.
    if (pay(price.hasIndex(platetexturenumber) ? price[platetexturenumber] : 0, NotMoney)) own();
}

void platecontroller::back() {
    hidePanel(reward_btn);
    coloscheck();
}

void platecontroller::reset() {
    // Clears the sale from the screen without touching the records or the plate's texture.
    for (const Ref<Object>& hidden : {Locked, Buy, Select, paintpriceObj}) show(hidden, false);
}

// The upgrade store

void upgradestore::start() {
    findNeighbours();
    instance = this;
}

void upgradestore::update() {
    if (rewardArrived(camberitem)) {
        grantCamber();
        camberitem = false;
    }
    if (rewardArrived(suspensionitem)) {
        grantSuspension();
        suspensionitem = false;
    }
    if (rewardArrived(hornitem)) {
        grantHorn();
        hornitem = false;
    }
    if (rewardArrived(engineitem)) {
        // Engine 0 is not for sale, here as in BuyFunc. The mark is cleared either way, so that it
        // does not wait for another reward.
        if (enginenumber > 0) grantEngine();
        engineitem = false;
    }
}

void upgradestore::mode(bool& chosen) {
    // The argument refers to one of these four flags, so the clearing has to come before the
    // setting or it would undo it. BuyFunc and upgrade_unlock rely on one item at a time being
    // open.
    camberbool = suspensionbool = enginebool = hornbool = false;
    chosen = true;
}

void upgradestore::cover(const Ref<Object>& panel, int child, bool on) const {
    // The cover lies two levels down, under the panel's first child. For a child number of 2 that
    // object needs at least three children, and a panel with fewer is left alone.
    if (panel && panel->childCount() > 0 && panel->child(0).childCount() > child)
        panel->child(0).child(child).setActive(on);
}

void upgradestore::openPanel(const Ref<Object>& panel, int coverChild, std::string_view unlockedKey, int index) {
    // BuyFunc looks the price up again by this index.
    selected = index;
    if (prefs().getInt(unlockedKey) == 1) {
        show(Buy, false);
        show(paintpriceObj, false);
        show(panel, true);
        cover(panel, coverChild, false);
        show(Select, false);
        showAdvertButton(reward_btn, false);
        return;
    }
    const int cost = priceOf(price, index);
    if (CarPrice) CarPrice->text = std::to_string(cost);
    show(paintpriceObj, true);
    // Until it is bought the panel's controls stay under their cover, whatever the coins.
    cover(panel, coverChild, true);
    // Both branches open the panel with Buy showing; enough coins also light the button's label
    // and hide the lock. Holding exactly the cost is enough, so 500 coins against 500 take the
    // second branch.
    if (prefs().getInt(keys::money) < cost) {
        show(panel, true);
        show(Select, false);
        show(Buy, true);
    } else {
        lightBuyLabel(Buy);
        show(Locked, false);
        show(Buy, true);
        show(panel, true);
        show(Select, false);
    }
    showAdvertButton(reward_btn, true);
}

void upgradestore::openCamberPanel(int index) {
    mode(camberbool);
    openPanel(CamberPanel, camberCover, keys::camberUnlocked, index);
}

void upgradestore::opensuspenion(int index) {
    mode(suspensionbool);
    openPanel(suspensionpanel, suspensionCover, keys::suspensionUnlocked, index);
}

Ref<Object> upgradestore::engineButton(int engine) const {
    // The first half of the engines sits in engineset1 and the rest in engineset2, each counted
    // from 0. Were engineCount 8, engine 5 would be child 1 of engineset2. A missing set or child
    // gives an empty reference, which callers must test.
    const Ref<Object>& set = engine < engineCount / 2 ? engineset1 : engineset2;
    const int place = engine % (engineCount / 2);
    if (!set || set->childCount() <= place) return {};
    return set->child(place);
}

void upgradestore::Enginenumber(int index) {
    // Refused before it is stored, because enginenumber later forms preference keys and picks a
    // price.
    if (index < 0 || index >= engineCount) return;
    enginenumber = index;
    // The buttons are all gone through, so the mark of the previous pick goes off in the same
    // pass.
    for (int engine = 0; engine < engineCount; ++engine)
        if (const Ref<Object> button = engineButton(engine); button && button->childCount() > 0)
            button->child(0).setActive(engine == index);
    // Engine 0 is treated as needing no purchase, so its sale is hidden without looking for an
    // ownership mark.
    if (index == 0) {
        for (const Ref<Object>& hidden : {Select, Locked, Buy, paintpriceObj}) show(hidden, false);
        showAdvertButton(reward_btn, false);
        return;
    }
    if (prefs().getInt(keys::engineSelected(index)) < 1) {
        showPrice(priceOf(EnginePrice, index), "", reward_btn);
    } else {
        for (const Ref<Object>& hidden : {Buy, paintpriceObj, Select}) show(hidden, false);
        showAdvertButton(reward_btn, false);
    }
}

void upgradestore::hornnumber(int index) {
    hornnumberinput = index;
    if (prefs().getInt(keys::hornSelected(index)) <= 0) {
        showPrice(priceOf(horanprice, index), "", reward_btn);
        return;
    }
    show(Buy, false);
    show(paintpriceObj, false);
    recordHorn();
    show(Select, false);
    showAdvertButton(reward_btn, false);
}

void upgradestore::recordHorn() {
    // The search runs downwards and stops at the first owned horn, so the highest one is stored
    // and not the one just picked. With horns 2 and 5 owned, picking 2 stores 5. With none owned,
    // the stored number stays.
    for (int horn = highestHorn; horn >= 1; --horn)
        if (prefs().getInt(keys::hornSelected(horn)) == 1) {
            prefs().setInt(keys::hornNumber, horn);
            return;
        }
}

void upgradestore::receive(Picture picture) {
    if (!rewardpenl) return;
    rewardpenl->setActive(true);
    if (rewardpenl->childCount() == 0) return;
    Object& pictures = rewardpenl->child(0);
    // The picture values double as child positions, so the order of the children in the reward
    // panel has to match them. The other three pictures are switched off, since an earlier reward
    // may have left one on.
    for (const int kind : {enginePicture, hornPicture, camberPicture, suspensionPicture})
        if (pictures.childCount() > kind) pictures.child(kind).setActive(kind == picture);
}

void upgradestore::grantCamber() {
    show(paintpriceObj, false);
    show(Select, false);
    // The key names no car, so one purchase unlocks camber for the whole garage. openPanel reads
    // it to decide whether the cover stays.
    prefs().setInt(keys::camberUnlocked, 1);
    cover(CamberPanel, camberCover, false);
    show(Buy, false);
    showAdvertButton(reward_btn, false);
    receive(camberPicture);
}

void upgradestore::grantSuspension() {
    show(paintpriceObj, false);
    show(Select, false);
    showAdvertButton(reward_btn, false);
    prefs().setInt(keys::suspensionUnlocked, 1);
    cover(suspensionpanel, suspensionCover, false);
    show(Buy, false);
    receive(suspensionPicture);
}

void upgradestore::grantEngine() {
    show(paintpriceObj, false);
    show(Select, false);
    // The engine's number is stored under its own key, apart from the ownership mark on the next
    // line. Callers make sure that it is above 0.
    prefs().setInt(keys::engineInGame(enginenumber), enginenumber);
    prefs().setInt(keys::engineSelected(enginenumber), 1);
    show(Buy, false);
    showAdvertButton(reward_btn, false);
    receive(enginePicture);
}

void upgradestore::grantHorn() {
    show(paintpriceObj, false);
    show(Select, false);
    showAdvertButton(reward_btn, false);
    // Has to come before recordHorn, which searches these marks and would otherwise miss the new
    // horn.
    prefs().setInt(keys::hornSelected(hornnumberinput), 1);
    recordHorn();
    show(Buy, false);
    receive(hornPicture);
}

void upgradestore::BuyFunc() {
    // Camber and suspension share one price list, read by selected, while engines and horns have
    // lists of their own. A grant follows only when pay succeeds.
    if (camberbool) {
        if (pay(priceOf(price, selected), NotMoneyupgrade, false)) grantCamber();
    } else if (suspensionbool) {
        if (pay(priceOf(price, selected), NotMoneyupgrade, false)) grantSuspension();
    } else if (enginebool) {
        // The number is tested ahead of pay, so that no coins are taken for engine 0.
        if (enginenumber > 0 && pay(priceOf(EnginePrice, enginenumber), NotMoneyupgrade)) grantEngine();
    } else if (hornbool) {
        if (pay(priceOf(horanprice, hornnumberinput), NotMoneyupgrade)) grantHorn();
    }
}

void upgradestore::upgrade_unlock() {
    if (garage::shop::saysNoNetwork(world(), menuobj)) return;
    // The marks are set before the advert is asked for, so that update knows what to grant when
    // the reward comes. They are added to and not overwritten, which keeps an item that is still
    // waiting. The network test above returns first, so no mark is left without a request.
    camberitem |= camberbool;
    suspensionitem |= suspensionbool;
    engineitem |= enginebool;
    hornitem |= hornbool;
    garage::shop::askForAdvert(world());
}

void upgradestore::selectengine() {
    // Engine 0 and numbers outside the range write nothing.
    if (enginenumber >= 1 && enginenumber < engineCount) prefs().setInt(keys::engineInGame(enginenumber), enginenumber);
}

} // namespace korvanta::small_garage
