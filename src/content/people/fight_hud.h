#pragma once

#include "content/screens/on_foot.h"

namespace korvanta::content {

/// Readies the hero to fight in the city: his four attack buttons beside the others on foot, the enemy bar on the
/// on-foot HUD (tagged "PlayerControl_Hud"), his blows' hit box, sounds and sparks, and the fight camera, which
/// frames the fight from behind him as he turns to his foe. Keys: J punches, K kicks, L flips and I spins into a kick.
void fitHeroForFights(const OnFootHud& onFoot, Object& hero, Object& heroCamera);

} // namespace korvanta::content
