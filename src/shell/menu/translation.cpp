/*
 * Puts the text of the chosen language on screen. LanguageChoice keeps the choice for the run and
 * passes it to the translators below its object, and each translator looks the name up in the
 * shared list and copies the matching string into its text. A name that is not in the list leaves
 * the text unchanged.
 */
#include "shell/menu/translation.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/ui/graphics.h"

namespace korvanta::shell {

namespace {

PerRun<std::string> languageOfRun{std::string(languages[0])};

} // namespace

void TranslatorController::start() {
    if (DefaultLanguage.empty()) {
        DefaultLanguage = languages[0];
        log::debug(TranslatorPrefix + " Default Language set as " + DefaultLanguage);
    }
    if (name().find(NeedsToContain) == std::string::npos)
        return log::debug(TranslatorPrefix + " " + name() + " doesn't contain " + NeedsToContain);
    translateText = object().getInChildren<ui::Text>();
    Translate();
}

void TranslatorController::Translate() {
    if (SelectedLanguage.empty()) SelectedLanguage = DefaultLanguage;
    const auto found = std::ranges::find(languages, SelectedLanguage);
    if (found == std::end(languages)) return log::debug("Language not found!");
    // Must keep the order of languages, because the position found there is the index here:
    // "Deutsch" is at 2 and picks Language_DE.
    const std::string* translations[] = {&Language_EN, &Language_FI, &Language_DE,
                                         &Language_SE, &Language_RU, &Language_AR};
    // A text on a page that has not been opened yet is filled at its start.
    if (translateText) translateText->text = *translations[found - languages];
}

std::string_view LanguageChoice::chosen() { return *languageOfRun; }

void LanguageChoice::choose(std::string_view language) {
    // The string is built before the assignment, which matters because awake passes a view of
    // languageOfRun itself.
    languageOfRun = std::string(language);
    for (const auto& translator : object().getAllInChildren<TranslatorController>(Search::IncludeInactive)) {
        translator->SelectLanguage(chosen());
        translator->Translate();
    }
}

} // namespace korvanta::shell
