/*
 * Follows racers round the route, times their laps and orders the field. The tracker moves a
 * look-ahead point along the circuit and estimates the distance covered; the record uses that
 * point to register nodes and spot wrong-way driving, and accepts a finish-line crossing only once
 * the tracker has set passedAllNodes. The ranking sorts by the tracker's completion, or by trap
 * speeds, and writes the place back into the record, where it breaks ties in the next sort.
 * BeginRace on the record restarts the tracker too, and RefreshRacerCount must fill the ranking
 * before there is anyone to sort.
 */
#include "racing/race_progress.h"

#include "common/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "racing/drift_points.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/race_manager.h"
#include "racing/race_nodes.h"
#include "racing/race_sound.h"
#include "racing/race_ui.h"
#include "racing/racer_vehicle.h"
#include "racing/replay.h"
#include "vehicles/controller/car_controller.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace korvanta::racing::Kelvaro {

namespace {

constexpr std::string_view finishLineTag = "FinishLine", finishTag = "Finish";
// Both are prefixes: the active scene's name is appended, so each scene has its own pair of
// entries.
constexpr std::string_view bestTimeKey = "BestTime", bestTimeFloatKey = "BestTimeFloat";
/// Seconds for which a checkpoint's or a trap's message shows.
constexpr float shortMessage = 1;

void showInfo(const std::string& info, float seconds) {
    if (RaceUI::instance) RaceUI::instance->ShowRaceInfo(info, seconds, colors::white);
}

void playSound(AudioClipPtr SoundManager::DefaultSounds::*which) {
    if (const auto sounds = SoundManager::instance) sounds->PlayDefaultSound(sounds->defaultSounds.*which);
}

} // namespace

// The record ---------------------------------------------------------------------------------------------------------

bool Statistics::isPlayer() const { return object().hasTag(tags::player); }

// A race already begun through a direct call to BeginRace is not reset here.
void Statistics::start() {
    if (!begun) BeginRace();
}

void Statistics::BeginRace() {
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race) {
        setEnabled(false);
        return;
    }
    begun = true;
    path = race->pathContainer ? descendantsOf(*race->pathContainer) : List<Ref<Object>>{};
    passednodes.assign(path.size(), false);
    // Until a node is registered, a respawn puts the racer at the first one.
    lastPassedNode = path.empty() ? Ref<Object>{} : path.front();
    currentNodeNumber = 0;
    checkpoints.clear();
    // In the other race types both flags are false, the list stays empty and crossing a checkpoint
    // registers nothing.
    const bool traps = race->_raceType == RaceType::SpeedTrap, timed = race->_raceType == RaceType::Checkpoints;
    if (race->checkpointContainer)
        for (const Ref<Checkpoint>& mark : race->checkpointContainer->getAllInChildren<Checkpoint>())
            if ((traps && mark->checkpointType == CheckpointType::Speedtrap) ||
                (timed && mark->checkpointType == CheckpointType::TimeCheckpoint))
                checkpoints.push_back(mark->object());
    passedcheckpoints.assign(checkpoints.size(), false);
    lap = 1;
    checkpoint = 0;
    rank = 0;
    lapTimeCounter = race->_raceType == RaceType::Elimination                ? race->eliminationTime
                     : race->_raceType == RaceType::Checkpoints              ? race->initialCheckpointTime
                     : race->_raceType == RaceType::Drift && race->timeLimit ? race->driftTimeLimit
                                                                             : 0;
    totalTimeCounter = prevLapCounter = bestLapCounter = lapDriven = 0;
    // Time piles up in unusedTime even before the race has begun, so it is dropped here and the
    // first pass does not charge it to the clocks.
    reviveTimer = wrongwayTimer = unusedTime = 0;
    currentLapTime = totalRaceTime = RaceManager::FormatTime(0);
    currentLapTime = RaceManager::FormatTime(lapTimeCounter);
    prevLapTime.clear();
    bestLapTime.clear();
    finishedRace = knockedOut = goingWrongway = passedAllNodes = false;
    infiniteLaps = race->_raceType == RaceType::TimeTrial;
    speedRecord = 0;
    if (const auto tracker = get<ProgressTracker>()) tracker->BeginRace();
    setEnabled(true);
}

