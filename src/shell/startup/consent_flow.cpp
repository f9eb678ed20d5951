/*
 * Runs the consent steps as a chain of callbacks. onEnable asks for fresh consent information, the
 * answer leads to loading the form, and the loaded form is either shown or found not to be
 * required. The paths that are through meet in ContinueBtnClicked, which hands over to the splash
 * and can be reached more than once in a run. The store check at the end stands apart from this
 * chain.
 */
#include "shell/startup/consent_flow.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "shell/startup/splash.h"

namespace korvanta::shell {

using services::ConsentStatus;
using services::Error;

services::ConsentService& UmpManagerz::consent() const { return world().system<services::Services>().consent(); }

// Lets a member function serve as a service callback. It goes through onGameThread because the
// steps switch scene objects.
services::Completion UmpManagerz::then(void (UmpManagerz::*step)(const Error&)) {
    return services::onGameThread(*this, "consent", [this, step](const Error& error) { (this->*step)(error); });
}

void UmpManagerz::onEnable() {
    world().system<services::Services>().showSpinner(false);
    services::ConsentRequest request;
    if (TestBool) {
        request = {.pretendInEea = true, .testDevices = {"TEST-DEVICE-HASHED-ID"}};
    } else if (device().isReachable()) {
        log::debug("has internet");
    } else {
        log::debug("No internet");
        // Without a network no request is made and the splash goes on at once. With TestBool set
        // the network is not looked at.
        return ContinueBtnClicked();
    }
    consent().update(request, then(&UmpManagerz::OnConsentInfoUpdated));
}

void UmpManagerz::OnConsentInfoUpdated(const Error& error) {
    if (error) return log::debug(*error);
    if (consent().isFormAvailable()) {
        log::debug("consent form available");
        LoadConsentForm();
    } else {
        log::debug("consent form not availableeeeeeee");
        log::debug("Continue?");
        ContinueBtnClicked();
    }
    consent().showFormIfRequired(then(&UmpManagerz::onFormShownIfRequired));
}

void UmpManagerz::onFormShownIfRequired(const Error& error) {
    if (error) return log::debug("consent form showing");
    if (!consent().canRequestAdverts()) return;
    log::debug("consent form CanRequestAds");
    ContinueBtnClicked();
}

void UmpManagerz::LoadConsentForm() { consent().loadForm(then(&UmpManagerz::OnLoadConsentForm)); }

void UmpManagerz::OnLoadConsentForm(const Error& error) {
    if (error) return log::debug(*error);
    if (consent().status() != ConsentStatus::Required) {
        log::debug("ConsentStatus.NotRequired");
        return ContinueBtnClicked();
    }
    log::debug("ConsentStatus.Required");
    ClickToContinueBtn->setActive(true);
    _SplashScript->GameIcon->setActive(false);
    consent().showForm(then(&UmpManagerz::OnShowForm));
}

void UmpManagerz::OnShowForm(const Error& error) {
    if (error) return log::debug(*error);
    // Loading again brings the flow back to OnLoadConsentForm, which continues once the status is
    // no longer Required and shows the form again while it is.
    LoadConsentForm();
}

void UmpManagerz::ContinueBtnClicked() {
    // onGameThread gives back a callable, so the trailing parentheses are what sets the step
    // going.
    services::onGameThread(*this, "ContinueBtnClicked", [this] {
        log::debug("ContinueBtnClicked");
        if (AppTracking) AppTracking->setActive(true);
        _SplashScript->ContinueBtn();
        ClickToContinueBtn->setActive(false);
    })();
}

bool PlayservicesChecker::IsAppInstalled(std::string_view package) const { return device().canLaunch(package); }

void PlayservicesChecker::awake() { serviceavlbl = IsAppInstalled(Device::storePackage); }

// Relies on awake having filled serviceavlbl. With the store present, 1024 MB still sets the flag
// and 1025 MB does not.
void PlayservicesChecker::start() { prefs().setFlag(keys::storeMissing, !serviceavlbl || device().memoryMb() <= 1024); }

} // namespace korvanta::shell
