/*
 * Turns keypad presses or a fixed code into a number, which reaches the open world manager through
 * the preferences rather than as an argument. Both ways of dialling meet in begin, whose routine
 * spawns the vehicle a second later, then puts the phone away and blanks the display. A second
 * dial within that first second therefore replaces the number that the first would have used.
 */
#include "openworld/phone/cheat_dialler.h"

#include "hero/locomotion/third_person_character.h"
#include "openworld/keys.h"
#include "openworld/open_world_manager.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "shell/adverts/adverts_manager.h"
#include "shell/keys.h"

#include <charconv>

namespace korvanta::openworld {

using hero::ThirdPersonCharacter;

std::optional<int> cheatcodedailler::readNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a" reads as 12 but stops before the a, so it gives none,
    // as does a number too large for an int.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

void cheatcodedailler::playOnHero(const char* state) const {
    if (const auto hero = ThirdPersonCharacter::instance; hero && hero->m_Animator) hero->m_Animator->play(state);
}

void cheatcodedailler::AddDigitToInput(std::string digit) {
    // Built on the display's text, not on currentText, so that typing starts afresh once a dial
    // has blanked the display.
    currentText = inputField->text() + digit;
    playOnHero("Keslan_Phone_Tap");
    inputField->setText(currentText);
}

// Text that does not read as a number is dialled as 0.
void cheatcodedailler::dail() { begin(readNumber(currentText).value_or(0), false); }

void cheatcodedailler::dail_direct(int code) { begin(code, true); }

void cheatcodedailler::dail_direct_reward(int code) {
    if (const auto adverts = shell::AdsCallerManager::Instance(world())) adverts->RewardedAdShowMultiple();
    dail_direct(code);
    prefs().setInt(shell::keys::rewardWatched, 0);
}

void cheatcodedailler::begin(int number, bool direct) {
    playOnHero("Keslan_Phone_Talk");
    if (proccessing) proccessing->setActive(true);
    prefs().setInt(keys::cheatCar, number);
    startRoutine(dialling(direct));
}

Routine cheatcodedailler::dialling(bool direct) {
    co_await wait::seconds(spawnDelay);
    // A typed number counts toward the next advert break; a fixed code does not.
    if (const auto manager = openWorldManager::instance)
        direct ? manager->spawncheatcar_direct() : manager->spawncheatcar();
    co_await wait::seconds(putAwayDelay);
    if (const auto hero = ThirdPersonCharacter::instance) hero->takephonein(false);
    // As the put-away button does, so that the pull-out button comes back.
    takein();
    // Runs 2.5 s after the dial; the pull-out button follows at 4 s, as takein waits on its own.
    co_await wait::seconds(clearDelay);
    if (proccessing) proccessing->setActive(false);
    if (inputField) inputField->setText("");
}

void cheatcodedailler::clearnumber() {
    std::string text = inputField->text();
    if (!text.empty()) text.pop_back();
    inputField->setText(text);
    currentText = text;
}

void cheatcodedailler::takeout() {
    const auto hero = ThirdPersonCharacter::instance;
    if (!hero) return;
    if (hero->takeincell) hero->takeincell->setActive(true);
    if (hero->takeoutcell) hero->takeoutcell->setActive(false);
}

void cheatcodedailler::takein() {
    if (const auto hero = ThirdPersonCharacter::instance; hero && hero->takeincell) hero->takeincell->setActive(false);
    callAfter("delay", pocketDelay, &cheatcodedailler::delay);
}

void cheatcodedailler::delay() {
    if (const auto hero = ThirdPersonCharacter::instance; hero && hero->takeoutcell) hero->takeoutcell->setActive(true);
    if (charactorchangebtn) charactorchangebtn->setActive(true);
    if (dailerpanel) dailerpanel->setActive(false);
    if (proccessing) proccessing->setActive(false);
    // Drops calls still queued by further presses: of two presses a second apart, only the first
    // one's call runs.
    cancelCalls("delay");
}

} // namespace korvanta::openworld
