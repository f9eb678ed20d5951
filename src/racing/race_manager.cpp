/*
 * Takes a race from its settings to its end. On start the settings are adjusted to the race type,
 * the grid is laid, and then either the starting grid camera or the countdown takes over; a time
 * trial passes the countdown by and begins when the car crosses the line. Both ways meet in
 * StartRace, whose raceStarted flag opens the elimination clock, respawns and the finish line. The
 * components find one another through static instance references, which may be empty and are
 * checked before use. The player's car and the vehicle settings outlast the race, so onDestroy
 * undoes what the race did to them.
 */
#include "racing/race_manager.h"

#include "common/tags.h"
#include "missions/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/resources.h"
#include "platform/storage/preferences.h"
#include "racing/drift_points.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/race_cameras.h"
#include "racing/race_nodes.h"
#include "racing/race_progress.h"
#include "racing/race_sound.h"
#include "racing/race_ui.h"
#include "racing/racer_labels.h"
#include "racing/replay.h"
#include "racing/waypoint_circuit.h"
#include "shell/services/analytics.h"
#include "vehicles/controller/car_controller.h"
#include "vehicles/dashboard/dashboard.h"
#include "vehicles/dashboard/mobile_buttons.h"
#include "vehicles/entry/drive_vehicle.h"
#include "vehicles/settings/vehicle_settings.h"

#include <fmt/format.h>
#include <sstream>

