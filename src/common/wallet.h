#pragma once

#include "platform/storage/preferences.h"

namespace korvanta::common {

/// Adds to the player's coins. The balance saturates, and a negative amount never takes it below 0.
void creditMoney(Preferences& prefs, int amount);

} // namespace korvanta::common
