/*
 * Turns the keys that the shops store back into parts, materials, plates and wheel settings on a
 * car model. The model's name gives the car's number, the number or name picks the keys, and each
 * stored value is checked against a list or range before it indexes or scales anything.
 * `loadspoiler` finds its holders first and then runs the base class, which loads parts before
 * looks; the garage calls the same two steps again when it pages to a car. Wheel tuning comes
 * later, from a delayed call. Old saves are converted just before the keys concerned are read,
 * each time behind a mark that stops a second pass.
 */
#include "garage/car_loaders.h"

#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/shop_common.h"
#include "garage/showroom.h"
#include "garage/wheel_tuning.h"
#include "platform/animation/animator.h"
#include "platform/render/light.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/gallery.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

#include <charconv>

namespace korvanta::garage {

namespace {

/// A stored number of a thing in a list of `count`; one outside it reads as the first.
int listed(const Preferences& prefs, std::string_view key, int count) {
    // With a count of 3, a stored 2 stays 2, while 3 and -1 both become 0. An empty list gives 0
    // as well, so callers that index a list with the result first check that it has entries.
    const int stored = prefs.getInt(key);
    return stored >= 0 && stored < count ? stored : 0;
}

/// A stored float within a slider's range, or nothing when none was stored or it is not finite.
std::optional<float> withinRange(const Preferences& prefs, std::string_view key, float least, float most) {
    // Keeps "never stored" apart from a stored 0, so that each caller can choose its own fallback
    // or leave the wheel alone.
    if (!prefs.has(key)) return {};
    const float stored = prefs.getFloat(key);
    // Needed before the clamp: every comparison with NaN is false, so `std::clamp` would hand it
    // back unchanged, and an infinity would pass as one end of the range.
    if (!std::isfinite(stored)) return {};
    return std::clamp(stored, least, most);
}

using shop::storedColor;

/// Shows child `shown` of `holder`, and with `only` hides the others.
void showChild(Object& holder, int shown, bool only) {
    // A `shown` that matches no child switches nothing on; with `only` the whole holder then ends
    // up hidden.
    for (int k = 0; k < holder.childCount(); ++k)
        if (k == shown)
            holder.child(k).setActive(true);
        else if (only)
            holder.child(k).setActive(false);
}

/// The livery that the painter saved for the car, from its copy in the data folder.
TexturePtr savedLivery(const DataFolder& files, const Preferences& prefs, int car) {
    // Three things must agree: the custom mark is exactly 1, the stored number reaches the slot
    // base, and the picture loads. If one fails the result is null, and `loadLooks` goes on to the
    // workshop texture or the paint.
    if (prefs.getInt(keys::customTexture(car)) != 1) return nullptr;
    const int stored = prefs.getInt(keys::livery(car));
    if (stored < keys::liverySlotBase) return nullptr;
    // Saved pictures are numbered from the base upwards, so a stored number equal to the base
    // means slot 0 of this car.
    const int slot = stored - keys::liverySlotBase;
    std::optional<Bitmap> picture = loadSavedPicture(files, keys::liveryFile(car, slot));
    if (!picture) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->bitmap = std::move(*picture);
    texture->name = keys::liveryFile(car, slot);
    return texture;
}

} // namespace

void settleFlagKeys(Preferences& prefs) {
    // The mark matters after the first pass: run again, the loop would switch on the flag of car 4
    // merely because flag 4 had been bought since.
    if (prefs.getInt(keys::flagsShownSettled) == 1) return;
    // The old key said both "flag n is bought" and "car n shows a flag": it keeps the first meaning, and every car
    // that it marked goes on showing its flag.
    for (int n = 0; n < keys::storedFlagNumbers; ++n)
        if (prefs.getInt(keys::flagUnlocked(n)) == 1) prefs.setInt(keys::flagShown(n), 1);
    prefs.setInt(keys::flagsShownSettled, 1);
}

void settleWheelSizes(Preferences& prefs) {
    // A later pass could give the old shared size to a car whose own size has not been stored yet,
    // so this too runs once.
    if (prefs.getInt(keys::wheelSizesSettled) == 1) return;
    // Copies only to cars that were marked as sized and have no size of their own, so a newer
    // choice is never overwritten. Without a shared size there is nothing to copy, but the save is
    // still marked as settled.
    if (prefs.has(keys::wheelSize))
        for (int car = 0; car < keys::tunedCars; ++car)
            if (prefs.getInt(keys::wheelScaleSaved(car)) > 0 && !prefs.has(keys::carWheelSize(car)))
                prefs.setFloat(keys::carWheelSize(car), prefs.getFloat(keys::wheelSize));
    prefs.setInt(keys::wheelSizesSettled, 1);
}

std::optional<int> carNumberOf(const Object& model) {
    const std::string& name = model.name();
    int number = 0;
    // `from_chars` stops at the first character that is not part of the number, hence the check
    // that it reached the end. "12" gives 12, while "12(Clone)", an empty name and a number too
    // large for an int give nothing.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size()) return {};
    return number;
}

// Body parts and looks

void loadbodydata::awake() {
    // Comes before both loads because every key below is built from this number. A name that is
    // not a number leaves `carnumber` as it was set.
    if (const auto number = carNumberOf(object())) carnumber = *number;
    loadParts();
    loadLooks();
}

void loadbodydata::loadParts() {
    // Must run before `flagShown` is read below, or a save with only the old flag keys would show
    // no flag the first time.
    settleFlagKeys(prefs());
    const Preferences& store = prefs();
    value = listed(store, keys::spoilerNumber(carnumber), layout::spoilerCount);
    bodykitnumber = listed(store, keys::bodyKitNumber(carnumber), layout::bodyKitCount);
    // Spoiler, neon and flag are only ever switched on here. When a key is unset, the part stays
    // as the model has it.
    if (store.getFlag(keys::spoilerFitted(carnumber)) && spoilerpart) {
        spoilerpart->setActive(true);
        showChild(*spoilerpart, value, true);
    }
    if (store.getInt(keys::neonFitted(carnumber)) > 0 && neonlight) neonlight->setActive(true);
    if (store.getInt(keys::flagShown(carnumber)) > 0 && flag) flag->setActive(true);
    if (!bodykit) return;
    const bool kitSaved = store.getInt(keys::bodyKitSaved(carnumber)) > 0;
    // Without a saved kit this shows child 0, the plain body. The last argument is false, so the
    // other children keep their state.
    showChild(*bodykit, kitSaved ? bodykitnumber : 0, false);
}

void loadbodydata::loadLooks() const {
    const Ref<Loadcolor> looks = object().get<Loadcolor>();
    if (!looks) return;
    const Preferences& store = prefs();
    const int car = carnumber;
    if (looks->bodymat) {
        // Every colour chosen is stored, a factory colour too; a car never painted keeps its factory paint.
        const std::optional<Color> painted =
            storedColor(store, keys::bodyRed(car), keys::bodyGreen(car), keys::bodyBlue(car));
        // The livery comes first, then the workshop's texture, then the plain colour. The texture
        // is looked up only when no livery was loaded, so a broken picture file still leaves the
        // car with a finish.
        TexturePtr picture = savedLivery(files(), store, car);
        // Else a texture that the workshop sold for the car, until a colour or a livery replaced it.
        const int texture = store.getInt(keys::bodyTexture(car));
        if (!picture && store.getInt(keys::textureApplied(car)) == 1 && texture > 0 &&
            texture < looks->bodytextures.count())
            picture = looks->bodytextures[texture];
        // A livery or texture holds the paint under it.
        looks->bodymat->setColor(picture ? colors::white : painted.value_or(looks->factoryColor));
        // Set on every call, with or without a picture, because the garage runs this again on a
        // model that may still wear an earlier one.
        looks->bodymat->setTexture(property::texture, picture);
    }
    // The plate style, one for every car, once the workshop sold or gave one.
    const int plateStyle = store.getInt(keys::plateStyle);
    // The style must be both chosen and marked as selected under its stored number. The picture's
    // index goes through `listed`, so a style past the end of the list takes the first picture.
    if (looks->platemat && !looks->platetextures.empty() && store.getInt(keys::plateStyleChosen) == 1 &&
        store.getInt(keys::plateStyleSelected(plateStyle)) > 0) {
        looks->platemat->setTexture(
            property::texture, looks->platetextures[listed(store, keys::plateStyle, looks->platetextures.count())]);
        for (const Ref<Object>& panel : looks->platestyles)
            if (panel) panel->setActive(true);
    }
    if (looks->neonmat)
        if (const auto neon = storedColor(store, keys::neonRed(car), keys::neonGreen(car), keys::neonBlue(car))) {
            looks->neonmat->setColor(*neon);
            looks->neonmat->setColor(property::emission, *neon);
            // The neon holder may be switched off while its colour is loaded, so inactive lights
            // are searched too; otherwise they would light up later in their old colour.
            if (neonlight)
                for (const Ref<Light>& glow : neonlight->getAllInChildren<Light>(Search::IncludeInactive))
                    glow->color = *neon;
        }
    // Acts only when the car has a stored number. A car without one keeps the tyre or rim picture
    // its material came with, instead of being given the first in the list.
    const auto fitTexture = [&](const MaterialPtr& material, const List<TexturePtr>& choices, std::string_view key) {
        if (material && !choices.empty() && store.has(key))
            material->setTexture(property::texture, choices[listed(store, key, choices.count())]);
    };
    fitTexture(looks->tiretexture, looks->tyres, keys::tyreNumber(car));
    fitTexture(looks->rimtexture, looks->rims, keys::rimNumber(car));
    // Unlike tyres and rims, the flag does not ask whether a key was stored: its material gets an
    // entry of the list on each call.
    if (looks->flagmat && !looks->flags.empty())
        looks->flagmat->setTexture(property::texture,
                                   looks->flags[listed(store, keys::carFlag(car), looks->flags.count())]);
}

void loadspoiler::awake() {
    Object& model = object();
    // The flag is child 3, so the model needs at least four children. With fewer, none of the
    // holders is taken and those already set remain.
    if (model.childCount() > layout::flag) {
        spoilerpart = model.child(layout::spoilers);
        bodykit = model.child(layout::bodyKits);
        neonlight = model.child(layout::neon);
        flag = model.child(layout::flag);
    }
    // Last, because the base class skips every holder that is still null.
    loadbodydata::awake();
}

// Parts made when first shown

void loadoncespolier::awake() {
    // The three lists run in step: spoiler i goes under parent i and to place i, so `parent` and
    // `spwanposition` must be at least as long as `spoiler`.
    for (int i = 0; i < spoiler.count(); ++i) {
        Object& made = world().instantiate(spoiler[i], {.parent = parent.at(i)});
        // The place supplies only the position; scale and rotation are reset relative to the
        // parent.
        made.setPosition(spwanposition.at(i)->position());
        made.setLocalScale(Vec3{1});
        made.setLocalRotation({});
        activespoiler = made;
    }
}

void loadactivebodykit::awake() {
    if (!bodykit) return;
    Object& made = world().instantiate(bodykit, {.parent = parent});
    made.setPosition(spwanposition->position());
    made.setLocalScale(Vec3{1});
    made.setLocalRotation({});
    activebody = made;
}

void bodykitanimdisable::disableanim() {
    if (const auto animator = get<Animator>()) animator->setEnabled(false);
}

// Number plates

std::optional<Color> numberplate::letteringOf(int style) {
    static constexpr int whiteStyles[] = {5, 8, 11, 16, 17, 19, 21};
    static constexpr int blackStyles[] = {6, 7, 9, 10, 12, 13, 14, 15, 17, 18, 20, 22, 23};
    // Style 17 stands in both lists and gets white, because this list is searched first.
    if (std::ranges::find(whiteStyles, style) != std::end(whiteStyles)) return colors::white;
    // Styles below 5 are black without being listed. Together the lists cover 5 to 23, so only 24
    // and above give no colour, and the plate then keeps its own.
    if (style < 5 || std::ranges::find(blackStyles, style) != std::end(blackStyles)) return colors::black;
    return {};
}

void numberplate::awake() {
    if (!numberplatetxt) return;
    numberplatetxt->text = prefs().getString(keys::plateText, keys::plateDefault);
    if (const auto lettering = letteringOf(prefs().getInt(keys::plateStyle))) numberplatetxt->color = *lettering;
}

// Collecting the plates relies on `car_selection::instance`, which is set once the garage has made
// its models. If this wakes earlier, it finds none. A plate with a positive local z goes to
// `frontplate`, any other to `numberplates`.
void TextController::awake() {
    // Unless it was given plates, it writes on those of every car in the garage.
    if (numberplates.empty() && car_selection::instance)
        for (const car_selection::VehicleSetting& car : car_selection::instance->vehicleSetting)
            if (car.vehicle)
                for (const Ref<numberplate>& plate :
                     car.vehicle->getAllInChildren<numberplate>(Search::IncludeInactive))
                    (plate->object().localPosition().z > 0 ? frontplate : numberplates)
                        .push_back(plate->numberplatetxt);
    display();
    if (inputfield) input = inputfield->getInChildren<ui::InputField>(Search::IncludeInactive);
    // Follows `display`, which leaves the plates blank when no text is stored; this call then puts
    // the default text on them.
    write(prefs().getString(keys::plateText, keys::plateDefault));
}

void TextController::update() {
    // Until the player has written a text, the plates keep the one that they were given.
    if (editnumberplate) write(prefs().getString(keys::plateText, keys::plateDefault));
}

void TextController::write(const std::string& text) {
    for (const auto* plates : {&numberplates, &frontplate})
        for (const Ref<TextRenderer>& plate : *plates)
            if (plate) plate->text = text;
}

void TextController::display() { write(prefs().getString(keys::plateText)); }

void TextController::edit() {
    editnumberplate = true;
    if (input) input->setText(prefs().getString(keys::plateText, keys::plateDefault));
}

void TextController::done() {
    // The limit counts bytes. A UTF-8 character takes up to four, so 10 * 4 = 40 bytes never cuts
    // a text of ten characters short.
    if (input) prefs().setString(keys::plateText, input->text().substr(0, std::size_t(longestText) * 4));
    if (inputfield) inputfield->setActive(false);
    editnumberplate = false;
    display();
}

// Wheel tuning

void detailwheelloader::awake() {
    Object& model = object();
    // A model named by a number overrides any `carname` set beforehand. A given name survives only
    // on a model with another kind of name.
    if (carname.empty() || carNumberOf(model)) carname = model.name();
    if (!carcontroller) carcontroller = model.get<vehicles::Zelt_CarControllerV3>();
    if (const auto wheels = model.get<get_targets>()) wheels->gettires();
}

void detailwheelloader::update() {
    // `Load` itself sets `once`, so it is asked for in each frame until the first call has run,
    // 0.2 seconds after the first request.
    if (!once) callAfter("Load", loadDelay, &detailwheelloader::Load);
}

void detailwheelloader::Load() {
    using namespace tuningRange;
    Object& model = object();
    carnum = carNumberOf(model).value_or(carnum);
    // Has to precede the reading of `carWheelSize` below, since it may be what fills that key from
    // the old shared size.
    settleWheelSizes(prefs());
    const Preferences& store = prefs();
    // Set before the controller is checked, so that a model without one stops asking as well.
    once = true;
    if (!carcontroller) return;
    vehicles::Zelt_CarControllerV3& car = *carcontroller;
    const auto setCamber = [](const Ref<vehicles::Zelt_WheelCollider>& wheel, float camber) {
        if (!wheel) return;
        wheel->camber = camber;
        wheel->WheelAlign();
    };
    // The mark goes by the car's number, the values by its name. Once the mark is set, a missing
    // or non-finite camber counts as 0; without it the wheels are not touched.
    if (store.getInt(keys::camberSaved(carnum)) > 0) {
        FrontCamber = withinRange(store, keys::frontCamber(carname), leastCamber, mostCamber).value_or(0);
        BackCamber = withinRange(store, keys::backCamber(carname), leastCamber, mostCamber).value_or(0);
        offset = withinRange(store, keys::wheelOffset(carname), leastCamber, mostCamber).value_or(0);
        setCamber(car.FrontLeftWheelCollider, FrontCamber);
        setCamber(car.FrontRightWheelCollider, FrontCamber);
        setCamber(car.RearLeftWheelCollider, BackCamber);
        setCamber(car.RearRightWheelCollider, BackCamber);
    }
    if (store.getInt(keys::wheelScaleSaved(carnum)) > 0)
        if (const auto size = withinRange(store, keys::carWheelSize(carnum), leastWheelSize, mostWheelSize))
            if (const auto wheels = model.get<get_targets>())
                for (int i = 0; i < 4 && i < wheels->targets.count(); ++i) {
                    Object& shown = *wheels->targets[i];
                    // Only the x scale changes, and only on wheels still below `handSizedWheel`;
                    // larger ones keep the size they were modelled with.
                    if (shown.localScale().x < handSizedWheel)
                        shown.setLocalScale({*size, shown.localScale().y, shown.localScale().z});
                }
    // One stored height, the front one, serves all four wheels. If it is missing or not finite,
    // the suspension stays as it is, unlike the camber, which falls back to 0.
    if (store.getInt(keys::suspensionSaved(carnum)) > 0)
        if (const auto travel = withinRange(store, keys::frontHeight(carname), leastSuspension, mostSuspension)) {
            Frontsuspension = *travel;
            for (const auto& wheel : {car.FrontLeftWheelCollider, car.FrontRightWheelCollider,
                                      car.RearLeftWheelCollider, car.RearRightWheelCollider})
                if (wheel) {
                    wheel->wheelCollider().suspensionDistance = Frontsuspension;
                    wheel->WheelAlign();
                }
        }
}

void DetailsLoader::awake() {
    using namespace tuningRange;
    Object& model = object();
    if (CarName.empty()) CarName = model.name();
    CarController = get<vehicles::Zelt_CarControllerV3>();
    if (!CarController) return;
    const Preferences& store = prefs();
    // No saved mark is asked for here, so every wheel present is set even for a car never tuned:
    // camber 0 and the least suspension travel of the range.
    const auto stored = [&](const std::string& key, float least, float most, float otherwise) {
        return withinRange(store, key, least, most).value_or(otherwise);
    };
    const float front = stored(keys::frontCamber(CarName), leastCamber, mostCamber, 0);
    const float back = stored(keys::backCamber(CarName), leastCamber, mostCamber, 0);
    const float travel = stored(keys::frontHeight(CarName), leastSuspension, mostSuspension, leastSuspension);
    vehicles::Zelt_CarControllerV3& car = *CarController;
    const std::pair<Ref<vehicles::Zelt_WheelCollider>, float> wheels[] = {{car.FrontLeftWheelCollider, front},
                                                                          {car.FrontRightWheelCollider, front},
                                                                          {car.RearLeftWheelCollider, back},
                                                                          {car.RearRightWheelCollider, back}};
    for (const auto& [wheel, camber] : wheels)
        if (wheel) {
            wheel->camber = camber;
            wheel->wheelCollider().suspensionDistance = travel;
        }
}

} // namespace korvanta::garage
