/*
 * Drives the race HUD from the race manager, the ranking and the player's statistics. At the start
 * it clears the texts, picks the panels for the race type and shows those for the current state;
 * UpdateUIPanels has to run again after a change of state, as update doesn't switch panels. On
 * every second frame update refills the texts, and on completion it writes the results and pays
 * the reward once. Both quitjob and home go through leaveRace, which unloads the race scene, and
 * onDestroy gives the open world its HUD and controls back.
 */
#include "racing/race_ui.h"

#include "common/keys.h"
#include "common/tags.h"
#include "common/wallet.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "racing/drift_points.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/replay.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/entry/drive_vehicle.h"

#include <fmt/format.h>

namespace korvanta::racing::Kelvaro {

using openworld::openWorldManager;

namespace {

constexpr std::string_view rewardKey = "Reward";
constexpr std::string_view noTime = "--:--:--";

void setText(const Ref<ui::Text>& text, std::string_view value) {
    if (text) text->text = value;
}
void show(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}
// Null while there is no race manager, so a check has to come before any use. The methods that
// update calls rely on the check made there.
RaceManager* race() { return RaceManager::instance.get(); }

} // namespace

void RaceUI::awake() { instance = this; }

void RaceUI::start() {
    GamePlay_hud_canvas = world().findByTag(tags::gameplayHud);
    // The tagged object wins and the manager's reference is the fallback. With neither,
    // setOpenWorldHud still switches the dashboard.
    if (!GamePlay_hud_canvas && openWorldManager::instance)
        GamePlay_hud_canvas = openWorldManager::instance->Gameplay_HUD_canvas;
    adshow = true;
    for (const Ref<Object>& control : replacedControls) show(control, false);
    if (fadeOnStart && screenFade) ScreenFadeOut(fadeSpeed);
    ClearUI();
    ConfigureRaceType();
    UpdateUIPanels();
}

void RaceUI::ScreenFadeOut(float speed) {
    if (!screenFade || screenFade->color.a > 0) return;
    // The lambda captures nothing and takes the image and rate by value, since a coroutine keeps
    // copies of its parameters but not of the lambda object. At a rate of 0.5 the opacity falls
    // from 1 to 0 in two seconds.
    startRoutine([](Ref<ui::Image> veil, float rate) -> Routine {
        veil->color.a = 1;
        while (veil && veil->color.a > 0) {
            // The image may be gone after the wait, so it is tested again before it is touched.
            co_await wait::frame();
            if (veil) veil->color.a = std::max(0.f, veil->color.a - rate * veil->time().delta());
        }
    }(screenFade, speed));
}

// Without a race manager this counts as no drift race, which selects the normal results panel. The
// medal thresholds are written once, here, because the per-frame updates don't touch them.
void RaceUI::ConfigureRaceType() {
    const bool drift = race() && race()->_raceType == RaceType::Drift;
    show(driftUI.driftPanel, drift);
    show(driftResultsPanel, drift);
    show(raceResultsPanel, !drift);
    if (!drift) return;
    setText(driftUI.goldPoints, formatWhole(long(race()->goldDriftPoints)));
    setText(driftUI.silverPoints, formatWhole(long(race()->silverDriftPoints)));
    setText(driftUI.bronzePoints, formatWhole(long(race()->bronzeDriftPoints)));
}

void RaceUI::onDestroy() {
    // Whatever way the race is left, the open world's own HUD comes back.
    setOpenWorldHud(true);
    for (const Ref<Object>& control : replacedControls) show(control, true);
}

// Buttons ------------------------------------------------------------------------------------------------------------

void RaceUI::StartCountDown(float delay) {
    // The countdown runs as a routine of the race manager, not of this HUD, and only from the
    // starting grid; in a later state the button has no effect.
    if (race() && race()->_raceState == RaceState::StartingGrid) race()->startRoutine(race()->Countdown(delay));
}

void RaceUI::PauseResume() {
    if (race()) race()->PauseRace();
}

void RaceUI::quitjob() {
    if (openWorldManager::instance) openWorldManager::instance->quitrace();
    setOpenWorldHud(true);
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance) show(dashboard->endpointparticels, false);
    leaveRace();
}

