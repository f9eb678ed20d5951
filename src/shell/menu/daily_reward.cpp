/*
 * Pays a daily coin reward as the menu starts, with no press needed. The saved date decides
 * whether a payment is due, and the saved day decides its size. The highlight and the balance are
 * set last, so they show the result of a payment just made.
 */
#include "shell/menu/daily_reward.h"

#include "common/keys.h"
#include "common/wallet.h"
#include "platform/device/device.h"
#include "platform/ui/graphics.h"
#include "shell/keys.h"

namespace korvanta::shell {

void DailyRewardCheck::start() {
    if (prefs().getInt(keys::dailyRewardStarted) == 0) {
        // The first run stores the date and pays at once; `dayCheck` then finds less than a day
        // gone and does not pay again.
        prefs().setString(keys::lastRewardDate, device().now().toIso());
        BtnCheckkCall();
        prefs().setFlag(keys::dailyRewardStarted, true);
    }
    dayCheck();
    // The key already names the next day, so the one before it is lit: 3 lights 2, and 0 wraps to
    // 6.
    highlight((prefs().getInt(keys::nextRewardDay) % daysInCycle + daysInCycle - 1) % daysInCycle);
    ScoreText->text = std::to_string(prefs().getInt(common::keys::money));
}

void DailyRewardCheck::dayCheck() {
    const DateTime now = device().now();
    const std::optional<DateTime> last = DateTime::fromIso(prefs().getString(keys::lastRewardDate));
    // A clock set back gives a negative difference, which also ends here.
    if (last && now.seconds - last->seconds < DateTime::secondsPerDay) return;
    prefs().setString(keys::lastRewardDate, now.toIso());
    // An unreadable date is replaced without paying, so the wait starts afresh.
    if (last) BtnCheckkCall();
}

void DailyRewardCheck::BtnCheckkCall() {
    // With no claim button to move it on, a day outside the week would stop the rewards for good.
    if (const int day = prefs().getInt(keys::nextRewardDay); day >= 0 && day < daysInCycle)
        DailyReward_Claim_Btn_Click();
    else
        prefs().setInt(keys::nextRewardDay, 0);
}

void DailyRewardCheck::DailyReward_Claim_Btn_Click() {
    const int day = prefs().getInt(keys::nextRewardDay);
    common::creditMoney(prefs(), coinsOfDay(day));
    // Day 6 pays 700 coins and wraps to day 0.
    prefs().setInt(keys::nextRewardDay, (day + 1) % daysInCycle);
    DailyRewradPanel->setActive(false);
    if (paidNotice) paidNotice->setActive(true);
}

void DailyRewardCheck::highlight(int day) {
    for (int i = 0; i < highlights.count(); ++i) highlights[i]->setActive(i == day);
}

} // namespace korvanta::shell
