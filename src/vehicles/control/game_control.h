#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta::vehicles {

/// Where the player's controls come from: the platform's own axes and buttons, or the on-screen controls.
enum class ControlMode { simple = 1, touch = 2 };

/// The relay between the open world's on-screen controls and whatever the player drives or walks: the buttons call
/// its handlers, which leave their values in statics for the hero and the vehicles to read.
class GameControl final : public Behaviour {
public:
    static inline Ref<GameControl> manager;
    static inline PerRun<bool> jump{false}; ///< Set by the jump button; the hero's input takes it and clears it.
    static inline PerRun<bool> run{false};  ///< Held by the run button.

    ControlMode controlMode = ControlMode::simple;
    Ref<Object> getInVehicle; ///< The get-in button, hidden while the hero runs.

    void Jumping() { *jump = true; }
    void runing();
    void runstop() { *run = false; }

private:
    void awake() override { manager = this; }
    void start() override { *run = false; }
    void update() override;
};

} // namespace korvanta::vehicles