namespace korvanta::racing::Kelvaro {

using openworld::openWorldManager;

namespace {

constexpr std::string_view racerNamesPath = "RacerNames";
constexpr std::string_view currencyKey = "Currency";
// SpawnRacers holds totalLaps between 1 and this, whatever the scene or the stored preferences ask
// for.
constexpr int mostLaps = 1000;

// Null while there is no race HUD, so each caller checks it and the race runs on without one.
RaceUI* hud() { return RaceUI::instance.get(); }

} // namespace

void RaceManager::awake() {
    // Set before the loader is called, because LoadRacePreferences reaches this manager through
    // the instance and returns at once when it is empty.
    instance = this;
    if (!loadRacePreferences) return;
    if (const Ref<DataLoader> loader = world().find<DataLoader>())
        loader->LoadRacePreferences();
    else
        log::warning("Add a DataLoader component to your scene to load race preferences!");
}

void RaceManager::start() {
    updateplayer();
    // The race type's rules work on this copy. Six of its fields are written back below; the race
    // type, the time limit flag and the elimination interval stay as they were set. This comes
    // after awake has loaded the stored preferences, so the rules have the last word over them.
    RaceSettings rules{_raceType,        timerType, totalLaps,          totalRacers,    enableReplay,
                       showStartingGrid, timeLimit, eliminationCounter, eliminationTime};
    applyRaceTypeRules(rules);
    enableReplay = rules.enableReplay;
    timerType = rules.timerType;
    totalLaps = rules.totalLaps;
    totalRacers = rules.totalRacers;
    showStartingGrid = rules.showStartingGrid;
    eliminationCounter = rules.eliminationCounter;
    // Countdown returns at once in a time trial, so music due before the countdown is moved to
    // after it.
    if (_raceType == RaceType::TimeTrial)
        if (const auto sounds = SoundManager::instance;
            sounds && sounds->musicStart == SoundManager::MusicStart::BeforeCountdown)
            sounds->musicStart = SoundManager::MusicStart::AfterCountdown;
    ConfigureNodes();
    SpawnRacers();
}

// Without a current vehicle in the open world, the car already set in the scene stays the
// player's.
void RaceManager::updateplayer() {
    if (openWorldManager::instance && openWorldManager::instance->currentplayer)
        playerCar = openWorldManager::instance->currentplayer;
}

void RaceManager::ConfigureNodes() {
    if (!pathContainer) return;
    const List<Ref<Object>> nodes = descendantsOf(*pathContainer);
    // Turns each node towards the next and the last back to the first: with three nodes, node 2
    // looks at (2 + 1) % 3 = 0. RespawnRacer copies a node's rotation, so a car put back there
    // faces along the route.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->lookAt(nodes[(i + 1) % nodes.size()]->position());
    // The last of the route's distances is taken as the length of one lap. Without a route, or
    // with no distances in it, raceDistance keeps its value.
    if (const auto route = pathContainer->get<WaypointCircuit>(); route && !route->distances.empty())
        raceDistance = route->distances.back();
}

void RaceManager::SpawnRacers() {
    if (!playerCar) {
        log::debug("Please add a player vehicle!");
        return;
    }
    spawnpoints = spawnpointContainer ? descendantsOf(*spawnpointContainer) : List<Ref<Object>>{};
    // A race can't have more racers than slots: 8 wanted on 6 slots gives 6. The lower bound is
    // min(1, slots), so that with no slots both bounds are 0 and the loop below lays nothing.
    totalRacers = std::clamp(totalRacers, std::min(1, int(spawnpoints.size())), int(spawnpoints.size()));
    // The upper bound is at least 1 so that it can't fall below the lower one when there are no
    // racers. A start rank of 4 among 3 racers becomes 3.
    playerStartRank = std::clamp(playerStartRank, 1, std::max(totalRacers, 1));
    totalLaps = std::clamp(totalLaps, 1, mostLaps);
    // The player never starts from the last slot.
    if (_playerSpawnPosition == PlayerSpawnPosition::Randomized)
        playerStartRank = totalRacers > 1 ? random().range(1, totalRacers) : 1;
    // Four racers need three opponents. With two templates, using each up once would leave a slot
    // empty, so picks become random with repeats, which also stops the erasing below and keeps the
    // list from running out.
    if (int(opponentCars.size()) < totalRacers - 1) {
        _aiSpawnType = AISpawnType::Randomized;
        allowDuplicateRacers = true;
    }
    racers.clear();
    for (int i = 0; i < totalRacers; ++i) {
        const Object& slot = *spawnpoints[std::size_t(i)];
        // Start ranks count from 1 and slots from 0, so a player of rank 3 takes slot 2 and the
        // other slots go to opponents.
        if (i != playerStartRank - 1) {
            // With no templates at all the slot stays empty, and the loop goes on because the
            // player's slot may still be ahead.
            if (opponentCars.empty()) continue;
            std::size_t pick = 0;
            if (_aiSpawnType == AISpawnType::Randomized)
                pick = std::size_t(random().range(0, int(opponentCars.size())));
            // Held as a value of its own, since its entry may be erased from the list before the
            // opponent is made from it.
            const Template recipe = opponentCars[pick];
            // In order, erasing the first entry brings the next one to index 0 for the following
            // slot. In a random pick without repeats, erasing keeps the same template from being
            // drawn twice.
            if (_aiSpawnType == AISpawnType::Order || !allowDuplicateRacers)
                opponentCars.erase(opponentCars.begin() + long(pick));
            Object& opponent = world().instantiate(recipe, {.position = slot.position(), .rotation = slot.rotation()});
            // Within the race scene, so that they go with it however the race is left.
            opponent.setParent(object());
            // An opponent without Statistics stands on the grid but is not counted among the
            // racers, so it gets no name and is not released with them in StartRace.
            if (const auto stats = opponent.get<Statistics>()) racers.push_back(stats);
        } else if (playerCar) {
            Object& car = *playerCar;
            const bool trial = _raceType == RaceType::TimeTrial;
            car.setPose(trial && timeTrialStartPoint ? timeTrialStartPoint->pose() : slot.pose());
            // It waits on the grid until "GO!".
            if (const auto controller = car.get<vehicles::Zelt_CarControllerV3>()) controller->setEnabled(false);
            // The car may be taken over while it is moving; without this it could roll or spin off
            // its slot.
            if (const auto body = car.get<Body>()) {
                body->setVelocity({});
                body->setAngularVelocity({});
            }
            // The car may have raced before: onDestroy switches its Statistics and ProgressTracker
            // off but leaves them on it, so they are reused here and not added a second time.
            Statistics& stats = car.getOrAdd<Statistics>();
            car.getOrAdd<ProgressTracker>();
            if (trial) {
                car.getOrAdd<TimeTrialConfig>();
                if (enableGhostVehicle) car.getOrAdd<GhostVehicle>();
            }
            if (_raceType == RaceType::Drift) {
                car.getOrAdd<DriftPointController>();
                // The city car's drift handling, which lets the tail swing out under power, for this race.
                if (car.get<vehicles::Zelt_CarControllerV3>()) {
                    // These settings are shared and outlast the race, so the old behaviour type is
                    // noted before it is overwritten. onDestroy restores it only if handlingBefore
                    // was filled, which leaves the settings alone after other race types.
                    vehicles::Zelt_Settings& settings = vehicles::Zelt_Settings::Instance(resources());
                    handlingBefore = int(settings.behaviorType);
                    settings.behaviorType = vehicles::Zelt_Settings::BehaviorType::Drift;
                }
            }
            stats.BeginRace();
            // The player goes to the front of the list wherever he starts: slots A, B, player, C
            // give the list player, A, B, C.
            racers.insert(racers.begin(), stats);
        }
    }
    if (RankManager::instance) RankManager::instance->RefreshRacerCount();
    if (hud()) hud()->RefreshInRaceStandings();
    SetRacerPreferences();
    // With the starting grid on show, the countdown does not begin here; it waits until Countdown
    // is started by another caller.
    if (showStartingGrid) {
        if (CameraManager::instance) CameraManager::instance->ActivateStartingGridCamera();
    } else
        startRoutine(Countdown(countdownDelay));
}

void RaceManager::SetRacerPreferences() {
    // Names already in the list take precedence; the resource, one name to a line with empty lines
    // skipped, is read only when there are none.
    if (opponentNamesList.empty())
        if (const auto names = resources().find<std::string>(racerNamesPath)) {
            std::istringstream lines(*names);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty()) opponentNamesList.push_back(line);
        }
    // Counts the opponents, named ones included, to number those left without a name: with two
    // names for three opponents, the third becomes "Racer 3".
    int unnamed = 0;
    for (const Ref<Statistics>& racer : racers) {
        Object& car = racer->object();
        car.setName(ReplaceString(car.name(), "(Clone)"));
        // Makes a marker that follows this racer. It hangs under the race manager's object, so it
        // goes when the race does and not with the car.
        const auto point = [&](const Template& marker) {
            if (!showRacerPointers || !marker) return;
            Object& made = world().instantiate(marker);
            made.setParent(object());
            if (const auto pointer = made.get<RacerPointer>()) pointer->target = car;
        };
        // The player is told apart by his tag, and gets neither a name label nor a difficulty.
        if (car.hasTag(tags::player)) {
            if (assignPlayerName) racer->racerDetails.racerName = playerName;
            point(playerPointer);
            continue;
        }
        ++unnamed;
        if (assignAiRacerNames) {
            if (opponentNamesList.empty())
                racer->racerDetails.racerName = fmt::format("Racer {}", unnamed);
            else {
                const std::size_t pick = std::size_t(random().range(0, int(opponentNamesList.size())));
                racer->racerDetails.racerName = opponentNamesList[pick];
                // A name given out leaves the list, so one entry can't name two opponents.
                opponentNamesList.erase(opponentNamesList.begin() + long(pick));
            }
        }
        if (showRacerNames && racerName) {
            Object& label = world().instantiate(racerName);
            if (const auto name = label.get<RacerName>()) {
                name->target = car;
                name->Initialize();
            }
        }
        point(opponentPointer);
        if (const auto driver = car.get<OpponentControl>()) driver->SetDifficulty(aiDifficulty);
    }
}

