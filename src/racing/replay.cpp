/*
 * Stores each racer's pose, motion and inputs once per physics step, and later puts them back by
 * frame index, so no time stamps are kept. The ghost and the replay manager share `recordState`
 * and `SetVehicleStateFromReplayFrame` for the two directions. The manager's order is
 * GetRacersAndStartRecording, StopRecording, ViewReplay: stopping fixes TotalFrames, without which
 * viewing does nothing. After that its fixedUpdate moves CurrentFrame by PlaybackSpeed and applies
 * that frame to every racer that has a recording.
 */
#include "racing/replay.h"

#include "common/tags.h"
#include "platform/physics/body.h"
#include "racing/opponents/kit_vehicle.h"
#include "racing/opponents/wheels.h"
#include "racing/race_cameras.h"
#include "racing/race_manager.h"
#include "racing/race_progress.h"
#include "racing/race_ui.h"
#include "racing/racer_vehicle.h"

#include <algorithm>

namespace korvanta::racing::Kelvaro {

VehicleState recordState(Object& racer) {
    VehicleState state{.Position = racer.position(), .Rotation = racer.rotation()};
    // A racer without a Body keeps the default velocities, and only its pose and inputs are
    // recorded.
    if (const auto body = racer.get<Body>()) {
        state.Velocity = body->velocity();
        state.AngularVelocity = body->angularVelocity();
    }
    const VehicleInputs inputs = RacerVehicle(racer).inputs();
    state.Throttle = inputs.throttle;
    state.Brake = inputs.brake;
    state.Handbrake = inputs.handbrake;
    state.Steer = inputs.steer;
    return state;
}

void SetVehicleStateFromReplayFrame(Object& racer, const VehicleState& state, bool normalSpeed) {
    if (const auto body = racer.get<Body>()) {
        if (normalSpeed) {
            body->kinematic = false;
            body->moveTo(state.Position);
            body->turnTo(state.Rotation);
        } else {
            racer.setPose({state.Position, state.Rotation});
            body->kinematic = true;
        }
        body->setVelocity(state.Velocity);
        body->setAngularVelocity(state.AngularVelocity);
    } else {
        racer.setPose({state.Position, state.Rotation});
    }
    // For a city car this also raises its external control flag on each replayed frame, so
    // somebody must call `release` before the player can drive again; ReplayManager::onDestroy
    // does so for the player's car.
    RacerVehicle(racer).drive({state.Throttle, state.Brake, state.Handbrake, state.Steer});
}

// The ghost ----------------------------------------------------------------------------------------------------------

void GhostVehicle::start() { CurrentFrame = 0; }

void GhostVehicle::StartGhost() {
    record = false;
    play = true;
    CurrentFrame = 0;
}

void GhostVehicle::fixedUpdate() {
    // Recording comes before the play test, because a lap being recorded is usually not playing
    // and would return below.
    if (record) vehicleState.push_back(recordState(object()));
    if (!play) return;
    // Counting before the test means frame 0 is never applied: with 5 recorded states, frames 1, 2
    // and 3 are driven and frame 4 ends the ghost. The size is cast to int before 1 is taken off,
    // so an empty recording gives -1 instead of wrapping to a huge unsigned number.
    ++CurrentFrame;
    // A lap played to its end takes its ghost with it; a recording too short to play does so at once.
    if (CurrentFrame >= int(vehicleState.size()) - 1) {
        object().destroy();
        return;
    }
    SetVehicleStateFromReplayFrame(object(), vehicleState[std::size_t(CurrentFrame)], true);
}

// The replay ---------------------------------------------------------------------------------------------------------

void ReplayManager::awake() { instance = this; }

void ReplayManager::onDestroy() {
    // However the race is left, the player's car is his again, moving under its own physics.
    for (const Racer& entry : racers)
        if (entry.racer && entry.racer->hasTag(tags::player)) {
            RacerVehicle(*entry.racer).release();
            if (const auto body = entry.racer->get<Body>()) body->kinematic = false;
        }
    // A paused replay has the time scale at 0, which must not outlast the replay.
    if (replayState == ReplayState::Playing) time().setScale(1);
}

void ReplayManager::GetRacersAndStartRecording(const List<Ref<Statistics>>& racing) {
    racers.resize(racing.size());
    for (std::size_t i = 0; i < racing.size(); ++i) {
        // Slots keep the order of `racing`. An empty entry leaves an empty racer, which the loops
        // over `racers` skip.
        racers[i].racer = racing[i] ? Ref<Object>(racing[i]->object()) : Ref<Object>{};
        const auto bike = racing[i] ? racing[i]->get<Motorbike_Controller>() : Ref<Motorbike_Controller>{};
        racers[i].motorbikeChassis = bike ? bike->chassis : Ref<Object>{};
    }
    replayState = ReplayState::Recording;
}

void ReplayManager::StopRecording() {
    replayState = ReplayState::NONE;
    TotalFrames = GetTotalFrames();
}

// The first racer's recording sets the length of the whole replay. If that racer recorded nothing
// the total is 0, and ViewReplay returns at once.
int ReplayManager::GetTotalFrames() const { return racers.empty() ? 0 : int(racers.front().vehicleState.size()); }

void ReplayManager::fixedUpdate() {
    if (replayState == ReplayState::Recording) Record();
    if (replayState == ReplayState::Playing) Playback();
}

void ReplayManager::Record() {
    for (Racer& entry : racers) {
        // A skipped step adds no filler, so an index counts the steps recorded for this racer, not
        // the steps of the race.
        if (!entry.racer || !RacerVehicle(*entry.racer).exists()) continue;
        entry.vehicleState.push_back(recordState(*entry.racer));
        // The chassis list grows only for motorbikes, which is why Playback checks its length
        // separately.
        if (entry.motorbikeChassis) entry.motorbikeChassisState.push_back(entry.motorbikeChassis->localRotation());
    }
}

void ReplayManager::ViewReplay() {
    if (TotalFrames <= 0) return;
    if (CameraManager::instance) CameraManager::instance->ActivateCinematicCamera();
    DisableInputs();
    if (RaceManager::instance) RaceManager::instance->SwitchRaceState(RaceState::Replay);
    replayState = ReplayState::Playing;
    // Skid marks are wiped only when the replay starts near its beginning; taken up at a later
    // frame, it keeps those already drawn.
    if (CurrentFrame < 3) ResetRaceValues();
}

void ReplayManager::DisableInputs() {
    if (const Ref<RaceManager> race = RaceManager::instance)
        for (const Racer& entry : racers)
            if (entry.racer) race->DisableRacerInput(*entry.racer);
}

void ReplayManager::Playback() {
    // Rewinding stops at the first step and plays on from there.
    CurrentFrame = std::max(0, CurrentFrame + PlaybackSpeed);
    // Within the first three frames the speed falls back to 1. Rewinding at -4 from frame 1 gives
    // -3, is held at 0, and runs forward from there.
    if (CurrentFrame <= 2) AdjustPlaybackSpeed(1);
    const bool normalSpeed = PlaybackSpeed == 1;
    for (Racer& entry : racers) {
        // This stands before the skip below, so the first entry triggers the restart even if it is
        // empty, and all racers then take frame 0 in the same step. With 600 frames, reaching 599
        // restarts the replay.
        if (CurrentFrame >= TotalFrames - 1) RestartReplay();
        // A racer recorded for fewer steps than the first holds its last state.
        if (!entry.racer || entry.vehicleState.empty()) continue;
        // Subtracting 1 from the size cannot wrap, because empty recordings were skipped above.
        const std::size_t at = std::min(std::size_t(CurrentFrame), entry.vehicleState.size() - 1);
        SetVehicleStateFromReplayFrame(*entry.racer, entry.vehicleState[at], normalSpeed);
        if (entry.motorbikeChassis && at < entry.motorbikeChassisState.size())
            entry.motorbikeChassis->setLocalRotation(entry.motorbikeChassisState[at]);
    }
    ReplayPercent = TotalFrames > 0 ? float(CurrentFrame) / float(TotalFrames) : 0;
}

void ReplayManager::RestartReplay() {
    if (RaceUI::instance) RaceUI::instance->ScreenFadeOut(0.3f);
    ResetRaceValues();
    CurrentFrame = 0;
}

void ReplayManager::ResetRaceValues() {
    if (const auto marks = world().find<Skidmark>()) marks->ClearSkidmarks();
}

// Works as a toggle: asking for 4 while already at 4 returns to 1. Raising a time scale below 1
// means that choosing a speed also ends a pause.
void ReplayManager::AdjustPlaybackSpeed(int speed) {
    PlaybackSpeed = PlaybackSpeed == speed ? 1 : speed;
    if (time().scale() < 1) time().setScale(1);
}

void ReplayManager::PauseReplay() {
    if (PlaybackSpeed != 0) {
        // The speed held before the pause is not remembered; resuming plays at 1.
        PlaybackSpeed = 0;
        time().setScale(0);
    } else {
        PlaybackSpeed = 1;
        time().setScale(1);
    }
}

void ReplayManager::ExitReplay() {
    if (RaceManager::instance) RaceManager::instance->SwitchRaceState(RaceState::Complete);
    // Passing 1 gives 1 whatever the speed was, and lifts the time scale out of a pause.
    AdjustPlaybackSpeed(1);
}

} // namespace korvanta::racing::Kelvaro
