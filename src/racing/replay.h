#pragma once

#include "platform/scene/behaviour.h"

#include <vector>

namespace korvanta::inline physics {
class Body;
}

namespace korvanta::racing::Kelvaro {

class Statistics;

/// One racer in one physics step: where it was, how it moved, and its pedals and wheel.
struct VehicleState {
    Vec3 Position;
    Quat Rotation;
    Vec3 Velocity, AngularVelocity;
    float Throttle = 0, Brake = 0, Handbrake = 0, Steer = 0;
};

/// The state of a racer now, whichever physics drives it.
VehicleState recordState(Object& racer);
/// Puts a racer into a recorded state. At normal speed it is moved through the physics and stays dynamic; at any other
/// speed it is placed and held kinematic. Its physics goes on, so engine, wheels and skid marks play as they did.
void SetVehicleStateFromReplayFrame(Object& racer, const VehicleState& state, bool normalSpeed);

/// The player's laps in a time trial, and the see-through copy of his car that drives the kept lap in the next one.
class GhostVehicle final : public Behaviour {
public:
    std::vector<VehicleState> vehicleState;      ///< This lap, or the lap that a ghost drives.
    std::vector<VehicleState> vehicleStateCache; ///< The kept lap.
    bool record = false, play = false;
    int CurrentFrame = 0;

    void CacheValues() { vehicleStateCache = vehicleState; }
    void UseCachedValues() {
        if (!vehicleStateCache.empty()) vehicleState = vehicleStateCache;
    }
    void ClearValues() { vehicleState.clear(); }
    /// Makes this copy the ghost: it plays its lap and records nothing.
    void StartGhost();

private:
    void start() override;
    void fixedUpdate() override;
};

/// Records every racer of a race in each physics step and plays the race again, at normal or changed speed, looping
/// with a fade, while the player watches through the trackside cameras.
class ReplayManager final : public Behaviour {
public:
    enum class ReplayState { Recording, Playing, NONE };
    struct Racer {
        Ref<Object> racer;
        std::vector<VehicleState> vehicleState;
        Ref<Object> motorbikeChassis;            ///< A motorbike's leaning body, when it has one.
        std::vector<Quat> motorbikeChassisState; ///< Its local rotation, step by step.
    };

    static inline Ref<ReplayManager> instance;

    ReplayState replayState = ReplayState::NONE;
    std::vector<Racer> racers = std::vector<Racer>(100);
    int CurrentFrame = 0, TotalFrames = 0;
    float ReplayPercent = 0; ///< 0..1, for the progress bar.
    int PlaybackSpeed = 1;   ///< Steps advanced each physics step; negative rewinds, 0 holds.

    void GetRacersAndStartRecording(const List<Ref<Statistics>>& racing);
    void StopRecording();
    int GetTotalFrames() const;

    // Bound to the replay panel's buttons
    void ViewReplay();
    void PauseReplay();
    void ExitReplay();
    void AdjustPlaybackSpeed(int speed);

    void RestartReplay();
    void ResetRaceValues();

private:
    void awake() override;
    void onDestroy() override;
    void fixedUpdate() override;

    void Record();
    void Playback();
    /// Takes the wheel from every racer, so that only the recording drives.
    void DisableInputs();
};

} // namespace korvanta::racing::Kelvaro
