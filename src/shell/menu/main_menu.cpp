/*
 * Fills the menu's texts, bars and portraits from the stored preferences, and turns button and
 * toggle events into preference writes, scene loads and advert calls. The preferences are the
 * shared state: a choice of controls is written there and then applied by the same code that
 * restores it at start. Any advert call is skipped when there is no adverts manager.
 */
#include "shell/menu/main_menu.h"
#include "common/direct_keys.h"

#include "avatar/keys.h"
#include "common/keys.h"
#include "common/scene_numbers.h"
#include "common/wallet.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/ui/controls.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"
#include "shell/web_pages.h"

#include <fmt/core.h>

namespace korvanta::shell {

namespace {

using MobileController = vehicles::Zelt_Settings::MobileController;

// The toggle is a pointer to a member, so one constant table serves whichever menu object applies
// it through this->*.
struct ControlScheme {
    MobileController controller;
    std::string_view key;
    Ref<ui::Toggle> MenuManager::*toggle;
};

/// When several keys are set, the last wins.
constexpr ControlScheme controlSchemes[] = {
    {MobileController::TouchScreen, keys::touchScreen, &MenuManager::touchToggle},
    {MobileController::Gyro, keys::gyro, &MenuManager::tiltToggle},
    {MobileController::SteeringWheel, keys::steeringWheel, &MenuManager::steeringToggle},
};

} // namespace

void MenuManager::awake() {
    Levelselection::loadfromlevelselection = false;
    PlayerName->text = prefs().getString(avatar::keys::userName);
}

void MenuManager::start() {
    log::debug("MainMenu");
    if (const auto adverts = AdsCallerManager::Instance(world())) {
        adverts->HideBanner_2();
        adverts->showSmallBanners();
    }
    showAvatar();
    time().setScale(1);
    world().system<services::Services>().showSpinner(false);
    common::creditScoreGain(prefs());
    showProgress();
    if (clearpref) prefs().removeAll();
    // Has to follow the erasing, which also removes the mark that the defaults were written; they
    // are then written again, with the touch screen as the controls.
    restoreChoices();
}

void MenuManager::update() {
    // For the 0.1 s after decalclose the panel is shut in each frame, so whatever opens it
    // meanwhile is undone.
    if (closedecalbool) decalpanel->setActive(false);
    scoreText->text = std::to_string(prefs().getInt(common::keys::totalScore));
    // A press, not a hold: the same key closes the pages and the dialog, and must not reopen it in the next frame.
    // Nor is it the menu's while an advert or the consent form covers the game and stops its time.
    const bool covered = time().isSuspended();
    if (menuobj->isActive() && !covered && input().wasPressed(common::directKeys::quitGame.key) &&
        !quitdialog->isActive()) {
        quitdialog->setActive(true);
        quit();
    }
}

// With 4 portraits, preset 2 shows the third and hides PlayerImg; preset 6 matches none, so only
// PlayerImg is shown.
void MenuManager::showAvatar() {
    const int preset = prefs().getInt(avatar::keys::presetNumber);
    for (int i = 0; i < Character_Avatar.count(); ++i) Character_Avatar[i]->setActive(i == preset);
    PlayerImg->setActive(!Character_Avatar.hasIndex(preset));
}

void MenuManager::showProgress() {
    // With 15 driving levels reached the text is 15/30 and the fill 15 * 0.035 = 0.525; 30 levels
    // give 1.05, which clamp01 holds at 1.
    const auto show = [this](const LevelSeries& series, ui::Text& text, ui::Image& bar, float fillPerLevel) {
        const int reached = prefs().getInt(series.key);
        text.text = fmt::format("{}/{}", reached, series.levelCount);
        bar.fillAmount = clamp01(static_cast<float>(reached) * fillPerLevel);
    };
    show(drivingSeries, *levelnumber_text, *levels, 0.035f);
    show(parkingSeries, *parkinglevelnumber_text, *parkinglevels_progress, 0.04f);
    show(oneTapSeries, *parkinglevelsteeringnumber_text, *parkinglevels_steeringProgess, 0.05f);
}

void MenuManager::restoreChoices() {
    // defaultsWritten is itself in the list, so this runs once and does not overwrite a later
    // choice.
    if (prefs().getInt(keys::defaultsWritten) == 0)
        for (const std::string_view key :
             {keys::pakistaniStyle, keys::pakistaniToggle, keys::touchScreen, keys::defaultsWritten})
            prefs().setFlag(key, true);
    if (prefs().getFlag(keys::pakistaniToggle)) righthnadtoggle->setOn(true);
    if (prefs().getFlag(keys::americanToggle)) lefthandtoggle->setOn(true);
    updatecontrols();
}

void MenuManager::updatecontrols() {
    // Notify::No moves the toggle without reporting a change, so applying a stored scheme does not
    // count as a new choice.
    for (const ControlScheme& scheme : controlSchemes) {
        if (!prefs().getFlag(scheme.key)) continue;
        vehicles::Zelt_Settings::Instance(resources()).mobileController = scheme.controller;
        (this->*scheme.toggle)->setOn(true, ui::Notify::No);
    }
}

void MenuManager::chooseControls(Controller chosen) {
    prefs().setFlag(keys::controlsChosen, true);
    // Sets one key and clears the others, so updatecontrols finds a single scheme to apply.
    for (const ControlScheme& scheme : controlSchemes) prefs().setFlag(scheme.key, scheme.controller == chosen);
    updatecontrols();
}

void MenuManager::left() { followRoadStyle(true); }

void MenuManager::right() { followRoadStyle(false); }

/// Acts on a change of one of the two toggles, whether it went on or off.
void MenuManager::followRoadStyle(bool american) {
    ui::Toggle &changed = american ? *lefthandtoggle : *righthnadtoggle,
               &other = american ? *righthnadtoggle : *lefthandtoggle;
    Object &own = american ? *lefthandobject : *righthandobject,
           &others = american ? *righthandobject : *lefthandobject;
    if (changed.isOn()) {
        for (const std::string_view key : {keys::americanStyle, keys::americanToggle}) prefs().setFlag(key, american);
        for (const std::string_view key : {keys::pakistaniStyle, keys::pakistaniToggle})
            prefs().setFlag(key, !american);
        own.setActive(true);
        other.setOn(false);
    } else if (other.isOn()) {
        // Reached for a toggle that has gone off while the other is on: its object gives way to
        // the other's. When both are off neither branch runs, and the stored style stays as it
        // was.
        own.setActive(false);
        others.setActive(true);
    }
}

void MenuManager::loadfreemode() { scenes().loadInBackground(sceneNumbers::openWorld); }

void MenuManager::loadopenmode() {
    loadfreemode();
    if (const auto adverts = AdsCallerManager::Instance(world())) {
        adverts->ShowBanner_2();
        adverts->showSmallBanners();
    }
}

void MenuManager::Load_AvatarSelection() {
    Loading_Panel->setActive(true);
    callAfter("Delay_SceneLoad", 3, [this] { scenes().load(sceneNumbers::creator); });
}

void MenuManager::loadad() {
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->showBannersAndInterstitial();
}

// Shows the dialog's banner and ends nothing; update calls it right after opening the dialog, and
// the game ends in Quit_YesBtn.
void MenuManager::quit() {
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->ShowBanner_2();
}

void MenuManager::no() {
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->hideAllBanners();
}

void MenuManager::Quit_YesBtn() { device().quit(); }

void MenuManager::privacypolicey() { openPage(world(), settingNames::privacyPolicy); }

void MenuManager::moregames() { openPage(world(), settingNames::developerPage); }

void MenuManager::decalclose() {
    closedecalbool = true;
    callAfter("reopenDecals", 0.1f, [this] { closedecalbool = false; });
}

void MenuManager::backfromstore() {
    if (colorbool) colorobj->setActive(true);
}

void MenuManager::back() {
    // The braces copy both lists, but the copied references still lead to the same objects, so the
    // real buttons and price tags are hidden.
    for (const auto& shown : {buybtn, pricetag})
        for (const Ref<Object>& item : shown) item->setActive(false);
}

} // namespace korvanta::shell
