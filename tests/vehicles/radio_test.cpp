/*
 * Checks the car radio in two ways. With short test stations it follows what the button, the
 * timer, slow motion and the stored preference do to the station that plays; with the real tunes
 * it mixes sound into loopback speakers and measures what comes out for level, silence, beat and
 * clipping. build() sets up the radio, its button and the stations, while Heard holds captured
 * frames for the measuring helpers. Each tune also leaves a sound file and a picture for judging
 * by ear and eye.
 */
#include "content/screens/theme.h"
#include "content/sounds/car_radio.h"
#include "content/sounds/radio_tunes.h"
#include "content/sounds/synth.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "support/driver.h"
#include "support/shots.h"
#include "support/world_test.h"
#include "vehicles/keys.h"
#include "vehicles/radio/radio_manager.h"

#include <complex>
#include <ctime>
#include <fstream>

namespace korvanta::vehicles {
namespace {

/// Stations of 10, 20, 30, 40 and 50 seconds, so that the timer can be watched.
List<AudioClipPtr> shortStations() {
    // Each is a single looping tone, from 200 Hz for station 0 to 600 Hz for station 4. A loop
    // does not run out by itself, so moving on is up to the timer.
    List<AudioClipPtr> stations;
    for (int i = 0; i < radiomanager::stationCount; ++i)
        stations.push_back(content::synthesise(
            "station", 10.f * static_cast<float>(i + 1),
            [i](content::Sound& sound) { sound.add({.hz = 200.f + 100.f * static_cast<float>(i), .level = 0.3f}); },
            content::Sound::Kind::Loop));
    return stations;
}

/// The radio and its button on a driving screen.
struct Radio : WorldTest, Driver {
    using TestWorld::world;

    Ref<radiomanager> radio;

    Radio() { attach(&world); }

    void build(std::optional<int> stored = {}) {
        // Stored before the radio is built, so that it starts from this number. Without an
        // argument the preference stays as it was, which lets a test build a second radio on the
        // first one's choice.
        if (stored) prefs.setInt(keys::audionumber, *stored);
        radio = content::buildRadio(world.create("Radio"));
        // Replaced before step() runs the first frame, so the radio starts on one of the short
        // stations.
        radio->radiosound_number = shortStations();
        content::radioButton(ui::screen(world.create("Driving screen")), *radio).at(ui::at::topLeft, {24, 24});
        step();
    }

    int stored() const { return prefs.getInt(keys::audionumber); }
    /// The station that the source plays.
    int playing() const { return radio->radiosound_number.indexOf(radio->radio->clip); }
};

TEST_F(Radio, TheButtonGoesRoundTheStationsKeepsTheChoiceAndRestsForTwoSeconds) {
    build();
    ASSERT_EQ(playing(), 0);
    shot("radio/button");
    for (const int expected : {1, 2, 3, 4, 0}) {
        tap("Radio");
        EXPECT_EQ(radio->audionumber, expected);
        EXPECT_EQ(playing(), expected);
        EXPECT_TRUE(radio->radio->isPlaying());
        EXPECT_EQ(stored(), expected);
        EXPECT_FALSE(canTap("Radio"));
        EXPECT_FALSE(radio->child->isActive()) << "the icon rests with the button";
        if (expected == 1) shot("radio/button-resting");
        // 1.9 s and then 0.2 s more put the two checks on either side of the two seconds.
        wait(1.9f);
        EXPECT_FALSE(canTap("Radio"));
        wait(0.2f);
        EXPECT_TRUE(canTap("Radio"));
        EXPECT_TRUE(radio->child->isActive());
    }
    const int before = radio->audionumber;
    press(Key::N);
    EXPECT_EQ(radio->audionumber, radiomanager::nextStation(before)) << "its key presses it";
}

TEST_F(Radio, AStoredStationStartsTheRadioAndOneOutsideTheListReadsAsTheFirst) {
    // With five stations the last number is 4, so 5, 7 and -1 read as 0, and the corrected number
    // is written back.
    for (const auto& [kept, first] : std::vector<std::pair<int, int>>{{3, 3}, {7, 0}, {5, 0}, {-1, 0}}) {
        build(kept);
        EXPECT_EQ(playing(), first) << kept;
        EXPECT_EQ(stored(), first) << kept;
        radio->object().destroy();
        step();
    }
}

TEST_F(Radio, TheTimerMovesOnWhenAStationHasHadTimeToEndStretchedBySlowMotion) {
    build(3);
    wait(39.8f);
    EXPECT_EQ(playing(), 3);
    wait(0.4f);
    EXPECT_EQ(playing(), 4) << "after station 3's 40 s";
    EXPECT_EQ(stored(), 4);
    EXPECT_TRUE(radio->radio->isPlaying());
    EXPECT_LT(radio->radio->position(), 0.5f) << "from its start";

    // A 50 s station at 0.7 lasts about 71 s of real time.
    world.time().setScale(0.7f);
    // 50 / 0.7 is about 71.4: after 71 s the station still plays, after 71.8 it has moved on.
    wait(71);
    EXPECT_EQ(playing(), 4);
    wait(0.8f);
    EXPECT_EQ(playing(), 0);
}

TEST_F(Radio, HandChangesLeaveTheTimerOfTheLastStationAlone) {
    build();
    wait(5);
    radio->radiodrive();
    EXPECT_EQ(playing(), radiomanager::drivingStation);
    EXPECT_EQ(stored(), 0) << "getting in writes nothing";
    radio->radioout();
    EXPECT_EQ(playing(), 0);
    wait(2.5f);
    tap("Radio");
    EXPECT_EQ(playing(), 1);
    // 5 + 2.5 + 2.8 is 10.3 s since the start, past station 0's 10 s, although station 1 came on
    // less than 3 s ago. The timer moves on from what is playing, so 2 follows.
    wait(2.8f);
    EXPECT_EQ(playing(), 2) << "station 0's 10 s ran out, whatever was playing";
    EXPECT_EQ(stored(), 2);
    radio->radiodrive();
    radio->radioout();
    EXPECT_EQ(stored(), 2) << "the choice is what the button or the timer left";
}

TEST_F(Radio, ADisabledRadioStopsItsTimersAndStartsAgainFromTheStoredStation) {
    build(2);
    tap("Radio");
    radio->setEnabled(false);
    // Longer than the button's two seconds and than station 2's 30 s, so a timer still running
    // would have shown itself.
    wait(40);
    EXPECT_EQ(radio->audionumber, 3);
    EXPECT_FALSE(canTap("Radio")) << "the rest stopped with it";
    radio->object().destroy();
    step();
    build();
    EXPECT_EQ(playing(), 3);
}

/// What came out of the speakers, with a level of loudness for each 10 ms.
struct Heard {
    std::vector<Vec2> frames;

