#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::shell {

class InGameAdsScript;

/// The first scene's controller: sizes up the device, waits for the consent flow, then opens the creator or the menu.
class SplashScript final : public Behaviour {
public:
    static inline Ref<SplashScript> instance;

    int CurrentResW = 0, CurrentResH = 0;
    Ref<Object> loading, CompanyIcon, GameIcon, ClicktoContinue;
    Ref<Object> AdscallerManager; ///< Inactive until the consent flow is over.
    Ref<InGameAdsScript> inGameAdsScript;

    /// The consent flow may call this several times.
    void ContinueBtn();
    void StartSceneSequence();
    void MenuLoad();
    void SelectScene();
    void Delay_Scene_load();
    void Loading_Btn();
    void StopActivityIndicator();
    void ShowAppopenAd() { ClicktoContinue->setActive(true); }

    // The earlier consent page's buttons.
    void CheckForGDPR();
    void OnUserClickAccept() { answerConsent(false); }
    void OnUserClickCancel() { answerConsent(true); }
    void OnUserClickPrivacyPolicy();

    void verylowquality() { setQuality(0); }
    void lowquality() { setQuality(0); }
    void low2quality() { setQuality(1); }
    void low3quality() { setQuality(0); }
    void low4quality() { setQuality(0); }

private:
    void awake() override;
    void start() override;
    void checkDeviceTier();
    void setQuality(int level);
    void chooseScene();
    void answerConsent(bool refused);
    Routine LoadScene();
};

/// Moves the splash on, once: soon after the company's icon has come up, or by itself if consent ended on an error.
/// Game time stands still under the consent form, so the player's answer is waited for however long it takes.
class SplashTimer final : public Behaviour {
public:
    Ref<SplashScript> splash;

private:
    void start() override { startRoutine(run()); }
    Routine run();
};

} // namespace korvanta::shell
