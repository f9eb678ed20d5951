/*
 * Builds the page from which a level is chosen: one tab and grid of numbered buttons for each
 * series, and a button for free mode. A tap tells `Levelselection` which level was picked, calls
 * the manager's `loadad`, then loads the series' scene in the background. The button lists go to
 * `Levelselection`, which must already be on the manager's object, since it is fetched here and
 * not added.
 */
#include "common/scene_numbers.h"
#include "content/screens/menu/menu_screen.h"
#include "content/screens/notices.h"
#include "platform/scene/scenes.h"
#include "shell/menu/level_selection.h"

namespace korvanta::content {

using shell::Levelselection;

void buildLevelsPage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener) {
    Levelselection& selection = *menu.manager.get<Levelselection>();

    const auto page = menu.page("Levels", opener);
    World& world = menu.manager.world();
    const auto card = ui::panel(page, "Level lists", 1100).at(ui::at::center, {0, -42});
    const auto bar = ui::tabBar(card, "Series");
    // Each series opens its own scene behind the loading page.
    const auto addSeries = [&](ui::Icon icon, std::string_view name, const shell::LevelSeries& series, int scene) {
        const auto grid = ui::gridList(card, std::string(name) + " levels", {88, 88}).height(410);
        // The tab's name is translated, so a new series needs its English name in the translations
        // table, or `translate` fails.
        translated(ui::tab(bar, icon, name, grid).grow());
        List<Ref<ui::Button>> buttons;
        for (int level = 0; level < series.levelCount; ++level) {
            // The level is recorded before the load is asked for. `scene` is captured by value
            // because the click comes long after `addSeries` has returned.
            const auto button = ui::button(grid, icons::none, std::to_string(level + 1), ui::Tone::Plain);
            // Entering a level is a break in play, where an interstitial may come.
            button.onClick(selection, &Levelselection::levelselected, level)
                .onClick(menu.manager, &shell::MenuManager::loadad)
                .onClick([&world, scene] { world.scenes().loadInBackground(scene); });
            // Only the first level starts open; the rest have a lock and can't be tapped.
            button->interactable = level == 0;
            const auto lock = ui::icon(button, icons::lock, 22).at(ui::at::topRight, {6, 6});
            // Puts the lock ahead of the button's other children, so it is always child 0,
            // whatever else the button holds.
            lock.object().setSiblingIndex(0);
            lock->setEnabled(level > 0);
            buttons.push_back(button);
        }
        // In level order, so button 0 is the one labelled "1".
        return buttons;
    };
    selection.array = addSeries(icons::school, "Driving", shell::drivingSeries, sceneNumbers::school);
    selection.parkinglevels = addSeries(icons::parking, "Parking", shell::parkingSeries, sceneNumbers::parking);
    selection.parkinglevels_steering =
        addSeries(icons::touch, "One-tap parking", shell::oneTapSeries, sceneNumbers::oneTap);
    selection.loadingscreen = loadingPage(menu.canvas, "Loading the level");

    const auto freemode = ui::button(page, icons::map, "Free mode").at(ui::at::topRight, {24, 24});
    // The loading panel is looked up at the click, not captured now.
    freemode.onClick(menu.manager, &shell::MenuManager::loadfreemode).onClick([manager = Ref(menu.manager)] {
        manager->next(manager->Loading_Panel);
    });
    page.add<shell::unlockmodes>().freemode = freemode;
}

} // namespace korvanta::content
