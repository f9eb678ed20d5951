#include "garage/wheel_tuning.h"

#include "garage/car_selection.h"
#include "garage/keys.h"
#include "platform/storage/preferences.h"

namespace korvanta::garage {

namespace {

const std::string& modelName(int car) { return car_selection::instance->vehicleSetting[car].vehicle->name(); }

} // namespace

void detailtunecar::saveCamber() const {
    const int car = prefs().getInt(keys::currentCar);
    prefs().setFloat(keys::frontCamber(modelName(car)), FrontCamber);
    prefs().setFloat(keys::backCamber(modelName(car)), BackCamber);
    prefs().setFloat(keys::wheelOffset(modelName(car)), FrontOffset);
    prefs().setFlag(keys::camberSaved(car), true);
}

void detailtunecar::saveSuspension() const {
    const int car = prefs().getInt(keys::currentCar);
    prefs().setFloat(keys::frontHeight(modelName(car)), Frontsuspension);
    prefs().setFlag(keys::suspensionSaved(car), true);
}

} // namespace korvanta::garage
