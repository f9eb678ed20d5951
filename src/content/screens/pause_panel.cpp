#include "content/screens/pause_panel.h"

#include "content/screens/notices.h"
#include "content/screens/theme.h"
#include "openworld/open_world_manager.h"

namespace korvanta::content {

using openworld::openWorldManager;

namespace {

/// Below the minimap, which fills the top left corner.
constexpr Vec2 pauseButtonInset{ui::style::margin, ui::style::margin + 200 + 20};

} // namespace

void buildPausePanel(Scene& scene, openWorldManager& manager) {
    const auto canvas = ui::screen(scene, "Pause screen", 8);
    const auto panel = ui::dialog(canvas, "Paused", 560).hidden();
    ui::label(panel, "The city carries on at a crawl while you are away.");
    const auto answers = ui::row(panel, "Answers").spacing(ui::style::gap);
    ui::button(answers, icons::home, "Home", ui::Tone::Plain).grow().onClick(manager, &openWorldManager::home);
    ui::button(answers, icons::play, "Resume")
        .grow()
        .key(Key::Escape)
        .hides(panel)
        .onClick(manager, &openWorldManager::resumeapp);

    ui::roundButton(canvas, icons::pause, "Pause", 80)
        .at(ui::at::topLeft, pauseButtonInset)
        .caption("Pause")
        .key(Key::Escape)
        .shows(panel)
        .onClick(manager, &openWorldManager::pauseapp)
        .onClick(manager, &openWorldManager::showadspause);
    manager.loading_panel = loadingPage(canvas);
}

} // namespace korvanta::content