    float peak(std::size_t from = 0, std::size_t to = SIZE_MAX) const {
        float loudest = 0;
        for (std::size_t i = from; i < std::min(to, frames.size()); ++i)
            loudest = std::max({loudest, std::abs(frames[i].x), std::abs(frames[i].y)});
        return loudest;
    }
    // Measures the left channel alone. The divisor is at least 1, so an empty stretch gives 0.
    float rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        to = std::min(to, frames.size());
        for (std::size_t i = from; i < to; ++i) sum += double{frames[i].x} * frames[i].x;
        return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(to - from, 1))));
    }
};

constexpr std::size_t at(float seconds) { return static_cast<std::size_t>(seconds * AudioClip::sampleRate); }

/// The lag in seconds, between 0.35 and 0.8 (a beat at 75 to 170 a minute), at which the rises in loudness repeat best,
/// and how far that lag stands out over the average of the others.
std::pair<float, float> beatOf(const Heard& heard, float from, float to) {
    constexpr float slice = 0.01f;
    std::vector<float> rises;
    float before = 0;
    for (float t = from; t + slice < to; t += slice) {
        const float level = heard.rms(at(t), at(t + slice));
        // A falling level counts as no rise, which keeps the starts of notes and drums and drops
        // their decay.
        rises.push_back(std::max(0.f, level - before));
        before = level;
    }
    // Multiplies each rise with the one `lag` slices later: the sum is large when loud starts keep
    // falling that far apart.
    const auto correlation = [&](int lag) {
        double sum = 0;
        for (std::size_t i = 0; i + static_cast<std::size_t>(lag) < rises.size(); ++i) sum += rises[i] * rises[i + lag];
        return sum;
    };
    int best = 35;
    double total = 0;
    // Lags are counted in slices of 10 ms, so 35 to 80 are 0.35 to 0.8 s; 50 would be 120 beats a
    // minute. On a tie the shorter lag stays.
    for (int lag = 35; lag <= 80; ++lag) {
        total += correlation(lag);
        if (correlation(lag) > correlation(best)) best = lag;
    }
    // There are 46 lags from 35 to 80, so the second value is the best one over their mean: near
    // 1, no beat stands out.
    return {static_cast<float>(best) * slice, static_cast<float>(correlation(best) / (total / 46))};
}

