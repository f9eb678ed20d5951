/*
 * Dresses a car model once, at its start: in each list one part is shown and the rest are hidden,
 * and the plates get their text. Hood, roof and wheels are chosen by the preferences under the
 * car's number, the other parts by the fields as they stand.
 */
#include "small_garage/tuning_loader.h"

#include "garage/shop_common.h"
#include "platform/render/text_renderer.h"
#include "platform/storage/preferences.h"
#include "small_garage/keys.h"

namespace korvanta::small_garage {

using garage::shop::show;

namespace {

/// Hides every entry of a list and shows the chosen one, when there is one.
void showChosen(const List<Ref<Object>>& parts, int chosen) {
    // Hiding comes first, so a number outside the list leaves the car without that part.
    for (const Ref<Object>& part : parts) show(part, false);
    if (parts.hasIndex(chosen)) show(parts[chosen], true);
}

} // namespace

void TuningLoader::start() {
    HoodSelected = prefs().getInt(keys::hoodChosen(CarNumber));
    RoofSelected = prefs().getInt(keys::roofChosen(CarNumber));
    WheelSelected = prefs().getInt(keys::wheelChosen(CarNumber));
    for (const auto& [parts, chosen] : {std::pair{&FrontBumpers, FrontBumperSelected},
                                        {&RearBumpers, RearBumperSelected},
                                        {&SideSkirts, SideSkirtSelected},
                                        {&Hoods, HoodSelected},
                                        {&Roofs, RoofSelected},
                                        {&spoilers, SpoilerSelected}})
        if (!parts->empty()) showChosen(*parts, chosen);
    // The front left list speaks for all four corners: when it is empty, no wheel is touched.
    if (!WheelFL.empty())
        for (const auto* corner : {&WheelFR, &WheelFL, &WheelRR, &WheelRL}) showChosen(*corner, WheelSelected);
    if (!LoadPlate) return;
    for (const Ref<TextRenderer>& plate : {PlateText, PlateTextFront})
        if (plate) plate->text = PlateTextLoaded;
}

} // namespace korvanta::small_garage