Routine RaceManager::Countdown(float delay) {
    if (_raceType == RaceType::TimeTrial) co_return;
    // The state is Racing from here, before the numbers are even shown, so isRunning() is already
    // true during the countdown. raceStarted is what tells that the cars have been let go.
    SwitchRaceState(RaceState::Racing);
    if (CameraManager::instance) CameraManager::instance->ActivatePlayerCamera();
    co_await wait::seconds(delay);
    startCountdown = true;
    // One above the first number, because each tick counts down before it shows. From 3 it goes 4,
    // then 3, 2 and 1 on show, then 0. As countdownTimer begins at 1, the "3" comes about a second
    // after the delay.
    currentCountdownTime = countdownFrom + 1;
    while (startCountdown) {
        countdownTimer -= time().delta();
        // Reached on the pass after the number has dropped to 0, so "1" has stood for its full
        // second before "GO!".
        if (currentCountdownTime <= 0) {
            startCountdown = false;
            if (hud()) hud()->SetCountDownText("GO!");
            if (const auto sounds = SoundManager::instance)
                sounds->PlayDefaultSound(sounds->defaultSounds.startRaceSound);
            // The cars are let go before the wait, which only keeps "GO!" on screen for another
            // second.
            StartRace();
            co_await wait::seconds(1);
            if (hud()) hud()->SetCountDownText("");
            co_return;
        }
        if (countdownTimer < 0.01f) {
            --currentCountdownTime;
            countdownTimer = 1;
            // Nothing is shown at 0, which just sends the next pass into the branch above.
            if (currentCountdownTime >= 1) {
                if (hud()) hud()->SetCountDownText(std::to_string(currentCountdownTime));
                if (const auto sounds = SoundManager::instance) {
                    const auto& clips = sounds->defaultSounds;
                    sounds->PlayDefaultSound(currentCountdownTime == 3   ? clips.three
                                             : currentCountdownTime == 2 ? clips.two
                                                                         : clips.one);
                }
            }
        }
        co_await wait::frame();
    }
}

