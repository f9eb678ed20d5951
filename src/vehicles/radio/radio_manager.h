#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/list.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/controls.h"

namespace korvanta::vehicles {

/// The car radio of the open world: one source that plays five stations in turn, moved on by its button, by getting
/// into and out of a vehicle, and by a timer that follows each station's length.
class radiomanager final : public Behaviour {
public:
    static constexpr int stationCount = 5;
    static constexpr int drivingStation = 4;
    static constexpr float buttonLock = 2; ///< Seconds of game time for which the button rests after a change.

    static inline Ref<radiomanager> instance;

    Ref<AudioSource> radio;
    int audionumber = 0;                  ///< The station playing, 0 to 4.
    List<AudioClipPtr> radiosound_number; ///< The stations; the first five are played.
    AudioClipPtr car_alram;
    Ref<ui::Button> radio_button;
    Ref<Object> child; ///< Hidden while the button rests.
    bool newsong = false;

    /// The next station, kept for the next visit.
    void radioset();
    /// The driving station, on getting into a vehicle.
    void radiodrive();
    /// The first station, on getting out.
    void radioout();
    /// The car alarm's chirp over the music, as the engine starts.
    void carlock();
    /// Plays the current station and starts the timer that moves on to the next when it has had time to end.
    void radiosets();

    /// Starts making the stations that may follow `station` (the next, the first and the driving station) and lets
    /// the others go, as each holds more than a minute of sound.
    void keepReady(int station) const;
    /// The station kept from the last visit.
    int storedStation() const;

    static int nextStation(int station) { return station < stationCount - 1 ? station + 1 : 0; }

private:
    void awake() override { instance = this; }
    void start() override;
    void onDisable() override { cancelCalls(); }

    void tune(int station);
    void lockButton();
    void unlockButton();
    void nextSong();
};

} // namespace korvanta::vehicles
