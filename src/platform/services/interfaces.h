#pragma once

#include "platform/scene/object.h"
#include "platform/services/advert_service.h"

#include <optional>

// One small interface for each outside service. They are asked on the game thread; an answer comes in a later frame
// and may come on any thread, so a behaviour wraps its handler in onGameThread (services.h).
namespace korvanta::services {

/// Empty for success.
using Error = std::optional<std::string>;
using Completion = std::function<void(Error)>;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    bool pretendInEea = false;
    std::vector<std::string> testDevices;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual void update(const ConsentRequest& request, Completion done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(Completion done) = 0;
    /// Completes when the player has answered. Asking again meanwhile joins the form that is up.
    virtual void showForm(Completion dismissed) = 0;
    virtual void showFormIfRequired(Completion done) = 0;
    /// The player's answer, kept by the service: whether adverts may be personalised. None until asked.
    virtual std::optional<bool> personalised() const = 0;
    /// A change of that answer made in the game's own settings.
    virtual void setPersonalised(bool allowed) = 0;

    bool canRequestAdverts() const {
        return status() == ConsentStatus::NotRequired || status() == ConsentStatus::Obtained;
    }
};

/// Events, remote values and crash reports.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void checkDependencies(Completion done) = 0;
    virtual void start() = 0;
    virtual void reportUncaughtAsFatal() = 0;
    /// Throws when the service has not been started.
    virtual void logEvent(std::string_view name) = 0;
    virtual void fetchValues(Completion done) = 0;
    virtual void activateValues(Completion done) = 0;
    /// 0 for a key without a value.
    virtual std::int64_t value(std::string_view key) const = 0;
    /// A line kept with the reports, for whoever reads them.
    virtual void note(std::string_view line) = 0;
};

struct AttributionSetup {
    std::string devKey, appId;
    bool debug = false;
    bool withoutConsent = false; ///< Collect no consent data, and treat the player as having given none.
    std::function<void(Error, std::string data)> onConversionData;
};

/// Where installs come from, and what adverts earn.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void start(AttributionSetup setup) = 0;
    virtual void logRevenue(std::string_view network, float revenue, std::string_view currency) = 0;

    std::function<void(int statusCode)> onRequestResponse;
};

/// Pictures on the advert boards of the 3D world.
class InGameAdvertService {
public:
    virtual ~InGameAdvertService() = default;
    virtual void initialise(bool regulationApplies) = 0;
    /// The boards near this camera are the ones that change their picture.
    virtual void setCamera(Ref<Object> camera) = 0;
    virtual void terminate() = 0;
};

} // namespace korvanta::services
