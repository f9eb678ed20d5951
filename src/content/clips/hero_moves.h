#pragma once

#include "platform/animation/state_machine.h"

namespace korvanta::content {

/// A forward roll out of a hop.
Clip rollClip();
/// A looped street dance.
Clip danceClip();
/// A standing back somersault.
Clip backflipClip();
/// Bends down, picks something up from the ground and stands with it in his arms.
Clip pickUpClip();
/// The phone in the hands, for the upper body only: taken from the pocket, held, tapped, put to the ear, put back.
Clip phonePulloutClip();
Clip phoneHeldClip();
Clip phoneTapClip();
Clip phoneTalkClip();
Clip phonePutbackClip();

/// The person on foot with the hero's moves: "rollfront", "DANCE", "Backflip" and the pick-up "down" on layer 0,
/// turning while crouched, the phone on layer 1 and a fall on layer 2. The landing raises dust and the long fall
/// streaks the air. Getting into and out of a car is on layer 0 too.
StateMachine heroMachine();

} // namespace korvanta::content
