/*
 * Reports events, and runs the start-up of the analytics service as a chain of callbacks: check
 * the dependencies, start the service, fetch the remote values, activate them, read the memory
 * threshold. An error in the check or the fetch ends the chain there. The threshold is compared
 * with the device's memory to switch the in-game adverts on or off, and is also left in the
 * preferences.
 */
#include "shell/services/analytics.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/keys.h"
#include "shell/services/in_game_adverts.h"
#include "shell/startup/splash.h"

#include <fmt/core.h>

#include <climits>

namespace korvanta::shell {

namespace {

constexpr int firstThresholdMb = 4096, tooLittleMemoryMb = 1024;
constexpr std::string_view thresholdKey = "ingame_ads_ram_android";

/// The steps of the start-up. They carry all that they need, because they may outlast the splash scene.
struct ServiceStart {
    World* world;
    int mem;
    Ref<InGameAdsScript> holder;

    services::AnalyticsService& service() const { return world->system<services::Services>().analytics(); }
    // Wraps a step as a callback for the game thread. The lambda holds a copy of the whole struct,
    // so the object that began the chain may be gone when the step runs; the world must still
    // exist.
    services::Completion then(void (ServiceStart::*step)(const services::Error&) const) const {
        return services::onGameThread(*world, [self = *this, step](const services::Error& e) { (self.*step)(e); });
    }

    void onChecked(const services::Error& error) const {
        world->host().prefs.setFlag(keys::analyticsOff, error.has_value());
        if (error) return;
        service().start();
        service().reportUncaughtAsFatal();
        FetchDataAsync();
    }

    void FetchDataAsync() const { service().fetchValues(then(&ServiceStart::FetchComplete)); }

    void FetchComplete(const services::Error& error) const {
        if (!error) service().activateValues(then(&ServiceStart::SetValues));
    }

    /// A value beyond an int is held at its limit: cut to its low bits, a large threshold could come out as any
    /// number at all, and switch the in-game adverts on for every device.
    int GetIntegerFromRemoteConfig(std::string_view key) const {
        const std::int64_t fetched = service().value(key);
        // For example, 4294967296 cut to 32 bits would be 0, below any device's memory; held at
        // 2147483647 it keeps the adverts off.
        const int held = static_cast<int>(std::clamp<std::int64_t>(fetched, INT_MIN, INT_MAX));
        if (held != fetched)
            service().note(fmt::format("remote value {} = {} is out of range; held at {}", key, fetched, held));
        return held;
    }

    void SetValues(const services::Error& /*whateverTheActivationSaid*/) const {
        log::debug("SetValues ");
        const int ShowInGameAds = GetIntegerFromRemoteConfig(thresholdKey);
        world->host().prefs.setInt(keys::inGameAdvertMemory, ShowInGameAds);
        // The memory must exceed the threshold: at 4096 a device with 6144 MB gets the adverts,
        // and one with exactly 4096 does not. The holder may have gone by now, hence the test.
        if (holder) holder->setEnabled(ShowInGameAds < mem);
    }
};

} // namespace

void CustomAnalytics::eventMessage(World& world, std::string name) {
    std::ranges::replace(name, ' ', '_');
    try {
        world.system<services::Services>().analytics().logEvent(name);
        log::debug("Analytics: " + name);
    } catch (const std::exception& error) {
        log::debug(std::string("Analytics: Error in Analytics: ") + error.what());
    }
}

int CustomAnalytics::getConsentValue(const Preferences& prefs) {
    // A value of 1 or less is read again at each call, so a later answer is noticed; once a value
    // above 1 is read, it stays for the run whatever the preference becomes.
    if (ConsentValue <= 1) ConsentValue = prefs.getInt(keys::consentValue);
    return ConsentValue;
}

void ServicesInitial::onEnable() {
    object().setParent(nullptr);
    // Written before any check, so this threshold stands in the preferences when memory is too
    // small or the fetch fails; SetValues replaces it.
    prefs().setInt(keys::inGameAdvertMemory, firstThresholdMb);
    const ServiceStart steps{&world(), device().memoryMb(), SplashScript::instance->inGameAdsScript};
    if (steps.mem <= tooLittleMemoryMb) return prefs().setFlag(keys::analyticsOff, true);
    steps.service().checkDependencies(steps.then(&ServiceStart::onChecked));
}

void eventcaller::levelStart() { CustomAnalytics::eventMessage(world(), "level_Start0"); }

void eventcaller::restart() { CustomAnalytics::eventMessage(world(), "level_restart0"); }

void eventcaller::showinterstaial() { AdsCallerManager::Instance(world())->showBannersAndInterstitial(); }

void eventcaller::hidebanner() { AdsCallerManager::Instance(world())->hideSmallBanners(); }

void eventcaller::showreward() { AdsCallerManager::Instance(world())->RewardedAdShowMultiple(); }

} // namespace korvanta::shell
