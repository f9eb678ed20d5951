#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

class VehicleCamera;

/// Where the player's controls come from: the platform's own axes and buttons, or the on-screen controls.
enum class ControlMode { simple = 1, touch = 2 };

/// The relay between the open world's on-screen controls and whatever the player drives or walks: the buttons call
/// its handlers, which leave their values in statics for the hero and the vehicles to read. It also carries his
/// requests to get into a vehicle and out of it.
class GameControl final : public Behaviour {
public:
    /// Seconds after an accepted get-in request during which another is ignored.
    static constexpr float getInLockout = 3;
    /// km/h: a car going this fast or faster keeps its driver in.
    static constexpr float getOutSpeed = 20;

    static inline Ref<GameControl> manager;
    static inline PerRun<float> accelFwd{0.f}, accelBack{0.f},
        steerAmount{0.f}; ///< Pedals and steering, 0 to 1 or -1 to 1.
    static inline PerRun<bool> brake{false}, shift{false};
    /// Set by the get-in button and held for the whole drive; the get-out button clears it.
    static inline PerRun<bool> driving{false};
    static inline PerRun<bool> jump{false}; ///< Set by the jump button; the hero's input takes it and clears it.
    static inline PerRun<bool> run{false};  ///< Held by the run button.

    ControlMode controlMode = ControlMode::simple;
    Ref<Object> getInVehicle; ///< The get-in button, shown while the hero stands at a door.
    Ref<VehicleCamera> vehicleCamera;
    float drivingTimer = 0;    ///< Seconds left of the get-in lock-out.
    Ref<Object> currentplayer; ///< The vehicle that the hero asked to leave last.

    void VehicleAccelForward(float amount) { *accelFwd = amount; }
    void VehicleAccelBack(float amount) { *accelBack = amount; }
    void VehicleSteer(float amount) { *steerAmount = amount; }
    void VehicleHandBrake(bool HBrakeing) { *brake = HBrakeing; }
    void VehicleShift(bool Shifting) { *shift = Shifting; }
    void Jumping() { *jump = true; }
    void runing();
    void runstop() { *run = false; }
    /// The vehicle camera's next fixed view, and from the last back to following.
    void CameraSwitch();
    void GetInVehicle();
    void GetOutVehicle();

private:
    void awake() override { manager = this; }
    void start() override;
    void update() override;

    void showDamageBar(bool shown);
    void setControlFlags(bool zelt, bool traffic);
};

} // namespace korvanta::vehicles
