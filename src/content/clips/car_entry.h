#pragma once

#include "platform/animation/state_machine.h"

namespace korvanta::content {

/// Getting into a car and out again, a clip for each step: reaching for the handle and swinging the
/// door open, ducking in, pulling the door shut, sitting with his hands on the wheel, climbing out, pushing the door
/// shut. The first is the state "Drive Car"; "CarStatus" leads from one to the next, and clearing "DriveCar" lets him
/// walk off. "DoorSide" is 0 at the left door and 1 at the right, where each step is the mirror image.
std::vector<StateMachine::State> carEntryStates();

/// One who only sits at the wheel and drives: the seated step, looping, as the only state.
const StateMachinePtr& drivingMachine();

/// Adds the floats "CarStatus" and "DoorSide", the bool "DriveCar" and the states above to the first layer of
/// `machine`.
void addCarEntry(StateMachine& machine);

} // namespace korvanta::content
