#include "content/screens/race/race_screen.h"

#include "content/screens/layers.h"
#include "content/screens/theme.h"
#include "openworld/open_world_manager.h"
#include "platform/scene/scenes.h"
#include "racing/race_cameras.h"
#include "racing/race_rules.h"
#include "racing/race_ui.h"
#include "racing/racer_labels.h"
#include "racing/replay.h"

#include <fmt/format.h>

namespace korvanta::content {

using racing::Kelvaro::CameraManager;
using racing::Kelvaro::RaceUI;
using racing::Kelvaro::ReplayManager;
namespace style = ui::style;

namespace {

/// Clear of the minimap and the compass bar along the top left, and of the driving screen's buttons at the right.
constexpr float minimapWidth = 200, compassHeight = 72;
constexpr Vec2 pauseInset{minimapWidth + 2 * style::margin, style::margin + compassHeight + style::gap};
/// Under the minimap, and below the radio button at the right.
constexpr Vec2 standingsInset{style::margin, minimapWidth + 2 * style::margin};
constexpr float boardTop = 236;
/// Clear of the driving screen's gauges and pedals along the bottom.
constexpr float replayDeckLift = 190;
/// Steps of the replay a physics step, forwards or back.
constexpr int replaySpeed = 3;
constexpr float nameWidth = 190, timeWidth = 130, carWidth = 150, placeWidth = 56;

Ref<ui::Text> cell(ui::Parent row, std::string_view name, float width, float size = 22, Vec2 align = ui::at::left) {
    return ui::label(row, "").named(name).width(width).textSize(size).align(align);
}

/// One line of a table: the place, the name, and what else the table shows.
RaceUI::RacerInfoUI tableRow(ui::Parent table, int number, bool withTimes, bool withCar, float size = 22) {
    const auto row = ui::row(table, fmt::format("Row {}", number)).spacing(style::gap);
    RaceUI::RacerInfoUI info;
    info.position = cell(row, "Place", placeWidth, size, ui::at::center);
    info.name = cell(row, "Name", nameWidth, size);
    if (withTimes) {
        info.totalTime = cell(row, "Time", timeWidth, size);
        info.bestLapTime = cell(row, "Best lap", timeWidth, size);
    }
    if (withCar) info.vehicleName = cell(row, "Car", carWidth, size);
    return info;
}

void headings(ui::Parent table, bool withTimes) {
    const auto row = ui::row(table, "Headings").spacing(style::gap);
    for (const auto& [text, width] : {std::pair{"#", placeWidth}, std::pair{"Driver", nameWidth}})
        ui::note(row, text).width(width);
    if (withTimes)
        for (const char* text : {"Time", "Best lap"}) ui::note(row, text).width(timeWidth);
    ui::note(row, "Car").width(carWidth);
}

constexpr Color silverMedal = rgb(0xc8ced8), bronzeMedal = rgb(0xc98a4b);

/// A disc of the medal's colour with a trophy on it.
Ref<ui::Image> medal(ui::Parent parent, std::string_view name, Color color, float diameter) {
    const auto disc = ui::shape(parent, name, style::Shape::Knob, color).size(diameter, diameter);
    ui::icon(disc, icons::trophy, diameter * 0.6f).color(style::ink).at(ui::at::center);
    return Ref<ui::Image>(*disc);
}

/// While drifting: the score, the drift under way with its multiplier, how the last one ended, and the medals' points.
void driftBoard(ui::Parent race, RaceUI::DriftingUI& drift) {
    const auto board = ui::glassPanel(race, "Drift board", 380)
                           .at(ui::at::topLeft, standingsInset)
                           .padding(ui::Margins::sides(16, 12))
                           .spacing(4);
    drift.driftPanel = board;
    drift.totalDriftPoints = ui::title(board, "0 Pts").named("Drift points").textSize(34);
    const auto underWay = ui::row(board, "Drift under way").spacing(style::gap);
    drift.currentDriftPoints = ui::heading(underWay, "").named("Drift points now").color(style::gold).width(200);
    drift.driftMultiplier = ui::heading(underWay, "").named("Multiplier").color(style::accent).width(80);
    const auto medals = ui::row(board, "Medal points").spacing(style::smallGap);
    for (const auto& [name, color, text] :
         {std::tuple{"Gold", style::gold, &drift.goldPoints}, std::tuple{"Silver", silverMedal, &drift.silverPoints},
          std::tuple{"Bronze", bronzeMedal, &drift.bronzePoints}}) {
        medal(medals, name, color, 26);
        *text = ui::note(medals, "").named(std::string(name) + " points").width(74);
    }
    drift.driftStatus =
        ui::heading(race, "").named("Drift status").textSize(40).width(640).at(ui::at::center, {0, -150});
    drift.driftStatus->shadow = style::textShadow;
}

/// The drift race's results: the score, the time, the best and the longest drift, and the medal won.
void driftResults(ui::Parent done, RaceUI& hud) {
    const auto panel = ui::column(done, "Drift results").spacing(6);
    hud.driftResultsPanel = panel;
    const auto line = ui::row(panel, "Drift medal").spacing(style::gap);
    RaceUI::DriftResults& results = hud.driftResults;
    results.gold = medal(line, "Gold medal", style::gold, 72);
    results.silver = medal(line, "Silver medal", silverMedal, 72);
    results.bronze = medal(line, "Bronze medal", bronzeMedal, 72);
    results.totalPoints = ui::heading(panel, "").named("Total points");
    results.driftRaceTime = ui::label(panel, "").named("Drift time");
    results.bestDrift = ui::label(panel, "").named("Best drift");
    results.longestDrift = ui::label(panel, "").named("Longest drift");
}

/// What wins the race, as the starting grid says it. Races without a grid have none.
std::string gridRules(const races::RaceLevel& level) {
    using racing::Kelvaro::RaceType;
    const std::string laps = fmt::format("{} lap{}", level.laps, level.laps == 1 ? "" : "s");
    switch (level.type) {
    case RaceType::Elimination:
        return fmt::format("{}  ·  every {:g} s the last car is out", laps, level.eliminationTime);
    case RaceType::Checkpoints:
        return fmt::format("{} checkpoints  ·  each adds {:g} s to the clock", level.checkpoints, level.checkpointTime);
    case RaceType::SpeedTrap:
        return fmt::format("{}  ·  the most speed through the {} traps wins", laps, level.checkpoints);
    default: return laps + "  ·  first past the line after the last lap wins";
    }
}

/// What shows while racing: the board of place, lap and times, the standings, the big messages and the pause button.
void addRacePanel(ui::Parent canvas, const races::RaceLevel& level, RaceUI& hud) {
    RaceUI::RacingUI& racing = hud.racingUI;
    const auto race = ui::page(canvas, "Race panel").hidden();
    hud.racePanel = race;
    const auto board = ui::glassPanel(race, "Race board", 300)
                           .at(ui::at::topRight, {style::margin, boardTop})
                           .padding(ui::Margins::sides(20, 14))
                           .spacing(4);
    racing.rank = ui::title(board, "Pos 1/4").named("Position").textSize(44);
    racing.lap = ui::heading(board, "Lap 1/1").named("Lap");
    racing.currentLapTime = ui::label(board, "").named("Lap time").textSize(22);
    racing.previousLapTime = ui::label(board, "").named("Last lap").textSize(20);
    racing.bestLapTime = ui::label(board, "").named("Best lap").textSize(20);
    racing.totalTime = ui::label(board, "").named("Race time").textSize(20);

    const auto standings = ui::glassPanel(race, "Standings", 280)
                               .at(ui::at::topLeft, standingsInset)
                               .padding(ui::Margins::sides(12, 10))
                               .spacing(2);
    if (level.racers < 2) standings.hidden();
    for (int i = 0; i < level.racers; ++i) {
        const auto row = ui::row(standings, fmt::format("Standing {}", i + 1)).spacing(style::smallGap);
        racing.inRaceStandings.push_back(
            {.position = cell(row, "Place", 36, 22, ui::at::center), .name = cell(row, "Name", 200, 22)});
    }

    racing.countdown = ui::title(race, "").named("Countdown").textSize(150).at(ui::at::center, {0, 60});
    racing.countdown->shadow = style::textShadow;
    racing.raceInfo = ui::heading(race, "").named("Race message").textSize(34).width(640).at(ui::at::center, {0, -90});
    racing.raceInfo->shadow = style::textShadow;
    racing.finishedText = ui::title(race, "").named("Finished").textSize(72).width(900).at(ui::at::center, {0, 80});
    racing.finishedText->shadow = style::textShadow;
    // A red sign that is there only while the player drives the wrong way, its words blinking.
    const auto sign =
        ui::shape(race, "Wrong way", style::Shape::Pill, style::danger).size(400, 80).at(ui::at::top, {0, 236});
    racing.wrongwayImage = Ref<ui::Image>(*sign);
    racing.wrongwayImage->setEnabled(false);
    racing.wrongwayText = ui::title(sign, "").named("Wrong way text").textSize(46).width(380).at(ui::at::center);
    racing.wrongwayText->object().add<racing::Kelvaro::TextAlpha>();

    if (level.type == racing::Kelvaro::RaceType::Drift) driftBoard(race, hud.driftUI);

    ui::roundButton(race, icons::pause, "Race pause", 80)
        .at(ui::at::topLeft, pauseInset)
        .caption("Pause")
        .key(Key::Escape)
        .onClick(hud, &RaceUI::PauseResume);
}

/// The grid before the start, and the dialogs of a paused race, of one left and of the results.
void addGridAndDialogs(ui::Parent canvas, const races::RaceLevel& level, RaceUI& hud,
                       racing::Kelvaro::ReplayManager& replay) {
    // The grid, before the start
    const auto gridPage = ui::page(canvas, "Starting grid").hidden();
    hud.startingGridPanel = gridPage;
    const auto gridPanel = ui::glassPanel(gridPage, "Grid", 520)
                               .at(ui::at::right, {style::margin, -40})
                               .padding(ui::Margins::sides(24, 20))
                               .spacing(style::smallGap);
    ui::title(gridPanel, "Starting grid").textSize(38);
    ui::note(gridPanel, gridRules(level)).named("Rules");
    for (int i = 0; i < level.racers; ++i) hud.startingGrid.push_back(tableRow(gridPanel, i + 1, false, true));
    const auto gridAnswers = ui::row(gridPanel, "Grid answers").spacing(style::gap);
    ui::button(gridAnswers, icons::back, "Leave", ui::Tone::Plain).grow().onClick(hud, &RaceUI::quitjob);
    ui::button(gridAnswers, icons::flag, "Race!").grow().key(Key::Enter).onClick(hud, &RaceUI::StartCountDown, 1.f);

    // Paused
    const auto paused = ui::dialog(canvas, "Race paused", 620).hidden();
    hud.pausePanel = paused;
    ui::label(paused, "The race waits for you.");
    const auto pauseAnswers = ui::row(paused, "Pause answers").spacing(style::gap);
    ui::button(pauseAnswers, icons::home, "Home", ui::Tone::Plain).grow().onClick(hud, &RaceUI::home);
    ui::button(pauseAnswers, icons::exit, "Leave race", ui::Tone::Plain).grow().onClick(hud, &RaceUI::quitjob);
    ui::button(pauseAnswers, icons::play, "Resume").grow().key(Key::Escape).onClick(hud, &RaceUI::PauseResume);

    // Out of the race
    const auto failed = ui::dialog(canvas, "Out of the race", 620).hidden();
    hud.failRacePanel = failed;
    hud.failTitle = Ref<ui::Text>(*failed);
    hud.failReason = ui::label(failed, "").named("Reason");
    const auto failAnswers = ui::row(failed, "Fail answers").spacing(style::gap);
    ui::button(failAnswers, icons::home, "Home", ui::Tone::Plain).grow().onClick(hud, &RaceUI::home);
    ui::button(failAnswers, icons::car, "Back to the city").grow().key(Key::Enter).onClick(hud, &RaceUI::quitjob);

    // The results
    const auto done = ui::dialog(canvas, "Results", 940).hidden();
    hud.raceCompletePanel = done;
    const auto table = ui::column(done, "Results table").spacing(6);
    hud.raceResultsPanel = table;
    headings(table, true);
    for (int i = 0; i < level.racers; ++i) hud.raceResults.push_back(tableRow(table, i + 1, true, true));
    if (level.type == racing::Kelvaro::RaceType::Drift) {
        driftResults(done, hud);
    } else {
        // A drift race pays nothing.
        const auto paid = ui::row(done, "Reward").spacing(style::smallGap);
        ui::icon(paid, icons::coin, 36).color(style::gold);
        ui::heading(paid, fmt::format("+{} coins", racing::Kelvaro::formatWhole(RaceUI::raceReward)))
            .named("Coins won");
    }
    const auto doneAnswers = ui::row(done, "Result answers").spacing(style::gap);
    ui::button(doneAnswers, icons::home, "Home", ui::Tone::Plain).grow().onClick(hud, &RaceUI::home);
    // A race against others can be watched again.
    if (level.racers > 1 && level.type != racing::Kelvaro::RaceType::TimeTrial)
        ui::button(doneAnswers, icons::replay, "Watch replay", ui::Tone::Plain)
            .grow()
            .onClick(replay, &ReplayManager::ViewReplay);
    ui::button(doneAnswers, icons::car, "Back to the city").grow().key(Key::Enter).onClick(hud, &RaceUI::quitjob);
}

/// The replay: its progress, over the controls to rewind, pause, speed up, change the view and leave it; above the
/// driving screen's gauges, which stay.
void addReplayDeck(ui::Parent canvas, RaceUI& hud, racing::Kelvaro::ReplayManager& replay,
                   racing::Kelvaro::CameraManager& cameras) {
    const auto watching = ui::page(canvas, "Replay panel").hidden();
    hud.replayPanel = watching;
    const auto deck = ui::glassPanel(watching, "Replay controls", 640)
                          .at(ui::at::bottom, {0, replayDeckLift})
                          .padding(ui::Margins::sides(20, 12))
                          .spacing(style::smallGap);
    hud.progressBar = ui::progressBar(deck, "Replay progress").width(600);
    const auto buttons = ui::row(deck, "Replay buttons").spacing(style::gap);
    ui::roundButton(buttons, icons::rewind, "Rewind", 72)
        .caption("Rewind")
        .onClick(replay, &ReplayManager::AdjustPlaybackSpeed, -replaySpeed);
    ui::roundButton(buttons, icons::pause, "Pause replay", 72)
        .caption("Pause")
        .onClick(replay, &ReplayManager::PauseReplay);
    ui::roundButton(buttons, icons::fastForward, "Fast forward", 72)
        .caption("Faster")
        .onClick(replay, &ReplayManager::AdjustPlaybackSpeed, replaySpeed);
    ui::roundButton(buttons, icons::camera, "Replay camera", 72)
        .caption("View")
        .onClick(cameras, &CameraManager::SwicthBetweenReplayCameras);
    ui::roundButton(buttons, icons::exit, "Exit replay", 72)
        .caption("Done")
        .onClick(replay, &ReplayManager::ExitReplay);
}

} // namespace

RaceUI& buildRaceScreen(Scene& scene, const races::RaceLevel& level, racing::Kelvaro::ReplayManager& replay,
                        racing::Kelvaro::CameraManager& cameras) {
    const auto canvas = ui::screen(scene, "Race screen", layers::cityHud);
    auto& hud = canvas.object().add<RaceUI>();
    // The city's pause slows the world down; the race's stops it. Nobody leaves his car in the middle of a race.
    if (const Ref<Object> cityPause = scene.world().findByName("Pause screen"))
        hud.replacedControls.push_back(cityPause);
    if (const auto city = openworld::openWorldManager::instance; city && city->getoutVehicle)
        hud.replacedControls.push_back(city->getoutVehicle);
    // The race puts a car back on its own route; the city's reset would take it off the course.
    if (const Ref<Object> reset = scene.world().findByName("Reset")) hud.replacedControls.push_back(reset);

    addRacePanel(canvas, level, hud);
    addGridAndDialogs(canvas, level, hud, replay);
    addReplayDeck(canvas, hud, replay, cameras);

    // Over everything, clear until a fade.
    const auto fade = ui::veil(canvas, "Screen fade", colors::black.withAlpha(0));
    fade->catchesPointer = false;
    hud.screenFade = Ref<ui::Image>(*fade);
    hud.fadeOnStart = false;
    return hud;
}

} // namespace korvanta::content
