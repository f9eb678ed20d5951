/*
 * Checks sound by measuring what reaches the speakers, and checks playback, clip storage and
 * synthesis without them. The Audio fixture plays a steady tone into loopback speakers, and listen
 * turns the samples that come back into loudness, peak and frequency. Most of its tests compare
 * two such measurements, so they depend on ratios rather than on the absolute level of the tone.
 * The Silence test adds no mixer and follows the world's clock alone.
 */
#include "content/sounds/menu_sounds.h"
#include "content/sounds/synth.h"
#include "platform/audio/mixer.h"
#include "platform/audio/speakers.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

AudioClipPtr tone(float hz, float seconds = 1) {
    return content::synthesise(
        "tone", seconds, [hz](content::Sound& sound) { sound.add({.hz = hz, .level = 0.5f}); },
        content::Sound::Kind::Loop);
}

/// What came out of the speakers in a fifth of a second.
struct Heard {
    Vec2 loudness; ///< Root mean square, left and right.
    float peak = 0;
    float hz = 0;

    float total() const { return length(loudness); }
};

struct Audio : WorldTest {
    Mixer& mixer = world.addSystem<Mixer>(Speakers::openLoopback());
    Object& ears = world.create("ears");
    AudioSource& source = world.create("source").add<AudioSource>();

    Audio() {
        ears.add<AudioListener>();
        // A test may listen several times to one play, for longer than the tone lasts.
        source.loop = true;
    }

    void play(float hz) {
        source.clip = tone(hz);
        source.play();
    }

    Heard listen() {
        // A frame has to pass first, so that changes made to the source or the ears reach the
        // mixer.
        runFrames(1);
        mixer.speakers()->listen(0.1f); // Changes are eased in.
        const std::vector<Vec2> frames = mixer.speakers()->listen(0.2f);
        Heard heard;
        // Starts at 1 because each sample is compared with the one before it to find where the
        // wave crosses zero.
        for (std::size_t i = 1; i < frames.size(); ++i) {
            heard.loudness += frames[i] * frames[i] / static_cast<float>(frames.size());
            heard.peak = std::max(heard.peak, std::abs(frames[i].x));
            // Each upward crossing is one period, and one period in 0.2 s is 5 Hz: 80 crossings
            // make 400 Hz. Only the left channel is counted.
            if (frames[i - 1].x < 0 && frames[i].x >= 0) heard.hz += 5;
        }
        // Until here the sums are mean squares; the root makes them proportional to volume.
        heard.loudness = {std::sqrt(heard.loudness.x), std::sqrt(heard.loudness.y)};
        return heard;
    }
};

TEST_F(Audio, PitchVolumeAndStoppingAreHeard) {
    play(400);
    const Heard plain = listen();
    EXPECT_NEAR(plain.hz, 400, 10);
    source.pitch = 1.5f;
    // The two volumes multiply, so 0.5 * 0.5 leaves a quarter of the loudness.
    source.volume = mixer.listenerVolume = 0.5f;
    const Heard changed = listen();
    EXPECT_NEAR(changed.hz, 600, 10);
    EXPECT_NEAR(changed.total() / plain.total(), 0.25f, 0.02f);
    source.object().setActive(false);
    EXPECT_LT(listen().total(), 1e-3f);
}

TEST_F(Audio, APlacedSoundFallsOffAndComesFromItsSide) {
    source.spatialBlend = 1;
    source.minDistance = 5;
    source.maxDistance = 100;
    play(400);
    const auto from = [&](Vec3 place) {
        source.object().setPosition(place);
        return listen();
    };
    const float near = from({0, 0, 5}).total();
    // Beyond minDistance the level falls as minDistance / distance: 5 / 20 is 0.25. Past
    // maxDistance nothing is left.
    EXPECT_NEAR(from({0, 0, 20}).total() / near, 0.25f, 0.02f);
    EXPECT_LT(from({0, 0, 101}).total(), 1e-3f);
    const Vec2 right = from({5, 0, 0}).loudness;
    EXPECT_GT(right.y, 3 * right.x);
    // The source stays where it is; with the ears turned about, the same place lies on their left.
    ears.setEuler({0, 180, 0});
    const Vec2 turned = listen().loudness;
    EXPECT_GT(turned.x, 3 * turned.y);
}

TEST_F(Audio, FiltersCutTheirOwnEnd) {
    const auto kept = [&](float hz, float lowPass, float highPass) {
        // Zero switches a filter off, which gives the unfiltered level of this same tone to divide
        // by.
        source.lowPassHz = source.highPassHz = 0;
        play(hz);
        const float open = listen().total();
        source.lowPassHz = lowPass;
        source.highPassHz = highPass;
        return listen().total() / open;
    };
    EXPECT_LT(kept(6000, 2000, 0), 0.3f);
    EXPECT_GT(kept(200, 2000, 0), 0.9f);
    EXPECT_LT(kept(100, 0, 1000), 0.3f);
    EXPECT_GT(kept(6000, 0, 1000), 0.9f);
}

TEST_F(Audio, ALoudOneShotIsLimitedRatherThanClipped) {
    source.playOneShot(tone(400), 8);
    const Heard heard = listen();
    EXPECT_LE(heard.peak, 1.001f);
    // A sine's root mean square is 0.707 of its peak. Cutting off the tops would push the ratio
    // towards the 1 of a square wave.
    EXPECT_NEAR(heard.loudness.x / heard.peak, 0.707f, 0.05f) << "still a sine, not a square";
}

using Silence = WorldTest;

TEST_F(Silence, PlaybackFollowsTheClockWithoutADevice) {
    auto& source = world.create("radio").add<AudioSource>();
    source.clip = tone(400, 2);
    // At pitch 2 the 2 s clip lasts 1 s, and the stopped time scale does not hold it up.
    source.pitch = 2;
    world.time().setScale(0);
    source.play();
    run(0.5f);
    source.pause();
    run(3);
    EXPECT_FALSE(source.isPlaying());
    // Goes on from the middle: 0.5 + 0.45 s is just short of the end and 0.15 s more passes it.
    // Begun afresh, it would still be playing at the last check.
    source.play();
    run(0.45f);
    EXPECT_TRUE(source.isPlaying());
    run(0.15f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(Clip, ALetGoClipIsMadeAgainTheSameWhenNextNeeded) {
    int made = 0;
    const AudioClip clip("count", 0.01f, [&made] {
        ++made;
        return std::vector<float>(320, 0.5f);
    });
    // Makes the samples for the first time; after release, asking for them makes them a second
    // time.
    clip.prepare();
    // A copy, kept past release().
    const std::vector<std::int16_t> first = clip.samples(); // NOLINT(performance-unnecessary-copy-initialization)
    clip.release();
    EXPECT_EQ(clip.samples(), first);
    EXPECT_EQ(made, 2);
    clip.samples();
    EXPECT_EQ(made, 2) << "kept once made";
}

TEST(Synth, LoopsJoinUpAndMusicStaysInRange) {
    const AudioClipPtr drone = tone(100);
    EXPECT_NEAR(drone->at(0), drone->at(drone->samples().size() - 1), 0.02f);
    const std::vector<std::int16_t>& music = content::sounds::menuMusic()->samples();
    // The projection only chooses the sample, which comes back with its sign, hence the outer abs.
    // The inner one works in int, so the lowest 16-bit value does not overflow.
    const int loudest = std::abs(std::ranges::max(music, {}, [](std::int16_t sample) { return std::abs(sample); }));
    EXPECT_NEAR(static_cast<float>(loudest) / AudioClip::fullScale, 0.7f, 0.01f);
}

} // namespace
} // namespace korvanta
