/*
 * Builds the menu's settings page: two panels of controls wired to an options component, the
 * MenuManager and a LanguageChoice. buildSettingsPage first makes the object that holds the music
 * and the options, because the section builders for the left panel need the options to bind to.
 * Each builder adds widgets to the panel it is given and attaches handlers that call those
 * objects' methods. Several builders also store widgets in the objects' fields, so a widget added
 * or removed here may need its field changed too.
 */
#include "content/screens/menu/menu_screen.h"
#include "content/sounds/menu_sounds.h"
#include "content/textures/artwork.h"
#include "platform/render/quality.h"
#include "shell/keys.h"
#include "shell/menu/settings_screen.h"
#include "shell/menu/translation.h"

namespace korvanta::content {

using shell::MenuManager;
using shell::options;

namespace {

void section(ui::Parent card, std::string_view title) {
    translated(ui::note(card, title).font(Font::Bold).align(ui::at::left));
}

/// Runs `action` when the toggle is switched on.
void whenChosen(const ui::Widget<ui::Toggle>& toggle, std::function<void()> action) {
    // The callback also receives false, when a toggle goes off, and drops it. Moving from one tab
    // to another therefore runs the action of the new tab alone.
    toggle.onChanged([action](bool on) {
        if (on) action();
    });
}

void addDriver(ui::Parent card, Ref<options> settings) {
    section(card, "Driver");
    const auto line = ui::row(card);
    const auto frame = ui::area(line, "Driver picture").size(64, 64);
    settings->PlayerNameInput = ui::inputField(line, "Driver name", "Driver name", 16).grow();

    const auto pictures = ui::row(card, "Pictures");
    for (int i = 0; i < artwork::helmetCount; ++i) {
        // The large pictures all lie in the one frame, hidden, and are pushed in the order of i. A
        // picture's place in avators is thus the number that its button passes to setavator, so
        // keep the two in step.
        settings->avators.push_back(ui::picture(frame, "Chosen", artwork::helmet(i), {64, 64}).hidden());
        const auto pick =
            ui::iconButton(pictures, icons::none, "Picture " + std::to_string(i + 1), ui::Tone::Light).grow();
        ui::picture(pick, "Helmet", artwork::helmet(i), {50, 50}).at(ui::at::center, {0, 2});
        pick.onClick(settings, &options::setavator, i).onClick(settings, &options::display);
    }
}

void addQuality(ui::Parent card, Ref<options> settings) {
    section(card, "Quality");
    const auto bar = ui::tabBar(card, "Quality levels");
    // Counts along with the names, so Low is 0 and Ultra is 3. The same numbers are compared with
    // level() and passed to setquality_game, so the order of the names matters.
    int level = 0;
    for (const std::string_view name : {"Low", "Medium", "High", "Ultra"}) {
        const auto tab = ui::tab(bar, icons::none, name).grow();
        // Done before the handler is attached, so that marking the current level does not apply it
        // again.
        if (level == settings->world().system<Quality>().level()) tab->setOn(true);
        // level is copied into the handler: the variable itself counts on to 4 and is gone by the
        // time a tab is pressed.
        whenChosen(tab, [settings, level] { settings->setquality_game(level); });
        ++level;
    }
}

void addAdvertChoice(const MenuScreen& menu, ui::Parent card, Ref<options> settings) {
    const auto open = ui::button(card, icons::privacy, "Personalised adverts", ui::Tone::Light);
    // The button has no direct link to the dialog. It calls personalads, and the options receive
    // the dialog as personadsdialog at the end of this function.
    open.onClick(settings, &options::personalads);
    settings->checktick = ui::icon(open, icons::check).color(ui::style::good).named("Tick").at(ui::at::right, {20, 2});

    const auto dialog = ui::dialog(menu.canvas, "Personalised adverts?").hidden();
    ui::label(dialog, "May the adverts that you see be chosen to suit you?");
    // Without an address for the policy, the dialog has just the question and its two answers.
    if (menu.hasAddress(shell::settingNames::privacyPolicy))
        ui::button(dialog, icons::privacy, "Privacy policy", ui::Tone::Light)
            .offLimits()
            .onClick(menu.manager, &MenuManager::privacypolicey);
    const auto answers = ui::row(dialog);
    ui::button(answers, icons::close, "Refuse", ui::Tone::Plain)
        .grow()
        .hides(dialog)
        .onClick(settings, &options::personalizecancel);
    ui::button(answers, icons::check, "Allow").grow().hides(dialog).onClick(settings, &options::personalizeok);
    settings->personadsdialog = dialog;
}

void addControls(ui::Parent card, Ref<MenuManager> manager) {
    section(card, "Controls");
    const auto bar = ui::tabBar(card, "Control schemes");
    const auto scheme = [&](ui::Icon icon, std::string_view name, void (MenuManager::*choose)()) {
        const auto tab = ui::tab(bar, icon, name).grow();
        // The handler outlives this function, so it copies the manager's Ref and the method
        // pointer, while scheme itself may capture by reference because it runs only here. The
        // call reads as (*manager).*choose.
        whenChosen(tab, [manager, choose] { (*manager.*choose)(); });
        return tab;
    };
    manager->touchToggle = scheme(icons::touch, "Buttons", &MenuManager::buttoncontrol);
    manager->tiltToggle = scheme(icons::tilt, "Tilt", &MenuManager::tilcontrol);
    manager->steeringToggle = scheme(icons::speed, "Wheel", &MenuManager::steeringcontrol);
}

void addRoadStyle(ui::Parent card, Ref<MenuManager> manager) {
    section(card, "Road style");
    const auto bar = ui::tabBar(card, "Road styles");
    // Both road style handlers ignore the new state, so they run on each change that their tab
    // reports, unlike the control schemes, which act only when switched on.
    manager->righthnadtoggle =
        ui::tab(bar, icons::none, "Pakistani").grow().onChanged([manager](bool) { manager->right(); });
    manager->lefthandtoggle =
        ui::tab(bar, icons::none, "American").grow().onChanged([manager](bool) { manager->left(); });
    manager->righthandobject = ui::note(card, "Pakistani road signs and street furniture.");
    manager->lefthandobject = ui::note(card, "American road signs and street furniture.").hidden();
}

void addLanguages(ui::Parent card, shell::LanguageChoice& choice) {
    section(card, "Language");
    const auto grid = ui::grid(card, 3, {170, 60}, "Languages");
    // The language's own entry in the list is what choose receives, even for Arabic, whose button
    // alone shows a different text. Changing a label must not change that argument.
    for (const std::string_view language : shell::languages)
        ui::button(grid, icons::none, language == "Arabic" ? "العربية" : language, ui::Tone::Light)
            .onClick(choice, &shell::LanguageChoice::choose, language);
}

} // namespace

void buildSettingsPage(const MenuScreen& menu, const ui::Widget<ui::Button>& opener) {
    // On an object that is always active, so that the music plays at the chosen volume on every page.
    Object& holder = menu.manager.object().addChild("Music");
    auto& music = holder.add<AudioSource>();
    music.clip = sounds::menuMusic();
    music.loop = music.playOnEnable = true;
    auto& settings = holder.add<options>();

    const auto cards = ui::row(menu.page("Settings", opener)).at(ui::at::center, {0, -42}).stretching();
    const auto left = ui::panel(cards, "Driver and picture", 600).spacing(10).align(ui::at::top);
    addDriver(left, settings);
    section(left, "Music");
    settings.VolumeSlider = ui::slider(left, "Volume").onChanged(settings, &options::ChangeVolume);
    addQuality(left, settings);
    addAdvertChoice(menu, left, settings);

    const auto right = ui::panel(cards, "Driving and language", 600).spacing(14).align(ui::at::top);
    addControls(right, menu.manager);
    addRoadStyle(right, menu.manager);
    // The language choice goes on the canvas, not on the page, so it does not depend on the page
    // being shown.
    addLanguages(right, menu.canvas.add<shell::LanguageChoice>());
}

} // namespace korvanta::content
