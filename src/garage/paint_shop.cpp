/*
 * Recolours cars in the garage and in the city. In the garage a swatch is painted onto the body at
 * once, but becomes the car's colour only if it is owned; a purchase or an advert reward goes
 * through own(), which marks the choice with updatecolors() and stores the channels with
 * savecolors(). Start and going back reload the stored colour in a routine that repaints after a
 * short delay. savecolors() writes under the whichcar number and updatecolors() under currentCar,
 * so readers must use the matching one. The city part changes materials only and stores nothing.
 */
#include "garage/paint_shop.h"

#include "avatar/hero_outfits.h"
#include "common/keys.h"
#include "common/wallet.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/shop_common.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace korvanta::garage {

using shop::show;

namespace {

int whichCar(const Preferences& prefs) { return prefs.getInt(keys::whichcar); }
int currentCar(const Preferences& prefs) { return prefs.getInt(keys::currentCar); }

void paintBody(int car, Color color) {
    if (const MaterialPtr body = shop::bodyOf(car)) body->setColor(color);
}

/// Puts the car's kept colour back: under a livery or a texture the body stays untinted, as its model shows it.
void restoreBody(int car, Color kept) {
    const MaterialPtr body = shop::bodyOf(car);
    if (body) body->setColor(body->texture() ? korvanta::colors::white : kept);
}

void refreshCoins() {
    if (const Ref<car_selection> garage = car_selection::instance) garage->updatecash();
}

} // namespace

// Start and the restores

void Paint_controller::start() {
    instance = this;
    currentcar = whichCar(prefs());
    mainColor = storedBody(currentcar);
    startRoutine(loadcolorsaved());
    startRoutine(loadcolorneonsaved());
    Load();
    for (int i = freeSwatches; i < vehicle_color_instance.count(); ++i) vehicle_color_instance[i].price = swatchPrice;
}

Color Paint_controller::storedBody(int car) const {
    return shop::storedColor(prefs(), keys::bodyRed(car), keys::bodyGreen(car), keys::bodyBlue(car))
        .value_or(shop::factoryPaintOf(car));
}

void Paint_controller::Load() {
    // Ownership comes from the unlock keys that own() writes, where 1 means bought.
    for (int i = freeSwatches; i < vehicle_color_instance.count(); ++i) {
        vehicle_color_instance[i].Bought = prefs().getInt(keys::colorUnlocked(i)) == 1;
        show(paint_priceObj, !vehicle_color_instance[i].Bought);
    }
}

Routine Paint_controller::loadcolorsaved() {
    const int car = whichCar(prefs());
    // Reading the stored colour here also drops a previewed one that was never bought. The keys
    // below are read after the wait, so a choice made during the delay counts.
    mainColor = storedBody(car);
    co_await wait::seconds(restoreDelay);
    // The flag shop writes the same finish key: once updateflagtexture() has set textureFinish,
    // the body colour is not put back here until a colour is saved again.
    if (prefs().getInt(keys::finish) == keys::colourFinish && prefs().getInt(keys::bodyColor(currentCar(prefs()))) > 0)
        restoreBody(whichCar(prefs()), mainColor);
}

Routine Paint_controller::loadcolorneonsaved() {
    const int car = whichCar(prefs());
    // A car with no stored neon colour keeps the one already in the field.
    neonmainColor = shop::storedColor(prefs(), keys::neonRed(car), keys::neonGreen(car), keys::neonBlue(car))
                        .value_or(neonmainColor);
    co_await wait::seconds(neonRestoreDelay);
    if (prefs().getInt(keys::neonApplied) == 1 && prefs().getInt(keys::neonColor(currentCar(prefs()))) > 0)
        shop::lightNeon(currentCar(prefs()), neonmainColor);
}

void Paint_controller::openFor(int car) {
    currentcar = car;
    mainColor = storedBody(car);
    // No swatch is picked yet on a newly opened page, so the price and the buttons left over from
    // the last one are hidden until SetFinalColor() decides which to show.
    show(paint_priceObj, false);
    show(Buy_btn, false);
    show(reward_btn, false);
    show(Select_btn, false);
}

// Swatches

Color Paint_controller::swatchColor(int index) const {
    // A missing palette, a negative index and one past the last child all give white, so callers
    // can use the result without a check of their own.
    if (!colors || index < 0 || index >= colors->childCount()) return korvanta::colors::white;
    // A swatch button shows its colour on its "Colour" image.
    const Ref<Object> swatch = colors->child(index).findBelow("Colour");
    const auto image = swatch ? swatch->get<ui::Image>() : colors->child(index).get<ui::Image>();
    // Alpha is forced to 1 so that a half-transparent button image does not hand its transparency
    // to the paint.
    return image ? image->color.withAlpha(1) : korvanta::colors::white;
}

