#pragma once

#include "content/screens/theme.h"
#include "shell/menu/main_menu.h"

namespace korvanta::content {

/// The menu while it is being built: what each of its pages hangs on.
struct MenuScreen {
    shell::MenuManager& manager;
    ui::Widget<ui::Canvas> canvas;
    ui::Widget<ui::Element> home;

    /// A hidden page with a title and a way back, which `opener` shows in place of the home page.
    ui::Widget<ui::Element> page(std::string_view title, const ui::Widget<ui::Button>& opener) const;
    /// Whether settings.json holds the address of a web page, without which its button is left out.
    bool hasAddress(std::string_view settingName) const;
};

/// Lets a main label follow the menu's language. Its English wording must be in the table of translations.
void translate(ui::Text& label);
template <class T> ui::Widget<T> translated(const ui::Widget<T>& widget) { return translate(widget.label()), widget; }

void buildSettingsPage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener);
void buildLevelsPage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener);
void buildDailyRewardPage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener, Ref<ui::Text> coins);

} // namespace korvanta::content
