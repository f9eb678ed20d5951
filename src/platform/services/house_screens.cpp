#include "platform/services/house_screens.h"

namespace korvanta::services {

float HouseAdvert::secondsLeft() const {
    return format == AdvertFormat::Rewarded ? std::max(0.f, rewardedSeconds - watched) : 0;
}

void HouseAdvert::update() {
    watched += time().realDelta();
    onTick.emit("onTick", secondsLeft());
}

void HouseAdvert::close() {
    if (const auto report = std::exchange(whenClosed, {})) report(secondsLeft() == 0);
    object().setActive(false).destroy();
}

void ConsentForm::answer(bool personalised) {
    if (const auto report = std::exchange(whenAnswered, {})) report(personalised);
    object().setActive(false).destroy();
}

} // namespace korvanta::services
