/*
 * Grows a score for the slide under way, then banks it or throws it away. update() adds points and
 * time while the car slides; once it has run straight for long enough, or has finished,
 * SuccessfulDrift() multiplies the points into the total, while a hard knock leads to
 * FailedDrift(). Both clear the slide through resetDrift(), and countedLastDrift tells whether one
 * still waits to be counted.
 */
#include "racing/drift_points.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_rules.h"
#include "racing/race_ui.h"
#include "racing/racer_vehicle.h"

#include <cmath>

namespace korvanta::racing::Kelvaro {

namespace {
constexpr float mphPerMetreSecond = 2.237f;

void showStatus(const std::string& info, Color color) {
    if (RaceUI::instance) RaceUI::instance->ShowDriftRaceInfo(info, color);
}
} // namespace

void DriftPointController::start() {
    statistics = get<Statistics>();
    body = get<Body>();
    countedLastDrift = true;
    driftMultiplier = 1;
    lastMultiply = multiplyRate;
}

void DriftPointController::onEnable() {
    // A motorbike scores no drifts.
    if (RacerVehicle(object()).isMotorbike()) setEnabled(false);
}

void DriftPointController::update() {
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race || !statistics) return;
    // Finishing counts a waiting drift at once. This comes before the test of the race state,
    // since nothing below that runs outside Racing.
    if (statistics->finishedRace && currentDriftPoints > 0 && !countedLastDrift && !countedFinalDrift) {
        countedFinalDrift = true;
        SuccessfulDrift();
    }
    if (race->_raceState != RaceState::Racing) return;
    const RacerVehicle vehicle(object());
    // Whichever physics drives the car tells whether its tail is out; without one, whoever set the flag.
    if (vehicle.exists()) drifting = vehicle.sliding();
    const float mph = body ? length(body->velocity()) * mphPerMetreSecond : 0;
    if (drifting && mph > minDriftSpeed && !statistics->goingWrongway) {
        // A penalty surface freezes the drift: it gains nothing, but the countdown to its end does
        // not advance either.
        if (vehicle.onPenaltySurface()) return;
        countedLastDrift = false;
        const float elapsed = time().delta();
        currentDriftPoints += elapsed * pointsPerSecond;
        currentDriftTime += elapsed;
        driftSuccessCounter = 0;
        // At 5 seconds a step, the multiplier becomes 2 past 5 seconds and 3 past 10, so a slide
        // of 12 seconds is worth 6000 points times 3.
        if (driftMultiplier < maxMultiply && currentDriftTime > lastMultiply) {
            ++driftMultiplier;
            lastMultiply += multiplyRate;
        }
        return;
    }
    // A new slide before this runs out sets the counter back to 0 and carries on the same drift,
    // multiplier included.
    if (driftSuccessCounter < driftSuccessTime) {
        driftSuccessCounter += time().delta();
        return;
    }
    if (!countedLastDrift) SuccessfulDrift();
}

void DriftPointController::SuccessfulDrift() {
    countedLastDrift = true;
    if (currentDriftPoints <= 0) return;
    const float scored = currentDriftPoints * float(driftMultiplier);
    longestDrift = std::max(longestDrift, currentDriftTime);
    bestDrift = std::max(bestDrift, scored);
    showStatus("+ " + formatWhole(long(scored)), colors::green);
    totalDriftPoints += std::floor(currentDriftPoints) * float(driftMultiplier);
    resetDrift();
}

void DriftPointController::FailedDrift() {
    showStatus("Drift Failed!", colors::red);
    resetDrift();
    countedLastDrift = true;
}

void DriftPointController::resetDrift() {
    currentDriftPoints = 0;
    currentDriftTime = 0;
    driftMultiplier = 1;
    lastMultiply = multiplyRate;
}

void DriftPointController::onCollisionEnter(const Collision& collision) {
    if (time().now() < lastcrash) return;
    // A light knock starts this one-second pause too, so a long scrape is weighed about once a
    // second.
    lastcrash = time().now() + 1;
    if (currentDriftTime > 0 && length(collision.relativeVelocity) >= crashSpeed) FailedDrift();
}

} // namespace korvanta::racing::Kelvaro