void Statistics::update() {
    unusedTime += time().delta();
    // The record works on every second frame, over the game time of both.
    if (time().frame() % 2 != 0 || !begun) return;
    const float elapsed = std::exchange(unusedTime, 0.f);
    registerNodes();
    runClocks(elapsed);
    watchWrongway(elapsed);
    watchRespawn(elapsed);
}

void Statistics::registerNodes() {
    if (!target) return;
    // Nodes are taken strictly in order, and several close together can pass in one call. After
    // the last one the index equals path.size() and the loop stays idle until NewLap sets it back
    // to 0.
    while (currentNodeNumber < int(path.size())) {
        const Ref<Object>& node = path[std::size_t(currentNodeNumber)];
        if (!node || length(target->pointToLocal(node->position())) > registerDistance) return;
        passednodes[std::size_t(currentNodeNumber)] = true;
        // The look-ahead point reaches a node ahead of the car, so the respawn point is the node
        // before it: reaching node 5 stores node 4, and reaching node 0 wraps round to the last
        // node of the path.
        lastPassedNode = path[std::size_t(currentNodeNumber == 0 ? path.size() - 1 : currentNodeNumber - 1)];
        ++currentNodeNumber;
    }
}

void Statistics::runClocks(float elapsed) {
    const Ref<RaceManager> race = RaceManager::instance;
    if (race && race->raceStarted && !knockedOut && !finishedRace) {
        lapDriven += elapsed;
        totalTimeCounter += elapsed;
        if (race->timerType == TimerType::CountUp)
            lapTimeCounter += elapsed;
        else {
            // A count-down clock stops at 0. What follows depends on the race type: Checkpoints
            // puts the racer out, Drift finishes the race, and for any other type nothing more
            // happens here.
            lapTimeCounter -= elapsed;
            if (lapTimeCounter <= 0) {
                lapTimeCounter = 0;
                if (race->_raceType == RaceType::Checkpoints) {
                    // Set before the call, so that whatever reads the record during the knockout
                    // already finds the racer out; it also keeps this branch from running again on
                    // the next pass.
                    knockedOut = true;
                    race->KnockoutRacer(*this);
                } else if (race->_raceType == RaceType::Drift)
                    FinishRace();
            }
        }
    }
    // Formatted outside the condition, so the texts are also filled in before the start, when a
    // count-down shows its full allowance.
    currentLapTime = RaceManager::FormatTime(lapTimeCounter);
    totalRaceTime = RaceManager::FormatTime(totalTimeCounter);
}

void Statistics::watchWrongway(float elapsed) {
    // Judged from the time gathered in earlier passes, so the flag goes up or down one pass after
    // the timer does.
    goingWrongway = wrongwayTimer >= wrongwayDelay;
    const auto body = get<Body>();
    if (!target || !body) return;
    // This is the raw difference of two angles, and the upper bound deals with the wrap at 360:
    // headings of 350 and 10 give 340, which is outside the range, while 10 and 190 give 180,
    // which is inside it.
    const float turned = std::abs(target->euler().y - object().euler().y);
    if (turned >= wrongwayFrom && turned <= wrongwayTo && body->speed() >= wrongwaySpeed)
        wrongwayTimer += elapsed;
    else
        wrongwayTimer = 0;
}

void Statistics::watchRespawn(float elapsed) {
    const Ref<RaceManager> race = RaceManager::instance;
    if ((finishedRace && knockedOut) || !race) return;
    const float roll = object().localEuler().z;
    // A roll of 270, lying on one side, counts as overturned, while 300 does not. A wrong-way
    // respawn takes about six seconds in all: one until goingWrongway is set, then five on this
    // timer. Any pass in which neither condition holds starts the wait again.
    if ((roll > 80 && roll < 280) || (race->forceWrongwayRespawn && goingWrongway)) {
        reviveTimer += elapsed;
        if (reviveTimer >= reviveDelay && lastPassedNode) {
            race->RespawnRacer(object(), *lastPassedNode, 3);
            reviveTimer = 0;
        }
    } else
        reviveTimer = 0;
}

