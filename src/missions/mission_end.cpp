/*
 * Ends missions and clears up after them. Trigger zones report a finish to the open-world manager,
 * once each, and the end screens work by being enabled: LevelEnd hides the HUD, shows the finish
 * particles, waits two seconds and calls leave, which each screen fills in its own way. The rest
 * are small timed steps, such as showing an advert screen for a while or removing an opponent's
 * car after the race.
 */
#include "missions/mission_end.h"

#include "missions/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "racing/race_manager.h"
#include "shell/adverts/adverts_manager.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/stunts/ramp_flight.h"

#include <fmt/format.h>

namespace korvanta::missions {

using openworld::openWorldManager;

void advertscreen::onEnable() { startRoutine(showing()); }

Routine advertscreen::showing() {
    co_await wait::seconds(0.5f);
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->ShowInterstitial();
    // Counted from the request for the advert, so the screen stays up for half a second plus
    // showfor in all, whether or not there is an adverts manager.
    co_await wait::seconds(showfor);
    object().setActive(false);
}

Routine levelcompleteafter::completing() {
    co_await wait::seconds(interval);
    if (const auto manager = openWorldManager::instance) manager->levelcomplete_spider();
    object().destroy();
}

void roadsidestuntcomplete::onTriggerEnter(Collider& other) {
    if (!vehicles::playerVehicleOf(other) || !isEnabled()) return;
    // The second shape of the car may still enter during the half second before the object goes;
    // being disabled keeps it from completing the stunt twice.
    setEnabled(false);
    openWorldManager& manager = *openWorldManager::instance;
    if (manager.Gameplay_HUD_canvas) manager.Gameplay_HUD_canvas->setActive(false);
    manager.levelcomplete_sidestunt();
    object().destroyAfter(0.5f);
}

void endpoint::onTriggerEnter(Collider& other) {
    // Cleared on the first entry, so the level is completed once; the zone itself stays in place.
    if (!comp || !vehicles::playerVehicleOf(other)) return;
    comp = false;
    if (const auto manager = openWorldManager::instance) manager->levelcomplete();
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance; dashboard && dashboard->endpointparticels)
        dashboard->endpointparticels->setActive(true);
}

namespace {

void showFinish(bool shown) {
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance; dashboard && dashboard->endpointparticels)
        dashboard->endpointparticels->setActive(shown);
}

void showHud(bool shown) {
    if (const auto manager = openWorldManager::instance; manager && manager->Gameplay_HUD_canvas)
        manager->Gameplay_HUD_canvas->setActive(shown);
}

} // namespace

// A derived screen that overrides this has to call it, or leave would not be reached.
void LevelEnd::onEnable() {
    showHud(false);
    showFinish(true);
    startRoutine(ending());
}

Routine LevelEnd::ending() {
    co_await wait::seconds(2);
    leave();
}

void onlevelcomplete::onEnable() {
    // Read as the screen opens and kept, so that leave unloads the race that was just finished
    // even if the preference changes during the two-second wait.
    level_race = prefs().getInt(keys::raceLevel);
    LevelEnd::onEnable();
}

void onlevelcomplete::leave() {
    if (const auto manager = openWorldManager::instance) manager->quitrace();
    if (levelcomplete) levelcomplete->setActive(false);
    if (racinglevel) racinglevel->setActive(false);
    showFinish(false);
    // Level 3 unloads the scene Race3; a level outside 1 to 6 unloads nothing.
    if (level_race >= 1 && level_race <= 6) scenes().unload(fmt::format("Race{}", level_race));
}

// The player goes on from here without quitting a race, so the HUD that onEnable hid comes back,
// at full opacity in case it had been faded.
void onlevelcomplete1::leave() {
    showHud(true);
    if (const auto manager = openWorldManager::instance; manager && manager->Gameplay_HUD_canvas)
        if (const auto group = manager->Gameplay_HUD_canvas->get<ui::CanvasGroup>()) group->alpha = 1;
    if (levelcomplete) levelcomplete->setActive(false);
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->hideAllBanners();
    showFinish(false);
}

void opponet_distroy::onTriggerEnter(Collider& other) {
    // An opponent's car carries its shape for this below its root.
    constexpr std::string_view opponentShape = "crash";
    const Ref<racing::Finishline_script> finish = racing::Finishline_script::instance;
    // Before the race is marked complete, an opponent crossing here is left alone.
    if (!other.object().hasTag(opponentShape) || !finish || !finish->completerace) return;
    // The shape alone touches the trigger, so its parent is taken in order to remove the car and
    // not just that part.
    opp = other.object().parent();
    if (opp) opp->destroyAfter(1);
}

void autonext::disableafter() {
    if (const auto manager = openWorldManager::instance) manager->quitrace();
    // Drops calls still waiting under this name, so they do not quit the race again.
    cancelCalls("disableafter");
}

} // namespace korvanta::missions
