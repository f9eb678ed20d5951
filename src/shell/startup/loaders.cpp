/*
 * Start-up behaviours that open the menu scene after a delay, two of them in the background and
 * one directly; the first also puts up the consent popup and stops game time until a button
 * answers it.
 */
#include "shell/startup/loaders.h"

#include "common/scene_numbers.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "shell/web_pages.h"

namespace korvanta::shell {

void Loading::start() {
    callAfter("CheckForGDPR", 1, &Loading::CheckForGDPR);
    callAfter("StartGame", loadingDelay, [this] { scenes().loadInBackground(sceneNumbers::menu); });
}

void Loading::CheckForGDPR() {
    // The default of -1 means that no answer is stored, so an acceptance and a refusal both end
    // the question.
    if (prefs().getInt(keys::personalisationRefused, -1) != -1) return;
    GDPR_Popup->setActive(true);
    // Both answer buttons go through answer, which sets the scale back to 1.
    time().setScale(0);
}

void Loading::answer(bool refused) {
    prefs().setFlag(keys::personalisationRefused, refused);
    GDPR_Popup->setActive(false);
    time().setScale(1);
}

void Loading::OnUserClickPrivacyPolicy() { openPage(world(), settingNames::privacyPolicy); }

void loadmenulevel::awake() { world().system<services::Services>().showSpinner(true); }

void loadmenulevel::start() {
    time().setScale(1);
    callAfter("load", 1, [this] { scenes().loadInBackground(sceneNumbers::menu); });
}

void loadnewlevel::start() {
    callAfter("loadlevel", 2, [this] { scenes().load(sceneNumbers::menu); });
}

} // namespace korvanta::shell
