/*
 * Switches one audio source between stations and remembers the choice in the preferences. Every
 * change goes through tune, which plays the clip and then updates which clips are held ready. The
 * timer path runs from radiosets to nextSong and back, so the stations keep following one another.
 * Changes by button or vehicle also lock the button for a while.
 */
#include "vehicles/radio/radio_manager.h"

#include "platform/storage/preferences.h"
#include "vehicles/keys.h"

namespace korvanta::vehicles {

namespace {

/// Loud enough to be heard over the music; the speakers' limiter keeps it from clipping.
constexpr float alarmVolume = 5;

} // namespace

void radiomanager::start() {
    audionumber = storedStation();
    radiosets();
}

int radiomanager::storedStation() const {
    const int stored = prefs().getInt(keys::audionumber);
    // The number becomes a list index in tune, so one outside 0 to 4 falls back to station 0.
    return stored >= 0 && stored < stationCount ? stored : 0;
}

void radiomanager::keepReady(int station) const {
    for (int n = 0; n < std::min(stationCount, radiosound_number.count()); ++n) {
        const AudioClip& clip = *radiosound_number[n];
        // With station 1 playing, 0, 1, 2 and 4 are prepared and 3 is released; with station 4,
        // only 0 and 4 stay.
        const bool reachable = n == station || n == nextStation(station) || n == 0 || n == drivingStation;
        reachable ? clip.prepare() : clip.release();
    }
}

void radiomanager::radiosets() {
    tune(audionumber);
    prefs().setInt(keys::audionumber, audionumber);
    // Game time, so that slow motion and the pause stretch a station as they stretch everything else.
    callAfter("nextsong", radio->clip->length(), &radiomanager::nextSong);
}

void radiomanager::nextSong() {
    newsong = false;
    audionumber = nextStation(audionumber);
    radiosets();
}

void radiomanager::radioset() {
    lockButton();
    audionumber = nextStation(audionumber);
    prefs().setInt(keys::audionumber, audionumber);
    tune(audionumber);
    child->setActive(false);
}

void radiomanager::radiodrive() {
    lockButton();
    // Not written to the preferences here, unlike the button's choice.
    audionumber = drivingStation;
    tune(audionumber);
}

void radiomanager::radioout() {
    lockButton();
    audionumber = 0;
    tune(audionumber);
}

void radiomanager::carlock() { radio->playOneShot(car_alram, alarmVolume); }

void radiomanager::tune(int station) {
    radio->clip = radiosound_number[station];
    radio->play();
    keepReady(station);
}

void radiomanager::lockButton() {
    radio_button->interactable = false;
    callAfter("unlock", buttonLock, &radiomanager::unlockButton);
}

void radiomanager::unlockButton() {
    radio_button->interactable = true;
    child->setActive(true);
}

} // namespace korvanta::vehicles
