#include "common/wallet.h"

#include "common/keys.h"
#include "platform/core/math.h"

namespace korvanta::common {

void creditMoney(Preferences& prefs, int amount) {
    prefs.setInt(keys::money, std::max(0, saturatingAdd(prefs.getInt(keys::money), amount)));
}

} // namespace korvanta::common