// Reached from the countdown, or from the line in a time trial. Lets the player's car go, gives
// control to the racers and starts the recording.
void RaceManager::StartRace() {
    if (playerCar) {
        if (const auto controller = playerCar->get<vehicles::Zelt_CarControllerV3>()) controller->setEnabled(true);
        // However the car was held for the grid, it is free to go.
        if (const auto body = playerCar->get<Body>()) {
            body->kinematic = false;
            body->frozenPosition = body->frozenRotation = noAxes;
        }
        // An earlier race switches the car's Statistics off as it ends, so they are switched on
        // again here.
        if (const auto stats = playerCar->get<Statistics>()) stats->setEnabled(true);
    }
    // The player is in this list too, so he gets control by the same call as the opponents.
    for (const Ref<Statistics>& racer : racers) setControllable(racer->object(), true);
    if (_raceType == RaceType::Elimination)
        for (const Ref<Statistics>& racer : racers) eliminationList.push_back(racer);
    if (enableReplay)
        if (const auto replay = get<ReplayManager>()) replay->GetRacersAndStartRecording(racers);
    // From now on update no longer switches the player's controller off, and RespawnRacer and the
    // finish line stop turning calls away.
    raceStarted = true;
}

void RaceManager::SwitchRaceState(RaceState state) {
    // Stored before the HUD is told, so that the panels are updated with the new state in place.
    _raceState = state;
    if (hud()) hud()->UpdateUIPanels();
}

void RaceManager::update() {
    // Whatever else wakes the car, it waits on the grid until "GO!".
    if (!raceStarted && playerCar && _raceType != RaceType::TimeTrial)
        if (const auto controller = playerCar->get<vehicles::Zelt_CarControllerV3>();
            controller && controller->isEnabled())
            controller->setEnabled(false);
    // The rest is the elimination clock, which stands still until the start and stops once the
    // race is complete.
    if (_raceType != RaceType::Elimination || !raceStarted || _raceState == RaceState::Complete) return;
    eliminationCounter -= time().delta();
    if (eliminationCounter > 0) return;
    // Starts the next interval: with an eliminationTime of 30, one racer goes out about every 30
    // seconds after the first.
    eliminationCounter = eliminationTime;
    // With a single racer left nobody is knocked out, so the last one can't be eliminated by the
    // clock.
    if (RankManager::instance && RankManager::instance->currentRacers > 1)
        if (const Ref<Statistics> last = GetLastPlace()) KnockoutRacer(*last);
    // Checked right after the knockout, so a player left alone finishes on the same tick and does
    // not wait out another interval.
    AllOpponentsEliminated();
}

Ref<Statistics> RaceManager::GetLastPlace() const {
    const Ref<RankManager> ranking = RankManager::instance;
    if (!ranking || ranking->currentRacers < 1) return {};
    // Relies on the ranking keeping the racers still counted at its front: with 4 of them, the
    // last is at index 3.
    const Ref<Object>& last = ranking->racerRanks.at(std::size_t(ranking->currentRacers - 1)).racer;
    return last ? last->get<Statistics>() : Ref<Statistics>{};
}

