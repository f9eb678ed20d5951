/*
 * Loads the player's name, picture, music volume, quality level and advert consent into the
 * controls, and writes each change straight back to the preferences. Consent is held twice, in the
 * preferences and in the consent service; the service's answer wins at start, and both are written
 * when the player answers here.
 */
#include "shell/menu/settings_screen.h"

#include "platform/render/quality.h"
#include "platform/services/services.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "shell/keys.h"

namespace korvanta::shell {

void options::start() {
    // The consent form keeps its answer with the consent service; this screen shows and changes the same one.
    if (const std::optional<bool> allowed = consent().personalised())
        prefs().setFlag(keys::personalisationRefused, !*allowed);
    const int stored = prefs().getInt(keys::quality);
    // A stored number outside the known levels falls back to 0. Only the number is restored; the
    // level itself is set in setquality_game.
    QualitySelected = stored >= 0 && stored < Quality::levelCount ? stored : 0;
    display();
    showTick();
    const float volume = clamp01(prefs().getFloat(keys::musicVolume, 0.5f));
    get<AudioSource>()->volume = volume;
    // Notify::No keeps the slider from reporting this as a change and saving the volume again
    // through ChangeVolume.
    VolumeSlider->setValue(volume, ui::Notify::No);
}

// Saves whatever the field holds in each frame, so display must have put the stored name there
// first; an empty field would overwrite it.
void options::update() { prefs().setString(keys::driverName, PlayerNameInput->text()); }

void options::display() {
    const int chosen = avators.indexOrFirst(prefs().getInt(keys::driverPicture));
    for (int i = 0; i < avators.count(); ++i) avators[i]->setActive(i == chosen);
    PlayerName = prefs().getString(keys::driverName);
    PlayerNameInput->setText(PlayerName, ui::Notify::No);
    if (drivername) drivername->text = PlayerName;
}

void options::ChangeVolume(float volume) {
    prefs().setFloat(keys::musicVolume, volume);
    get<AudioSource>()->volume = volume;
    showTick();
}

void options::setquality_game(int level) {
    QualitySelected = level;
    world().system<Quality>().setLevel(level);
    prefs().setInt(keys::quality, level);
}

void options::setavator(int index) { prefs().setInt(keys::driverPicture, index); }

void options::showTick() { checktick->setActive(prefs().getInt(keys::personalisationRefused) == 0); }

void options::personalizeok() {
    if (prefs().getFlag(keys::personalisationRefused)) prefs().setFlag(keys::personalisationRefused, false);
    checktick->setActive(true);
    // Told even when the preference already agreed, so that the service's answer, which start
    // prefers, matches the tick.
    consent().setPersonalised(true);
}

void options::personalizecancel() {
    checktick->setActive(false);
    if (prefs().getInt(keys::personalisationRefused) == 0) prefs().setFlag(keys::personalisationRefused, true);
    consent().setPersonalised(false);
}

services::ConsentService& options::consent() { return world().system<services::Services>().consent(); }

void options::ok() { prefs().setFlag(keys::firstTime, true); }

void options::tutorialoff() { prefs().setInt(keys::instructor, 2); }

} // namespace korvanta::shell
