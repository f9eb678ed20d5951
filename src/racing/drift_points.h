#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::inline physics {
class Body;
}

namespace korvanta::racing::Kelvaro {

class Statistics;

/// The player's drift scoring in a drift race: points grow while the car slides fast enough, the multiplier with the
/// length of the slide, and a drift counts once the car has run straight for a moment; a knock during it loses it.
class DriftPointController final : public Behaviour {
public:
    static constexpr float pointsPerSecond = 500;
    static constexpr float crashSpeed = 5; ///< m/s of impact that spoils a drift.

    bool drifting = false;      ///< Its rear wheels slide, this frame.
    float minDriftSpeed = 10;   ///< mph.
    float driftSuccessTime = 3; ///< Seconds of running straight after which a drift counts.
    float multiplyRate = 5;     ///< Seconds of drifting for each step of the multiplier.
    int maxMultiply = 10;
    int driftMultiplier = 1;
    float lastMultiply = 0; ///< The drift time at which the multiplier steps up next.
    float totalDriftPoints = 0, currentDriftPoints = 0, currentDriftTime = 0;
    float bestDrift = 0, longestDrift = 0;
    float driftSuccessCounter = 0;
    float lastcrash = 0; ///< Game time before which a knock is not looked at.
    bool countedLastDrift = true, countedFinalDrift = false;

    void SuccessfulDrift();
    void FailedDrift();

private:
    void start() override;
    void onEnable() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

    /// Back to no drift under way.
    void resetDrift();

    Ref<Statistics> statistics;
    Ref<Body> body;
};

} // namespace korvanta::racing::Kelvaro
