#pragma once

#include "platform/scene/behaviour.h"
#include "platform/services/interfaces.h"

namespace korvanta::shell {

class SplashScript;

/// Asks for advert consent where it is required, then lets the splash continue. A branch that fails just ends.
class UmpManagerz final : public Behaviour {
public:
    Ref<SplashScript> _SplashScript; // NOLINT(bugprone-reserved-identifier): the name scene data knows
    Ref<Object> AppTracking;         ///< May be empty.
    Ref<Object> ClickToContinueBtn;  ///< Shown while the form is required.
    bool TestBool = false;

    /// Queues the continuation.
    void ContinueBtnClicked();
    void OnConsentInfoUpdated(const services::Error& error);
    void LoadConsentForm();
    void OnLoadConsentForm(const services::Error& error);
    void OnShowForm(const services::Error& error);

private:
    void onEnable() override;
    void onFormShownIfRequired(const services::Error& error);
    services::ConsentService& consent() const;
    services::Completion then(void (UmpManagerz::*step)(const services::Error&));
};

/// Records whether the device can show banners and interstitials: it needs the store app and enough memory.
class PlayservicesChecker final : public Behaviour {
public:
    bool serviceavlbl = false;

    bool IsAppInstalled(std::string_view package) const;

private:
    void awake() override;
    void start() override;
};

} // namespace korvanta::shell
