/*
 * Hands out what a watched advert has earned. `dispatchReward` goes by the number of the active
 * scene and then starts the routine that tells polling shops, while `Reward` goes by a saved
 * preference and stores one garage tuning.
 */
#include "avatar/creator_manager.h"
#include "common/scene_numbers.h"
#include "garage/garage_rewards.h"
#include "garage/keys.h"
#include "garage/wheel_tuning.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "shell/adverts/adverts_manager.h"

namespace korvanta::shell {

// Every screen that asked is paid, so one advert can pay several. Each handler clears its own flag.
void AdsCallerManager::dispatchReward() {
    using avatar::characterCustomizationManager;
    const auto creator = characterCustomizationManager::instance;
    const int scene = scenes().active().number();
    if (scene == sceneNumbers::menu) garage::payGarageRewards();
    // The creator must exist and have its own flag set, or no item is bought.
    if (scene == sceneNumbers::creator && creator && creator->CharacterCustomization_Scene) creator->purchaseitem();
    const auto openWorld = openworld::openWorldManager::instance;
    if (scene == sceneNumbers::openWorld && openWorld && openWorld->Repair_Damaged) openWorld->Restore_Damage();
    startRoutine(announceReward());
}

void AdsCallerManager::Reward() {
    constexpr int camber = 1, suspension = 2;
    if (!garage::detailtunecar::instance) return;
    // The preference says which tuning waits: 1 saves the camber, 2 the suspension, and another
    // value saves nothing.
    const int wanted = prefs().getInt(garage::keys::tuningToSave);
    if (wanted == camber) garage::detailtunecar::instance->saveCamber();
    if (wanted == suspension) garage::detailtunecar::instance->saveSuspension();
}

} // namespace korvanta::shell
