/*
 * Checks the sky changer, the time-of-day clocks and the glowing materials that follow a clock.
 * The sky tests build a small world with a chosen amount of memory, step it to exact moments of a
 * storm, and compare light, rain, music and sky. The clock tests set the hour just short of an
 * interesting moment, so that one frame lands on it, and use colour ramps whose channels equal the
 * fraction of the day. Glowing materials register with the clock and take their emission from that
 * same fraction. Most timings are absolute seconds since the world began, so extra frames shift
 * what is sampled.
 */
#include "openworld/environment/sky_modes.h"
#include "openworld/environment/time_of_day.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/particles.h"
#include "support/world_test.h"

namespace korvanta::openworld {
namespace {

/// A sky changer with its sun, rain, lightning and music, on a phone with the given memory.
struct SkyWorld : TestWorld {
    explicit SkyWorld(int memoryMb) : TestWorld(DeviceProfile{.memoryMb = memoryMb}) {
        sun = &world.create("sun").add<Light>(LightKind::Sun, colors::white, 0.7f);
        flash = &world.create("flash").add<Light>(LightKind::Sun);
        // The flash is off and the rain inactive to begin with, so whatever the tests later find
        // switched on was switched on by the sky changer.
        flash->setEnabled(false);
        rain = &world.create("rain").add<ParticleSystem>();
        rain->object().setActive(false);
        music = &world.create("music").add<AudioSource>();
        sky = &world.create("sky").addWith<SkyboxChanger>([&](SkyboxChanger& s) {
            s.directionalLight = sun;
            s.flashLight = flash;
            s._rain = rain;
            s.gamePlayAudio = music;
            // Three separate material objects are needed, since the tests tell the looks apart by
            // pointer and not by their contents.
            s.DaySkybox.mySkybox = skyMaterial();
            s.NightSkybox.mySkybox = skyMaterial({.stars = 1});
            s.EveningSkybox.mySkybox = skyMaterial({.cloudCover = 0.2f});
        });
    }

