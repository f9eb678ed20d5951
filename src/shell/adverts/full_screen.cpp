/*
 * Loads and shows interstitial and app-open adverts, each from a preferred unit and a fallback.
 * Showing takes two steps: the loading panel goes up, and half a second later the ready advert is
 * shown or the panel comes down again. A closed interstitial is requested anew at once, while
 * app-open adverts are requested again when one is wanted and none is available. One shared flag
 * keeps the return from an interstitial from opening an app-open advert on top.
 */
#include "common/scene_numbers.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"

namespace korvanta::shell {

using services::AdvertFormat;
using services::onGameThread;

namespace {

constexpr float loadingPanelSeconds = 0.5f;

std::string flagText(bool flag) { return flag ? "True" : "False"; }

bool canShow(const AdsCallerManager::FullScreenUnit& unit) { return unit.advert && unit.advert->canShow(); }

} // namespace

void AdsCallerManager::writeFullScreenStatus() {
    adStatusinterstitial->text =
        "interstitialAd2 " + flagText(interstitialAd2.loaded) + " interstitialAd1 " + flagText(interstitialAd1.loaded);
    adStatusappopen->text = "appOpenAd2 " + flagText(appOpenAd2.loaded) + " appOpenAd1 " + flagText(appOpenAd1.loaded);
}

// The answer is written into the unit by reference, so the unit must outlive the load; the callers
// pass fields of the manager.
void AdsCallerManager::loadUnit(FullScreenUnit& unit, AdvertFormat format, std::function<void()> failed) {
    // The loaded flag can still hold its old value until the answer comes, which is why readiness
    // also tests the pointer.
    unit.advert = nullptr;
    const auto onAnswer = [this, &unit, failed](const services::FullScreenAdvertPtr& advert) {
        unit.advert = advert;
        unit.loaded = advert != nullptr;
        writeFullScreenStatus();
        if (advert) return;
        // A failed load also takes the panel down, before the caller's own follow-up runs.
        LoadingAdsPanelShow(false);
        failed();
    };
    service().load(unit.id, format, onGameThread(*this, "loaded", onAnswer));
}

// Interstitials

void AdsCallerManager::requestInterstitial(FullScreenUnit& unit) {
    if (!mayRequest()) return;
    interstitialAd2.loaded = interstitialAd1.loaded = false;
    loadUnit(unit, AdvertFormat::Interstitial, [this] { RequestInterstitial_2(); });
}

bool AdsCallerManager::ShowInterstitial() {
    writeFullScreenStatus();
    // Also set in the splash scene, where the result can be true although no advert is scheduled.
    otherAdsShowingBool = canShow(interstitialAd2) || canShow(interstitialAd1);
    if (otherAdsShowingBool && scenes().active().number() != sceneNumbers::splash) {
        LoadingAdsPanelShow(true);
        callAfter("ShowInterstitalNow", loadingPanelSeconds, &AdsCallerManager::ShowInterstitalNow);
    }
    return otherAdsShowingBool;
}

void AdsCallerManager::ShowInterstitalNow() {
    writeFullScreenStatus();
    // Chosen afresh after the delay, since a new request may have cleared the unit meanwhile. The
    // fallback is the default, so the single test below covers both.
    FullScreenUnit& unit = interstitialAd2.isReady() ? interstitialAd2 : interstitialAd1;
    if (!unit.isReady()) return LoadingAdsPanelShow(false);

    services::AdvertEvents events = plainEvents();
    events.opened = onGameThread(*this, "opened", [this] { otherAdsShowingBool = true; });
    events.closed = onGameThread(*this, "closed", [this, &unit] {
        // A return to the foreground uses the flag up, so it is raised again here for a return
        // reported after the closing.
        otherAdsShowingBool = true;
        LoadingAdsPanelShow(false);
        requestInterstitial(unit);
    });
    events.failedToShow = onGameThread(*this, "failedToShow", [this, &unit] {
        unit.loaded = false;
        LoadingAdsPanelShow(false);
        RequestInterstitial_2();
    });
    unit.advert->show(std::move(events));
}

void AdsCallerManager::showBannersAndInterstitial() {
    showSmallBanners();
    ShowInterstitial();
}

// App-open adverts

void AdsCallerManager::requestAppOpen(FullScreenUnit& unit) {
    loadUnit(unit, AdvertFormat::AppOpen, [this, &unit] {
        // Only a failure of the preferred unit leads on to the other; a failure of appOpenAd1 ends
        // the chain.
        if (&unit == &appOpenAd2) RequestAndLoadAppOpenAd_2();
    });
}

bool AdsCallerManager::IsAppOpenAdAvailable() const {
    return (appOpenAd2.loaded && canShow(appOpenAd2)) || (appOpenAd1.loaded && canShow(appOpenAd1));
}

void AdsCallerManager::onApplicationPause(bool paused) {
    // The flag is read and cleared in one go, and only on a return, as the pausing call stops at
    // the first test. It therefore excuses a single return.
    if (!paused && !std::exchange(otherAdsShowingBool, false)) ShowAppOpenAd();
}

void AdsCallerManager::ShowAppOpenAd() {
    ++hasShownAppopenalready;
    if (isShowingAppOpenAd) return;
    if (IsAppOpenAdAvailable()) {
        LoadingAdsPanelShow(true);
        callAfter("AppOpenDelay", loadingPanelSeconds, &AdsCallerManager::AppOpenDelay);
    } else if (hasShownAppopenalready != 1) {
        // The first call with nothing available requests nothing, as the scheduled load covers it.
        // Later calls reload appOpenAd1 if it is marked loaded but cannot be shown, and otherwise
        // start with the preferred unit.
        requestAppOpen(appOpenAd1.loaded ? appOpenAd1 : appOpenAd2);
    }
}

void AdsCallerManager::AppOpenDelay() {
    writeFullScreenStatus();
    FullScreenUnit& unit = appOpenAd2.isReady() ? appOpenAd2 : appOpenAd1;
    if (!unit.isReady()) return LoadingAdsPanelShow(false);

    services::AdvertEvents events = plainEvents();
    // While this is set, a return to the foreground stops early in ShowAppOpenAd and does not
    // start a second advert.
    events.opened = onGameThread(*this, "opened", [this] { isShowingAppOpenAd = true; });
    events.closed = onGameThread(*this, "closed", [this] {
        isShowingAppOpenAd = false;
        LoadingAdsPanelShow(false);
    });
    events.failedToShow = onGameThread(*this, "failedToShow", [this, &unit] {
        unit.loaded = false;
        LoadingAdsPanelShow(false);
    });
    unit.advert->show(std::move(events));
}

} // namespace korvanta::shell
