#include "missions/mission_end.h"

#include "openworld/open_world_manager.h"
#include "platform/physics/collider.h"
#include "shell/adverts/adverts_manager.h"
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

void autonext::disableafter() {
    if (const auto manager = openWorldManager::instance) manager->quitrace();
    cancelCalls("disableafter");
}

} // namespace korvanta::missions