void RaceUI::home() {
    // Here the race is left before the manager's home runs. Nothing after leaveRace may touch a
    // member of this object, since its own scene is the one being unloaded.
    leaveRace();
    if (openWorldManager::instance) openWorldManager::instance->home();
}

void RaceUI::leaveRace() {
    // This is the same call that the pause button makes. It is made only in the Paused state, so
    // that a running race isn't paused on the way out.
    if (race() && race()->_raceState == RaceState::Paused) race()->PauseRace();
    // However the race ended, the player may leave his car again.
    if (const auto walker = vehicles::DriveVehicle::instance) walker->setEnabled(true);
    scenes().unload(object().scene().name());
}

// Panels -------------------------------------------------------------------------------------------------------------

void RaceUI::setOpenWorldHud(bool on) {
    // The grid is a page of its own; the driving screen comes back for the race.
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance)
        dashboard->SetDisplayType(on ? vehicles::Zelt_UIDashboardDisplay::DisplayType::Full
                                     : vehicles::Zelt_UIDashboardDisplay::DisplayType::Off);
    if (!GamePlay_hud_canvas) return;
    if (on) GamePlay_hud_canvas->setActive(true);
    // Opacity and input are set as well as the active flag, so switching on also undoes a group
    // left transparent or closed to input.
    if (const auto group = GamePlay_hud_canvas->get<ui::CanvasGroup>()) {
        group->alpha = on ? 1.f : 0.f;
        group->interactable = group->blocksPointer = on;
    }
    if (!on) GamePlay_hud_canvas->setActive(false);
}

void RaceUI::UpdateUIPanels() {
    const RaceState state = race() ? race()->_raceState : RaceState::StartingGrid;
    show(startingGridPanel, state == RaceState::StartingGrid);
    show(racePanel, state == RaceState::Racing);
    show(pausePanel, state == RaceState::Paused);
    show(failRacePanel, state == RaceState::KnockedOut);
    show(raceCompletePanel, state == RaceState::Complete);
    show(replayPanel, state == RaceState::Replay);
    // Only these two states touch the open world's HUD here. Pause, knock-out, completion and
    // replay leave it as it was, so a race paused while Racing keeps it on.
    if (state == RaceState::StartingGrid) setOpenWorldHud(false);
    if (state == RaceState::Racing) setOpenWorldHud(true);
    if (state == RaceState::Complete && adshow) {
        // Cleared before the call, so that a further UpdateUIPanels in the Complete state doesn't
        // announce the end twice.
        adshow = false;
        if (openWorldManager::instance) openWorldManager::instance->race_compelead();
    }
}

void RaceUI::ClearUI() {
    for (const RacerInfoUI& row : startingGrid)
        for (const Ref<ui::Text>& text : {row.position, row.name, row.vehicleName}) setText(text, "");
    int number = 0;
    // Standings rows keep a fixed number, 1 for the first, and are hidden through the parent of
    // their position text. RefreshInRaceStandings shows as many again as there are racers.
    for (const RacerInfoUI& row : racingUI.inRaceStandings) {
        setText(row.position, std::to_string(++number));
        if (row.position && row.position->object().parent()) row.position->object().parent()->setActive(false);
    }
    for (const RacerInfoUI& row : raceResults)
        for (const Ref<ui::Text>& text : {row.position, row.name, row.vehicleName, row.bestLapTime, row.totalTime})
            setText(text, "");
    for (const Ref<ui::Text>& text : {racingUI.raceInfo, racingUI.countdown, racingUI.finishedText,
                                      rewardTexts.rewardCurrency, rewardTexts.rewardVehicle, rewardTexts.rewardTrack})
        setText(text, "");
}

void RaceUI::RefreshInRaceStandings() {
    const Ref<RankManager> ranking = RankManager::instance;
    if (!ranking || ranking->totalRacers < 2) return;
    for (int i = 0; i < int(racingUI.inRaceStandings.size()); ++i) {
        const Ref<ui::Text>& position = racingUI.inRaceStandings[std::size_t(i)].position;
        // With six rows and four racers, rows 0 to 3 are switched on and rows 4 and 5 off.
        if (position && position->object().parent()) position->object().parent()->setActive(i < ranking->totalRacers);
    }
}

