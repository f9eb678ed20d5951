/*
 * Builds the main menu: the garages behind it, the home page with its cards and buttons, and the
 * dialogs and pages that the buttons open. The MenuManager sits at the centre: the builders store
 * the texts, bars, pictures and panels they make in its fields, and the buttons call its methods.
 * A MenuScreen carries the manager, canvas and home page from one builder to the next. Order
 * counts in places, since a button can only be wired to a dialog or panel that has already been
 * made.
 */
#include "content/scenes/menu.h"

#include "common/scene_numbers.h"
#include "content/garage/showroom.h"
#include "content/screens/garage/garage_screen.h"
#include "content/screens/menu/menu_screen.h"
#include "content/screens/notices.h"
#include "content/screens/small_garage/small_garage_page.h"
#include "content/small_garage/small_garage.h"
#include "content/sounds/menu_sounds.h"
#include "content/textures/artwork.h"
#include "platform/ui/screen.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"

namespace korvanta::content {

using shell::MenuManager;

namespace {

// Hands the manager the widgets for the player's picture, name and score; the texts here are
// placeholders.
void addPlayerCard(const MenuScreen& menu) {
    MenuManager& manager = menu.manager;
    const auto card = ui::row(ui::glassPanel(menu.home, "Player", 380).at(ui::at::topLeft, {24, 24}));
    const auto frame = ui::area(card, "Portrait").size(84, 84);
    // Pushed in the order of the portraits, so that the position in Character_Avatar is the
    // portrait's number. They share one frame with the picture for an unknown player.
    for (int preset = 0; preset < artwork::portraitCount; ++preset)
        manager.Character_Avatar.push_back(
            ui::picture(frame, "Preset " + std::to_string(preset), artwork::portrait(preset), {84, 84}));
    manager.PlayerImg = ui::picture(frame, "Unknown", artwork::unknownPortrait(), {84, 84});

    const auto lines = ui::column(card).grow().spacing(4).stretching();
    manager.PlayerName = ui::heading(lines, "").named("Player name").align(ui::at::left).height(40);
    manager.PlayerName->wraps = false;
    manager.PlayerName->smallestSize = ui::style::smallestText;
    const auto score = ui::row(lines).spacing(8).align(ui::at::left);
    ui::label(score, "XP").font(Font::Bold).color(ui::style::gold);
    manager.scoreText = ui::label(score, "0").named("Score");
}

void addProgress(const MenuScreen& menu) {
    MenuManager& manager = menu.manager;
    const auto card = ui::row(ui::glassPanel(menu.home, "Progress", 820).at(ui::at::bottomRight, {24, 16})).spacing(28);
    // Takes references to the manager's own fields, so that assigning to them hands it the number
    // and the bar that were just made. The name serves both as the cell's name and as the text to
    // translate.
    const auto addBar = [&](std::string_view name, Ref<ui::Text>& reached, Ref<ui::Image>& bar) {
        const auto cell = ui::column(card, name).grow().spacing(6).stretching();
        const auto line = ui::row(cell).spacing(4);
        translated(ui::note(line, name));
        ui::spacer(line);
        reached = ui::note(line, "0").font(Font::Bold);
        bar = ui::progressBar(cell, "Bar");
    };
    addBar("Driving", manager.levelnumber_text, manager.levels);
    addBar("Parking", manager.parkinglevelnumber_text, manager.parkinglevels_progress);
    addBar("One-tap parking", manager.parkinglevelsteeringnumber_text, manager.parkinglevels_steeringProgess);
}

// Starts hidden. The caller keeps the returned reference in the manager and has the leave button
// show it.
Ref<Object> quitDialog(const MenuScreen& menu) {
    const auto dialog = ui::dialog(menu.canvas, "Quit Korvanta?", 560).hidden();
    ui::label(dialog, "Your progress is saved.");
    const auto answers = ui::row(dialog);
    // Closes the dialog by itself and also tells the manager that the answer was no.
    ui::button(answers, icons::back, "Stay", ui::Tone::Plain)
        .grow()
        .hides(dialog)
        .onClick(menu.manager, &MenuManager::no);
    ui::button(answers, icons::power, "Quit", ui::Tone::Danger)
        .grow()
        .offLimits()
        .onClick(menu.manager, &MenuManager::Quit_YesBtn);
    return dialog;
}

void addSounds(MenuManager& manager) {
    manager.object().add<AudioListener>();
    manager.source = manager.object().add<AudioSource>();
    manager.buttonlclick = sounds::click();
    // The callback is handed to the world and not to the manager, so it holds a Ref and tests it
    // before each click, in case the manager has gone by then.
    ui::setClickSound(manager.world(), [manager = Ref(manager)] {
        if (manager) manager->click();
    });
}

} // namespace

// Puts the manager and the level selection on one holder object, then builds the rooms, the home
// page and its subpages, and last the panels that need wiring to buttons made earlier.
void buildMenu(Scene& scene) {
    Object& holder = scene.create("Menu");
    // First, so that it has opened the levels by the time the manager shows the progress.
    holder.add<shell::Levelselection>().unlockalllevels = true;
    auto& manager = holder.add<MenuManager>();
    // Both rooms come before the screen because the garage pages below are given them to work
    // with.
    const Showroom showroom = buildShowroom(scene);
    const SmallGarage workshop = buildSmallGarage(scene);
    const auto canvas = ui::screen(scene, "Menu screen");
    const Ref<Object> backdrop = skylineBackdrop(canvas);
    const MenuScreen menu{manager, canvas, ui::page(canvas, "Home")};
    manager.menuobj = menu.home;
    addSounds(manager);
    addPlayerCard(menu);
    addProgress(menu);

    const auto corner = ui::row(menu.home, "Corner").at(ui::at::topRight, {24, 24});
    const auto workshopWay = ui::button(corner, icons::wrench, "Three-car garage", ui::Tone::Plain);
    // One chip for the coins, passed to both garage pages and the daily reward page, so that they
    // all work on the same count.
    const auto coins = ui::chip(corner, icons::coin, "0").named("Coins");
    // The button is only made when there is an address for the developer's page.
    if (menu.hasAddress(shell::settingNames::developerPage))
        ui::iconButton(corner, icons::cart, "More games").offLimits().onClick(manager, &MenuManager::moregames);
    const auto leave = ui::iconButton(corner, icons::power, "Leave").onClick(manager, &MenuManager::quit);

    const auto ways =
        ui::column(menu.home, "Ways").width(380).stretching().spacing(12).at(ui::at::bottomLeft, {24, 24});
    // Adds a button to the column, so the order of the calls below is the order of the choices,
    // with the open world first.
    const auto way = [&](ui::Icon icon, std::string_view name, ui::Tone tone = ui::Tone::Plain) {
        return translated(ui::button(ways, icon, name, tone));
    };
    const auto play = way(icons::play, "Open world", ui::Tone::Accent).height(96).key(Key::Enter);
    buildGaragePage(menu, way(icons::garage, "Garage"), showroom, backdrop, coins);
    buildSmallGaragePage(menu, workshopWay, workshop, backdrop, coins);
    way(icons::face, "Avatar").onClick(manager, &MenuManager::Load_AvatarSelection);
    buildLevelsPage(menu, way(icons::school, "Levels"));
    buildDailyRewardPage(menu, way(icons::gift, "Daily reward"), coins);
    buildSettingsPage(menu, way(icons::settings, "Settings"));

    manager.quitdialog = quitDialog(menu);
    manager.nonet = noNetworkDialog(canvas);
    manager.VideoAdNotAvailbleMsg = noVideoDialog(canvas);
    manager.Loading_Panel = loadingPage(canvas);
    // Wired here and not where the button is made, because the dialog did not exist yet at that
    // point.
    leave.shows(manager.quitdialog);
    // The loading page, also just made, comes up with the same press that asks the manager to load
    // the open world.
    play.shows(manager.Loading_Panel).onClick(manager, &MenuManager::loadopenmode);
}

} // namespace korvanta::content