void saveWav(const Heard& heard, float seconds, const std::string& name) {
    const std::filesystem::path path = buildFolder() / "shots" / "radio" / (name + ".wav");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Writes the low bytes of the number in the machine's own order, which must be little-endian
    // as the format wants it.
    const auto word = [&](std::uint32_t value, int bytes) { out.write(reinterpret_cast<const char*>(&value), bytes); };
    const auto count = static_cast<std::uint32_t>(std::min(at(seconds), heard.frames.size()));
    out << "RIFF";
    // A frame is two channels of two bytes. The size leaves out the first 8 bytes of the 44 byte
    // header, hence 36.
    word(36 + count * 4, 4);
    out << "WAVEfmt ";
    // The format block: 16 bytes long, plain PCM, two channels, frames a second and bytes a
    // second; then 4 bytes a frame and 16 bits a sample.
    word(16, 4), word(1, 2), word(2, 2), word(AudioClip::sampleRate, 4), word(AudioClip::sampleRate * 4, 4);
    word(4, 2), word(16, 2);
    out << "data";
    word(count * 4, 4);
    // Left and right alternate. Clamping comes before the scaling, as a level beyond 1 would not
    // fit into 16 bits.
    for (std::uint32_t i = 0; i < count; ++i)
        for (const float side : {heard.frames[i].x, heard.frames[i].y})
            word(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::round(clamp(side, -1, 1) * 32767))), 2);
}

/// The strength of each frequency in `window`, whose length is a power of two: half as many bins, up to half the rate.
std::vector<float> spectrumOf(std::vector<std::complex<float>> window) {
    const std::size_t size = window.size();
    // Puts the values into bit-reversed order, as the in-place passes below need it. `j` counts
    // with its bits mirrored, so with 8 values 1 changes places with 4; i < j keeps a pair from
    // being swapped back.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(window[i], window[j]);
    }
    // Each pass joins neighbouring transforms of half the span into one, until a single one covers
    // the window. `w` walks round the circle by `turn` at each step.
    for (std::size_t span = 2; span <= size; span <<= 1) {
        const std::complex<float> turn = std::polar(1.f, -2 * pi / static_cast<float>(span));
        for (std::size_t start = 0; start < size; start += span) {
            std::complex<float> w = 1;
            for (std::size_t k = 0; k < span / 2; ++k, w *= turn) {
                const std::complex<float> even = window[start + k], odd = window[start + k + span / 2] * w;
                window[start + k] = even + odd;
                window[start + k + span / 2] = even - odd;
            }
        }
    }
    std::vector<float> strength(size / 2);
    for (std::size_t i = 0; i < size / 2; ++i) strength[i] = std::abs(window[i]);
    return strength;
}

/// The whole tune: above, its loudest and average level in each column, with the loop point in red; below, its
/// spectrogram from 40 Hz to 12 kHz on a scale of octaves, loud in yellow and quiet in dark blue.
void saveSpectrogram(const Heard& heard, float length, const std::string& name) {
    constexpr int width = 1200, waveHeight = 120, spectrumHeight = 360;
    constexpr std::size_t windowSize = 2048;
    Bitmap picture({width, waveHeight + spectrumHeight}, {14, 18, 30, 255});
    const std::size_t perColumn = heard.frames.size() / width;
    const float lowest = 40, highest = 12000;
    for (int x = 0; x < width; ++x) {
        const std::size_t from = static_cast<std::size_t>(x) * perColumn;
        // A level of 1 reaches 60 rows up and 60 down, half the height each way. The average is
        // drawn after the peak, over its middle.
        const int peak = roundToInt(heard.peak(from, from + perColumn) * waveHeight / 2);
        const int rms = roundToInt(heard.rms(from, from + perColumn) * waveHeight / 2);
        // Rows count up from the bottom.
        for (int y = -peak; y < peak; ++y) picture.at(x, spectrumHeight + waveHeight / 2 + y) = {90, 150, 230, 255};
        for (int y = -rms; y < rms; ++y) picture.at(x, spectrumHeight + waveHeight / 2 + y) = {250, 200, 90, 255};

        std::vector<std::complex<float>> window(windowSize);
        // The Hann window fades both ends towards zero, so the cut edges do not smear over the
        // spectrum. Past the end of the sound the values stay zero.
        for (std::size_t i = 0; i < windowSize && from + i < heard.frames.size(); ++i)
            window[i] =
                heard.frames[from + i].x * (0.5f - 0.5f * std::cos(2 * pi * static_cast<float>(i) / windowSize));
        const std::vector<float> strength = spectrumOf(std::move(window));
        for (int y = 0; y < spectrumHeight; ++y) {
            // Equal steps in rows are equal ratios in pitch: row 0 is 40 Hz and row 180, halfway,
            // is 40 times the root of 300, about 693 Hz.
            const float hz = lowest * std::pow(highest / lowest, static_cast<float>(y) / spectrumHeight);
            const auto bin = static_cast<std::size_t>(hz / AudioClip::sampleRate * windowSize);
            constexpr std::size_t quarterWindow = windowSize / 4;
            // A full-scale sine through this window gives a quarter of its size, 512, which
            // therefore reads 0 dB. The 1e-9 keeps the logarithm off zero in silence.
            const float decibels = 20 * std::log10(strength[bin] / float(quarterWindow) + 1e-9f);
            const float share = clamp01((decibels + 75) / 65);
            const auto channel = [](float value) { return static_cast<std::uint8_t>(clamp01(value) * 255); };
            picture.at(x, y) = {channel(share * 2 - 0.6f), channel(share * 1.3f - 0.2f),
                                channel(0.25f + share * 0.9f - share * share), 255};
        }
    }
    const int loop = std::min(roundToInt(static_cast<float>(at(length)) / static_cast<float>(perColumn)), width - 1);
    for (int y = 0; y < waveHeight; ++y) picture.at(loop, spectrumHeight + y) = {230, 60, 60, 255};
    saveShot(picture, "radio/" + name);
}

