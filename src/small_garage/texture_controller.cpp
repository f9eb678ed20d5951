/*
 * Shows textures, flags and liveries on the garage's cars and sells the first two. The stored
 * finish number decides whether a body wears a colour, a texture, a livery or its factory look. A
 * pick goes on the material at once as a preview; coins through BuyFunc, or a reward noticed in
 * update, then make it owned. Leaving through back rebuilds the car from the stored values, so the
 * stored numbers, not the materials, are what lasts. Body colours are left to paintscript, which
 * may be absent.
 */
#include "small_garage/texture_controller.h"

#include "garage/car_loaders.h"
#include "garage/shop_common.h"
#include "platform/storage/gallery.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "small_garage/keys.h"
#include "small_garage/paint_controller.h"
#include "small_garage/three_car_stand.h"

namespace korvanta::small_garage {

using garage::shop::show;

// Materials

TexturePtr textureController::stored(const List<TexturePtr>& list, int number) const {
    // An empty list gives null; otherwise a number outside the list falls back to the first entry,
    // so 12 in a list of 10 gives entry 0.
    if (list.empty()) return nullptr;
    return list[number >= 0 && number < list.count() ? number : 0];
}

void textureController::textureOn(int car, const TexturePtr& texture) const {
    if (vehicleSetting.hasIndex(car) && vehicleSetting[car].bodymat)
        vehicleSetting[car].bodymat->setTexture(property::texture, texture);
}

void textureController::dress(int car, const TexturePtr& texture, int tint) const {
    textureOn(car, texture);
    // An empty palette leaves the tint that the material already has; a tint number outside the
    // palette uses the first colour.
    if (!color.empty() && vehicleSetting.hasIndex(car) && vehicleSetting[car].bodymat)
        vehicleSetting[car].bodymat->setColor(color[tint >= 0 && tint < color.count() ? tint : 0]);
}

void textureController::flagOn(int car, const TexturePtr& picture) const {
    if (vehicleSetting.hasIndex(car) && vehicleSetting[car].flagmat)
        vehicleSetting[car].flagmat->setTexture(property::texture, picture);
}

void textureController::flyFlag(int car, bool flown) const {
    // The model in the showroom's list comes first; the vehicle in this shop's own settings stands
    // in when the showroom or its entry is absent. A model with too few children to hold a flag is
    // passed over.
    const Ref<carselection> garage = carselection::instane;
    Ref<Object> model = garage && garage->Cars.hasIndex(car) ? garage->Cars[car] : Ref<Object>{};
    if (!model && vehicleSetting.hasIndex(car)) model = vehicleSetting[car].vehicle;
    if (model && model->childCount() > garage::layout::flag) model->child(garage::layout::flag).setActive(flown);
}

// Stores flagnumber, the last flag picked, so Activeflag has to set that number before this runs.
// Both callers write the same number to bodyFlag.
void textureController::keepFlag(int car) const {
    // In the keys that the car's own model reads wherever it appears.
    prefs().setInt(keys::carFlag(car), flagnumber);
    prefs().setInt(keys::carFlagApplied(car), 1);
    prefs().setInt(keys::flagShown(car), 1);
    flyFlag(car, true);
}

// Start and the frame

void textureController::start() {
    findNeighbours();
    instance = this;
    selecteditem = false;
    for (const Ref<Object>& hidden : {Locked, Buy, Select, paintpriceObj}) show(hidden, false);
    currentcar = W();
    show(reward_btn, false);
    show(reward_btn_2, false);
    const bool ownLivery = prefs().getInt(keys::customTexture(W())) != 0;
    if (prefs().getInt(keys::textureApplied(W())) != 0) {
        if (!ownLivery && prefs().getInt(keys::finish) == keys::textureFinish) {
            // The texture goes on now through textureCheck and once more after the delay in
            // restoreSoon.
            startRoutine(restoreSoon());
            textureCheck();
        }
    } else if (!ownLivery && prefs().getInt(keys::finish) == 0 && vehicleSetting.hasIndex(currentcar)) {
        maintexture = stored(vehicleSetting[currentcar].Texture_car1, 0);
        textureOn(currentcar, maintexture);
    }
    // One switch serves the whole garage. While it is 0 the cars get the first of their own flags;
    // otherwise only the current car's stored flag is put on here.
    if (prefs().getInt(keys::flagApplied) != 0)
        flagCheck();
    else
        for (int car = 0; car < carCount && car < vehicleSetting.count(); ++car)
            flagOn(car, stored(vehicleSetting[car].flag, 0));
}

void textureController::update() {
    if (!runonce) {
        runonce = true;
        // On the first frame only, and only for a texture finish, back rebuilds the body and flag
        // from storage and hides the price controls.
        if (prefs().getInt(keys::finish) == keys::textureFinish && prefs().getInt(keys::textureApplied(W())) > 0) {
            back();
            prefs().addInt(keys::textureCounter, 1);
        }
    }
    // rewardArrived takes the signal down, so one advert pays for one item. If both intents are
    // waiting, the flag is granted first and the texture waits for another signal.
    if (rewardArrived(flagitem)) {
        buyFlag();
        flagitem = false;
    }
    if (rewardArrived(textureitem)) {
        buyTexture();
        textureitem = false;
    }
    // SetCarSelected can point currentcar at another car; this brings it back to W() by the end of
    // the update.
    if (currentcar != W()) currentcar = W();
}

// Acts on texture and colour finishes only. A livery is left untouched, which lets SetCarSelected
// call this straight after loading one. Texture number 0 is not put on here, though back does put
// it on.
void textureController::textureCheck() {
    const int finish = prefs().getInt(keys::finish);
    if (finish == keys::textureFinish && prefs().getInt(keys::bodyTexture(currentcar)) > 0)
        dress(currentcar, stored(texturecar, prefs().getInt(keys::bodyTexture(currentcar))),
              prefs().getInt(keys::bodyTextureColor(currentcar)));
    if (finish == keys::colourFinish && paintscript) {
        paintscript->givePalette(currentcar, prefs().getInt(keys::bodyColor(W())));
        paintscript->bare(currentcar);
    }
}

Routine textureController::restoreSoon() {
    co_await wait::seconds(restoreDelay);
    // The finish and the numbers are read after the wait, so a finish changed during the delay is
    // respected. Dressing the car again also overrides whatever else was set on its material in
    // the meantime.
    if (prefs().getInt(keys::finish) == keys::textureFinish && prefs().getInt(keys::bodyTexture(currentcar)) > 0)
        dress(currentcar, stored(texturecar, prefs().getInt(keys::bodyTexture(currentcar))),
              prefs().getInt(keys::bodyTextureColor(currentcar)));
}

void textureController::flagCheck() {
    if (prefs().getInt(keys::flagApplied) == 1)
        flagOn(currentcar, stored(flagstexture, prefs().getInt(keys::bodyFlag(currentcar))));
}

// Liveries

void textureController::SetCarSelected(int car) {
    currentcar = car;
    if (prefs().getInt(keys::livery(car)) > 0 && prefs().getInt(keys::finish) == keys::liveryFinish) {
        const int slot = prefs().getInt(keys::livery(car)) - keys::liverySlotBase;
        // The path must be set before loadLivery, which reads the picture from it. The stored
        // number is the slot plus the base, so base + 2 means slot 2.
        savePath = keys::liveryFile(car, slot);
        loadLivery();
    }
    textureCheck();
}

void textureController::loadLivery() {
    const int stored = prefs().getInt(keys::livery(currentcar));
    const bool painted = prefs().getInt(keys::customTexture(currentcar)) == 1;
    // Six slots count, from the base to the base + 5. With any other number, a car marked as
    // painted loses its body texture and the check label reads "null".
    if (stored < keys::liverySlotBase || stored > keys::liverySlotBase + 5) {
        if (painted) textureOn(currentcar, nullptr);
        if (checkprefebvalue) {
            checkprefebvalue->setActive(true);
            if (const auto text = checkprefebvalue->get<ui::Text>()) text->text = "null";
        }
        return;
    }
    // A picture that cannot be read leaves the car as it is.
    std::optional<Bitmap> picture = loadSavedPicture(files(), savePath);
    if (!picture) return;
    // Picking an owned texture or buying one sets customTexture to 0, and the livery then stays
    // off even though its number is still stored.
    if (!painted) return;
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(*picture);
    texture->name = savePath;
    textureOn(currentcar, texture);
}

// Picking and buying

void textureController::ActiveCurrentColor(int index) {
    // The pick goes on the car before ownership is tested. For a texture not yet owned, the stored
    // finish and bodyTexture stay as they were, and back works from those.
    if (!texturecar.hasIndex(index)) return;
    maintexture = texturecar[index];
    mainColor = color.empty() ? colors::white : color[0];
    texturenumber = index;
    if (vehicleSetting.hasIndex(currentcar) && vehicleSetting[currentcar].bodymat)
        vehicleSetting[currentcar].bodymat->setColor(mainColor);
    textureOn(currentcar, maintexture);
    // Keeps the stored tint in step with the first palette colour just put on the material.
    prefs().setInt(keys::bodyTextureColor(currentcar), 0);
    if (prefs().getInt(keys::textureSelected(index)) <= 0) {
        // True only when the coins cover the price; with too few, these three flags keep their
        // earlier values.
        if (showPrice(price.hasIndex(index) ? price[index] : 0, " $", reward_btn)) {
            textureapplied = false;
            selecteditem = false;
            preview = true;
        }
        return;
    }
    prefs().setInt(keys::finish, keys::textureFinish);
    textureapplied = true;
    // Ends the car's livery, since loadLivery puts a picture on only while this is 1.
    prefs().setInt(keys::customTexture(W()), 0);
    show(Buy, false);
    showAdvertButton(reward_btn, false);
    show(paintpriceObj, false);
    prefs().setInt(keys::bodyTexture(currentcar), index);
    prefs().setInt(keys::textureApplied(W()), 1);
    show(Locked, false);
    selecteditem = false;
    preview = true;
    show(Select, true);
    // This flag is shared with the paint shop, and checktexture does nothing while it is true.
    paintcontroller::selecteditem = false;
}

// An owned flag is kept at once through keepFlag, which reads the flagnumber set here. One that is
// not owned leaves carFlag and flagShown alone, and from these back restores the earlier flag or
// takes the flag down.
void textureController::Activeflag(int index) {
    if (!flagstexture.hasIndex(index)) return;
    flagmaintexture = flagstexture[index];
    flagnumber = index;
    flagOn(currentcar, flagmaintexture);
    // Flown while it is looked at; leaving the page takes back a flag that was not bought.
    flyFlag(currentcar, true);
    if (prefs().getInt(keys::textureFlagSelected(index)) <= 0) {
        showPrice(flagprice.hasIndex(index) ? flagprice[index] : 0, "", reward_btn_2);
    } else {
        show(Buy, false);
        show(paintpriceObj, false);
        showAdvertButton(reward_btn_2, false);
        prefs().setInt(keys::bodyFlag(currentcar), index);
        keepFlag(currentcar);
        show(Locked, false);
        // A flag flies over the body's finish and leaves a livery on.
        selecteditem = false;
        preview = true;
        show(Select, true);
    }
    prefs().setInt(keys::flagApplied, 1);
}

// Grants the last texture picked and takes no coins: BuyFunc has already charged for it, or update
// has seen the reward. Ownership is stored by texture number alone, so one purchase opens it for
// the other cars too.
void textureController::buyTexture() {
    selecteditem = true;
    prefs().setInt(keys::bodyTexture(currentcar), texturenumber);
    show(paintpriceObj, false);
    prefs().setInt(keys::textureSelected(texturenumber), 1);
    preview = false;
    show(Buy, false);
    showAdvertButton(reward_btn, false);
    show(Select, true);
    prefs().setInt(keys::finish, keys::textureFinish);
    prefs().setInt(keys::textureApplied(W()), 1);
    showReceived(true);
    prefs().setInt(keys::customTexture(W()), 0);
}

// The flag's counterpart to buyTexture, reached by the same two ways. It leaves the finish and
// customTexture alone, so the body keeps its paint, texture or livery.
void textureController::buyFlag() {
    selecteditem = true;
    prefs().setInt(keys::bodyFlag(currentcar), flagnumber);
    keepFlag(currentcar);
    show(paintpriceObj, false);
    prefs().setInt(keys::textureFlagSelected(flagnumber), 1);
    show(Buy, false);
    showAdvertButton(reward_btn_2, false);
    show(Select, true);
    prefs().setInt(keys::flagApplied, 1);
}

// flagbool tells which page is open. Both branches fall back to a price of 0 just as the picks do,
// so the amount charged is the one shown, and pay returns false before anything is granted.
void textureController::BuyFunc() {
    if (!flagbool) {
        if (!pay(price.hasIndex(texturenumber) ? price[texturenumber] : 0, NotMoney)) return;
        buyTexture();
        textureapplied = true;
    } else {
        if (!pay(flagprice.hasIndex(flagnumber) ? flagprice[flagnumber] : 0, NotMoney)) return;
        buyFlag();
    }
}

// Passes the flag itself by reference, so askForAdvert raises the one that update will check for
// this page.
void textureController::skinunlock() { askForAdvert(flagbool ? flagitem : textureitem); }

// The car's own textures and flags

void textureController::nulltexture(int index) {
    // With this at 0 and no finish stored, start puts the car's own first texture on again.
    prefs().setInt(keys::textureApplied(W()), 0);
    prefs().setInt(keys::bodyTexture(currentcar), index);
    if (vehicleSetting.hasIndex(currentcar))
        textureOn(currentcar, stored(vehicleSetting[currentcar].Texture_car1, index));
    prefs().setInt(keys::customTexture(W()), 0);
}

void textureController::defaulttexture() { prefs().setInt(keys::customTexture(W()), 0); }

void textureController::nullflag() {
    for (int car = 0; car < flaggedCars && car < vehicleSetting.count(); ++car) {
        prefs().setInt(keys::bodyFlag(currentcar), 0);
        flagOn(car, stored(vehicleSetting[car].flag, 0));
    }
    // back reads flagShown, so clearing it keeps the flag down on later visits to this page; the
    // number in carFlag stays stored.
    prefs().setInt(keys::flagShown(currentcar), 0);
    flyFlag(currentcar, false);
}

// Leaving

void textureController::back() {
    // The stored finish picks the look to rebuild. For a colour or the factory look the body
    // texture is cleared as well, so that a previewed texture does not stay over the paint.
    const int finish = prefs().getInt(keys::finish);
    const auto factory = [&](int car) {
        if (paintscript) paintscript->giveFactory(car, 0);
    };
    const auto palette = [&](int car) {
        if (paintscript) paintscript->givePalette(car, prefs().getInt(keys::bodyColor(car)));
    };
    if (finish == keys::colourFinish) {
        palette(currentcar);
        textureOn(currentcar, nullptr);
    } else if (finish == keys::textureFinish) {
        dress(currentcar, stored(texturecar, prefs().getInt(keys::bodyTexture(currentcar))),
              prefs().getInt(keys::bodyTextureColor(currentcar)));
    } else if (finish == 0) {
        factory(currentcar);
        textureOn(currentcar, nullptr);
    } else if (finish == keys::liveryFinish) {
        // In each case below the livery is loaded first and the colour under it follows: factory
        // when bodyColor is 0, otherwise the palette's. The colour is left alone when only a
        // texture was applied: with bodyTexture 3, bodyColor 4, textureapplied true and
        // paintapplied false, the last case reloads the livery and sets no colour.
        const bool paintApplied = paintscript && paintscript->paintapplied;
        if (prefs().getInt(keys::bodyTexture(currentcar)) == 0 && textureapplied) {
            currentcar = W();
            SetCarSelected(W());
            factory(currentcar);
            textureapplied = false;
        } else if (prefs().getInt(keys::bodyColor(currentcar)) == 0) {
            currentcar = W();
            SetCarSelected(W());
            if (paintApplied) {
                factory(currentcar);
                // Cleared once acted on, so the next call does not take the same paint for a new
                // one.
                paintscript->paintapplied = false;
            } else if (!textureapplied) {
                factory(currentcar);
            }
        } else {
            currentcar = W();
            SetCarSelected(W());
            if (paintApplied) {
                palette(currentcar);
                paintscript->paintapplied = false;
            } else if (!textureapplied) {
                palette(currentcar);
            }
        }
    }
    hidePanel(reward_btn);
    show(reward_btn_2, false);
    // The flag that the car keeps, and no other.
    const bool flown = prefs().getInt(keys::flagShown(currentcar)) > 0;
    flyFlag(currentcar, flown);
    // Activeflag may have left another picture on the material, so the kept one is put back. A
    // number outside the list leaves the picture as it is.
    if (const int kept = prefs().getInt(keys::carFlag(currentcar)); flown && flagstexture.hasIndex(kept))
        flagOn(currentcar, flagstexture[kept]);
}

void textureController::checktexture() {
    // Applies only to a colour finish with no paint item marked as selected.
    if (!paintscript || paintcontroller::selecteditem || prefs().getInt(keys::finish) != keys::colourFinish) return;
    const int c = currentcar;
    const bool colourOwned = ownsColour(prefs(), c);
    if (ownsTexture(prefs(), c) && paintscript->preview) {
        dress(c, stored(texturecar, prefs().getInt(keys::bodyTexture(c))), prefs().getInt(keys::bodyTextureColor(c)));
    } else if (!colourOwned) {
        textureOn(c, nullptr);
        paintscript->giveFactory(c, 0);
    } else {
        paintscript->givePalette(c, prefs().getInt(keys::bodyColor(c)));
        textureOn(c, nullptr);
    }
    // This second test has the last word. An owned colour always ends as palette paint with no
    // texture, even if the first test dressed the car. Without an owned colour, an owned texture
    // stays on only while paintscript is previewing; otherwise the car ends in its factory look.
    if (!colourOwned && !paintscript->preview) {
        textureOn(c, nullptr);
        paintscript->giveFactory(c, 0);
    } else if (colourOwned) {
        paintscript->givePalette(c, prefs().getInt(keys::bodyColor(c)));
        textureOn(c, nullptr);
    }
}

// Leaves both advert buttons as they are, unlike hidePanel, which also hides the one passed to it.
void textureController::closecustome() {
    for (const Ref<Object>& hidden : {Buy, Locked, paintpriceObj, Select}) show(hidden, false);
}

} // namespace korvanta::small_garage
