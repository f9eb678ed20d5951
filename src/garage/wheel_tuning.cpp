/*
 * Puts camber, suspension travel, wheel size and wheel offset on the car on the stand, and keeps
 * them in preferences. The methods look up the current car and its wheels when they act, so a
 * panel opened for one car works on the next. Camber and suspension changes touch only the wheels
 * and the fields until saveCamber or saveSuspension stores them, whereas wheel size and the
 * slider's offset are stored as they change. Flags kept per car number tell Load which stored
 * values to apply.
 */
#include "garage/wheel_tuning.h"

#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "garage/keys.h"
#include "garage/shop_common.h"
#include "garage/showroom.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/wheels/wheel.h"

namespace korvanta::garage {

using shop::show;
using vehicles::Zelt_WheelCollider;

namespace {

/// The name of the model of car `car`, which begins its tuning keys; its number when the garage has no such model.
std::string modelName(int car) {
    const Ref<Object> model = shop::modelOf(car);
    return model ? model->name() : std::to_string(car);
}

int currentCar(const Preferences& prefs) { return prefs.getInt(keys::currentCar); }

// A NaN or infinite value reads as 0, and one outside the range as the nearer limit, so a damaged
// save can't tilt a wheel beyond what the range allows.
float storedCamber(const Preferences& prefs, const std::string& key) {
    const float stored = prefs.getFloat(key);
    return std::isfinite(stored) ? std::clamp(stored, tuningRange::leastCamber, tuningRange::mostCamber) : 0;
}

} // namespace

// Set-up

void detailtunecar::awake() {
    instance = this;
    once = true;
}

void detailtunecar::onEnable() {
    // Set-up is scheduled once, however often the panel opens. Both calls have the same delay, but
    // Load doesn't depend on their order: it takes its wheels from the controller, and sizeWheels
    // refreshes the lists itself.
    if (setUp) return;
    setUp = true;
    callAfter("AssignTransforms", setUpDelay, &detailtunecar::AssignTransforms);
    callAfter("Load", setUpDelay, &detailtunecar::Load);
}

void detailtunecar::AssignTransforms() {
    // The wheels of the car on the stand, which the page may have turned to since the panel first opened.
    const Ref<Object> model = shop::modelOf(currentCar(prefs()));
    // The car last shown is used only when the garage has no model for the current number.
    const Ref<get_targets> wheels = model ? model->get<get_targets>() : get_targets::instance;
    if (!wheels) return;
    transformToAdd.clear();
    transformwheelscollider.clear();
    for (int i = 0; i < wheels->targets.count(); ++i) transformToAdd.push_back(wheels->targets[i]);
    for (int i = 0; i < 4 && i < wheels->wheelcolliders.count(); ++i)
        transformwheelscollider.push_back(wheels->wheelcolliders[i]);
}

// The order is front left, front right, rear left, rear right: indices below 2 are front and even
// ones left, which setCamber and ApplyOffset rely on. An entry may be empty, so callers test each.
// Without a model or controller the list is empty and the setters do nothing.
List<Ref<Zelt_WheelCollider>> detailtunecar::wheelsOfStand() const {
    const Ref<Object> model = shop::modelOf(currentCar(prefs()));
    const auto car = model ? model->get<vehicles::Zelt_CarControllerV3>() : Ref<vehicles::Zelt_CarControllerV3>{};
    if (!car) return {};
    return {car->FrontLeftWheelCollider, car->FrontRightWheelCollider, car->RearLeftWheelCollider,
            car->RearRightWheelCollider};
}

void detailtunecar::setCamber(bool front, float degrees) {
    const List<Ref<Zelt_WheelCollider>> wheels = wheelsOfStand();
    for (int i = 0; i < wheels.count(); ++i)
        if (wheels[i] && (i < 2) == front) {
            wheels[i]->camber = degrees;
            wheels[i]->WheelAlign();
        }
}

void detailtunecar::setTravel(float distance) {
    for (const Ref<Zelt_WheelCollider>& wheel : wheelsOfStand())
        if (wheel) {
            wheel->wheelCollider().suspensionDistance = distance;
            wheel->WheelAlign();
        }
}

// Sets the x scale outright and keeps y and z, so repeating a size changes nothing further. The
// lists are refreshed first so that the size goes to the car now on the stand.
void detailtunecar::sizeWheels(float scale) {
    AssignTransforms();
    for (int i = 0; i < 4 && i < transformToAdd.count(); ++i)
        if (Object* wheel = transformToAdd[i].get())
            wheel->setLocalScale({scale, wheel->localScale().y, wheel->localScale().z});
}

void detailtunecar::Load() {
    carnum = currentCar(prefs());
    // The saved flags go by car number but the camber and height values by model name, so renaming
    // a model loses its values while its flags still say saved.
    const std::string name = modelName(carnum);
    if (prefs().getInt(keys::camberSaved(carnum)) > 0) {
        FrontCamber = storedCamber(prefs(), keys::frontCamber(name));
        BackCamber = storedCamber(prefs(), keys::backCamber(name));
        // Read within the camber limits because saveCamber stores the rear camber under this key.
        FrontOffset = storedCamber(prefs(), keys::wheelOffset(name));
        setCamber(true, FrontCamber);
        setCamber(false, BackCamber);
        settleWheelSizes(prefs());
        // Once a stored size has been applied, oncesize is cleared and later loads leave the scale
        // alone. A missing size reads as 1 before the limits are applied.
        if (prefs().getInt(keys::wheelScaleSaved(carnum)) > 0 && oncesize) {
            sizeWheels(std::clamp(prefs().getFloat(keys::carWheelSize(carnum), 1), minScale, maxScale));
            oncesize = false;
        }
    }
    if (prefs().getInt(keys::suspensionSaved(carnum)) > 0) {
        const float stored = prefs().getFloat(keys::frontHeight(name));
        Frontsuspension = std::isfinite(stored)
                              ? std::clamp(stored, tuningRange::leastSuspension, tuningRange::mostSuspension)
                              : tuningRange::leastSuspension;
        setTravel(Frontsuspension);
    }
}

// Camber

void detailtunecar::SetFrontCamber(float degrees) {
    FrontCamber = degrees;
    setCamber(true, degrees);
    setCamber(false, degrees);
}

void detailtunecar::SetFrontCamber_btn(float degrees) {
    FrontCamber = degrees;
    setCamber(true, degrees);
    // Marks the camber as changed and not saved: backcamber reads this to choose its panels, and
    // saveCamber clears it.
    camberbool = true;
}

void detailtunecar::SetbackCamber_btn(float degrees) {
    BackCamber = degrees;
    setCamber(false, degrees);
}

void detailtunecar::SetBackCamber(float degrees) {
    // Small angles snap to 0, which makes upright wheels easy to hit. The comparison is strict, so
    // an angle exactly at the edge of the zone is kept.
    if (degrees > -tuningRange::camberDeadZone && degrees < tuningRange::camberDeadZone) degrees = 0;
    // The rear flag wins when both are set, and with neither set the angle is ignored.
    if (backcamberbool) {
        frontcamberbool = false;
        BackCamber = degrees;
        setCamber(false, degrees);
    } else if (frontcamberbool) {
        backcamberbool = false;
        FrontCamber = degrees;
        setCamber(true, degrees);
    }
}

void detailtunecar::backcamber() {
    // With an unsaved change the camber panel and its save prompt are shown; otherwise both close
    // and the tuning panel opens.
    show(camberpanel, camberbool);
    show(cambersavechange, camberbool);
    if (!camberbool) show(tuningpanel_open, true);
}

void detailtunecar::Back() {
    const auto adverts = shell::AdsCallerManager::Instance(world());
    if (!adverts) return;
    // Stored before the advert is requested, so that it is in place whenever the advert ends: 1
    // here for camber, 2 in Backsuspension. Without a manager the method has already returned and
    // no request is left behind.
    prefs().setInt(keys::tuningToSave, 1);
    adverts->RewardedAd_Chamber_AND_Suspention();
}

void detailtunecar::defaultvalues() {
    carnum = currentCar(prefs());
    // Only a car without saved camber gets past this; the others are left to Load.
    if (prefs().getInt(keys::camberSaved(carnum)) != 0) return;
    const std::string name = modelName(carnum);
    FrontCamber = storedCamber(prefs(), keys::frontCamber(name));
    BackCamber = storedCamber(prefs(), keys::backCamber(name));
    FrontOffset = storedCamber(prefs(), keys::wheelOffset(name));
    setCamber(true, FrontCamber);
    setCamber(false, BackCamber);
}

// Suspension

void detailtunecar::suspension(float distance) {
    Frontsuspension = distance;
    // A distance of 0 or less is recorded in the field but leaves the wheels' travel as it was.
    if (distance > 0) setTravel(distance);
    suspensionbool = true;
}

void detailtunecar::Backsuspension() {
    const auto adverts = shell::AdsCallerManager::Instance(world());
    if (!adverts) return;
    prefs().setInt(keys::tuningToSave, 2);
    adverts->RewardedAd_Chamber_AND_Suspention();
}

void detailtunecar::defaultsuspension() {
    const int car = currentCar(prefs());
    if (prefs().getInt(keys::suspensionSaved(car)) != 0) return;
    const float stored = prefs().getFloat(keys::frontHeight(modelName(car)));
    // Zero counts as nothing stored, so such a car gets the least travel of the range and not
    // wheels with no travel at all.
    Frontsuspension = stored == 0 || !std::isfinite(stored) ? tuningRange::leastSuspension : stored;
    setTravel(Frontsuspension);
}

// Wheel size and offset

void detailtunecar::OnSliderValueChanged(float value) {
    // The limited scale is both applied and stored, so a later load brings back the size that the
    // player saw.
    const float scale = std::clamp(scaleMultiplier * value, minScale, maxScale);
    sizeWheels(scale);
    // Each car keeps its own size; the shared key goes on holding the last, as saves have it.
    settleWheelSizes(prefs());
    prefs().setFloat(keys::wheelSize, scale);
    prefs().setFloat(keys::carWheelSize(currentCar(prefs())), scale);
    prefs().setInt(keys::wheelScaleSaved(currentCar(prefs())), 1);
    prefs().saveSoon();
}

void detailtunecar::OnSliderValueChanged2(float /*ignored*/) {
    offsetX = offsetslider ? offsetslider->value() : 0;
    // The two offsets always add up to offsetSpan, so the sides move in opposite directions along
    // x: raising the slider by 0.1 adds 0.1 on the right and takes 0.1 from the left.
    offsetXleft = tuningRange::offsetSpan - offsetX;
    ApplyOffset();
}

void detailtunecar::ApplyOffset() {
    AssignTransforms();
    const List<Ref<Zelt_WheelCollider>> wheels = wheelsOfStand();
    for (int i = 0; i < 4 && i < transformwheelscollider.count(); ++i) {
        Object* wheel = transformwheelscollider[i].get();
        if (!wheel) continue;
        const bool left = i % 2 == 0;
        // Across the car, in its own space, so that a car standing at an angle keeps its wheels under it.
        const Vec3 at = wheel->localPosition();
        // Counted from originalX and not from the present position, so applying the same offset
        // again doesn't make the wheels drift.
        wheel->setLocalPosition({originalX + (left ? offsetXleft : offsetX), at.y, at.z});
        (left ? newPositionleft : newPosition) = wheel->localPosition();
        // The colliders come from get_targets and these wheels from the car controller, matched by
        // index. The list is empty for a car without a controller, hence the index check.
        if (wheels.hasIndex(i) && wheels[i]) wheels[i]->WheelAlign();
    }
    // Both offsets are under keys shared by all cars; only the flag after them belongs to one car.
    prefs().setFloat(keys::leftWheelsOffset, offsetXleft);
    prefs().setFloat(keys::rightWheelsOffset, offsetX);
    prefs().setInt(keys::wheelPositionSaved(currentCar(prefs())), 1);
}

void detailtunecar::SetFrontOffSet(float offset) {
    FrontOffset = offset;
    AssignTransforms();
    // Adds to the present x scale, so calls accumulate: 0.1 given twice takes a scale of 1 to 1.2.
    for (int i = 0; i < 4 && i < transformToAdd.count(); ++i)
        if (Object* wheel = transformToAdd[i].get()) wheel->setLocalScale(wheel->localScale() + Vec3{offset, 0, 0});
}

// Saving, for the adverts manager

void detailtunecar::saveCamber() {
    const int car = currentCar(prefs());
    const std::string name = modelName(car);
    prefs().setFloat(keys::frontCamber(name), FrontCamber);
    prefs().setFloat(keys::backCamber(name), BackCamber);
    // The offset key has always held the rear camber.
    prefs().setFloat(keys::wheelOffset(name), BackCamber);
    prefs().setFlag(keys::camberSaved(car), true);
    prefs().saveSoon();
    // What was saved asks for no saving when the panel is left.
    camberbool = false;
}

void detailtunecar::saveSuspension() const {
    const int car = currentCar(prefs());
    prefs().setFloat(keys::frontHeight(modelName(car)), Frontsuspension);
    // This flag passes the car from defaultsuspension, which acts only while it is 0, to Load,
    // which needs it above 0.
    prefs().setFlag(keys::suspensionSaved(car), true);
    prefs().saveSoon();
}

void upgradevehicle::update() {
    const int car = prefs().getInt(keys::currentCar);
    if (!vehicleSetting.hasIndex(car) || !vehicleSetting[car].vehicle || !slidersusp) return;
    const auto fill = slidersusp->get<ui::Image>();
    if (!fill) return;
    Ref<Object> at = vehicleSetting[car].vehicle;
    // Goes down from the model by child index, one level per entry, to reach the wheel. A missing
    // child ends the call with nothing changed, so the path depends on the order of children in
    // the model.
    for (const int step : {0, 0, 1, 2, 3}) {
        if (!at || at->childCount() <= step) return;
        at = at->child(step);
    }
    if (const auto wheel = at->get<WheelCollider>()) wheel->suspensionDistance += fill->fillAmount;
}

} // namespace korvanta::garage
