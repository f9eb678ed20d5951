#include "common/wallet.h"

#include "common/keys.h"
#include "platform/core/math.h"

#include <climits>

namespace korvanta::common {

void creditMoney(Preferences& prefs, int amount) {
    prefs.setInt(keys::money, std::max(0, saturatingAdd(prefs.getInt(keys::money), amount)));
}

int creditScoreGain(Preferences& prefs) {
    const int score = prefs.getInt(keys::totalScore), paid = prefs.getInt(keys::creditedScore);
    if (score <= paid) return 0;
    // Widened, since a score far below 0 and one far above it are both possible.
    const int gain = int(std::min<long long>(INT_MAX, (long long)score - paid));
    creditMoney(prefs, gain);
    prefs.setInt(keys::creditedScore, score);
    return gain;
}

} // namespace korvanta::common
