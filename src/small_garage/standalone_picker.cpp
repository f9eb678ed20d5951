/*
 * Runs a car picker around CarSelected, from which update redraws the models, labels, buttons and
 * sliders each frame. Previous and Next move only that number; SelectFunc stores it and BackFunc
 * goes back to the stored one. BuyFunc spends Money, which update has read from storage
 * beforehand.
 */
#include "small_garage/standalone_picker.h"
#include "common/direct_keys.h"

#include "garage/shop_common.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "small_garage/keys.h"

namespace korvanta::small_garage {

using garage::shop::show;

void CarSelector::start() {
    TotalCar = car.count();
    if (car.hasIndex(CarSelected)) {
        if (CarName) CarName->text = car[CarSelected].name;
        if (CarPrice) CarPrice->text = std::to_string(car[CarSelected].price) + " $";
    }
    AuSource = get<AudioSource>();
    CarSelected = prefs().getInt(keys::carSelected);
    for (int i = 0; i < TotalCar; ++i) car[i].Unlocked = prefs().getInt(keys::carUnlocked(i)) == 1;
}

void CarSelector::showOnly(int shown) const {
    for (int i = 0; i < car.count(); ++i) show(car[i].carObj, i == shown);
}

void CarSelector::update() {
    // Guards the indexing below; with an empty list nothing else in the frame runs, keys and
    // balance included.
    if (!car.hasIndex(CarSelected)) return;
    const Cars& shown = car[CarSelected];
    showOnly(CarSelected);
    if (Locked) Locked->text = shown.Unlocked ? "Unloked" : "Locked";
    if (CarPrice) CarPrice->text = shown.Unlocked ? "" : std::to_string(shown.price) + " $";
    show(Buy, !shown.Unlocked);
    show(Select, shown.Unlocked);
    if (CarName) CarName->text = shown.name;
    if (input().wasPressed(common::directKeys::previousCar.key)) Previous();
    if (input().wasPressed(common::directKeys::nextCar.key)) Next();
    // With nothing stored and StartMoney at 50000, a car of 20000 makes BuyFunc store 30000, and
    // from then on the stored balance is read.
    Money = prefs().getInt(keys::money, StartMoney);
    if (MoneyText) MoneyText->text = std::to_string(Money) + " $";
    // At 60 frames a second t is 3 / 60 = 0.05, so a slider at 0 bound for 100 moves to 5. The
    // clamp keeps a frame longer than a third of a second from overshooting.
    const float t = clamp01(sliderGlide * time().delta());
    // Looked up again because the keys above may have changed CarSelected since `shown` was taken.
    const Cars& target = car[CarSelected];
    for (const auto& [slider, value] :
         {std::pair{CarTorqueUI, target.Torque}, {CarHpUI, target.HorsePower}, {CarBrakeUI, target.BrakeTorque}})
        if (slider) slider->setValue(slider->value() + (value - slider->value()) * t);
}

void CarSelector::click() const { garage::shop::play(AuSource, ButtonSound, 1); }

void CarSelector::Previous() {
    click();
    // Wraps round: with three cars, 0 leads back to 2. An empty list leaves the number alone.
    if (TotalCar > 0) CarSelected = CarSelected <= 0 ? TotalCar - 1 : CarSelected - 1;
}

void CarSelector::Next() {
    click();
    if (TotalCar > 0) CarSelected = CarSelected + 1 >= TotalCar ? 0 : CarSelected + 1;
}

void CarSelector::BuyFunc() {
    if (!car.hasIndex(CarSelected)) return;
    AudioClipPtr clip;
    if (Money < car[CarSelected].price) {
        show(NotMoney, true);
        if (Blur) Blur->setEnabled(true);
        clip = NotMoneySound;
    } else {
        Money -= car[CarSelected].price;
        // The balance and the unlock are both stored at once, since update rereads the first every
        // frame and start reads the second.
        prefs().setInt(keys::money, Money);
        car[CarSelected].Unlocked = true;
        prefs().setInt(keys::carUnlocked(CarSelected), 1);
        show(Buy, false);
        show(Select, true);
        clip = BuySound;
    }
    garage::shop::play(AuSource, clip, 1);
}

void CarSelector::SelectFunc() {
    click();
    prefs().setInt(keys::carSelected, CarSelected);
    showOnly(CarSelected);
}

void CarSelector::BackFunc() {
    click();
    CarSelected = prefs().getInt(keys::carSelected);
    showOnly(CarSelected);
}

void CarSelector::NotMoneyBack() {
    click();
    if (Blur) Blur->setEnabled(false);
}

} // namespace korvanta::small_garage