void Statistics::onTriggerEnter(Collider& other) {
    if (!begun || !isEnabled()) return;
    const Object& crossed = other.object();
    // passedAllNodes keeps the line from counting at the start of a lap. NewLap runs before the
    // checkpoint test below, so a mark on the finish line's own object counts toward the new lap.
    if ((crossed.hasTag(finishLineTag) || crossed.hasTag(finishTag)) && passedAllNodes) NewLap();
    const auto mark = crossed.get<Checkpoint>();
    if (!mark) return;
    // Marks are matched by object against the list BeginRace built, so a checkpoint of a kind this
    // race does not use is ignored. Each counts once a lap, as NewLap clears the flags.
    for (std::size_t i = 0; i < checkpoints.size(); ++i)
        if (checkpoints[i].get() == &crossed && !passedcheckpoints[i]) {
            passedcheckpoints[i] = true;
            RegisterCheckpoint(mark->checkpointType, mark->timeToAdd);
        }
}

void Statistics::NewLap() {
    if (finishedRace || knockedOut) return;
    const Ref<RaceManager> race = RaceManager::instance;
    // What was driven, also where the lap clock counts down.
    prevLapCounter = lapDriven;
    prevLapTime = RaceManager::FormatTime(lapDriven);
    lapEndedFrame = time().frame();
    // Has to come before lapDriven is cleared below, since both the session's best and the saved
    // best are compared with it.
    CheckForBestTime();
    std::fill(passednodes.begin(), passednodes.end(), false);
    std::fill(passedcheckpoints.begin(), passedcheckpoints.end(), false);
    // Every lap goes round the nodes again, so that the arrow and the respawn point follow it.
    currentNodeNumber = 0;
    // Another of the car's colliders may cross in the same step; the tracker measures the new lap from here.
    passedAllNodes = false;
    ++lap;
    // The tracker derives passedAllNodes from lapDist; without this reset its next run would set
    // the flag again and a second crossing would count as another lap.
    if (const auto tracker = get<ProgressTracker>()) tracker->lapDist = 0;
    lapDriven = 0;
    // A count-down is left alone, so the time remaining carries over into the next lap.
    if (race && race->timerType == TimerType::CountUp) lapTimeCounter = 0;
    if (race && !infiniteLaps) {
        // lap already names the lap about to start. With three laps, the end of the second makes
        // it 3 and brings the message, and the end of the third makes it 4 and finishes the race.
        // A race of one lap never shows the message.
        if (lap == race->totalLaps && isPlayer() && race->showRaceInfoMessages) showInfo("Final Lap!", 2);
        if (lap > race->totalLaps) FinishRace();
    }
}

void Statistics::CheckForBestTime() {
    // A best of 0 stands for no lap completed yet.
    const bool firstLap = bestLapCounter == 0;
    if (firstLap || lapDriven < bestLapCounter) {
        bestLapCounter = lapDriven;
        bestLapTime = RaceManager::FormatTime(bestLapCounter);
        GhostVehicleLogic(firstLap, !firstLap);
    } else if (lapDriven > bestLapCounter) {
        GhostVehicleLogic(false, false);
    }
    if (!isPlayer()) return;
    // During a race the open world stays the active scene, so every race keeps the one best time.
    const std::string scene = scenes().active().name();
    const std::string timeKey = std::string(bestTimeKey) + scene, floatKey = std::string(bestTimeFloatKey) + scene;
    const bool info = RaceManager::instance && RaceManager::instance->showRaceInfoMessages;
    // The saved best is separate from this race's best: with 61 saved, laps of 65 and then 63
    // improve the race's best but leave the entry as it is. The float is what gets compared; the
    // text is written alongside it.
    if (!prefs().has(floatKey) || prefs().getFloat(floatKey) > lapDriven) {
        prefs().setString(timeKey, RaceManager::FormatTime(lapDriven));
        prefs().setFloat(floatKey, std::abs(lapDriven));
        if (info) showInfo("New best time!", 2);
    }
}

