#pragma once

#include "platform/scene/object.h"
#include "platform/scene/signals.h"
#include "platform/services/advert_service.h"
#include "platform/ui/element.h"

// The workings of what the local providers put on the screen. The game's content gives each its look.
namespace korvanta::services {

/// Covers the game, whose time stands still for as long as this is enabled.
class Cover : public Component {
protected:
    void onEnable() override { time().suspend(); }
    void onDisable() override { time().resume(); }
};

/// A banner of our own. The safe area makes room for those at the top, so that they hide no control.
class HouseBanner final : public Component {
public:
    Ref<ui::Element> strip;

    void place(BannerSize size, BannerPosition position);

private:
    void lateUpdate() override { makeRoom(); }
    void onDisable() override { makeRoom(); }
    void makeRoom();

    bool atTop = false;
};

/// A full-screen advert of our own. It can always be closed; a rewarded one pays only once it has run its time.
class HouseAdvert final : public Cover {
public:
    static constexpr float rewardedSeconds = 5;

    AdvertFormat format = AdvertFormat::Interstitial;
    int picture = 0; ///< Counts the showings, so that the content can take turns.
    /// As it comes up and then each frame, with the seconds that are still to be watched.
    Signal<float> onTick;
    std::function<void(bool watched)> whenClosed;

    void close();

private:
    void onEnable() override;
    void update() override;
    float secondsLeft() const;

    float watched = 0;
};

/// The question whether adverts may be personalised.
class ConsentForm final : public Cover {
public:
    std::function<void(bool personalised)> whenAnswered;

    void accept() { answer(true); }
    void refuse() { answer(false); }

private:
    void answer(bool personalised);
};

/// A surface of the 3D world that shows in-game adverts. It keeps the look that it was built with until they start.
class AdvertBoard final : public Component {
public:
    /// With the number of the picture to show; the content wraps it round its list.
    Signal<int> onPicture;
};

} // namespace korvanta::services
