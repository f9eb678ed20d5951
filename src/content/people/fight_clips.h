#pragma once

#include "platform/animation/state_machine.h"

namespace korvanta::content {

/// Adds the hero's fight to his machine: the punches "Punch1" to "Punch3", the kicks "Kick1", "Kick2" and
/// "Mma Kick", each landing its blow at the striking frame (and the back somersault, which kicks too), the reactions
/// "player_hit1" and "player_hit2" and the fall "Enemy1_Death".
void addHeroFight(StateMachine& machine);

/// The machine of the people of the streets: the walk and the run of anyone on foot, and with the bool "fight" a
/// guard from which they strike ("Enemy1_Attack1" to "Enemy1_Attack3"), the reactions "Enemy1_Hit1" and
/// "Enemy1_Hit2", the fall "Enemy1_Death" and the jump out of a car's way, "diveright".
const StateMachinePtr& streetMachine();

} // namespace korvanta::content
