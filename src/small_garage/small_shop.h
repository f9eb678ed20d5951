#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

#include <string_view>

namespace korvanta::ui {
class Text;
}

namespace korvanta::shell {
class MenuManager;
}

// The three-car garage: a showroom of three cars, its paint, texture and flag shops, its plate styles and its upgrade
// store. Every advert unlock here waits for the reward signal, which it takes down once it has acted on it.
namespace korvanta::small_garage {

/// The cars of this garage, numbered as they are everywhere else.
inline constexpr int carCount = 3;

/// The car chosen for play, as this garage shows it: a car of another garage shows as car 0.
int chosenCar(const Preferences& prefs);
/// Lights the label of a Buy button, its last child: Buy says so once the coins pay for the item.
void lightBuyLabel(const Ref<Object>& buy);
/// A stored number of something in a list of `count`; one outside the list reads as 0.
int listed(const Preferences& prefs, std::string_view key, int count);

/// What the garage's four shops share: the price panel under their items, and one set of rules for showing a price,
/// taking coins and asking for an advert.
class SmallShop : public Behaviour {
public:
    Ref<Object> Locked;        ///< The lock beside the price.
    Ref<Object> paintpriceObj; ///< The price tag.
    Ref<ui::Text> CarPrice;
    Ref<Object> Buy, reward_btn, Select;
    Ref<Object> NotMoney;   ///< The not-enough-coins panel.
    Ref<Object> rewardpenl; ///< The received-item panel; its child 0, child 1, child 0 shows the item.
    Sprite sprite_getfrombtn;
    Ref<AudioSource> AuSource;
    AudioClipPtr NotMoneySound;
    Ref<shell::MenuManager> menuobj;

    /// Remembers the picture on a button, for the received-item panel.
    void spriteget(Ref<Object> button);

protected:
    /// The menu manager and the shop's audio source, found when the shop starts.
    void findNeighbours();
    /// Shows an item that is not owned: its price, Buy and the advert button. True when the stored coins pay for it.
    bool showPrice(int price, std::string_view suffix, const Ref<Object>& advertButton);
    /// Takes the price from the stored coins; when they are short, shows `shortPanel` (with the sound when `sound`)
    /// and changes nothing.
    bool pay(int price, const Ref<Object>& shortPanel, bool sound = true);
    /// Sets `intent` and asks for a rewarded advert, or says that none can come without a network.
    void askForAdvert(bool& intent);
    /// Whether the reward signal is up for an advert that `intent` asked for; takes it down when it is.
    bool rewardArrived(bool intent);
    /// The received-item panel, with the remembered picture when `withPicture`.
    void showReceived(bool withPicture);
    /// Hides or shows the advert button. The game runs as it does on the phone, where the shops offer adverts.
    static void showAdvertButton(const Ref<Object>& button, bool on);
    /// Hides the lock, Buy, Select, the price tag and the advert button.
    void hidePanel(const Ref<Object>& advertButton);
};

} // namespace korvanta::small_garage
