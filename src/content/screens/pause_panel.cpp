#include "content/screens/pause_panel.h"

#include "content/screens/layers.h"
#include "content/screens/notices.h"
#include "content/screens/theme.h"
#include "openworld/open_world_manager.h"

namespace korvanta::content {

using openworld::openWorldManager;

namespace {

/// Beside the minimap in the top left corner, under the compass bar, and clear of the driving screen's buttons.
constexpr float minimapWidth = 200, compassHeight = 72;
constexpr Vec2 pauseButtonInset{minimapWidth + 2 * ui::style::margin,
                                ui::style::margin + compassHeight + ui::style::gap};

} // namespace

void buildPausePanel(Scene& scene, openWorldManager& manager) {
    // The button is part of the city's HUD; the dialog and the loading page lie over every screen of play, whose shade
    // then lies over the button too, so that the back key answers the panel's Resume.
    const auto canvas = ui::screen(scene, "Pause screen", layers::pauseButton);
    const auto over = ui::screen(scene, "Paused screen", layers::pause);
    const auto pause = ui::roundButton(canvas, icons::pause, "Pause", 80)
                           .at(ui::at::topLeft, pauseButtonInset)
                           .caption("Pause")
                           .key(Key::Escape);
    const auto panel = ui::dialog(over, "Paused", 560).hidden();
    ui::label(panel, "The city carries on at a crawl while you are away.");
    const auto answers = ui::row(panel, "Answers").spacing(ui::style::gap);
    ui::button(answers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &openWorldManager::home);
    ui::button(answers, icons::play, "Resume")
        .grow()
        .key(Key::Escape)
        .hides(panel)
        .onClick(manager, &openWorldManager::resumeapp);
    pause.shows(panel).onClick(manager, &openWorldManager::pauseapp).onClick(manager, &openWorldManager::showadspause);
    manager.loading_panel = loadingPage(over);
}

} // namespace korvanta::content
