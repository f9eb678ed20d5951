#pragma once

#include "platform/scene/action_queue.h"
#include "platform/scene/world.h"
#include "platform/services/interfaces.h"

namespace korvanta::services {

class LocalHost;

/// The outside services of a world. They are all local providers, and nothing of theirs leaves the machine.
class Services final : public System {
public:
    explicit Services(World& world);
    ~Services() override;

    /// What the providers share; tests use it to make them fail or answer from another thread.
    LocalHost& local() { return *host; }
    AdvertService& adverts() { return *advertProvider; }
    ConsentService& consent() { return *consentProvider; }
    AnalyticsService& analytics() { return *analyticsProvider; }
    AttributionService& attribution() { return *attributionProvider; }
    InGameAdvertService& inGameAdverts() { return *inGameProvider; }

    /// The device's activity spinner.
    void showSpinner(bool shown);

private:
    std::unique_ptr<LocalHost> host;
    std::unique_ptr<AdvertService> advertProvider;
    std::unique_ptr<ConsentService> consentProvider;
    std::unique_ptr<AnalyticsService> analyticsProvider;
    std::unique_ptr<AttributionService> attributionProvider;
    std::unique_ptr<InGameAdvertService> inGameProvider;
    Ref<Object> spinner;
};

/// Wraps a handler so that, whichever thread calls it, it runs on the game thread at the start of the next frame.
template <class Handler> auto onGameThread(World& world, Handler handler) {
    // Shared, so that the other thread never copies what the handler holds.
    return [queue = world.actions(), held = std::make_shared<Handler>(std::move(handler))](auto... answer) {
        queue->post([held, answer...] { (*held)(answer...); });
    };
}

/// The same as a callback of `owner`, dropped if the owner has been destroyed by then.
template <class Handler> auto onGameThread(Component& owner, const char* callback, Handler handler) {
    return onGameThread(owner.world(), [alive = Ref(owner), callback, handler](auto... answer) {
        if (alive) alive->guard(callback, [&] { handler(answer...); });
    });
}

} // namespace korvanta::services
