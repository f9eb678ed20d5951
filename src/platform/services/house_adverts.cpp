/*
 * Provides adverts that the game draws itself. Requests go through LocalHost, which counts them
 * and decides whether they fail, and handlers go back through host.answer(). Screens are made
 * inactive, filled in and then switched on. The boards in the 3D world are driven by one
 * BoardChanger that lives from initialise() to terminate(). The providers hold the host by
 * reference, so it must outlive them.
 */
#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/services/house_screens.h"
#include "platform/services/local_providers.h"

#include <fmt/core.h>

namespace korvanta::services {

namespace {

/// Nobody pays for our own adverts, and the revenue reports say so. Each showing follows the player's consent answer,
/// and the journal says which it was.
void reportShowing(LocalHost& host, std::string_view unit, const AdvertEvents& events) {
    host.record("advert", fmt::format("{} shown, {}", unit,
                                      host.consentAnswer().value_or(true) ? "personalised" : "not personalised"));
    host.answer(events.impression);
    // host.answer() skips an empty handler, but the lambda around paid is never empty, so paid is
    // tested here.
    if (events.paid) host.answer([paid = events.paid] { paid({0, "USD"}); });
}

bool loads(LocalHost& host, std::string_view unit) {
    // The attempt comes first, so that a request is counted even when the device is offline.
    return !host.attempt(unit) && host.world().host().device.isReachable();
}

class LocalBanner final : public Banner {
public:
    LocalBanner(LocalHost& shared, std::string unitId, BannerSize format, AdvertEvents handlers)
        : host(shared), unit(std::move(unitId)), size(format), events(std::move(handlers)) {}
    ~LocalBanner() override {
        if (view) view->destroy();
    }

    void load() override {
        loaded = loads(host, unit);
        host.answer(loaded ? events.loaded : events.loadFailed);
    }

    void show(BannerPosition position) override {
        if (!loaded) return;
        // The view is made on the first showing and reused while it exists, so hide() followed by
        // show() reports no second impression.
        if (!view) {
            view = host.present(screens::banner).setName(unit);
            reportShowing(host, unit, events);
        }
        view->get<HouseBanner>()->place(size, position);
        view->setActive(true);
    }

    void hide() override {
        if (view) view->setActive(false);
    }

private:
    LocalHost& host;
    std::string unit;
    BannerSize size;
    AdvertEvents events;
    Ref<Object> view;
    bool loaded = false;
};

class LocalFullScreen final : public FullScreenAdvert {
public:
    LocalFullScreen(LocalHost& shared, std::string unitId, AdvertFormat kind)
        : host(shared), unit(std::move(unitId)), format(kind) {}

    bool canShow() const override { return !used; }

    void show(AdvertEvents events, std::function<void()> earned) override {
        // used is set before the other tests, so a call that fails also spends the advert. A
        // second call stops there and is not counted as a "show".
        if (std::exchange(used, true) || host.attempt("show") || host.world().find<HouseAdvert>())
            return host.answer(events.failedToShow);
        HouseAdvert& advert = *host.present(screens::fullScreen).get<HouseAdvert>();
        advert.format = format;
        // attempt() has already counted this showing, so the first one gets picture 1.
        advert.picture = host.requestCounts["show"];
        // The handler captures the host and copies of the callbacks but not this, because the
        // advert may be let go while it is on the screen. earned is queued first, which puts it
        // ahead of closed.
        advert.whenClosed = [&host = host, closed = events.closed, earned](bool watched) {
            if (watched) host.answer(earned);
            host.answer(closed);
        };
        // Switching on emits the first tick, which depends on format, so the fields are set before
        // it.
        advert.object().setActive(true);
        host.answer(events.opened);
        reportShowing(host, unit, events);
    }

private:
    LocalHost& host;
    std::string unit;
    AdvertFormat format;
    bool used = false;
};

class HouseAdverts final : public AdvertService {
public:
    explicit HouseAdverts(LocalHost& shared) : host(shared) {}

    void initialise(std::function<void()> done) override { host.answer(std::move(done)); }

    std::shared_ptr<Banner> createBanner(const std::string& unit, BannerSize size, AdvertEvents events) override {
        return std::make_shared<LocalBanner>(host, unit, size, std::move(events));
    }

    void load(const std::string& unit, AdvertFormat format, std::function<void(FullScreenAdvertPtr)> done) override {
        const FullScreenAdvertPtr advert =
            loads(host, unit) ? std::make_shared<LocalFullScreen>(host, unit, format) : nullptr;
        host.answer([done = std::move(done), advert] { done(advert); });
    }

private:
    LocalHost& host;
};

/// Takes the boards through their pictures.
class BoardChanger final : public Component {
public:
    Ref<Object> camera;

private:
    static constexpr float reach = 250, secondsPerPicture = 20;

    void start() override { callEvery("change", 0, 1, &BoardChanger::change); }

    void change() {
        // At 45 seconds the base is 2, and the boards get 3, 4, 5 and so on. A board out of reach
        // still takes its number, so the camera's movement does not shift the pictures of the
        // others.
        int picture = static_cast<int>(time().now() / secondsPerPicture);
        for (const Ref<AdvertBoard>& board : world().findAll<AdvertBoard>()) {
            ++picture;
            if (camera && distance(camera->position(), board->object().position()) < reach)
                board->onPicture.emit("onPicture", picture);
        }
    }
};

class LocalInGameAdverts final : public InGameAdvertService {
public:
    explicit LocalInGameAdverts(LocalHost& shared) : host(shared) {}

    // Our own pictures are the same for everybody, so no regulation bears on them.
    void initialise(bool /*regulationApplies*/) override {
        if (changer) return;
        changer = host.world().create("In-game adverts").add<BoardChanger>();
        changer->object().keepAcrossScenes();
    }

    void setCamera(Ref<Object> camera) override {
        // The changer holds the camera, so a call before initialise() has no effect, and after
        // terminate() and a new initialise() the camera must be set again.
        if (changer) changer->camera = camera;
    }

    void terminate() override {
        if (changer) std::exchange(changer, {})->object().destroy();
    }

private:
    LocalHost& host;
    Ref<BoardChanger> changer;
};

} // namespace

std::unique_ptr<AdvertService> makeHouseAdverts(LocalHost& host) { return std::make_unique<HouseAdverts>(host); }

std::unique_ptr<InGameAdvertService> makeLocalInGameAdverts(LocalHost& host) {
    return std::make_unique<LocalInGameAdverts>(host);
}

} // namespace korvanta::services
