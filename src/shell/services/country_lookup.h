#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// The reply of the service that tells a device's country from its address.
struct CountryFetcher {
    std::string countryName;

    /// Calls back once; with nothing when the request fails or the reply names no country.
    static Routine SetCountry(const Settings& settings, std::function<void(std::optional<std::string>)> callback);
};

/// Looks the player's country up, at every launch until it is known. It asks only when the settings name a host.
class CountrySpecificConditions final : public Behaviour {
public:
    static std::string CountryName(const Preferences& prefs);
    static bool IsRussia(const Preferences& prefs);

private:
    void awake() override { object().keepAcrossScenes(); }
    void start() override;
    void OnCountryFetch(const std::optional<std::string>& country);
    void logCountry() const;
};

} // namespace korvanta::shell
