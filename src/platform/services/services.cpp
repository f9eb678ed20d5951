/*
 * The host is built before the providers that are made from it, and members die in reverse order,
 * so it also outlives them.
 */
#include "platform/services/services.h"

#include "platform/services/local_providers.h"

namespace korvanta::services {

Services::Services(World& world)
    : host(std::make_unique<LocalHost>(world)), advertProvider(makeHouseAdverts(*host)),
      consentProvider(makeLocalConsent(*host)), analyticsProvider(makeLocalAnalytics(*host)),
      attributionProvider(makeLocalAttribution(*host)), inGameProvider(makeLocalInGameAdverts(*host)) {}

// Defined here because the header only declares LocalHost, and deleting it needs the whole type.
Services::~Services() = default;

void Services::showSpinner(bool shown) {
    // Made on the first showing and then reused; hiding a spinner that was never shown makes none.
    if (shown && !spinner) spinner = host->present(screens::spinner);
    if (spinner) spinner->setActive(shown);
}

} // namespace korvanta::services
