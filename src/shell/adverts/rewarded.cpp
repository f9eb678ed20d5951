/*
 * Takes a rewarded advert from request to payout. A request passes its checks, waits a second
 * behind the loading panel and shows the advert held in `_rewardedAd`. The payout member runs from
 * the earned callback, not from the closed one. Closing, failing and earning each start loading a
 * new advert.
 */
#include "platform/device/device.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/keys.h"

namespace korvanta::shell {

using services::onGameThread;

void AdsCallerManager::LoadRewardedVideo() {
    DestroyAd();
    service().load(RewardedAdID, services::AdvertFormat::Rewarded,
                   onGameThread(*this, "loaded", [this](const services::FullScreenAdvertPtr& advert) {
                       // A load that brings no advert leaves the field and the status text as they
                       // are.
                       if (!advert) return;
                       _rewardedAd = advert;
                       adStatusrewarded->text = "Rewarded Ad Loaded";
                   }));
}

void AdsCallerManager::requestReward(Payout payout) {
    // An earlier advert must never pay for this request.
    prefs().setFlag(keys::rewardWatched, false);
    otherAdsShowingBool = false;
    if (prefs().getInt(keys::lowEndDevice) != 0) return showMessage(VideoNotAvailbleMSG);
    if (!device().isReachable()) return NoNetAvailable();
    // With nothing loaded, this request only starts a load, and the player has to ask again.
    if (!_rewardedAd) {
        LoadRewardedVideo();
        return showMessage(VideoNotAvailbleMSG);
    }
    otherAdsShowingBool = true;
    startRoutine(ShowRewardAd(payout));
}

Routine AdsCallerManager::ShowRewardAd(Payout payout) {
    LoadingAdsPanelShow(true);
    co_await wait::seconds(1);
    // Checked again because the advert may have gone during the second's wait; the panel must
    // still be taken down.
    if (!_rewardedAd) co_return LoadingAdsPanelShow(false);

    const auto finish = [this] {
        LoadingAdsPanelShow(false);
        LoadRewardedVideo();
    };
    services::AdvertEvents events = plainEvents();
    events.failedToShow = onGameThread(*this, "failedToShow", finish);
    events.closed = onGameThread(*this, "closed", [this, finish] {
        otherAdsShowingBool = true;
        finish();
    });
    _rewardedAd->show(std::move(events), onGameThread(*this, "earned", [this, payout] {
                          (this->*payout)();
                          LoadRewardedVideo();
                      }));
}

/// For the shops that poll the preference instead of having a row in the dispatch.
Routine AdsCallerManager::announceReward() {
    prefs().setFlag(keys::rewardWatched, true);
    // The flag stays up into the next frame and until its end, so a shop that polls once a frame
    // can see it whatever its update order.
    co_await wait::frame();
    co_await wait::endOfFrame();
    prefs().setFlag(keys::rewardWatched, false);
}

} // namespace korvanta::shell
