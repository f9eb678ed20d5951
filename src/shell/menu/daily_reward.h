#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Text;
}

namespace korvanta::shell {

/// Pays the next of seven rising rewards when the menu opens a whole day after the last. The days only show the week.
class DailyRewardCheck final : public Behaviour {
public:
    static constexpr int daysInCycle = 7;
    static constexpr int coinsOfDay(int day) { return (day + 1) * 100; }

    Ref<Object> DailyRewradPanel;
    Ref<ui::Text> ScoreText;      ///< The coin balance.
    List<Ref<Object>> highlights; ///< One for each day; that of the day last paid is shown.
    Ref<Object> paidNotice;       ///< Shown when a reward has just been paid. May be empty.

private:
    void start() override;
    void dayCheck();
    void BtnCheckkCall();
    void DailyReward_Claim_Btn_Click();
    void highlight(int day);
};

} // namespace korvanta::shell