int Statistics::lapCompletedHere() const {
    // On lap 2 with the route done this gives 2. Once NewLap has run, the flag is down and lap is
    // 3, but within the same frame lap - 1 still gives 2.
    if (passedAllNodes) return lap;
    return lapEndedFrame == time().frame() ? lap - 1 : 0;
}

// beatLastLap means that the lap beat the best one, not just the one before: after laps of 60 and
// 64, a lap of 62 arrives here with false.
void Statistics::GhostVehicleLogic(bool firstLap, bool beatLastLap) {
    const Ref<RaceManager> race = RaceManager::instance;
    const auto laps = get<GhostVehicle>();
    if (!race || !race->enableGhostVehicle || !laps) return;
    // The next lap's ghost drives the best lap so far: this one if it was the best, else the one kept.
    if (firstLap || beatLastLap)
        laps->CacheValues();
    else
        laps->UseCachedValues();
    race->CreateGhostVehicle(object());
    laps->ClearValues();
}

void Statistics::RegisterCheckpoint(CheckpointType type, float timeAdd) {
    if (finishedRace || knockedOut) return;
    const Ref<RaceManager> race = RaceManager::instance;
    const bool info = isPlayer() && race && race->showRaceInfoMessages;
    if (type == CheckpointType::TimeCheckpoint) {
        // Not reset by NewLap, so it counts checkpoints over the whole race, while the added time
        // goes straight onto the lap clock: 12 seconds left and a bonus of 10 make 22.
        ++checkpoint;
        lapTimeCounter += timeAdd;
        if (isPlayer()) playSound(&SoundManager::DefaultSounds::checkpointSound);
        if (info) showInfo("+ " + RaceManager::FormatTime(timeAdd), shortMessage);
    } else if (race && race->_raceType == RaceType::SpeedTrap) {
        // Whichever physics drives it, a racer's speed at a trap is whole miles an hour.
        const float speed = RacerVehicle(object()).speedMph();
        // A sum over all laps, since the traps count afresh in each: 120 and then 135 give 255. A
        // speed trap race is ranked by this total.
        speedRecord += speed;
        if (isPlayer()) playSound(&SoundManager::DefaultSounds::speedTrapSound);
        if (info) showInfo(fmt::format("+ {} mph", speed), shortMessage);
    }
}

void Statistics::FinishRace() {
    if (finishedRace) return;
    // Set first, so that a later call, from the lap count or from a drift clock that has run out,
    // returns at once.
    finishedRace = true;
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race) return;
    // The rank passed on is the one SetCarRank last stored; in a drift race it is the medal
    // number.
    if (isPlayer()) race->EndRace(rank);
    // A finished racer drives on under its own driver, or stops where the race lets nobody drive on.
    if (!race->continueAfterFinish) race->DisableRacerInput(object());
}

// The tracker --------------------------------------------------------------------------------------------------------

void ProgressTracker::awake() {
    _statistics = get<Statistics>();
    // Parked cars carry a tracker too; only a racer gets a point of its own.
    if (isEnabled()) BeginRace();
}

void ProgressTracker::start() {
    // A tracker that was disabled in awake has no target yet, and the next line needs one.
    if (!target) BeginRace();
    target->setName(object().name() + " Progress Tracker");
}

void ProgressTracker::findRoute() {
    // The race's own route, never a stray one elsewhere in the open world.
    const Ref<RaceManager> race = RaceManager::instance;
    if (race && race->pathContainer) circuit = race->pathContainer->get<WaypointCircuit>();
    if (!_statistics) _statistics = get<Statistics>();
    if (_statistics) _statistics->target = target;
}

