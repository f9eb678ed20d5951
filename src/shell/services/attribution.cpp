/*
 * Starts the attribution service shortly after its object is enabled, logs the service's replies,
 * and passes advert revenue on to it. AttributionInit_Sent joins the two halves: revenue that
 * arrives before initAttribution has run is discarded, not queued.
 */
#include "shell/services/attribution.h"

#include "platform/core/log.h"
#include "platform/services/services.h"

namespace korvanta::shell {

namespace {

constexpr std::string_view advertNetwork = "house";

void AttributionOnRequestResponse(int statusCode) { log::debug("Attribution response " + std::to_string(statusCode)); }

void onConversionDataSuccess(const std::string& data) { log::debug("Conversion data: " + data); }

void onConversionDataFail(const std::string& error) { log::debug("No conversion data: " + error); }

} // namespace

void MyAttributionScript::onEnable() {
    Instance = this;
    object().keepAcrossScenes();
    callAfter("initAttribution", 0.2f, &MyAttributionScript::initAttribution);
}

void MyAttributionScript::start() {
    world().system<services::Services>().attribution().onRequestResponse = AttributionOnRequestResponse;
}

void MyAttributionScript::initAttribution() {
    world().system<services::Services>().attribution().start({
        .devKey = AttributionDevKey,
        .appId = ItunesID,
        .debug = isDebugMode,
        .withoutConsent = isChildDirected,
        .onConversionData =
            [](const services::Error& error, const std::string& data) {
                error ? onConversionDataFail(*error) : onConversionDataSuccess(data);
            },
    });
    // Says only that the start was requested; the conversion data, or its error, arrives later
    // through the callback above.
    AttributionInit_Sent = true;
}

void MyAttributionScript::trackAdRevenue(const services::AdvertValue& value) {
    if (!AttributionInit_Sent) return;
    // Micros are millionths of the currency unit: 2500000 becomes 2.5. The cast comes before the
    // division, since whole-number division would turn 1500 micros into 0 instead of 0.0015.
    const float revenue = static_cast<float>(value.micros) / 1'000'000;
    world().system<services::Services>().attribution().logRevenue(advertNetwork, revenue, value.currency);
}

} // namespace korvanta::shell