void RaceManager::KnockoutRacer(Statistics& racer) {
    // Raised first, so that it is already set when the racers are counted again at the end.
    racer.knockedOut = true;
    // Only the wording depends on this: in a race of another type, a racer knocked out is said to
    // have run out of time.
    const bool elimination = _raceType == RaceType::Elimination;
    if (racer.isPlayer()) {
        if (const auto replay = get<ReplayManager>()) replay->StopRecording();
        SwitchRaceState(RaceState::KnockedOut);
        if (hud())
            hud()->SetFailRace(elimination ? "ELIMINATED" : "TIMED OUT",
                               elimination ? "You were eliminated from the race." : "You ran out of time.");
    }
    if (showRaceInfoMessages && hud())
        hud()->ShowRaceInfo(racer.racerDetails.racerName + (elimination ? " eliminated." : " timed out."), 2,
                            colors::white);
    if (RankManager::instance) RankManager::instance->RefreshRacerCount();
}

void RaceManager::AllOpponentsEliminated() {
    // eliminationList is pruned here, while racers keeps those who are out. Racers that no longer
    // exist go too, since a dead entry would keep the size from coming down to 1.
    std::erase_if(eliminationList, [](const Ref<Statistics>& racer) { return !racer || racer->knockedOut; });
    // If the player is already out, the one left is an opponent and nothing is finished.
    if (eliminationList.size() == 1 && eliminationList.front()->isPlayer()) eliminationList.front()->FinishRace();
}

void RaceManager::EndRace(int rank) {
    // A second call would pay the rewards again. The flag also stops PauseRace from now on.
    if (raceCompleted) return;
    raceCompleted = true;
    startRoutine(EndRaceRoutine());
    CalculateRaceRewards(rank);
    if (const auto replay = get<ReplayManager>()) replay->StopRecording();
}

Routine RaceManager::EndRaceRoutine() {
    if (hud()) {
        hud()->DisableRacePanelChildren();
        hud()->SetFinishedText("RACE COMPLETED");
    }
    co_await wait::seconds(1.5f);
    if (autoStartReplay) AutoStartReplay();
    SwitchRaceState(RaceState::Complete);
    co_await wait::seconds(1.5f);
    // About three seconds after the race ended. An opponent's car needs to have seen the flag just
    // once, because its removal is already scheduled and goes ahead without it.
    if (Finishline_script::instance) Finishline_script::instance->complete = false;
}

void RaceManager::AutoStartReplay() {
    const auto replay = get<ReplayManager>();
    // With nothing recorded there is nothing to play.
    if (!replay || replay->TotalFrames <= 0) return;
    if (hud()) hud()->ScreenFadeOut(0.5f);
    _raceState = RaceState::Replay;
    replay->replayState = ReplayManager::ReplayState::Playing;
    if (CameraManager::instance) CameraManager::instance->ActivateCinematicCamera();
    // Drivers left on would steer against the recorded movement.
    for (const ReplayManager::Racer& entry : replay->racers)
        if (entry.racer) DisableRacerInput(*entry.racer);
}

void RaceManager::CreateGhostVehicle(Object& racer) {
    // There is one ghost at a time. The old one goes even if this racer turns out to have no laps
    // to show.
    if (activeGhostCar) activeGhostCar->destroy();
    const auto laps = racer.get<GhostVehicle>();
    if (!laps) return;
    // Only the car's looks: a ghost collides with nothing, makes no sound and drives nobody's controls.
    Object& ghost = object().addChild("Ghost");
    // The parts below are placed by their world poses. With the root standing where the car
    // stands, they get the same offsets from it as on the car, and moving the root to the origin
    // afterwards takes them along.
    ghost.setPose(racer.pose());
    for (const Ref<MeshRenderer>& part : racer.getAllInChildren<MeshRenderer>()) {
        const Object& source = part->object();
        // Skinned meshes and whatever hangs under a camera are not part of the ghost.
        if (dynamic_cast<const SkinnedMeshRenderer*>(part.get()) || source.getInParents<Camera>()) continue;
        // Not the hero at the wheel.
        bool ridden = false;
        // Walks from the part up to the car, leaving the car itself out, and remembers whether any
        // object on the way has the tag.
        for (const Object* at = &source; at && at != &racer; at = at->parent().get())
            ridden = ridden || at->hasTag(tags::playerbot);
        if (ridden || !part->isEnabled() || !source.isActive()) continue;
        Object& copy = ghost.addChild(source.name());
        copy.setPose(source.pose());
        // The copies hang straight under the ghost, without the parents between, so the source's
        // whole scale must go into the local one: a part of 0.5 under a parent of 2 gets 1.
        copy.setLocalScale(source.worldScale());
        auto& look = copy.add<MeshRenderer>(part->mesh, part->materials);
        look.farMeshes = part->farMeshes;
    }
    ghost.setPose({});
    activeGhostCar = ghost;
    ChangeMaterial(ghost);
    auto& player = ghost.add<GhostVehicle>();
    // The ghost drives from the lap data that the racer's own GhostVehicle holds.
    player.vehicleState = laps->vehicleState;
    DisableRacerInput(ghost);
    player.StartGhost();
}

