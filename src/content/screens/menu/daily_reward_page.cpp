/*
 * Builds the page that shows the reward cycle as a row of day cells, and the notice on the home
 * page that says a reward was paid. `DailyRewardCheck` sits on the menu manager's object and is
 * given the cells' highlights, the page, the coin text and the notice; this code only makes them
 * and pays nothing itself.
 */
#include "content/screens/menu/menu_screen.h"
#include "content/sounds/menu_sounds.h"
#include "shell/helpers/timers.h"
#include "shell/menu/daily_reward.h"

namespace korvanta::content {

using shell::DailyRewardCheck;

namespace {

/// Returns the day's highlight.
Ref<Object> addDay(ui::Parent week, int day) {
    const auto cell = ui::shape(week, "Day", ui::style::Shape::Rounded, ui::style::navy).size(140, 190);
    // Made before the lines of text, so that it lies over the cell but under the words when shown.
    const auto highlight = ui::shape(cell, "Latest", ui::style::Shape::Rounded, ui::style::accent).fill().hidden();
    const auto lines = ui::column(cell).at(ui::at::center);
    ui::label(lines, "Day " + std::to_string(day + 1)).color(colors::white);
    // `day` counts from 0: in a cycle of 7 the gift falls on day 6, labelled "Day 7".
    ui::icon(lines, day + 1 == DailyRewardCheck::daysInCycle ? icons::gift : icons::coin, 56).color(ui::style::gold);
    ui::heading(lines, std::to_string(DailyRewardCheck::coinsOfDay(day))).color(colors::white);
    return highlight;
}

} // namespace

void buildDailyRewardPage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener, Ref<ui::Text> coins) {
    auto& reward = menu.manager.object().add<DailyRewardCheck>();
    const auto page = menu.page("Daily reward", opener);
    const auto card = ui::panel(page, "Week", 1140).at(ui::at::center, {0, -20});
    ui::heading(card, "Come back every day for more coins");
    const auto week = ui::row(card, "Days");
    // Highlights are added in day order, so an index in the list is the day itself.
    for (int day = 0; day < DailyRewardCheck::daysInCycle; ++day) reward.highlights.push_back(addDay(week, day));
    ui::note(card, "The orange day was paid last. The next is paid when you open the menu a day later.");

    const auto notice = ui::chip(menu.home, icons::gift, "Daily reward paid").at(ui::at::topRight, {24, 104}).hidden();
    notice.add<shell::hideafter>().time = 4;
    auto& jingle = notice.add<AudioSource>();
    jingle.clip = sounds::coins();
    // The notice starts hidden, so the coins are heard when it is shown, not when the menu is
    // built.
    jingle.playOnEnable = true;

    reward.DailyRewradPanel = page;
    reward.ScoreText = coins;
    reward.paidNotice = notice;
}

} // namespace korvanta::content
