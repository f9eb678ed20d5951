/*
 * Lays out banners, reserves room for those at the top, and closes the covering screens, which
 * hand their outcome to a callback and then destroy themselves.
 */
#include "platform/services/house_screens.h"

#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace korvanta::services {

void HouseBanner::place(BannerSize size, BannerPosition position) {
    // Both tables are indexed by enum value, so their order must follow BannerPosition and
    // BannerSize.
    constexpr Vec2 corners[] = {ui::at::topLeft, ui::at::topRight, ui::at::bottomLeft, ui::at::bottom};
    constexpr Vec2 sizes[] = {{320, 50}, {300, 250}, {0, 60}};
    const Vec2 corner = corners[static_cast<int>(position)];
    const bool spans = size == BannerSize::Adaptive;
    strip->setAnchors(spans ? ui::at::bottomLeft : corner, spans ? ui::at::bottomRight : corner).setPivot(corner);
    strip->setExtraSize(sizes[static_cast<int>(size)]).setAnchoredPosition({});
    atTop = corner.y == 1;
}

void HouseBanner::makeRoom() {
    float room = 0;
    // The tallest top banner counts, not the sum: heights of 50 and 250 give 250.
    for (const Ref<HouseBanner>& banner : world().findAll<HouseBanner>())
        if (banner->atTop) room = std::max(room, banner->strip->screenRect().size().y);
    world().host().device.display().setBannerRoom(roundToInt(room));
}

float HouseAdvert::secondsLeft() const {
    // After 3.5 watched seconds a rewarded advert has 1.5 left. Other formats have 0 and so count
    // as watched when closed.
    return format == AdvertFormat::Rewarded ? std::max(0.f, rewardedSeconds - watched) : 0;
}

// So that its first frame is drawn complete.
void HouseAdvert::onEnable() {
    Cover::onEnable();
    onTick.emit("onTick", secondsLeft());
}

void HouseAdvert::update() {
    // Cover has suspended the game's time, so the real clock is counted.
    watched += time().realDelta();
    onTick.emit("onTick", secondsLeft());
}

void HouseAdvert::close() {
    // Taking the callback out first means that a second close() reports nothing.
    if (const auto report = std::exchange(whenClosed, {})) report(secondsLeft() == 0);
    object().setActive(false).destroy();
}

void ConsentForm::answer(bool personalised) {
    if (const auto report = std::exchange(whenAnswered, {})) report(personalised);
    object().setActive(false).destroy();
}

} // namespace korvanta::services
