/*
 * Keeps a single manager alive across scenes and starts the advert loading. A second after the
 * start it initialises the advert service, whose answer sets off requests at staggered times. The
 * rest is shared by the banner and full-screen code: the test before a request, the revenue
 * events, and the panel that takes the banners' place.
 */
#include "shell/adverts/adverts_manager.h"

#include "platform/device/device.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "shell/services/attribution.h"

namespace korvanta::shell {

Ref<AdsCallerManager> AdsCallerManager::Instance(World& world) {
    // The search runs only while no manager is known.
    if (!_instance && (_instance = world.find<AdsCallerManager>())) _instance->object().keepAcrossScenes();
    return _instance;
}

void AdsCallerManager::onEnable() {
    prefs().setFlag(keys::rewardWatched, false);
    hasShownAppopenalready = 0;
    // A second manager, such as one from a reloaded scene, removes itself and leaves the first in
    // charge. The reward flag is cleared by then in either case.
    if (_instance && _instance != this) return object().destroy();
    _instance = this;
    object().keepAcrossScenes();
}

void AdsCallerManager::start() { callAfter("DelaySett", 1, &AdsCallerManager::DelaySett); }

void AdsCallerManager::DelaySett() {
    service().initialise(services::onGameThread(*this, "initialised", [this] { schedule(); }));
}

void AdsCallerManager::schedule() {
    // On a device marked as low-end none of the loads below is scheduled.
    if (prefs().getInt(keys::lowEndDevice) != 0) return;
    if (UseBanner) {
        callAfter("InitSamllBannerRightHigh", 1, &AdsCallerManager::InitSamllBannerRightHigh);
        callAfter("InitSamllBannerLeftHigh", 2, &AdsCallerManager::InitSamllBannerLeftHigh);
        if (Use2ndBannerBool) callAfter("RequestBanner_2", 4, &AdsCallerManager::RequestBanner_2);
    }
    // Counted from the initialisation, like the banners' delays, which start at 1 second.
    callAfter("RequestInterstitial", 4, &AdsCallerManager::RequestInterstitial);
    callAfter("RequestAndLoadAppOpenAd", 6, &AdsCallerManager::RequestAndLoadAppOpenAd);
    callAfter("LoadRewardedVideo", 8, &AdsCallerManager::LoadRewardedVideo);
}

services::AdvertService& AdsCallerManager::service() const { return world().system<services::Services>().adverts(); }

bool AdsCallerManager::mayRequest() const { return prefs().getInt(keys::storeMissing) == 0 && device().isReachable(); }

services::AdvertEvents AdsCallerManager::plainEvents() {
    return {.paid = services::onGameThread(*this, "paid", [](const services::AdvertValue& value) {
                // Revenue goes unreported while no attribution script exists.
                if (MyAttributionScript::Instance) MyAttributionScript::Instance->trackAdRevenue(value);
            })};
}

void AdsCallerManager::LoadingAdsPanelShow(bool shown) {
    LoadingAds->setActive(shown);
    Canvas->setActive(shown);
    // The order matters across calls: showing the panel records which banners were up, and hiding
    // it restores them from that record.
    shown ? CheckBannerAds() : ShowHiddenAds();
}

void AdsCallerManager::showMessage(const Ref<Object>& panel) {
    if (!panel) return;
    Canvas->setActive(true);
    panel->setActive(true);
}

} // namespace korvanta::shell
