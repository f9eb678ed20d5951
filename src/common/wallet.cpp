#include "common/wallet.h"

#include "common/keys.h"
#include "platform/core/math.h"

#include <algorithm>
#include <climits>

namespace korvanta::common {

void creditMoney(Preferences& prefs, int amount) {
    prefs.setInt(keys::money, std::max(0, saturatingAdd(prefs.getInt(keys::money), amount)));
}

int creditScoreGain(Preferences& prefs) {
    const int score = prefs.getInt(keys::totalScore), paid = prefs.getInt(keys::creditedScore);
    // Widened, since a score far below 0 and one far above it are both possible.
    const int gain = int(std::clamp<long long>((long long)score - paid, 0, INT_MAX));
    // Paid even when it is nothing, which brings a balance that a damaged store left below 0 back to 0.
    creditMoney(prefs, gain);
    if (gain > 0) prefs.setInt(keys::creditedScore, score);
    return gain;
}

} // namespace korvanta::common
