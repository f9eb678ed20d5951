/*
 * Makes the menu's hidden pages and ties its labels to the table of translations. `page` links a
 * page both ways with the home page and passes its title to `translate`, which finds the row by
 * its English wording and copies each language onto a translator beside the text.
 */
#include "content/screens/menu/menu_screen.h"

#include "content/tables/translations.h"
#include "platform/storage/settings.h"
#include "shell/menu/translation.h"

namespace korvanta::content {

ui::Widget<ui::Element> MenuScreen::page(std::string_view title, const ui::Widget<ui::Button>& opener) const {
    const auto made = ui::page(canvas, std::string(title) + " page").hidden();
    ui::titleBar(made, title).hides(made).shows(home);
    // The page is already hidden, so inactive texts must be included. Matching the wording skips
    // the title bar's other texts.
    for (const Ref<ui::Text>& text : made.object().getAllInChildren<ui::Text>(Search::IncludeInactive))
        if (text->text == title) translate(*text);
    opener.hides(home).shows(made);
    return made;
}

bool MenuScreen::hasAddress(std::string_view settingName) const {
    return !manager.world().host().settings[settingName].asString().empty();
}

void translate(ui::Text& label) {
    const auto row = std::ranges::find(translations, label.text, &Translation::english);
    // Stops here on unknown wording, as `row` is read below.
    if (row == std::end(translations)) fail("no translation of \"" + label.text + '"');
    auto& translator = label.object().add<shell::TranslatorController>();
    label.object().setName(translator.NeedsToContain + label.text);
    translator.Language_EN = row->english;
    translator.Language_FI = row->finnish;
    translator.Language_DE = row->german;
    translator.Language_SE = row->swedish;
    translator.Language_RU = row->russian;
    translator.Language_AR = row->arabic;
}

} // namespace korvanta::content
