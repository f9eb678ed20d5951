#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "racing/drift_points.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_rules.h"
#include "support/race_visit.h"
#include "vehicles/controller/car_controller.h"

#include <fmt/format.h>

namespace korvanta {
namespace {

using racing::Kelvaro::DriftPointController;
using racing::Kelvaro::RaceManager;

/// The races that score something other than the finish: speed traps, drifts and the time trial with its ghost, and
/// the replay of a race with opponents.
class ReplayPlaythrough : public RaceVisit {
protected:
    void leave() {
        waitForControl("Back to the city");
        tap("Back to the city");
        wait(1);
        EXPECT_FALSE(RaceManager::instance);
    }
};

TEST_F(ReplayPlaythrough, TheSpeedTrapsClockThePlayerAndTheDriftsScoreHim) {
    intoTheCarInTheCity();

    startRace(4);
    waitForControl("Race!");
    toTheStart();
    float trapped = 0;
    driveRace(
        "the end of the speed-trap run", [&] { return resultsShown(); }, 300,
        [&] {
            if (trapped == 0 && record().speedRecord > 0) {
                trapped = record().speedRecord;
                EXPECT_TRUE(sees(fmt::format("+ {} mph", trapped))) << "the trap shows his speed";
            }
        });
    std::printf("speed traps: %.0f mph in all\n", record().speedRecord);
    EXPECT_GT(trapped, 20);
    EXPECT_GT(record().speedRecord, 3 * trapped * 0.5f) << "every trap clocked him";
    leave();

    // The drift race has no grid and no opponents: it begins at once.
    startRace(5);
    waitForText("GO!", 8);
    bool drifted = false, shotTaken = false;
    driveRace(
        "the end of the drift run", [&] { return resultsShown(); }, 300,
        [&] {
            const auto& drift = *car().get<DriftPointController>();
            // Into each bend with a pull of the handbrake, which swings the tail out.
            const bool turning = std::abs(car().steerInput) > 0.5f && car().speed > 35;
            setHeld("Handbrake", turning && drift.currentDriftTime < 0.6f);
            if (drift.currentDriftPoints > 300 && !shotTaken) {
                shotTaken = true;
                shot("drift");
            }
            drifted = drifted || drift.totalDriftPoints > 0;
        },
        {.fastest = 110, .cornering = 6, .braking = 6, .closed = true});
    waitForControl("Back to the city");
    const auto& drift = *car().get<DriftPointController>();
    std::printf("drift: %.0f points, best %.0f, longest %.2f s, rank %d\n", drift.totalDriftPoints, drift.bestDrift,
                drift.longestDrift, record().rank);
    EXPECT_TRUE(drifted);
    EXPECT_TRUE(sees("Total Points : " + racing::Kelvaro::formatWhole(long(drift.totalDriftPoints))));
    leave();
    EXPECT_FALSE(car().get<DriftPointController>()) << "the scoring went with its race";
}

} // namespace
} // namespace korvanta