void RaceUI::SetCountDownText(std::string_view value) { setText(racingUI.countdown, value); }
void RaceUI::SetFinishedText(std::string_view word) { setText(racingUI.finishedText, word); }

void RaceUI::DisableRacePanelChildren() {
    if (!racePanel || !racingUI.finishedText) return;
    Object& finished = racingUI.finishedText->object();
    // Loops over a copy of the child list, so it doesn't depend on what setActive does to the
    // original. A direct child stays on only if the finished text lies within it.
    for (Object* child : std::vector(racePanel->children())) child->setActive(finished.isWithin(*child));
    // An object in between may be off and would still hide the text, so each ancestor below
    // racePanel is switched on, and then the text itself.
    for (Ref<Object> at = finished.parent(); at && at.get() != racePanel.get(); at = at->parent()) at->setActive(true);
    finished.setActive(true);
}

void RaceUI::SetFailRace(std::string_view title, std::string_view reason) {
    setText(failTitle, title);
    setText(failReason, reason);
}

// An empty argument leaves its line as it was, so rewards can be announced in separate calls
// without wiping each other.
void RaceUI::SetRewardText(std::string_view currency, std::string_view vehicle, std::string_view track) {
    if (!currency.empty()) setText(rewardTexts.rewardCurrency, fmt::format("You won : {} Cr", currency));
    if (!vehicle.empty()) setText(rewardTexts.rewardVehicle, fmt::format("You Unlocked : {}", vehicle));
    if (!track.empty()) setText(rewardTexts.rewardTrack, fmt::format("You Unlocked : {}", track));
}

// Messages -----------------------------------------------------------------------------------------------------------

void RaceUI::ShowRaceInfo(std::string info, float seconds, Color color) {
    startRoutine(RaceInfo(std::move(info), seconds, color));
}

void RaceUI::ShowDriftRaceInfo(std::string info, Color color) {
    const Ref<ui::Text> text = driftUI.driftStatus;
    if (!text) return;
    // Ends the previous message's routine, whose clearing would cut the new message short. With
    // messages at 0 and 1.5 seconds, the old routine would empty the text at 2, half a second into
    // the second message.
    stopRoutine(driftStatusShown);
    driftStatusShown = startRoutine([](Ref<ui::Text> status, std::string words, Color tint) -> Routine {
        status->text = std::move(words);
        status->color = tint;
        co_await wait::seconds(messageSeconds);
        status->text.clear();
    }(text, std::move(info), color));
}

Routine RaceUI::RaceInfo(std::string info, float seconds, Color color) {
    const Ref<ui::Text> text = racingUI.raceInfo;
    if (!text) co_return;
    // A non-empty text means that another message is on show. The routine then only queues its
    // words and ends, and the one already running picks them up. This is why the text must be
    // emptied after each message.
    if (!text->text.empty()) {
        // Only the words are queued. The duration and colour that came with them are dropped, and
        // the message later shows for messageSeconds in white.
        raceInfos.push_back(std::move(info));
        co_return;
    }
    for (;;) {
        text->text = info;
        // Full opacity has to be restored here, as the fade of the message before left it near
        // zero.
        text->color = color.withAlpha(1);
        co_await wait::seconds(seconds);
        // Half a second's fade.
        while (text->color.a > 0.01f) {
            text->color.a = std::max(0.f, text->color.a - 2 * time().delta());
            co_await wait::frame();
        }
        text->text.clear();
        if (raceInfos.empty()) co_return;
        // The newest waiting message comes next.
        info = std::move(raceInfos.back());
        raceInfos.pop_back();
        seconds = messageSeconds;
        color = colors::white;
    }
}

// Each frame ---------------------------------------------------------------------------------------------------------

