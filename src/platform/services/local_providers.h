#pragma once

#include "platform/services/interfaces.h"
#include "platform/services/journal.h"

#include <map>
#include <optional>
#include <set>

namespace korvanta::services {

/// The resource paths of the templates that the local providers draw with. The game's content defines them.
namespace screens {
inline constexpr std::string_view banner = "Services/Banner";           ///< Carries a HouseBanner.
inline constexpr std::string_view fullScreen = "Services/FullScreen";   ///< Carries a HouseAdvert.
inline constexpr std::string_view consentForm = "Services/ConsentForm"; ///< Carries a ConsentForm.
inline constexpr std::string_view spinner = "Services/Spinner";
} // namespace screens

/// What the local providers share. Each request has a name: an advert's unit, "show", or an operation such as
/// "consent.update", "consent.form", "analytics.check" and "analytics.fetch".
class LocalHost {
public:
    explicit LocalHost(World& world);

    std::set<std::string, std::less<>> failing; ///< The requests that are to fail.
    bool answersFromAnotherThread = false;
    std::map<std::string, int, std::less<>> requestCounts;

    World& world() const { return home; }
    /// Counts a request and says how it turns out.
    Error attempt(std::string_view request);
    /// Calls `handler`, if there is one, in a later frame.
    void answer(std::function<void()> handler);
    void answer(const Completion& done, Error error);
    /// Adds a dated line to the journal.
    void record(std::string_view kind, std::string_view text);
    Journal& journal() { return lines; }
    /// The consent answer on disk: whether adverts may be personalised. None until the player has answered.
    std::optional<bool> consentAnswer() const;
    /// False when it cannot be written.
    bool keepConsentAnswer(bool personalised) const;
    /// A new, still inactive instance of one of the `screens`, kept across scenes.
    Object& present(std::string_view screen);

private:
    World& home;
    Journal lines;
};

std::unique_ptr<AdvertService> makeHouseAdverts(LocalHost& host);
std::unique_ptr<ConsentService> makeLocalConsent(LocalHost& host);
std::unique_ptr<AnalyticsService> makeLocalAnalytics(LocalHost& host);
std::unique_ptr<AttributionService> makeLocalAttribution(LocalHost& host);
std::unique_ptr<InGameAdvertService> makeLocalInGameAdverts(LocalHost& host);

} // namespace korvanta::services
