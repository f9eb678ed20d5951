#pragma once

#include "platform/animation/state_machine.h"

namespace korvanta::content {

/// The hero's climbing and hooking: on the climbing layer "Hang on wall", "Climb" (while "wall" is set) and
/// "Crawl_Off"; on the base layer "Wed Throw", "Fly-Fly", "ontop" and "onrooftop". Bools "wall", "top", "rightmove",
/// "leftmove" and "Fly".
void addClimbing(StateMachine& machine);

} // namespace korvanta::content
