/*
 * Finds the garage's model, materials and factory paint by car number, and does small
 * null-tolerant chores for screens, sounds, adverts and neon. The lookups go through
 * car_selection::instance afresh on each call and cache nothing, so without a garage, or with a
 * number outside its list, they give an empty result or, for paint, white.
 */
#include "garage/shop_common.h"

#include "garage/car_loaders.h"
#include "garage/car_selection.h"
#include "platform/device/device.h"
#include "platform/render/light.h"
#include "platform/storage/preferences.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/menu/main_menu.h"

namespace korvanta::garage::shop {

void show(const Ref<Object>& shown, bool on) {
    if (shown) shown->setActive(on);
}

void play(const Ref<AudioSource>& source, const AudioClipPtr& clip, float volume) {
    if (source && clip) source->playOneShot(clip, volume);
}

// True means offline, whether or not there was a panel to show.
bool saysNoNetwork(World& world, const Ref<shell::MenuManager>& menu) {
    if (world.host().device.isReachable()) return false;
    if (menu && menu->VideoAdNotAvailbleMsg) menu->VideoAdNotAvailbleMsg->setActive(true);
    return true;
}

void askForAdvert(World& world) {
    if (const auto adverts = shell::AdsCallerManager::Instance(world)) adverts->RewardedAdShowMultiple();
}

Ref<Object> modelOf(int car) {
    const Ref<car_selection> garage = car_selection::instance;
    if (!garage || !garage->vehicleSetting.hasIndex(car)) return {};
    return garage->vehicleSetting[car].vehicle;
}

namespace {

// The pointer leads into the garage's own list, so use it at once and don't keep it across a
// change to that list.
const car_selection::VehicleSetting* recordOf(int car) {
    const Ref<car_selection> garage = car_selection::instance;
    if (!garage || !garage->vehicleSetting.hasIndex(car)) return nullptr;
    return &garage->vehicleSetting[car];
}

} // namespace

MaterialPtr bodyOf(int car) {
    const auto* record = recordOf(car);
    return record ? record->bodymat : nullptr;
}

MaterialPtr glassOf(int car) {
    const auto* record = recordOf(car);
    return record ? record->mirror_mat : nullptr;
}

MaterialPtr neonOf(int car) {
    const auto* record = recordOf(car);
    return record ? record->neon_mat : nullptr;
}

Color factoryPaintOf(int car) {
    if (const Ref<Object> model = modelOf(car))
        if (const auto looks = model->get<Loadcolor>()) return looks->factoryColor;
    return colors::white;
}

std::optional<Color> storedColor(const Preferences& prefs, const std::string& red, const std::string& green,
                                 const std::string& blue) {
    // One stored channel is enough to make a colour. Empty means that none was stored, which lets
    // a caller tell an unpainted car from a black one.
    if (!prefs.has(red) && !prefs.has(green) && !prefs.has(blue)) return {};
    const auto channel = [&](const std::string& key) {
        const float value = prefs.getFloat(key);
        // A NaN or infinite channel becomes 0 and a stored 1.7 becomes 1, so no such value reaches
        // a material.
        return std::isfinite(value) ? clamp01(value) : 0.f;
    };
    return Color{channel(red), channel(green), channel(blue), 1};
}

void lightNeon(int car, Color color) {
    if (const MaterialPtr neon = neonOf(car)) {
        neon->setColor(color);
        neon->setColor(property::emission, color);
    }
    // The count must exceed layout::neon before that child is fetched. Inactive lights are
    // coloured too, so a glow switched on later already matches.
    if (const Ref<Object> model = modelOf(car); model && model->childCount() > layout::neon)
        for (const Ref<Light>& glow : model->child(layout::neon).getAllInChildren<Light>(Search::IncludeInactive))
            glow->color = color;
}

} // namespace korvanta::garage::shop
