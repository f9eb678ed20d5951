#include "missions/mission_end.h"

#include "openworld/open_world_manager.h"
#include "platform/physics/collider.h"
#include "shell/adverts/adverts_manager.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/stunts/ramp_flight.h"

namespace korvanta::missions {

using openworld::openWorldManager;

void advertscreen::onEnable() { startRoutine(showing()); }

Routine advertscreen::showing() {
    co_await wait::seconds(0.5f);
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->ShowInterstitial();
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
    setEnabled(false);
    openWorldManager& manager = *openWorldManager::instance;
    if (manager.Gameplay_HUD_canvas) manager.Gameplay_HUD_canvas->setActive(false);
    manager.levelcomplete_sidestunt();
    object().destroyAfter(0.5f);
}

void endpoint::onTriggerEnter(Collider& other) {
    if (!comp || !vehicles::playerVehicleOf(other)) return;
    comp = false;
    if (const auto manager = openWorldManager::instance) manager->levelcomplete();
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance; dashboard && dashboard->endpointparticels)
        dashboard->endpointparticels->setActive(true);
}

void autonext::disableafter() {
    if (const auto manager = openWorldManager::instance) manager->quitrace();
    cancelCalls("disableafter");
}

} // namespace korvanta::missions
