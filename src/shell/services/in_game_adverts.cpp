/*
 * Runs the in-game advert service from a single object that lasts across scenes, and tells it
 * which camera is in use. Cameras report themselves when enabled, and a report made while the
 * service is not initialised is dropped.
 */
#include "shell/services/in_game_adverts.h"

#include "platform/core/log.h"
#include "platform/services/services.h"

namespace korvanta::shell {

void InGameAdsScript::onEnable() {
    // A second copy removes itself and leaves the first in charge; the first may be enabled again
    // and passes.
    if (instance && instance != this) return object().destroy();
    instance = this;
    object().keepAcrossScenes();
    callAfter("InGameAdsInitialization", 0.21f, &InGameAdsScript::InGameAdsInitialization);
}

void InGameAdsScript::InGameAdsInitialization() {
    world().system<services::Services>().inGameAdverts().initialise(/*regulationApplies=*/false);
    isInitialized = true;
}

void InGameAdsScript::OnCameraChange(Ref<Object> camera) {
    if (!isInitialized) return;
    world().system<services::Services>().inGameAdverts().setCamera(camera);
    log::debug("herer cmera" + camera->name());
}

void InGameAdsScript::StopInGameAds() {
    // The exchange clears the flag as it reads it, so a repeated stop does not terminate the
    // service twice.
    if (std::exchange(isInitialized, false)) world().system<services::Services>().inGameAdverts().terminate();
}

void CameraChangeInGameAds::onEnable() {
    // Only the first enabling waits 0.2 s; later ones find _camera set and report at once.
    if (_camera) return DelaySet();
    _camera = object();
    callAfter("DelaySet", 0.2f, &CameraChangeInGameAds::DelaySet);
}

void CameraChangeInGameAds::DelaySet() {
    if (InGameAdsScript::instance) InGameAdsScript::instance->OnCameraChange(_camera);
}

} // namespace korvanta::shell
