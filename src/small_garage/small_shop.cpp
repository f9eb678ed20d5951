/*
 * Holds the price, payment and advert steps of a shop, worked on the stored coins and the stored
 * reward signal. showPrice offers an item, after which the shop either takes coins with pay or
 * calls askForAdvert. The advert path spans frames: askForAdvert raises the caller's own flag, and
 * rewardArrived later matches that flag with the signal. Handing over the item stays with the
 * caller on both paths.
 */
#include "small_garage/small_shop.h"

#include "common/wallet.h"
#include "garage/shop_common.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/menu/main_menu.h"
#include "small_garage/keys.h"

namespace korvanta::small_garage {

using garage::shop::show;

int chosenCar(const Preferences& prefs) { return listed(prefs, keys::whichcar, carCount); }

void lightBuyLabel(const Ref<Object>& buy) {
    if (buy && buy->childCount() > 0)
        if (const auto label = buy->child(buy->childCount() - 1).get<ui::Text>()) label->setEnabled(true);
}

int listed(const Preferences& prefs, std::string_view key, int count) {
    // With a count of 3, a stored 2 stays 2, while 3 and -1 both give 0.
    const int stored = prefs.getInt(key);
    return stored >= 0 && stored < count ? stored : 0;
}

void SmallShop::spriteget(Ref<Object> button) {
    if (!button) return;
    if (const auto image = button->get<ui::Image>()) sprite_getfrombtn = image->sprite;
}

void SmallShop::findNeighbours() {
    menuobj = world().find<shell::MenuManager>();
    AuSource = get<AudioSource>();
}

bool SmallShop::showPrice(int price, std::string_view suffix, const Ref<Object>& advertButton) {
    if (CarPrice) CarPrice->text = std::to_string(price) + std::string(suffix);
    show(paintpriceObj, true);
    const bool canPay = prefs().getInt(keys::money) >= price;
    if (canPay) {
        lightBuyLabel(Buy);
        show(Locked, false);
    }
    // Shown even when the coins fall short, so that a press can still lead to pay and its short
    // panel.
    show(Buy, true);
    showAdvertButton(advertButton, true);
    show(Select, false);
    return canPay;
}

bool SmallShop::pay(int price, const Ref<Object>& shortPanel, bool sound) {
    if (prefs().getInt(keys::money) < price) {
        show(shortPanel, true);
        if (sound) garage::shop::play(AuSource, NotMoneySound);
        return false;
    }
    // Reached only when the balance covers the price, so 500 coins buy an item of 500 and leave 0.
    common::creditMoney(prefs(), -price);
    return true;
}

void SmallShop::askForAdvert(bool& intent) {
    if (garage::shop::saysNoNetwork(world(), menuobj)) return;
    intent = true;
    garage::shop::askForAdvert(world());
}

bool SmallShop::rewardArrived(bool intent) {
    // The signal is one stored value for every shop, so the intent is tested first; otherwise a
    // shop that asked for nothing would take down another's reward. The caller clears its own
    // intent.
    if (!intent || prefs().getInt(keys::rewardWatched) != 1) return false;
    prefs().setInt(keys::rewardWatched, 0);
    return true;
}

void SmallShop::showReceived(bool withPicture) {
    if (!rewardpenl) return;
    if (withPicture && rewardpenl->childCount() > 0 && rewardpenl->child(0).childCount() > 1 &&
        rewardpenl->child(0).child(1).childCount() > 0)
        if (const auto image = rewardpenl->child(0).child(1).child(0).get<ui::Image>())
            image->sprite = sprite_getfrombtn;
    rewardpenl->setActive(true);
}

void SmallShop::showAdvertButton(const Ref<Object>& button, bool on) { show(button, on); }

void SmallShop::hidePanel(const Ref<Object>& advertButton) {
    for (const Ref<Object>& control : {Locked, Buy, Select, paintpriceObj, advertButton}) show(control, false);
}

} // namespace korvanta::small_garage