void RaceManager::ChangeMaterial(Object& ghost) {
    for (const Ref<MeshRenderer>& part : ghost.getAllInChildren<MeshRenderer>())
        for (MaterialPtr& look : part->materials) {
            if (useGhostMaterial && ghostMaterial) {
                // Shared as it is by all the parts, since nothing in it is changed here.
                look = ghostMaterial;
                continue;
            }
            // Its own copy, so that the car itself keeps its paint.
            look = std::make_shared<Material>(*look);
            // Without alpha blending the lowered alpha of the colour would not make the part
            // see-through.
            look->blend = Blend::Alpha;
            look->setColor(look->color().withAlpha(ghostAlpha));
        }
}

void RaceManager::DisableRacerInput(Object& racer) {
    if (const auto driver = racer.get<OpponentControl>()) driver->setEnabled(false);
    if (const auto stats = racer.get<Statistics>()) stats->finishedRace = true;
}

void RaceManager::CalculateRaceRewards(int pos) {
    // Ranks count from 1, so rank 2 reads entry 1. A rank beyond the list earns nothing.
    if (pos < 1 || pos > int(raceRewards.size())) return;
    const RaceRewards& entry = raceRewards[std::size_t(pos - 1)];
    if (entry.currency > 0) {
        PlayerData::AddCurrency(prefs(), entry.currency);
        if (hud()) hud()->SetRewardText(formatWhole(entry.currency), "", "");
    }
    // An unlock that is already stored is neither written nor announced again when the race is won
    // once more.
    if (!entry.vehicleUnlock.empty() && !prefs().has(entry.vehicleUnlock)) {
        prefs().setInt(entry.vehicleUnlock, 1);
        if (hud()) hud()->SetRewardText("", entry.vehicleUnlock, "");
    }
    if (!entry.trackUnlock.empty() && !prefs().has(entry.trackUnlock)) {
        prefs().setInt(entry.trackUnlock, 1);
        if (hud()) hud()->SetRewardText("", "", entry.trackUnlock);
    }
}

void RaceManager::PauseRace() {
    if (raceCompleted || _raceState == RaceState::StartingGrid) return;
    // The same call pauses and resumes. A finished race and one still on the starting grid can't
    // be paused.
    if (_raceState == RaceState::Paused) {
        SwitchRaceState(pausedFrom);
        time().setScale(1);
        if (SoundManager::instance) SoundManager::instance->SetVolume();
    } else {
        // Resuming goes back to the state that was paused, so that a racer who is out stays out.
        pausedFrom = _raceState == RaceState::KnockedOut ? RaceState::KnockedOut : RaceState::Racing;
        SwitchRaceState(RaceState::Paused);
        time().setScale(0);
        world().system<Mixer>().listenerVolume = 0;
    }
}