void ProgressTracker::BeginRace() {
    // The point is made once and reused in later races. It must exist before findRoute, which
    // hands it to the record.
    if (!target) target = world().create("pt");
    findRoute();
    progressDistance = lapDist = raceCompletion = speed = 0;
    lastPosition = object().position();
    if (circuit && circuit->numPoints >= 2) {
        progressPoint = circuit->GetRoutePoint(0);
        target->setPosition(circuit->GetRoutePosition(lookAheadForTargetOffset));
    }
    setEnabled(true);
}

void ProgressTracker::update() {
    if (interval > 1 && time().frame() % interval != 0) return;
    findRoute();
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race || !circuit || circuit->numPoints < 2 || !target) return;
    const float dt = time().delta();
    const Vec3 here = object().position();
    if (dt > 0) speed = lerp(speed, distance(lastPosition, here) / dt, std::min(dt, 1.f));
    // At a speed of 30 the default settings place the point 20 + 0.1 * 30 = 23 metres beyond the
    // progress distance, while its heading is taken 20 + 0.5 * 30 = 35 metres beyond, so it turns
    // toward a bend early.
    target->setPosition(
        circuit->GetRoutePosition(progressDistance + lookAheadForTargetOffset + lookAheadForTargetFactor * speed));
    const Vec3 heading =
        circuit->GetRoutePoint(progressDistance + lookAheadForSpeedOffset + lookAheadForSpeedFactor * speed).direction;
    if (length(heading) > 0) target->setRotation(lookRotation(heading));
    progressPoint = circuit->GetRoutePoint(progressDistance);
    const Vec3 delta = progressPoint.position - here;
    // Negative when the progress point lies behind the car. The distance then closes by half the
    // gap on each run: a point 6 metres straight behind moves up 3, then 1.5 if the car stands
    // still. A point too far ahead is drawn back the same way, so driving backwards lowers the
    // progress.
    const float along = dot(delta, progressPoint.direction);
    if (along < 0) {
        progressDistance += length(delta) * 0.5f;
        lapDist += length(delta) * 0.5f;
    }
    if (along > 1) {
        progressDistance -= length(delta) * 0.5f;
        lapDist -= length(delta) * 0.5f;
    }
    if (_statistics) {
        const std::size_t last = std::size_t(circuit->numPoints - 1);
        // Rests on the distance driven in this lap alone, not on passednodes. With 900 at the last
        // index and the default offset of 20, the flag is set from 880 and drops again if the
        // racer falls back below that.
        _statistics->passedAllNodes = lapDist >= circuit->distances[last] - lookAheadForSpeedOffset;
    }
    lastPosition = here;
    // A finished racer is held at 100, and one knocked out keeps its last figure. For the rest,
    // 1500 metres on a 1000 metre circuit over three laps is 50 percent.
    if (_statistics && _statistics->finishedRace)
        raceCompletion = 100;
    else if (!_statistics || !_statistics->knockedOut)
        raceCompletion = progressDistance / (circuit->Length * float(std::max(race->totalLaps, 1))) * 100;
    // The ranking subtracts rank / 10000 to settle ties. With steps of 0.01 here, ranks of 1 to
    // 100 differ by at most 0.0099 and cannot outweigh a real lead.
    raceCompletion = std::nearbyint(raceCompletion * 100) / 100;
}

void ProgressTracker::onDestroy() {
    // The tracker created this object itself and so has to remove it.
    if (target) target->destroy();
}

// The ranking --------------------------------------------------------------------------------------------------------

void RankManager::awake() { instance = this; }

void RankManager::start() { callEvery("SetCarRank", rankPeriod, rankPeriod, &RankManager::SetCarRank); }

