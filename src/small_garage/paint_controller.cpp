/*
 * Puts palette and factory colours on the cars' body materials and records them in the
 * preferences. A pick goes through ActiveCurrentColor: an owned colour is recorded at once, and
 * one not owned is shown with its price until BuyFunc or an advert reward calls record. update
 * watches for that reward and takes currentcar from W again each time, so another car handed to
 * SetCarSelected holds only until then. The stored finish decides what the restoring methods put
 * back.
 */
#include "small_garage/paint_controller.h"

#include "garage/shop_common.h"
#include "platform/storage/preferences.h"
#include "small_garage/keys.h"
#include "small_garage/texture_controller.h"

namespace korvanta::small_garage {

using garage::shop::show;

namespace {

// The list must not be empty, which the callers check first. With three colours, both 5 and -1
// give the first one.
template <class T> const T& entry(const List<T>& list, int index) {
    return list[index >= 0 && index < list.count() ? index : 0];
}

} // namespace

// Two records have to agree: the car wears a palette colour, and that colour's number is marked as
// owned. The mark belongs to the number and not to a car, so a colour bought for one car counts
// for the others.
bool ownsColour(const Preferences& prefs, int car) {
    return prefs.getInt(keys::colorChosen(car)) == 1 &&
           prefs.getInt(keys::colorSelected(prefs.getInt(keys::bodyColor(car)))) > 0;
}

bool ownsTexture(const Preferences& prefs, int car) {
    return prefs.getInt(keys::textureSelected(prefs.getInt(keys::bodyTexture(car)))) > 0;
}

// Materials

void paintcontroller::paint(int car, Color shown) const {
    if (vehicleSetting.hasIndex(car) && vehicleSetting[car].bodymat) vehicleSetting[car].bodymat->setColor(shown);
}

void paintcontroller::givePalette(int car, int number) const {
    if (!color.empty()) paint(car, entry(color, number));
}

void paintcontroller::giveFactory(int car, int number) const {
    if (vehicleSetting.hasIndex(car) && !vehicleSetting[car].color_car1.empty())
        paint(car, entry(vehicleSetting[car].color_car1, number));
}

void paintcontroller::keepFactory(int car, int number) const {
    if (vehicleSetting.hasIndex(car) && !vehicleSetting[car].color_car1.empty())
        keep(car, entry(vehicleSetting[car].color_car1, number));
}

void paintcontroller::bare(int car) const {
    if (vehicleSetting.hasIndex(car) && vehicleSetting[car].bodymat)
        vehicleSetting[car].bodymat->setTexture(property::texture, nullptr);
}

void paintcontroller::keep(int car, Color shown) const {
    prefs().setFloat(keys::bodyRed(car), shown.r);
    prefs().setFloat(keys::bodyGreen(car), shown.g);
    prefs().setFloat(keys::bodyBlue(car), shown.b);
    prefs().setInt(keys::textureApplied(car), 0);
}

// Start and the frame

void paintcontroller::start() {
    findNeighbours();
    instance = this;
    selecteditem = false;
    currentcar = W();
    hidePanel(reward_btn);
    // A car without a palette colour gets its first factory colour only while no finish is
    // recorded, so that a texture or livery is not painted over.
    if (prefs().getInt(keys::colorChosen(W())) != 0) {
        colourCheck();
        if (prefs().getInt(keys::finish) == keys::colourFinish) startRoutine(restoreSoon());
    } else if (prefs().getInt(keys::finish) == 0 && vehicleSetting.hasIndex(currentcar) &&
               !vehicleSetting[currentcar].color_car1.empty()) {
        mainColor = vehicleSetting[currentcar].color_car1[0];
        paint(currentcar, mainColor);
    }
}

Routine paintcontroller::restoreSoon() {
    co_await wait::seconds(restoreDelay);
    const int onStand = listed(prefs(), keys::currentCar, carCount);
    // The finish is tested again because it may have changed during the wait.
    if (prefs().getInt(keys::finish) == keys::colourFinish && prefs().getInt(keys::bodyColor(onStand)) > 0)
        givePalette(currentcar, prefs().getInt(keys::bodyColor(W())));
}

void paintcontroller::update() {
    // record works from colornumber and mainColor as they stand when the reward arrives, so the
    // last pick decides what is granted.
    if (rewardArrived(paintitem)) {
        record(true);
        paintitem = false;
    }
    currentcar = W();
}

void paintcontroller::colourCheck() {
    // The colour of the car on show, which a page turn hands over before it is chosen.
    const int number = prefs().getInt(keys::bodyColor(currentcar));
    // A number of 0 or less stands for the factory colour here. A higher one is a place in the
    // palette and is shown only under the colour finish.
    if (number <= 0)
        giveFactory(currentcar, 0);
    else if (prefs().getInt(keys::finish) == keys::colourFinish)
        givePalette(currentcar, number);
}

void paintcontroller::SetCarSelected(int car) {
    // Set before anything else because colourCheck works on currentcar, not on the argument.
    currentcar = car;
    if (prefs().getInt(keys::livery(car)) > 0) return; // The livery stays.
    if (prefs().getInt(keys::colorChosen(car)) > 0) {
        colourCheck();
    } else if (vehicleSetting.hasIndex(car) && !vehicleSetting[car].color_car1.empty()) {
        mainColor = vehicleSetting[car].color_car1[0];
        paint(car, mainColor);
    }
}

void paintcontroller::Load() {
    for (int i = 0; i < loadedCars && i < vehicleSetting.count(); ++i)
        vehicleSetting[i].Bought = prefs().getInt(keys::paintUnlocked(i)) == 1;
}

// Picking and buying

void paintcontroller::ActiveCurrentColor(int index) {
    if (!color.hasIndex(index)) return;
    mainColor = color[index];
    if (sparymat) sparymat->setColor(mainColor);
    colornumber = index;
    // The paint goes on before ownership is looked at, so a colour not yet owned is seen on the
    // car as a preview. Nothing has been recorded at this point, which lets back paint from the
    // old records.
    paint(currentcar, mainColor);
    if (prefs().getInt(keys::colorSelected(colornumber)) <= 0) {
        // A colour without an entry in the price list is offered at 0.
        if (showPrice(price.hasIndex(index) ? price[index] : 0, "", reward_btn)) {
            paintapplied = false;
            selecteditem = false;
            preview = true;
        }
        return;
    }
    show(Buy, false);
    show(paintpriceObj, false);
    // These records belong together: colourCheck and back go by the finish and the number, while
    // keep stores the channels themselves. Changing one of them alone would let the shop and the
    // stored colour disagree.
    prefs().setInt(keys::finish, keys::colourFinish);
    paintapplied = true;
    prefs().setInt(keys::customTexture(W()), 0);
    prefs().setInt(keys::bodyColor(W()), index);
    prefs().setInt(keys::colorChosen(W()), 1);
    keep(W(), mainColor);
    selecteditem = true;
    preview = false;
    show(Select, true);
    showAdvertButton(reward_btn, false);
    // checktexture leaves the car alone while this flag is set, so it has to go when a colour
    // takes over from a texture.
    textureController::selecteditem = false;
    // A colour shows as a colour: a texture or livery under it goes.
    bare(currentcar);
}

// The common end of a purchase, an advert reward and ActiveCurrentColor_new. It takes no coins and
// trusts that a pick has already set colornumber and mainColor. The colour becomes owned for the
// whole garage, but is put on record as worn by car W alone.
void paintcontroller::record(bool withSelect) {
    selecteditem = true;
    prefs().setInt(keys::bodyColor(W()), colornumber);
    show(paintpriceObj, false);
    if (withSelect) show(Select, true);
    showAdvertButton(reward_btn, false);
    prefs().setInt(keys::colorSelected(colornumber), 1);
    show(Buy, false);
    preview = false;
    prefs().setInt(keys::colorChosen(W()), 1);
    prefs().setInt(keys::finish, keys::colourFinish);
    keep(W(), mainColor);
    bare(W());
}

void paintcontroller::ActiveCurrentColor_new(int index) {
    if (!color.hasIndex(index)) return;
    mainColor = color[index];
    if (sparymat) sparymat->setColor(mainColor);
    colornumber = index;
    // No price is asked on this path, as record marks the colour as owned straight away. The false
    // leaves the Select button as it was.
    record(false);
    paintapplied = true;
    prefs().setInt(keys::customTexture(W()), 0);
    paint(listed(prefs(), keys::currentCar, carCount), mainColor);
}

void paintcontroller::BuyFunc() {
    // pay comes first, so a refused payment leaves the records and the ownership marks as they
    // were.
    if (!pay(price.hasIndex(colornumber) ? price[colornumber] : 0, NotMoney)) return;
    record(true);
    paintapplied = true;
    prefs().setInt(keys::customTexture(W()), 0);
    showReceived(false);
}

// Factory colours

void paintcontroller::activedefaultcolor(int index) {
    // With colorChosen at 0, bodyColor is written as a place in the car's own factory list and not
    // in the palette. Index 2 stores 2 and puts on the third factory colour.
    prefs().setInt(keys::colorChosen(W()), 0);
    if (sparymat) sparymat->setColor(mainColor);
    prefs().setInt(keys::bodyColor(W()), index);
    giveFactory(currentcar, prefs().getInt(keys::bodyColor(W())));
    keepFactory(W(), index);
}

void paintcontroller::activedefaultcolor_new(int index) {
    const int onStand = listed(prefs(), keys::currentCar, carCount);
    // The records written here are those of the car that currentCar names, where
    // activedefaultcolor writes those of W.
    prefs().setInt(keys::colorChosen(onStand), 0);
    if (sparymat) sparymat->setColor(mainColor);
    prefs().setInt(keys::bodyColor(onStand), index);
    giveFactory(currentcar, prefs().getInt(keys::bodyColor(onStand)));
    keepFactory(onStand, index);
}

// Leaving

void paintcontroller::back() {
    hidePanel(reward_btn);
    // Read once, so that just one of the cases below applies even though SetCarSelected and the
    // painting run in between.
    const int finish = prefs().getInt(keys::finish);
    if (finish == keys::colourFinish) givePalette(currentcar, prefs().getInt(keys::bodyColor(W())));
    if (finish == 0) giveFactory(currentcar, 0);
    if (finish == keys::liveryFinish) {
        currentcar = W();
        SetCarSelected(W());
        // The colour under a recorded texture is put back only if a colour was applied in this
        // shop. Clearing paintapplied afterwards keeps a second call from doing it again.
        if (prefs().getInt(keys::bodyTexture(W())) != 0 && paintapplied) {
            const int number = prefs().getInt(keys::bodyColor(W()));
            if (number == 0)
                giveFactory(currentcar, 0);
            else
                givePalette(currentcar, number);
            paintapplied = false;
        }
    }
}

void paintcontroller::checktexture() {
    // Goes on only when a texture is the recorded finish, none is selected now and the player does
    // not own the one on record. The car then falls back to its owned palette colour, or else to
    // its first factory colour.
    if (textureController::selecteditem || prefs().getInt(keys::finish) != keys::textureFinish ||
        ownsTexture(prefs(), currentcar))
        return;
    if (!ownsColour(prefs(), currentcar))
        giveFactory(currentcar, 0);
    else if (prefs().getInt(keys::bodyColor(W())) > 0)
        givePalette(currentcar, prefs().getInt(keys::bodyColor(W())));
}

void paintcontroller::getcolor() { prefs().setInt(keys::finish, keys::colourFinish); }

void paintcontroller::Activespray(int /*ignored*/) { show(spray1, true); }

// Closes the sale on screen only: no preference is written, so the colour stays as owned or
// unowned as it was.
void paintcontroller::OnDisablebuy() {
    show(paintpriceObj, false);
    show(Select, true);
    showAdvertButton(reward_btn, false);
    show(Buy, false);
    showReceived(false);
}

} // namespace korvanta::small_garage