void RaceManager::RespawnRacer(Object& racer, const Object& node, float /*ignoreCollisionTime*/) {
    if (!raceStarted) return;
    // The old motion has to go, or the car would leave the node at the speed and spin it had
    // before.
    if (const auto body = racer.get<Body>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    // The 0.1 lift keeps the car from being set into the road surface.
    racer.setPose({node.position() + Vec3{0, 0.1f, 0}, node.rotation()});
}

std::string RaceManager::ReplaceString(std::string value, std::string_view toRemove) {
    // An empty search text is found at every position and erasing it removes nothing, so the loop
    // below would not end.
    if (toRemove.empty()) return value;
    // The search resumes where the text was cut, because what followed has moved up to that place:
    // "Car(Clone)(Clone)" becomes "Car".
    for (std::size_t at = value.find(toRemove); at != std::string::npos; at = value.find(toRemove, at))
        value.erase(at, toRemove.size());
    return value;
}

Ref<Statistics> RaceManager::playerStatistics() const {
    for (const Ref<Statistics>& racer : racers)
        if (racer && racer->isPlayer()) return racer;
    return {};
}

void RaceManager::onDestroy() {
    // Leaving by any way restores the clock and the sound that a pause took away.
    if (_raceState == RaceState::Paused) {
        time().setScale(1);
        if (SoundManager::instance)
            SoundManager::instance->SetVolume();
        else
            world().system<Mixer>().listenerVolume = 1;
    }
    if (playerCar) {
        // A race left from the grid gives back the car that it held there.
        if (!raceStarted)
            if (const auto controller = playerCar->get<vehicles::Zelt_CarControllerV3>()) controller->setEnabled(true);
        // The car goes on in the open world after the race, so these two are switched off and kept
        // for the next one.
        if (const auto stats = playerCar->get<Statistics>()) stats->setEnabled(false);
        if (const auto tracker = playerCar->get<ProgressTracker>()) tracker->setEnabled(false);
        // The drift scoring and handling, the time trial's hold and the ghost's laps belong to this race alone.
        if (const auto drift = playerCar->get<DriftPointController>()) drift->destroy();
        if (const auto trial = playerCar->get<TimeTrialConfig>()) trial->destroy();
        if (const auto laps = playerCar->get<GhostVehicle>()) laps->destroy();
        if (handlingBefore)
            vehicles::Zelt_Settings::Instance(resources()).behaviorType =
                vehicles::Zelt_Settings::BehaviorType(*handlingBefore);
    }
}

// The stored race settings ------------------------------------------------------------------------------------------

void DataLoader::LoadRacePreferences() {
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race) return;
    const Preferences& stored = prefs();
    if (stored.has("PlayerName") && !stored.getString("PlayerName").empty())
        race->playerName = stored.getString("PlayerName");
    // Taken as stored, with no range check here; SpawnRacers clamps the laps and the racers later.
    // A key that is absent leaves the scene's value alone.
    if (stored.has("Laps")) race->totalLaps = stored.getInt("Laps");
    // The stored number leaves the player out, so 3 opponents make 4 racers. The addition stops at
    // the largest int and does not wrap round to a negative count.
    if (stored.has("Opponents")) race->totalRacers = saturatingAdd(stored.getInt("Opponents"), 1);
    if (stored.has("RaceType")) parseRaceType(stored.getString("RaceType"), race->_raceType);
    if (stored.has("AiDifficulty")) {
        using Level = OpponentControl::AiDifficulty;
        static constexpr std::pair<std::string_view, Level> levels[]{
            {"Easy", Level::Easy}, {"Medium", Level::Meduim}, {"Hard", Level::Hard}};
        const std::string wanted = stored.getString("AiDifficulty");
        // A stored name that matches none of the three leaves the difficulty as it was.
        for (const auto& [name, level] : levels)
            if (name == wanted) race->aiDifficulty = level;
    }
}

// The time trial --------------------------------------------------------------------------------------------------

void TimeTrialConfig::start() {
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race) return;
    // The state is Racing during the out lap although raceStarted is still false.
    // RaceManager::update leaves the controller alone in a time trial, so the car is not held
    // again.
    race->SwitchRaceState(RaceState::Racing);
    if (CameraManager::instance) CameraManager::instance->ActivatePlayerCamera();
    // The car is his from the first moment: he drives the out lap to the line, where the clock starts.
    if (const auto controller = get<vehicles::Zelt_CarControllerV3>()) controller->setEnabled(true);
    if (race->timeTrialAutoDrive && RaceUI::instance) RaceUI::instance->ShowRaceInfo("Auto Drive...", 5, colors::white);
    setControllable(object(), true);
}

void TimeTrialConfig::onTriggerEnter(Collider& other) {
    // The component stays for a second after the line, and a second trigger in that time must not
    // start the race again.
    if (runningRoutine) return;
    const Object& crossed = other.object();
    if (crossed.hasTag(tags::finishLine) || crossed.hasTag("Finish")) startRoutine(StartTimeTrial());
}

Routine TimeTrialConfig::StartTimeTrial() {
    runningRoutine = true;
    const Ref<RaceManager> race = RaceManager::instance;
    if (!race) co_return;
    if (RaceUI::instance) RaceUI::instance->SetCountDownText("GO!");
    if (const auto sounds = SoundManager::instance) sounds->PlayDefaultSound(sounds->defaultSounds.startRaceSound);
    race->StartRace();
    // Recording begins together with the race, so the out lap is not in the ghost's lap.
    if (const auto laps = get<GhostVehicle>()) laps->record = true;
    co_await wait::seconds(1);
    if (RaceUI::instance) RaceUI::instance->SetCountDownText("");
    // The hold has done its work after one crossing; with it gone, later crossings can't restart
    // the race.
    destroy();
}

