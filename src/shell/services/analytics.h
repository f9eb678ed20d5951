#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// How every part of the game reports an event.
struct CustomAnalytics {
    static inline PerRun<int> ConsentValue = -1;

    /// Blanks in the name become "_". It never fails.
    static void eventMessage(World& world, std::string name);
    static int getConsentValue(const Preferences& prefs);
};

/// Starts the analytics and crash reports, and lets a remote value decide whether in-game adverts run on this device.
class ServicesInitial final : public Behaviour {
    void onEnable() override;
};

/// Event and advert calls for buttons to be bound to.
/// No scene places it: the game's buttons call the adverts and send the events themselves.
class eventcaller final : public Behaviour {
public:
    void levelStart();
    void restart();
    void showinterstaial();
    void hidebanner();
    void showreward();
};

} // namespace korvanta::shell