void RaceUI::update() {
    if (time().frame() % 2 != 0 || !race()) return;
    // The player's statistics may appear later than the HUD, so they are looked for until found.
    // The drift controller is looked up just once, along with them; without it the drift methods
    // return at once.
    if (!player) {
        player = race()->playerStatistics();
        if (player) driftpointcontroller = player->get<DriftPointController>();
        return;
    }
    UpdateRaceTexts();
    UpdateDriftTexts();
    switch (race()->_raceState) {
    case RaceState::StartingGrid: FillStartingGrid(); break;
    case RaceState::Racing:
        // The finish flag isn't cleared here but in the Complete case, after the results are
        // written.
        if (Finishline_script::instance && Finishline_script::instance->complete) race()->EndRace(player->rank);
        UpdateStandings();
        break;
    case RaceState::Complete:
        // However the player finished: the finish line, the last lap or as the last one left.
        if (!rewardPaid && race()->raceCompleted) {
            // Lets this block run once for each HUD, so the results are a snapshot: an opponent
            // still driving at this moment stays listed as running.
            rewardPaid = true;
            if (race()->_raceType == RaceType::Drift)
                FillDriftResults();
            else
                FillResults();
            if (race()->_raceType != RaceType::Drift) {
                // The amount is stored under the reward key and then paid from there. A drift race
                // skips this and is paid nothing here.
                prefs().setInt(rewardKey, raceReward);
                common::creditMoney(prefs(), prefs().getInt(rewardKey));
            }
            if (Finishline_script::instance) Finishline_script::instance->complete = false;
        }
        break;
    case RaceState::Replay:
        if (progressBar && ReplayManager::instance) progressBar->fillAmount = ReplayManager::instance->ReplayPercent;
        break;
    default: break;
    }
}

void RaceUI::UpdateRaceTexts() {
    const RaceManager& r = *race();
    const Statistics& p = *player;
    const int racers = RankManager::instance ? RankManager::instance->currentRacers : 1;
    const RaceType type = r._raceType;
    // A count past the last lap shows as the last one: in a race of three laps, lap 4 still reads
    // 3/3.
    const int lap = std::min(p.lap, std::max(r.totalLaps, 1));
    const std::string bestKey = "BestTime" + scenes().active().name();
    setText(racingUI.rank, type == RaceType::Drift ? "" : fmt::format("Pos {}/{}", p.rank, racers));
    if (type == RaceType::TimeTrial)
        setText(racingUI.lap, fmt::format("Lap {}", p.lap));
    else if (type == RaceType::Checkpoints) {
        // Only time checkpoints count, once for each lap, so five of them over three laps give a
        // total of 15.
        int marks = 0;
        if (r.checkpointContainer)
            for (const Ref<Checkpoint>& mark : r.checkpointContainer->getAllInChildren<Checkpoint>())
                marks += mark->checkpointType == CheckpointType::TimeCheckpoint;
        setText(racingUI.lap, fmt::format("CP {}/{}", p.checkpoint, marks * r.totalLaps));
    } else
        setText(racingUI.lap, fmt::format("Lap {}/{}", lap, r.totalLaps));
    setText(racingUI.currentLapTime, type == RaceType::Checkpoints ? "Time : " + p.currentLapTime
                                     : type == RaceType::Elimination
                                         ? "Time : " + RaceManager::FormatTime(r.eliminationCounter)
                                     : type == RaceType::Drift ? "Time " + p.currentLapTime
                                                               : "Current " + p.currentLapTime);
    setText(racingUI.totalTime, type == RaceType::Checkpoints ? "" : "Total " + p.totalRaceTime);
    setText(racingUI.previousLapTime, type == RaceType::Checkpoints
                                          ? ""
                                          : "Last " + (p.prevLapTime.empty() ? std::string(noTime) : p.prevLapTime));
    setText(racingUI.bestLapTime, "Best " + (prefs().has(bestKey) ? prefs().getString(bestKey) : std::string(noTime)));
}

void RaceUI::UpdateDriftTexts() {
    if (!driftpointcontroller) return;
    const DriftPointController& drift = *driftpointcontroller;
    setText(driftUI.totalDriftPoints, formatWhole(long(drift.totalDriftPoints)) + " Pts");
    setText(driftUI.currentDriftPoints,
            drift.currentDriftPoints > 0 ? "+ " + formatWhole(long(drift.currentDriftPoints)) + " Pts" : "");
    setText(driftUI.driftMultiplier, drift.driftMultiplier > 1 ? fmt::format("x {}", drift.driftMultiplier) : "");
}

