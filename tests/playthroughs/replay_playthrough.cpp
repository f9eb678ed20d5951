#include "openworld/open_world_manager.h"
#include "platform/render/mesh.h"
#include "platform/scene/scenes.h"
#include "racing/drift_points.h"
#include "racing/opponents/wheels.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_rules.h"
#include "racing/race_ui.h"
#include "racing/replay.h"
#include "support/race_visit.h"
#include "vehicles/controller/car_controller.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace korvanta {
namespace {

using racing::Kelvaro::DriftPointController;
using racing::Kelvaro::RaceManager;
using racing::Kelvaro::ReplayManager;
using racing::Kelvaro::Statistics;

/// Notes where every racer stands in each physics step of a race's recording, and later how far each stands from
/// there in the step that plays it back: in the steps themselves, before the picture glides between them.
class ReplayWatcher final : public Behaviour {
public:
    std::map<int, std::vector<Vec3>> seen;
    float worst = 0;
    int compared = 0;

private:
    void fixedUpdate() override {
        const Ref<ReplayManager> replay = ReplayManager::instance;
        if (!replay) return;
        if (replay->replayState == ReplayManager::ReplayState::Recording) {
            std::vector<Vec3>& places = seen[replay->GetTotalFrames() - 1];
            places.clear();
            for (const ReplayManager::Racer& entry : replay->racers) places.push_back(entry.racer->position());
        } else if (replay->replayState == ReplayManager::ReplayState::Playing && replay->PlaybackSpeed == 1) {
            const auto at = seen.find(replay->CurrentFrame);
            if (at == seen.end()) return;
            for (std::size_t i = 0; i < replay->racers.size() && i < at->second.size(); ++i)
                worst = std::max(worst, distance(replay->racers[i].racer->position(), at->second[i]));
            ++compared;
        }
    }
};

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

TEST_F(ReplayPlaythrough, TheTimeTrialSendsTheGhostOfTheBestLapRound) {
    intoTheCarInTheCity();
    startRace(6);
    EXPECT_TRUE(car().isEnabled()) << "he drives the out lap himself";
    // Where the car was in the first timed lap, by the seconds into it.
    std::vector<std::pair<float, Vec3>> firstLap;
    float worst = 0;
    int compared = 0;
    bool shotTaken = false;
    const auto watch = [&] {
        const Statistics& lapping = record();
        if (!RaceManager::instance->raceStarted) return;
        if (lapping.lap == 1) firstLap.emplace_back(lapping.lapDriven, car().object().position());
        const Ref<Object> ghost = world().findByName("Ghost");
        if (lapping.lap != 2 || !ghost || firstLap.empty()) return;
        // The ghost is where the car was at this time of the lap that it keeps.
        const auto same = std::ranges::min_element(
            firstLap, {}, [&](const auto& sample) { return std::abs(sample.first - lapping.lapDriven); });
        if (world().time().frame() % 30 == 0 && lapping.lapDriven > 1) {
            worst = std::max(worst, distance(ghost->position(), same->second));
            ++compared;
        }
        const Vec3 ahead = ghost->position() - car().object().position();
        if (!shotTaken && length(ahead) > 16 && length(ahead) < 30 && dot(ahead, car().object().forward()) > 0) {
            shotTaken = true;
            shot("ghost");
        }
    };
    driveRace(
        "the out lap and the first timed lap", [&] { return record().lap >= 2; }, 200, watch);
    // The next laps a little slower, so that the ghost of the first draws ahead.
    driveRace("two more timed laps", [&] { return resultsShown(); }, 400, watch,
              {.fastest = 120, .cornering = 3, .braking = 6, .closed = true});
    std::printf("ghost: %d looks, at most %.2f m from the first lap; laps %s, best %s\n", compared, worst,
                record().prevLapTime.c_str(), record().bestLapTime.c_str());
    EXPECT_GT(compared, 20);
    EXPECT_LT(worst, 2.5f);
    EXPECT_TRUE(shotTaken);
    EXPECT_EQ(record().lap, 4);
    leave();
    EXPECT_FALSE(world().findByName("Ghost"));
}

TEST_F(ReplayPlaythrough, ARaceIsWatchedAgainWithEveryCarWhereItWas) {
    intoTheCarInTheCity();
    startRace(1);
    waitForControl("Race!");
    toTheStart();
    ReplayManager& replay = *ReplayManager::instance;
    auto& watcher = world().create("Replay watcher").add<ReplayWatcher>();
    driveRace(
        "the end of the circuit", [&] { return resultsShown(); }, 420);
    waitForControl("Watch replay");
    tap("Watch replay");
    EXPECT_EQ(RaceManager::instance->_raceState, racing::Kelvaro::RaceState::Replay);
    bool shotTaken = false;
    waitUntil(
        "the replay to come round",
        [&] {
            if (!shotTaken && replay.CurrentFrame > 1500) {
                shotTaken = true;
                shot("replay");
            }
            return replay.CurrentFrame > replay.TotalFrames - 30;
        },
        200);
    const float worst = watcher.worst;
    const int compared = watcher.compared;
    std::printf("replay: %d frames, %d looks, at most %.2f m off\n", replay.TotalFrames, compared, worst);
    EXPECT_GT(compared, 1000);
    EXPECT_LT(worst, 0.5f);
    // At its end it starts again, behind a fade, with the road's skid marks wiped.
    const auto marksShown = [&] {
        const auto& colors = world().find<racing::Kelvaro::Skidmark>()->marksMesh->colors;
        return std::ranges::count_if(colors, [](Rgba8 color) { return color.a > 0; });
    };
    const auto marksBefore = marksShown();
    waitUntil(
        "the replay to start again", [&] { return replay.CurrentFrame < 10; }, 5);
    EXPECT_GT(racing::Kelvaro::RaceUI::instance->screenFade->color.a, 0.3f);
    EXPECT_LT(marksShown(), marksBefore / 4) << marksBefore << " before";
    // Faster, slower again, paused and back.
    tap("Fast forward");
    EXPECT_EQ(replay.PlaybackSpeed, 3);
    tap("Fast forward");
    EXPECT_EQ(replay.PlaybackSpeed, 1);
    tap("Pause replay");
    EXPECT_EQ(world().time().scale(), 0);
    tap("Rewind");
    EXPECT_EQ(world().time().scale(), 1);
    EXPECT_EQ(replay.PlaybackSpeed, -3);
    // Back to the first steps, where it plays on at normal speed.
    waitUntil(
        "the rewind to reach the start", [&] { return replay.PlaybackSpeed == 1; }, 20);
    EXPECT_GE(replay.CurrentFrame, 0);
    EXPECT_LE(replay.CurrentFrame, 4);
    tap("Replay camera");
    tap("Exit replay");
    EXPECT_EQ(RaceManager::instance->_raceState, racing::Kelvaro::RaceState::Complete);
    leave();
    // And the car is his to drive off in.
    EXPECT_EQ(world().time().scale(), 1);
    hold("Gas");
    waitUntil(
        "the car under way", [&] { return car().speed > 20; }, 8);
    release("Gas");
}

} // namespace
} // namespace korvanta
