/*
 * Serves analytics and attribution from the journal and the settings. Events, notes and revenue
 * become journal lines; remote values pass from the settings to fetched and, on activation, to
 * active, where value() reads them. After reportUncaughtAsFatal(), a terminate handler also
 * records what ended the process.
 */
#include "platform/scene/world.h"
#include "platform/services/local_providers.h"
#include "platform/storage/settings.h"

#include <fmt/core.h>

namespace korvanta::services {

namespace {

// A terminate handler takes no arguments, so it finds its host here.
LocalHost* crashReporter = nullptr;

[[noreturn]] void reportCrash() {
    std::string reason = "terminated";
    try {
        // Rethrowing gives access to what(). Without a current exception the reason stays
        // "terminated".
        if (const std::exception_ptr uncaught = std::current_exception()) std::rethrow_exception(uncaught);
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "an unknown exception";
    }
    fmt::print(stderr, "korvanta: {}\n", reason);
    crashReporter->record("fatal", reason);
    // std::abort() runs no destructors, so the journal's own last write would not happen.
    crashReporter->journal().flush();
    std::abort();
}

/// Events and crashes go to the journal; the remote values are those under "remote" in the settings.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(LocalHost& shared) : host(shared) {}
    ~LocalAnalytics() override {
        if (!crashReporter) return;
        // The exceptions that nothing but the platform caught: each ended a callback.
        for (const Stop& stop : host.world().stops())
            host.record("fatal",
                        fmt::format("{}.{}: {} (x{})", stop.component, stop.callback, stop.reason, stop.count));
        // reportCrash() uses the host through crashReporter, so it must not stay installed once
        // that pointer is cleared.
        std::set_terminate(earlierHandler);
        crashReporter = nullptr;
    }

    void checkDependencies(Completion done) override { host.answer(done, host.attempt("analytics.check")); }
    void start() override { started = true; }

    void reportUncaughtAsFatal() override {
        // On a second call the pointer is already set; installing again would make reportCrash()
        // its own earlier handler.
        if (!std::exchange(crashReporter, &host)) earlierHandler = std::set_terminate(reportCrash);
    }

    void logEvent(std::string_view name) override {
        if (!started) fail("the analytics service has not been started");
        host.record("event", name);
    }

    void fetchValues(Completion done) override {
        const Error error = host.attempt("analytics.fetch");
        // A failed fetch keeps the values fetched before, and value() sees new ones only after
        // activateValues().
        if (!error) fetched = host.world().host().settings["remote"];
        host.answer(done, error);
    }

    void activateValues(Completion done) override {
        active = fetched;
        host.answer(done, {});
    }

    std::int64_t value(std::string_view key) const override {
        // Converting a double beyond the range of std::int64_t is undefined, so 1e30 is first
        // brought down to 9e18; 12.7 becomes 12.
        return static_cast<std::int64_t>(std::clamp(active[key].asDouble(), -9e18, 9e18));
    }

    void note(std::string_view line) override { host.record("note", line); }

private:
    LocalHost& host;
    Json fetched, active;
    std::terminate_handler earlierHandler = nullptr;
    bool started = false;
};

/// Revenue goes to the journal. The key is never written anywhere.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(LocalHost& shared) : host(shared) {}

    void start(AttributionSetup setup) override {
        const Error error = host.attempt("attribution.start");
        if (setup.debug) host.record("attribution", setup.withoutConsent ? "started without consent" : "started");
        // onRequestResponse is read here, so it must be set before start(). It is tested before
        // wrapping because the lambda itself would not be empty.
        if (const auto respond = onRequestResponse) host.answer([respond, error] { respond(error ? 503 : 200); });
        if (const auto convert = setup.onConversionData)
            host.answer([convert, error] { convert(error, R"({"status": "organic"})"); });
    }

    void logRevenue(std::string_view network, float revenue, std::string_view currency) override {
        host.record("revenue", fmt::format("{} {} {}", network, revenue, currency));
    }

private:
    LocalHost& host;
};

} // namespace

std::unique_ptr<AnalyticsService> makeLocalAnalytics(LocalHost& host) { return std::make_unique<LocalAnalytics>(host); }

std::unique_ptr<AttributionService> makeLocalAttribution(LocalHost& host) {
    return std::make_unique<LocalAttribution>(host);
}

} // namespace korvanta::services