void RaceUI::FillDriftResults() {
    if (!driftpointcontroller) return;
    const DriftPointController& drift = *driftpointcontroller;
    setText(driftResults.totalPoints, "Total Points : " + formatWhole(long(drift.totalDriftPoints)));
    setText(driftResults.driftRaceTime, "Time : " + player->totalRaceTime);
    setText(driftResults.bestDrift, "Best Drift : " + formatWhole(long(drift.bestDrift)) + " pts");
    setText(driftResults.longestDrift, fmt::format("Longest Drift : {:.2f} s", drift.longestDrift));
    const int rank = player->rank;
    // Only the medal that matches the player's rank is switched on; from rank 4 down there is
    // none.
    for (const auto& [medal, place] :
         {std::pair{driftResults.gold, 1}, {driftResults.silver, 2}, {driftResults.bronze, 3}})
        if (medal) medal->object().setActive(rank == place);
}

void RaceUI::FillStartingGrid() {
    const Ref<RankManager> ranking = RankManager::instance;
    if (!ranking) return;
    for (int i = 0; i < race()->totalRacers && i < int(ranking->racerRanks.size()) && i < int(startingGrid.size());
         ++i) {
        const Ref<Object>& racer = ranking->racerRanks[std::size_t(i)].racer;
        const auto stats = racer ? racer->get<Statistics>() : Ref<Statistics>{};
        // Rows fill in ranking order up to the first racer without statistics; those after it keep
        // their text.
        if (!stats) break;
        const RacerInfoUI& row = startingGrid[std::size_t(i)];
        setText(row.position, std::to_string(stats->rank));
        setText(row.name, stats->racerDetails.racerName);
        setText(row.vehicleName, stats->racerDetails.vehicleName);
    }
}

void RaceUI::UpdateStandings() {
    const Ref<RankManager> ranking = RankManager::instance;
    // A lone racer skips the list but not the wrong-way warning after it.
    if (ranking && ranking->totalRacers >= 2)
        for (int i = 0;
             i < race()->totalRacers && i < int(racingUI.inRaceStandings.size()) && i < int(ranking->racerRanks.size());
             ++i) {
            const Ref<Object>& racer = ranking->racerRanks[std::size_t(i)].racer;
            const auto stats = racer ? racer->get<Statistics>() : Ref<Statistics>{};
            if (!stats) break;
            const RacerInfoUI& row = racingUI.inRaceStandings[std::size_t(i)];
            std::string name = stats->racerDetails.racerName;
            if (race()->_raceType == RaceType::SpeedTrap) name += fmt::format(" [{} mph]", stats->speedRecord);
            setText(row.name, name);
            // Rows change racers as the ranking changes, so the colour is set anew along with the
            // name.
            const Color color = stats->isPlayer() ? racingUI.playerColor : racingUI.normalColor;
            if (row.name) row.name->color = color;
            if (row.position) row.position->color = color;
        }
    const bool wrong = player->goingWrongway;
    setText(racingUI.wrongwayText, wrong ? "Wrong Way!" : "");
    if (racingUI.wrongwayImage) racingUI.wrongwayImage->setEnabled(wrong);
}

void RaceUI::FillResults() {
    const Ref<RankManager> ranking = RankManager::instance;
    if (!ranking) return;
    for (int i = 0; i < race()->totalRacers && i < int(raceResults.size()) && i < int(ranking->racerRanks.size());
         ++i) {
        const Ref<Object>& racer = ranking->racerRanks[std::size_t(i)].racer;
        const auto stats = racer ? racer->get<Statistics>() : Ref<Statistics>{};
        if (!stats) break;
        const RacerInfoUI& row = raceResults[std::size_t(i)];
        setText(row.position, std::to_string(stats->rank));
        setText(row.name, stats->racerDetails.racerName);
        // A knock-out is tested before a finish, so a racer with both flags reads as knocked out.
        setText(row.totalTime, stats->knockedOut     ? "Knocked Out"
                               : stats->finishedRace ? stats->totalRaceTime
                                                     : "Running...");
        setText(row.bestLapTime, stats->bestLapTime.empty() ? std::string(noTime) : stats->bestLapTime);
        setText(row.vehicleName, stats->racerDetails.vehicleName);
    }
}

} // namespace korvanta::racing::Kelvaro
