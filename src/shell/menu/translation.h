#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Text;
}

namespace korvanta::shell {

/// The names by which the languages are chosen, in the order of a text's translations.
inline constexpr std::string_view languages[] = {"English", "Suomi", "Deutsch", "Svenska", "русский", "Arabic"};

/// Fills the text at or below its object with one of six translations. The object's name must hold `NeedsToContain`.
class TranslatorController final : public Behaviour {
public:
    std::string NeedsToContain = "[+]", TranslatorPrefix = "[AutoTranslator]";
    std::string SelectedLanguage{languages[0]}, DefaultLanguage{languages[0]};
    std::string Language_EN{languages[0]}, Language_FI{languages[1]}, Language_DE{languages[2]};
    std::string Language_SE{languages[3]}, Language_RU{languages[4]}, Language_AR{languages[5]};

    /// The text changes at the next Translate.
    void SelectLanguage(std::string_view language) { SelectedLanguage = language; }
    void Translate();

private:
    void start() override;

    Ref<ui::Text> translateText;
};

/// The menu's language buttons: translates every text below its object. The choice lasts for the run.
class LanguageChoice final : public Behaviour {
public:
    static std::string_view chosen();

    void choose(std::string_view language);

private:
    void awake() override { choose(chosen()); }
};

} // namespace korvanta::shell