// The kit's purse ----------------------------------------------------------------------------------------------------

void PlayerData::AddCurrency(Preferences& prefs, int amount) {
    // Adds to the stored purse, or to the one in memory if none is stored: 200 stored and 50 won
    // gives 250. A sum too large for an int stays at the limit.
    currency = saturatingAdd(prefs.getInt(currencyKey, currency), amount);
    SaveCurrency(prefs);
}

void PlayerData::SaveCurrency(Preferences& prefs) { prefs.setInt(currencyKey, currency); }

} // namespace korvanta::racing::Kelvaro

namespace korvanta::racing {

using Kelvaro::RaceManager;
using Kelvaro::Statistics;

void Finishline_script::start() {
    complete = completerace = false;
    instance = this;
}

void Finishline_script::onTriggerEnter(Collider& other) {
    // What touches the line may be a part of the car, while the tag and the Statistics are looked
    // for on its root.
    Object& car = other.object().root();
    if (!car.hasTag(tags::player)) return;
    // Only the crossing that ends the last lap is a finish.
    const auto stats = car.get<Statistics>();
    const Ref<RaceManager> race = RaceManager::instance;
    if (!stats || !race || !race->raceStarted) return;
    // In a three-lap race, the crossing that completes lap 3 counts and the one before does not.
    // finishedRace covers a car whose finish was already recorded when this trigger runs.
    const bool last = stats->finishedRace || stats->lapCompletedHere() >= race->totalLaps;
    if (!last || completerace) return;
    player = car;
    // The three flags end at different times: comp when disableinput releases the brake, complete
    // when EndRaceRoutine or an opponent's hide clears it, while completerace stays up and shuts
    // out further finishes.
    complete = completerace = comp = true;
    if (const auto walker = vehicles::DriveVehicle::instance) walker->setEnabled(true);
    // Presses the brake for the player; disableinput lets it go about a second later.
    if (const auto buttons = vehicles::Zelt_MobileButtons::instance; buttons && buttons->brakeButton)
        buttons->brakeButton->pressing = true;
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance; dashboard && dashboard->endpointparticels)
        dashboard->endpointparticels->setActive(true);
    if (levelclear) {
        shell::CustomAnalytics::eventMessage(world(), "racemode_complete1");
        levelclear = false;
    }
}

void Finishline_script::update() {
    // The pending check keeps the delayed call from being scheduled again on each frame while comp
    // is up.
    if (comp && !isCallPending("disableinput")) callAfter("disableinput", 1, &Finishline_script::disableinput);
}

void Finishline_script::disableinput() {
    if (const auto buttons = vehicles::Zelt_MobileButtons::instance; buttons && buttons->brakeButton)
        buttons->brakeButton->pressing = false;
    if (const auto dashboard = vehicles::Zelt_UIDashboardDisplay::instance; dashboard && dashboard->endpointparticels)
        dashboard->endpointparticels->setActive(false);
    // Must drop here, or update would schedule this call again.
    comp = false;
    cancelCalls("disableinput");
}

void distroyrace_cars::update() {
    // Where the race can be watched again, its cars stay until it is left.
    if (RaceManager::instance && RaceManager::instance->enableReplay && Kelvaro::ReplayManager::instance) return;
    // Each car schedules its own removal once, so the flag may be cleared by the first one to go
    // without keeping the others.
    if (Finishline_script::instance && Finishline_script::instance->complete && !isCallPending("hide"))
        callAfter("hide", delay, &distroyrace_cars::hide);
}

void distroyrace_cars::hide() {
    object().destroy();
    if (Finishline_script::instance) Finishline_script::instance->complete = false;
}

void getracemanger::onEnable() {
    if (const auto manager = get<RaceManager>()) manager->setEnabled(true);
}

void getlevel::onEnable() {
    // Decided each time the object comes on; a change of the stored level in between shows only at
    // the next time.
    if (objectivepoint) objectivepoint->setActive(prefs().getInt(missions::keys::raceLevel) != levelnum);
}

} // namespace korvanta::racing
