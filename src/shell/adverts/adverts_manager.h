#pragma once

#include "platform/scene/behaviour.h"
#include "platform/services/advert_service.h"

namespace korvanta::ui {
class Text;
}

namespace korvanta::shell {

/// The game's one adverts manager: it loads every kind on a schedule, shows them when asked, and pays out rewards.
/// It lasts from the end of the consent flow to the end of the run. Its delays are game time.
class AdsCallerManager final : public Behaviour {
public:
    /// One advert unit. Every kind but the rewarded one has a preferred unit and a fallback.
    template <class Advert> struct Unit {
        std::string id;
        std::shared_ptr<Advert> advert;
        bool loaded = false;

        bool isReady() const { return loaded && advert; }
    };
    using BannerUnit = Unit<services::Banner>;
    using FullScreenUnit = Unit<services::FullScreenAdvert>;

    /// Empty when no scene has one.
    static Ref<AdsCallerManager> Instance(World& world);

    BannerUnit SmallBannerRightHigh, SmallBannerRightLow, SmallBannerLeftHigh, SmallBannerLeftLow;
    BannerUnit RectangleBanner2, RectangleBanner1, adaptiveBanner2, adaptiveBanner1;
    FullScreenUnit interstitialAd2, interstitialAd1, appOpenAd2, appOpenAd1;
    std::string RewardedAdID;
    bool UseBanner = false, Use2ndBannerBool = false; ///< The small banners, and the rectangle.

    Ref<Object> Canvas, LoadingAds;
    Ref<Object> VideoNotAvailbleMSG, NetNotAvailbleMSG; ///< May be empty.
    Ref<ui::Text> adStatussmallRight, adStatussmallLeft, adStatusrect, adStatusadaptive;
    Ref<ui::Text> adStatusinterstitial, adStatusappopen, adStatusrewarded;

    // Banners. Showing never requests one: a kind that has not loaded stays hidden.

    void InitSamllBannerRightHigh() { requestBanner(smallRight, Preferred); }
    void InitSamllBannerLeftHigh() { requestBanner(smallLeft, Preferred); }
    void RequestBanner_2() { requestBanner(rectangle, Preferred); }
    void InitBanner() { requestBanner(adaptive, Preferred); }
    void ShowSmallBannerRight() { showBanner(smallRight); }
    void ShowSmallBannerLeft() { showBanner(smallLeft); }
    void ShowBanner_2() { showBanner(rectangle); }
    void ShowBanner() { showBanner(adaptive); }
    void HideSamllBannerRight() { hideBanner(smallRight); }
    void HideSamllBannerLeft() { hideBanner(smallLeft); }
    void HideBanner_2() { hideBanner(rectangle); }
    void HideBanner() { hideBanner(adaptive); }
    void showSmallBanners();
    void hideSmallBanners();
    void hideAllBanners();
    /// Remembers which banners are up, and hides them.
    void CheckBannerAds();
    void ShowHiddenAds();

    // Interstitials and app-open adverts

    void RequestInterstitial() { requestInterstitial(interstitialAd2); }
    void RequestInterstitial_2() { requestInterstitial(interstitialAd1); }
    /// True when one could be shown.
    bool ShowInterstitial();
    void ShowInterstitalNow();
    void showBannersAndInterstitial();
    void RequestAndLoadAppOpenAd() { requestAppOpen(appOpenAd2); }
    void RequestAndLoadAppOpenAd_2() { requestAppOpen(appOpenAd1); }
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();
    void AppOpenDelay();

    // Rewarded adverts

    void LoadRewardedVideo();
    void DestroyAd() { _rewardedAd = nullptr; }
    /// The reward goes to every screen whose intent flag is set.
    void RewardedAdShowMultiple() { requestReward(&AdsCallerManager::dispatchReward); }
    /// The reward saves the tuning panel's camber or suspension.
    void RewardedAd_Chamber_AND_Suspention() { requestReward(&AdsCallerManager::Reward); }
    void NoNetAvailable() { showMessage(NetNotAvailbleMSG); }

private:
    enum BannerKind { smallRight, smallLeft, rectangle, adaptive, bannerKindCount };
    enum Choice { Preferred, Fallback };
    struct BannerLayout;
    struct BannerState {
        int failures = 0;
        bool showing = false, wasShowing = false;
    };
    using Payout = void (AdsCallerManager::*)();

    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void DelaySett();
    void schedule();
    services::AdvertService& service() const;
    bool mayRequest() const;
    void LoadingAdsPanelShow(bool shown);
    void showMessage(const Ref<Object>& panel);
    /// Events that only report the revenue.
    services::AdvertEvents plainEvents();

    static const BannerLayout& layoutOf(BannerKind kind);
    BannerUnit& unitOf(BannerKind kind, Choice choice);
    bool isAllowed(BannerKind kind) const;
    void requestBanner(BannerKind kind, Choice choice);
    void onBannerAnswer(BannerKind kind, Choice choice, bool loaded);
    void showBanner(BannerKind kind);
    void hideBanner(BannerKind kind);
    void writeBannerStatus(BannerKind kind);

    void requestInterstitial(FullScreenUnit& unit);
    void requestAppOpen(FullScreenUnit& unit);
    void loadUnit(FullScreenUnit& unit, services::AdvertFormat format, std::function<void()> failed);
    void writeFullScreenStatus();

    void requestReward(Payout payout);
    Routine ShowRewardAd(Payout payout);
    void dispatchReward();
    Routine announceReward();
    void Reward();

    static inline Ref<AdsCallerManager> _instance;

    BannerState banners[bannerKindCount];
    services::FullScreenAdvertPtr _rewardedAd;
    int hasShownAppopenalready = 0;
    bool otherAdsShowingBool = false; ///< The next return to the foreground is from an advert of ours.
    bool isShowingAppOpenAd = false;
};

} // namespace korvanta::shell