    Ref<Light> sun, flash;
    Ref<ParticleSystem> rain;
    Ref<AudioSource> music;
    Ref<SkyboxChanger> sky;
};

TEST(SkyboxChanger, RainsFromTheStartOnlyAboveThreeGigabytesWithLightningEverySixPointSixSeconds) {
    // The two sizes sit on either side of the limit: 3072 MB stays dry and 3073 MB rains.
    for (const int memory : {3072, 3073}) {
        SkyWorld test(memory);
        const bool rains = memory > 3072;
        test.runFrames(1);
        EXPECT_EQ(test.sky->isRaining, rains) << memory;
        EXPECT_EQ(test.rain->object().isActive(), rains) << memory;
        EXPECT_FLOAT_EQ(test.music->volume, rains ? 0.2f : 1) << memory;
        // Each strike is two flashes of 0.2 s with 0.2 s between them, the first 7 s in and then every 6.6 s.
        for (const float strike : {7.f, 13.6f, 20.2f}) {
            // run takes a duration, so the present time is subtracted to reach an absolute moment.
            // The first strike is sampled at 7.1 s (lit), 7.3 s (dark), 7.5 s (lit) and 7.7 s
            // (dark), the middle of each 0.2 s stretch, which leaves room for rounding to frames.
            test.run(strike + 0.1f - test.world.time().now());
            EXPECT_EQ(test.flash->isEnabled(), rains) << memory << " at " << strike;
            test.run(0.2f);
            EXPECT_FALSE(test.flash->isEnabled()) << strike;
            test.run(0.2f);
            EXPECT_EQ(test.flash->isEnabled(), rains) << strike;
            test.run(0.2f);
            EXPECT_FALSE(test.flash->isEnabled()) << strike;
        }
        // By now, about 21 s in, the storm has taken the sun down to a tenth of its 0.7. The dry
        // world must not have touched it.
        EXPECT_FLOAT_EQ(test.sun->intensity, rains ? 0.07f : 0.7f) << memory;
        EXPECT_EQ(describeStops(test.world), "");
    }
}

TEST(SkyboxChanger, StoppingTheRainEndsEveryStormEvenInTheMiddleOfAFlash) {
    SkyWorld test(4096);
    test.runFrames(1);
    test.sky->startRain(); // A second storm of its own.
    // The first flash lasts from 7.0 to 7.2 s, so at 7.1 s the rain is stopped while the light is
    // on. Stopping has to put the flash out itself, because the storm will not come round to do
    // it.
    test.run(7.1f);
    ASSERT_TRUE(test.flash->isEnabled());
    test.sky->stopRain();
    EXPECT_FALSE(test.flash->isEnabled());
    EXPECT_FALSE(test.rain->object().isActive());
    EXPECT_FLOAT_EQ(test.music->volume, 0.75f);
    test.run(3.5f);
    // Half way back from whatever the sun had reached, and no longer darkening.
    EXPECT_GT(test.sun->intensity, 0.3f);
    // Twenty seconds spans three strike intervals of 6.6 s, so a storm that survived stopRain
    // would have had time to darken the sun again.
    test.run(20);
    EXPECT_FALSE(test.flash->isEnabled());
    EXPECT_FLOAT_EQ(test.sun->intensity, 0.7f);
    EXPECT_EQ(describeStops(test.world), "");
}

TEST(SkyboxChanger, EachModeSetsItsSkyAmbientAndEvent) {
    // With 2048 MB no rain starts by itself, so only the calls below change the scene.
    SkyWorld test(2048);
    int nights = 0;
    test.sky->NightSkybox.ambientColorToSet = rgb(0x102040);
    test.sky->NightSkybox.myEvent.connect(*test.sky, [&] { ++nights; });
    test.runFrames(1);
    test.sky->setNightMode();
    EXPECT_EQ(lightingOf(test.world).sky, test.sky->NightSkybox.mySkybox);
    EXPECT_EQ(lightingOf(test.world).ambient, rgb(0x102040));
    EXPECT_TRUE(test.sky->needHeadlight);
    // The listener was connected before the first frame, so a count of one also shows that
    // starting up raised no night event.
    EXPECT_EQ(nights, 1);
    test.sky->setDayMode();
    EXPECT_EQ(lightingOf(test.world).sky, test.sky->DaySkybox.mySkybox);
    EXPECT_FALSE(test.sky->needHeadlight);
    // All three looks come up by chance.
    std::set<MaterialPtr> seen;
    // If the three looks are equally likely, thirty draws miss one of them with a chance of about
    // 3 * (2/3)^30, or one in sixty thousand.
    for (int i = 0; i < 30; ++i) {
        test.sky->showRandomMode();
        seen.insert(lightingOf(test.world).sky);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(SkyboxChanger, ARandomRainIsSometimesARainyNightAndAlwaysWaitsFiveSeconds) {
    SkyWorld test(4096);
    test.runFrames(1);
    int nights = 0, rainyDays = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // Rain and night left over from the previous trial are cleared first, so that a night sky
        // seen below comes from this roll.
        test.sky->stopRain();
        test.sky->setDayMode();
        test.sky->startRainRandomly();
        // The sky changes within the call while the rain waits, so the look is read at once and
        // the rain on either side of five seconds, at 4.9 s and 5.1 s.
        const bool night = lightingOf(test.world).sky == test.sky->NightSkybox.mySkybox;
        test.run(4.9f);
        ASSERT_FALSE(test.sky->isRaining) << trial;
        test.run(0.2f);
        if (night) {
            ++nights;
            EXPECT_TRUE(test.sky->isRaining) << trial;
        } else if (test.sky->isRaining) {
            ++rainyDays;
        }
    }
    EXPECT_GT(nights, 0);
    EXPECT_GT(rainyDays, 0);
    // Two rolls in seven bring something, about 17 of the 60 trials, so a bound of 30 leaves wide
    // room for chance.
    EXPECT_LT(nights + rainyDays, 30); // Five rolls in seven bring nothing.
}

/// A clock of each kind, given the same day of colours.
struct ClockCase {
    const char* name;
    float dayLength, speed;
    // Returns the common base, which lets one loop check clocks of different types and preset
    // types.
    std::function<LightingClock&(Object&)> add;
};

TEST(LightingClock, EachWrapsItsDayAndLightsTheSceneAtTheFraction) {
    // The ramps run from 0 to 1, so fog red and sun blue each read directly as the fraction of the
    // day.
    LightingPreset preset{.AmbientColor = {{0, colors::black}, {1, colors::white}},
                          .DirectionalColor = {{0, colors::red}, {1, colors::blue}},
                          .FogColor = {{0, colors::black}, {1, colors::white}}};
    const auto presetGI = std::make_shared<const LightingPresetGI>(LightingPresetGI{
        .SkyboxColor = preset.AmbientColor, .DirectionalColor = preset.DirectionalColor, .FogColor = preset.FogColor});
    const auto shared = std::make_shared<const LightingPreset>(preset);
    const ClockCase clocks[] = {
        {"day of 24 s", 24, 1,
         [&](Object& o) -> LightingClock& { return o.addWith<LightingManager>([&](auto& m) { m.Preset = shared; }); }},
        {"day of 200 s", 200, 1,
         [&](Object& o) -> LightingClock& { return o.addWith<LightingManager1>([&](auto& m) { m.Preset = shared; }); }},
        {"quick day", 24, 2.5f,
         [&](Object& o) -> LightingClock& {
             return o.addWith<LightingManagerGI>([&](auto& m) { m.Preset = presetGI; });
         }},
    };
    for (const ClockCase& clock : clocks) {
        TestWorld test;
        auto& sun = test.world.create("sun").add<Light>(LightKind::Sun);
        LightingClock& manager = clock.add(test.world.create("clock"));
        manager.DirectionalLight = sun;
        // Starts 0.01 s before the day ends, so one frame crosses the end. At speed 1 a frame of
        // 1/60 s leaves about 0.0067 s on the clock, and at 2.5 about 0.0317 s. A clock that
        // failed to wrap would read a whole day more and show the far end of the ramps.
        manager.TimeOfDay = clock.dayLength - 0.01f;
        test.runFrames(1);
        const float expected = -0.01f + frameSeconds * clock.speed;
        EXPECT_NEAR(manager.TimeOfDay, expected, 1e-4f) << clock.name;
        const float t = expected / clock.dayLength;
        EXPECT_NEAR(lightingOf(test.world).fog.color.r, t, 1e-3f) << clock.name;
        EXPECT_NEAR(sun.color.b, t, 1e-3f) << clock.name;
    }
}

TEST(LightingClock, WithoutAPresetItStandsStill) {
    TestWorld test;
    auto& manager = test.world.create("clock").add<LightingManager>();
    manager.TimeOfDay = 5;
    const Color ambient = lightingOf(test.world).ambient;
    test.runFrames(10);
    EXPECT_EQ(manager.TimeOfDay, 5);
    EXPECT_EQ(lightingOf(test.world).ambient, ambient);
}

TEST(LightingClock, TheSunRisesAtAQuarterAndStandsHighestAtNoon) {
    TestWorld test;
    auto& sun = test.world.create("sun").add<Light>(LightKind::Sun);
    auto& manager = test.world.create("clock").addWith<LightingManager>(
        [](LightingManager& m) { m.Preset = std::make_shared<const LightingPreset>(); });
    manager.DirectionalLight = sun;
    // One frame short of noon, so the frame below ends on 12 of 24 hours, where the sun points
    // straight down. The same step to 6 makes it level with the horizon.
    manager.TimeOfDay = 12 - frameSeconds;
    test.runFrames(1);
    EXPECT_THAT(sun.object().forward(), IsNear(Vec3(0, -1, 0), 1e-3f));
    manager.TimeOfDay = 6 - frameSeconds;
    test.runFrames(1);
    EXPECT_NEAR(sun.object().forward().y, 0, 1e-3f);
}

TEST(MaterialGI, RegistersOnceAndGlowsWithTheClockOrKeepsItsOwnGlowAlone) {
    TestWorld test;
    test.world.create("probe").add<ReflectionProbe>();
    const MaterialPtr sky = lightingOf(test.world).sky = skyMaterial();
    auto& manager = test.world.create("clock").addWith<LightingManagerGI>([&](LightingManagerGI& m) {
        m.Preset = std::make_shared<const LightingPresetGI>(
            LightingPresetGI{.SkyboxColor = {{0, colors::black}, {1, colors::white}}});
        m.skyMaterial = sky;
    });
    Object& lamp = test.world.create("lamp");
    lamp.add<MeshRenderer>();
    auto& glow = lamp.addWith<MaterialGI>([](MaterialGI& m) {
        m.Color = {{0, colors::black}, {1, colors::white}};
        m.Multiply = 2;
    });
    // Registers by hand, then switches off and on again. Neither may leave a second entry, and
    // switching off must remove the only one, as the count of 0 further down shows.
    manager.RegisterMaterial(glow);
    glow.setEnabled(false);
    glow.setEnabled(true);
    EXPECT_EQ(manager.materials.count(), 1);
    // This clock runs 2.5 times as fast, so 2.5 frames' worth is taken off for one frame to end at
    // 6, a quarter of the day. The ramp then gives 0.25, and Multiply makes the glow 0.5.
    manager.TimeOfDay = 6 - frameSeconds * 2.5f;
    test.runFrames(1);
    EXPECT_NEAR(lamp.get<MeshRenderer>()->overrides.color(property::emission).g, 0.5f, 1e-3f);
    // The sky is tinted to a quarter of the day, and gloss reflects it so.
    EXPECT_NEAR(sky->color(property::tint).r, 0.25f, 1e-3f);
    EXPECT_NEAR(lightingOf(test.world).probed->zenith.b, SkyLook{}.zenith.b * 0.25f, 1e-3f);
    glow.setEnabled(false);
    EXPECT_EQ(manager.materials.count(), 0);

    // A second world without a clock: the material has nothing to follow and must write no
    // emission override, leaving the renderer's own glow in force.
    TestWorld alone;
    Object& own = alone.world.create("lamp");
    own.add<MeshRenderer>();
    own.add<MaterialGI>();
    alone.runFrames(3);
    EXPECT_FALSE(own.get<MeshRenderer>()->overrides.has(property::emission));
    EXPECT_EQ(describeStops(test.world) + describeStops(alone.world), "");
}

} // namespace
} // namespace korvanta::openworld