struct RadioTune : testing::TestWithParam<int> {};

TEST_P(RadioTune, IsQuickToMakeAudibleUnclippedOnASteadyBeatAndJoinsUpAtItsEnd) {
    const AudioClipPtr tune = content::sounds::radioTunes()[GetParam()];
    // The processor time of this thread, which makes it: other work on a busy machine does not count against it.
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<float>(now.tv_sec) + static_cast<float>(now.tv_nsec) * 1e-9f;
    };
    const float begun = threadSeconds();
    // The first call for the samples is what makes them, so it is the call to time.
    const std::vector<std::int16_t>& samples = tune->samples();
    const float madeIn = threadSeconds() - begun;
    const float loudest =
        static_cast<float>(std::abs(std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); }))) /
        AudioClip::fullScale;
    std::cout << tune->name() << ": " << tune->length() << " s long, made in " << madeIn * 1000 << " ms, peak "
              << loudest << '\n';
    EXPECT_LT(madeIn, 1);
    EXPECT_GE(tune->length(), 60);
    EXPECT_LE(tune->length(), 120);

    // Heard through the speakers as the radio plays it, once round and a little into the second time.
    TestWorld world;
    Speakers& speakers = *world.world.addSystem<Mixer>(Speakers::openLoopback()).speakers();
    auto& source = content::buildRadio(world.world.create("Radio")).radio;
    // A first frame lets the radio start its own station, which could otherwise replace the tune
    // set below.
    world.runFrames(1);
    source->clip = tune;
    source->play();
    world.runFrames(1);
    Heard heard{speakers.listen(tune->length() + 3)};

    EXPECT_GT(heard.rms(0, heard.frames.size()), 0.05f) << "audible";
    EXPECT_LT(heard.peak(), 0.99f) << "not clipped or squashed by the limiter";
    EXPECT_GT(heard.peak(), 0.2f);
    // No stretch of a quarter of a second is silent, the loop point included.
    float quietest = 1;
    // The stretches overlap by half, so a gap is less likely to hide between two of them.
    for (float t = 0.1f; t + 0.25f < tune->length() + 2; t += 0.125f)
        quietest = std::min(quietest, heard.rms(at(t), at(t + 0.25f)));
    EXPECT_GT(quietest, 0.01f);
    const auto [firstBeat, firstClarity] = beatOf(heard, 1, tune->length() / 2);
    const auto [secondBeat, secondClarity] = beatOf(heard, tune->length() / 2, tune->length() - 1);
    std::cout << "  beat " << firstBeat << " s (" << firstClarity << " over the rest), then " << secondBeat << " s ("
              << secondClarity << "), rms " << heard.rms(0, heard.frames.size()) << ", heard peak " << heard.peak()
              << ", quietest " << quietest << '\n';
    EXPECT_NEAR(firstBeat, secondBeat, 0.02f) << "the beat holds";
    EXPECT_GT(std::min(firstClarity, secondClarity), 1.3f);

    std::string file = tune->name();
    std::ranges::replace(file, ' ', '-');
    std::ranges::transform(file, file.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    saveWav(heard, 20, file);
    saveSpectrogram(heard, tune->length(), file);
}

INSTANTIATE_TEST_SUITE_P(Stations, RadioTune, testing::Range(0, radiomanager::stationCount));

TEST_F(Radio, TheAlarmChirpsOverTheMusicWithoutClipping) {
    Speakers& speakers = *world.addSystem<Mixer>(Speakers::openLoopback()).speakers();
    build();
    radio->radiosound_number = content::sounds::radioTunes();
    // The list was replaced after the radio had started, so the source has to be set again to take
    // a real tune.
    radio->radiosets();
    step(2);
    const Heard music{speakers.listen(0.5f)};
    radio->carlock();
    step(2);
    const Heard chirp{speakers.listen(0.45f)};
    EXPECT_EQ(playing(), 0) << "the music goes on";
    EXPECT_GT(chirp.rms(0, chirp.frames.size()), 1.5f * music.rms(0, music.frames.size()));
    EXPECT_LE(chirp.peak(), 1.001f);
}

} // namespace
} // namespace korvanta::vehicles
