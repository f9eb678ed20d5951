#pragma once

#include "platform/animation/state_machine.h"

namespace korvanta::content {

/// Where the hero stands to get onto the motorbike: this far to the left of its seat, in metres.
inline constexpr float bikeMountStep = 0.55f;

/// Adds the motorbike to the first layer of `machine`: "GettingOnBike" swings his leg over from the left, "BikeStatus"
/// 2 rides (feet on the pegs as the float "speed" rises, the left one down on the road at a standstill) and 3 gets
/// off again to the left, and clearing "DriveBike" lets him walk off. Also the bool "grounded" and the float "right".
void addBikeRiding(StateMachine& machine);

} // namespace korvanta::content
