#include "hero/keys.h"
#include "hero/locomotion/third_person_character.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"

namespace korvanta::hero {

namespace {

constexpr float phoneStep = 0.5f; ///< Seconds between the moments of taking the phone out or putting it away.

} // namespace

void ThirdPersonCharacter::takephoneout(bool take) {
    takeoutactive = true;
    if (!take) return;
    animator().play("Keslan_Phone_Pullout");
    animator().setLayerWeight(phoneLayer, 1);
    setPhoneUi(true);
    setHudButtons(false);
    // A put-back still under way would otherwise hide the phone that is now in his hand.
    cancelCalls("phoneinpocket");
    cancelCalls("phoneaway");
    callAfter("phoneinhand", phoneStep, [this] {
        showPhoneModel(true);
        animator().setLayerWeight(phoneLayer, 1);
    });
}

void ThirdPersonCharacter::takephonein(bool take) {
    takeoutactive = false;
    if (take) return;
    animator().play("Keslan_Phone_Putback");
    if (phoneui) phoneui->getInChildren<Animator>(Search::IncludeInactive)->setBool("cellout", false);
    cancelCalls("phoneinhand");
    callAfter("phoneinpocket", phoneStep, [this] {
        showPhoneModel(false);
        callAfter("phoneaway", phoneStep, [this] {
            if (phoneui) phoneui->setActive(false);
            setHudButtons(true);
            animator().setLayerWeight(phoneLayer, 0);
        });
    });
}

void ThirdPersonCharacter::setPhoneUi(bool out) {
    if (!phoneui) return;
    phoneui->setActive(true);
    phoneui->getInChildren<Animator>()->setBool("cellout", out);
}

void ThirdPersonCharacter::showPhoneModel(bool shown) {
    // A stored index outside the list reads as the first model's.
    int model = prefs().getInt(keys::heroModel);
    if (model < 0 || model >= phonemodel.count()) model = 0;
    if (!phonemodel.empty()) phonemodel[model]->setActive(shown);
}

void ThirdPersonCharacter::setHudButtons(bool shown) {
    if (openworld::openWorldManager::instance && openworld::openWorldManager::instance->hudbtns)
        openworld::openWorldManager::instance->hudbtns->setActive(shown);
}

} // namespace korvanta::hero
