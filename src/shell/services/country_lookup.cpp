/*
 * Asks a web service for the country and stores its name together with a flag for Russia, which
 * the static getters then read. The presence of that flag marks the country as known and stops
 * further requests. A failed lookup stores nothing, so the next launch tries again.
 */
#include "shell/services/country_lookup.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/services/web_request.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "shell/keys.h"

namespace korvanta::shell {

// The callback is taken by value because the routine is suspended between frames and must still
// own it when the reply comes.
Routine CountryFetcher::SetCountry(const Settings& settings, std::function<void(std::optional<std::string>)> callback) {
    services::WebRequest request("https://" + settings[settingNames::countryHost].asString() + "/api/json/",
                                 settings[settingNames::countryCertificates].asString());
    while (!request.poll()) co_await wait::frame();

    CountryFetcher reply;
    // A reply that is not valid JSON is treated as an empty object, so it ends with an empty name
    // and the callback gets nothing.
    if (request.error().empty())
        reply.countryName = Json::parse(request.text()).value_or(Json{})["countryName"].asString();
    else
        log::debug("Error: " + request.error());
    callback(reply.countryName.empty() ? std::nullopt : std::optional(reply.countryName));
}

std::string CountrySpecificConditions::CountryName(const Preferences& prefs) {
    return prefs.getString(keys::countryName, "UNKNOWN");
}

bool CountrySpecificConditions::IsRussia(const Preferences& prefs) { return prefs.getFlag(keys::isRussia); }

void CountrySpecificConditions::start() {
    // Tests that the key exists, not its value: a stored false also means the country is known.
    if (prefs().has(keys::isRussia)) {
        log::debug("Country Already Known");
        return logCountry();
    }
    const Settings& settings = world().host().settings;
    if (settings[settingNames::countryHost].asString().empty() || !device().isReachable()) return;
    log::debug("Checking Country First Time");
    startRoutine(CountryFetcher::SetCountry(settings, [this](const auto& country) { OnCountryFetch(country); }));
}

void CountrySpecificConditions::OnCountryFetch(const std::optional<std::string>& country) {
    if (!country) return;
    std::string lower = *country;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of a non-ASCII name can have.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    prefs().setString(keys::countryName, *country);
    prefs().setFlag(keys::isRussia, lower.find("russia") != lower.npos);
    logCountry();
}

void CountrySpecificConditions::logCountry() const {
    log::debug("Current Country Name: " + CountryName(prefs()));
    log::debug(std::string("Country Is Russia: ") + (IsRussia(prefs()) ? "True" : "False"));
}

} // namespace korvanta::shell
