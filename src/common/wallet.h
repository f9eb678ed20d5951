#pragma once

#include "platform/storage/preferences.h"

namespace korvanta::common {

/// Adds to the player's coins. The balance saturates, and a negative amount never takes it below 0.
void creditMoney(Preferences& prefs, int amount);

/// Pays into the coins what the driving score has gained above the highest score paid before. A score that falls
/// takes no coins back, and the same points are never paid twice. Gives the coins paid.
int creditScoreGain(Preferences& prefs);

} // namespace korvanta::common