void RankManager::RefreshRacerCount() {
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race) return;
    totalRacers = int(race->racers.size());
    racerStats.clear();
    List<Ref<Object>> out;
    for (const Ref<Statistics>& racer : race->racers) {
        if (!racer) continue;
        if (racer->knockedOut)
            out.push_back(racer->object());
        else if (const auto tracker = racer->get<ProgressTracker>())
            racerStats.push_back(tracker);
    }
    currentRacers = int(racerStats.size());
    // Slots below currentRacers hold those still racing, and the slots after them those who are
    // out. Entries beyond mostRacers are cut off.
    racerRanks.resize(std::size_t(std::min(std::max(totalRacers, currentRacers), mostRacers)));
    // Those who are out keep the places below the rest, the last one out highest among them.
    std::vector<Ref<Object>> kept;
    for (std::size_t i = std::size_t(currentRacers); i < racerRanks.size(); ++i)
        if (racerRanks[i].racer && std::find(out.begin(), out.end(), racerRanks[i].racer) != out.end())
            kept.push_back(racerRanks[i].racer);
    std::vector<Ref<Object>> tail;
    for (const Ref<Object>& racer : out)
        if (std::find(kept.begin(), kept.end(), racer) == kept.end()) tail.push_back(racer);
    // The newly knocked out go in front of those already in the tail. If D went out first and C
    // follows, the tail becomes C, D, which gives them places 3 and 4 of four.
    tail.insert(tail.end(), kept.begin(), kept.end());
    for (std::size_t i = 0; i < tail.size() && std::size_t(currentRacers) + i < racerRanks.size(); ++i)
        racerRanks[std::size_t(currentRacers) + i] = {tail[i], 0, 0};
    // Fills the front slots at once, as they may still hold a racer who has just been moved to the
    // tail.
    update();
}

void RankManager::update() {
    const Ref<RaceManager> race = RaceManager::instance;
    const int count = std::min(currentRacers, int(racerRanks.size()));
    for (int i = 0; i < count && i < int(racerStats.size()); ++i) {
        const Ref<ProgressTracker>& tracker = racerStats[std::size_t(i)];
        if (!tracker) continue;
        Ranker& ranker = racerRanks[std::size_t(i)];
        // The slots are refilled in the order of racerStats every time, so the order of the race
        // exists only after the sort below.
        ranker.racer = tracker->object();
        const auto stats = tracker->get<Statistics>();
        // Of two racers with equal completion the one already ahead stays ahead.
        ranker.raceCompletion = tracker->raceCompletion - float(stats ? stats->rank : 0) / 10000;
        ranker.speedRecord = stats ? stats->speedRecord : 0;
    }
    const bool traps = race && race->_raceType == RaceType::SpeedTrap;
    // Only the first count entries are sorted, which leaves the tail untouched. Equal trap totals,
    // such as 0 for everyone before the first trap, stay in the order of racerStats.
    std::stable_sort(racerRanks.begin(), racerRanks.begin() + count, [traps](const Ranker& a, const Ranker& b) {
        return traps ? a.speedRecord > b.speedRecord : a.raceCompletion > b.raceCompletion;
    });
}

void RankManager::SetCarRank() {
    const Ref<RaceManager> race = RaceManager::instance;
    const bool drift = race && race->_raceType == RaceType::Drift;
    for (int i = 0; i < int(racerRanks.size()); ++i) {
        if (!racerRanks[std::size_t(i)].racer) continue;
        const auto stats = racerRanks[std::size_t(i)].racer->get<Statistics>();
        if (!stats) continue;
        if (!drift) {
            // Covers the tail as well, so racers who are out get the places after the last one
            // still racing.
            stats->rank = i + 1;
            continue;
        }
        // A drift race ranks by medal: gold, silver, bronze or none.
        const auto scoring = stats->get<DriftPointController>();
        const float points = scoring ? scoring->totalDriftPoints : 0;
        // Tested from the highest threshold down, so the best medal reached wins: with gold at
        // 10000 and silver at 6000, 7000 points give 2. A racer without a drift controller has 0
        // points.
        stats->rank = points >= race->goldDriftPoints     ? 1
                      : points >= race->silverDriftPoints ? 2
                      : points >= race->bronzeDriftPoints ? 3
                                                          : 4;
    }
}

} // namespace korvanta::racing::Kelvaro