bool Paint_controller::isBought(int swatch) const {
    return vehicle_color_instance.hasIndex(swatch) && vehicle_color_instance[swatch].Bought;
}

// Previews a swatch and, if it is owned, makes it the car's colour in the same tap. For an unowned
// one the method stops after offering it, so the car's stored channels still hold the old colour
// and going back can restore it.
void Paint_controller::SetFinalColor(int index) {
    mainColor = swatchColor(index);
    paintBody(whichCar(prefs()), mainColor);
    // Buy_Function() and onreward() take the swatch from this key, so it has to be written before
    // the purchase buttons appear.
    prefs().setInt(keys::lastColor, index);
    prefs().setInt(keys::colorNumber, index);
    colornumber = index;
    if (colorprice && vehicle_color_instance.hasIndex(index))
        colorprice->text = std::to_string(vehicle_color_instance[index].price);
    shop::play(ausource, paintclip);
    if (!isBought(index)) {
        show(Buy_btn, true);
        show(paint_priceObj, true);
        show(reward_btn, true);
        show(Select_btn, false);
        return;
    }
    show(Buy_btn, false);
    show(reward_btn, false);
    show(paint_priceObj, false);
    show(Select_btn, true);
    // Needs colornumber and mainColor from above: the first is what updatecolors() marks, the
    // second what savecolors() stores.
    updatecolors();
    savecolors();
}

void Paint_controller::updatecolors() {
    const int car = currentCar(prefs());
    prefs().setInt(keys::bodyColor(car), colornumber);
    show(paint_priceObj, false);
    // These marks are not saved here; the callers follow with savecolors(), whose saveSoon()
    // covers them too.
    prefs().setInt(keys::colorSelected(colornumber), 1);
    prefs().setInt(keys::colorChosen(car), 1);
    prefs().setInt(keys::customTexture(car), 0);
    prefs().setInt(keys::textureApplied(car), 0);
    prefs().setInt(keys::finish, keys::colourFinish);
    // A colour replaces a livery or a texture, here as after a restart.
    if (const MaterialPtr body = shop::bodyOf(car)) body->setTexture(property::texture, nullptr);
}

void Paint_controller::savecolors() {
    const int car = whichCar(prefs());
    // Alpha is not stored, as body colours are made opaque before they get here.
    prefs().setFloat(keys::bodyRed(car), mainColor.r);
    prefs().setFloat(keys::bodyGreen(car), mainColor.g);
    prefs().setFloat(keys::bodyBlue(car), mainColor.b);
    prefs().setInt(keys::finish, keys::colourFinish);
    prefs().saveSoon();
}

// Common end of buying and of the advert reward. The unlock is recorded for the given swatch,
// while the car gets colornumber and mainColor, so SetFinalColor() must have previewed that same
// swatch before.
void Paint_controller::own(int swatch) {
    if (vehicle_color_instance.hasIndex(swatch)) vehicle_color_instance[swatch].Bought = true;
    show(paint_priceObj, false);
    show(Buy_btn, false);
    show(Select_btn, true);
    refreshCoins();
    prefs().setInt(keys::colorUnlocked(swatch), 1);
    shop::play(ausource, buyclip);
    updatecolors();
    savecolors();
    show(reward_btn, false);
    refreshCoins();
}

void Paint_controller::Buy_Function() {
    const int swatch = prefs().getInt(keys::lastColor);
    if (!vehicle_color_instance.hasIndex(swatch)) return;
    const int price = vehicle_color_instance[swatch].price;
    // Having exactly the price is enough: with a price of 1000, 1000 coins buy the swatch and
    // leave 0, while 999 show the notice and change nothing.
    if (prefs().getInt(common::keys::money) < price) {
        show(NotMoney, true);
        return;
    }
    common::creditMoney(prefs(), -price);
    own(swatch);
}

void Paint_controller::watchreward() {
    if (shop::saysNoNetwork(world(), MenuManager)) return;
    // Stays set while the advert is pending; onreward() clears it after the swatch is handed over.
    colorrewardbool = true;
    shop::askForAdvert(world());
}

void Paint_controller::onreward() {
    own(prefs().getInt(keys::lastColor));
    colorrewardbool = false;
}

// Factory colours, the palette and neon

void Paint_controller::activedefaultcolor(int index) {
    const int car = whichCar(prefs());
    // 0 marks a factory colour, where updatecolors() writes 1 for a swatch.
    prefs().setInt(keys::colorChosen(car), 0);
    prefs().setInt(keys::bodyColor(car), index);
    defaultcolr();
}

void Paint_controller::defaultcolr() {
    const int car = whichCar(prefs());
    if (!vehicle_color_instance.hasIndex(car)) return;
    const List<Color>& factory = vehicle_color_instance[car].color_car1;
    const int chosen = prefs().getInt(keys::bodyColor(currentCar(prefs())));
    // The key also holds swatch numbers, which can be larger than a car's factory list. With three
    // factory colours, 0 to 2 are used and 3 leaves both the paint and the stored colour as they
    // are.
    if (!factory.hasIndex(chosen)) return;
    mainColor = factory[chosen].withAlpha(1);
    paintBody(car, mainColor);
    // Stored as every other colour is, so that the factory colour is what comes back.
    savecolors();
}

// Palette colours are stored straight away, with no ownership or price involved. The bodyColor
// mark is not touched.
void Paint_controller::ActiveCurrentColor_new(int index) {
    if (!car_colors.hasIndex(index)) return;
    mainColor = car_colors[index].withAlpha(1);
    colornumber = index;
    savecolors();
    paintBody(whichCar(prefs()), mainColor);
}

// Neon takes its colours from the same swatch buttons as the body, but without asking whether the
// swatch was bought. The light changes first, then the choice and its channels are stored.
void Paint_controller::SetFinalColor_neon(int index) {
    neonmainColor = swatchColor(index);
    shop::lightNeon(whichCar(prefs()), neonmainColor);
    updateneoncolors(index);
    savecolorneon();
}

void Paint_controller::updateneoncolors(int index) {
    const int car = currentCar(prefs());
    prefs().setInt(keys::neonColor(car), index);
    prefs().setInt(keys::neonColorSelected(index), 1);
    show(Buy_btn, false);
    prefs().setInt(keys::neonColorChosen(car), 1);
    // Neon glows under the car: the body, and a livery on it, stay as they are.
    prefs().setInt(keys::neonApplied, 1);
}

void Paint_controller::savecolorneon() {
    const int car = whichCar(prefs());
    prefs().setFloat(keys::neonRed(car), neonmainColor.r);
    prefs().setFloat(keys::neonGreen(car), neonmainColor.g);
    prefs().setFloat(keys::neonBlue(car), neonmainColor.b);
    prefs().setInt(keys::finish, keys::colourFinish);
    prefs().saveSoon();
}

// Glass and gloss

void Paint_controller::OnTintChanged(float /*ignored*/) {
    const MaterialPtr glass = shop::glassOf(whichCar(prefs()));
    if (!glass || !slidertint) return;
    // The slider is read directly and only the alpha is replaced, so the glass keeps its own hue.
    mirrortintcolor = glass->color().withAlpha(slidertint->value());
    glass->setColor(mirrortintcolor);
}

void Paint_controller::painttype(float smooth) {
    Glossiness = smooth;
    if (const MaterialPtr body = shop::bodyOf(whichCar(prefs()))) body->setNumber(property::gloss, smooth);
}

void Paint_controller::backfromcolor() {
    startRoutine(loadcolorsaved());
    restoreBody(currentCar(prefs()), mainColor);
}

// In the city

const carcolorcontroller::VehicleSetting* carcolorcontroller::atHand() const {
    // The result points into vehicleSetting and is valid only while that list is unchanged. It is
    // null without a hero or when the hero's car number has no entry, so every caller tests it
    // first.
    const Ref<avatar::charactor_custom> hero = avatar::charactor_custom::instance;
    if (!hero || !vehicleSetting.hasIndex(hero->currentcar)) return nullptr;
    return &vehicleSetting[hero->currentcar];
}

void carcolorcontroller::setcolor(int index) {
    const VehicleSetting* car = atHand();
    if (car && car->bodymat && color.hasIndex(index)) car->bodymat->setColor(color[index]);
}

void carcolorcontroller::setwheel(int index) {
    const VehicleSetting* car = atHand();
    if (car && car->wheelmat && texture.hasIndex(index)) car->wheelmat->setTexture(property::texture, texture[index]);
}

void carcolorcontroller::ApplyRGBEffect(Color picked) {
    if (!rgb) return;
    if (const VehicleSetting* car = atHand(); car && car->bodymat) car->bodymat->setColor(picked);
}

void carcolorcontroller::start() { startRoutine(cycle()); }

Routine carcolorcontroller::cycle() {
    // The loop runs for as long as the routine does, even with the rainbow off; ApplyRGBEffect()
    // drops the colour then. Switching it on therefore shows at the next round, at most
    // changeInterval later.
    while (true) {
        const Color picked{random().unit(), random().unit(), random().unit(), 1};
        co_await wait::seconds(changeInterval);
        ApplyRGBEffect(picked);
    }
}

} // namespace korvanta::garage
