/*
 * Exercises the finished weather of the city, with its sky, sun, rain and billboard material, both
 * as behaviour and as pictures. One test repeats the start over fixed seeds to see both random
 * outcomes. Two others step a scene to a chosen moment without drawing, check its state, then draw
 * a single frame and save it. The last measures a bare street against the same street with clear
 * and with rainy weather, and limits the draw calls the weather may add.
 */
#include "content/environment/world_environment.h"
#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "openworld/environment/sky_modes.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "support/shots.h"
#include "support/street.h"
#include "support/world_test.h"

#include <chrono>
#include <fmt/core.h>

namespace korvanta::content {
namespace {

using openworld::SkyboxChanger;

/// The street with the city's weather over it, flags along the pavement and a billboard ahead.
struct WeatherStreet : TestWorld {
    // Without the environment the constructor stops after the bare street, and environment keeps
    // its default value. sky() dereferences it, so it may be called only on a street built with
    // weather.
    explicit WeatherStreet(StreetTime time, bool withEnvironment = true) {
        buildStreet(world, time);
        if (!withEnvironment) return;
        // The weather brings its own sun. Left on, the street's sun would light the scene a second
        // time and would not fade with the rain.
        world.findByName("Sun")->setActive(false);
        const Ref<Object> camera = world.find<Camera>()->object();
        environment = addWorldEnvironment(world.scenes().active(), {.rainFollows = camera});
        Object& props = world.create("Props");
        for (int i = 0; i < 3; ++i) addWavingFlag(props, {9.6f, 0.3f, 17.f + 12 * i}, i);
        MeshBuilder frame;
        frame.color(palette::iron).box({-3.6f, 2.5f, 0}, {0.3f, 5, 0.3f}).box({3.6f, 2.5f, 0}, {0.3f, 5, 0.3f});
        // The backing reaches from z 0.02 to 0.22, so the picture panel at z 0 stands just in
        // front of it and the two surfaces do not fight for the same depth. It is 0.4 m larger
        // each way, which leaves a rim of 0.2 m.
        frame.color(palette::steel).box({0, 7.2f, 0.12f}, {8.4f, 4.4f, 0.2f});
        Object& billboard = props.addChild("Billboard", {-8.5f, 0.3f, 40}, fromEuler(0, 25, 0));
        billboard.add<MeshRenderer>(frame.build(), litMaterial());
        billboard.addChild("Face", {0, 7.2f, 0})
            .add<MeshRenderer>(MeshBuilder().panel({}, {8, 4}, -axis::forward).build(), environment.billboard);
    }

    SkyboxChanger& sky() { return *environment.sky; }

    WorldEnvironment environment;
};

TEST(WorldEnvironment, TheRainOfTheStartLastsOnlyIntoARandomNight) {
    int nights = 0, clearings = 0;
    // Fixed seeds make the random start repeatable, and the twelve must between them give at least
    // one night and one clearing.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        TestWorld test({}, {}, seed);
        const WorldEnvironment weather = addWorldEnvironment(test.world.scenes().active());
        test.runFrames(2);
        // The look is chosen by chance during the first frames. Rain from the start goes on if
        // that look is night and has stopped otherwise, so the two conditions must agree for every
        // seed.
        const bool night = lightingOf(test.world).sky == weather.sky->NightSkybox.mySkybox;
        EXPECT_EQ(weather.sky->isRaining, night) << seed;
        (night ? nights : clearings)++;
        EXPECT_EQ(describeStops(test.world), "");
    }
    EXPECT_GT(nights, 0);
    EXPECT_GT(clearings, 0);

    // 3072 MB is not above the limit for rain, so even the rain object is absent, not just
    // inactive.
    TestWorld small(DeviceProfile{.memoryMb = 3072});
    const WorldEnvironment weather = addWorldEnvironment(small.world.scenes().active());
    small.run(10);
    EXPECT_FALSE(weather.sky->isRaining);
    EXPECT_FALSE(small.world.findByName("Rain"));
    EXPECT_EQ(describeStops(small.world), "");
}

TEST(WorldEnvironmentShots, DayEveningNightAndRainOverTheStreet) {
    const struct { // NOLINT(clang-analyzer-optin.performance.Padding): a table, in the order that reads best
        const char* shot;
        StreetTime time;
        void (SkyboxChanger::*mode)();
        bool rain;
    } looks[] = {
        {"sky-day", StreetTime::Day, &SkyboxChanger::setDayMode, false},
        {"sky-evening", StreetTime::Night, &SkyboxChanger::setEveningMode, false},
        {"sky-night", StreetTime::Night, &SkyboxChanger::setNightMode, false},
        {"sky-rain", StreetTime::Night, &SkyboxChanger::setEveningMode, true},
    };
    for (const auto& look : looks) {
        WeatherStreet street(look.time);
        street.runFrames(2);
        (street.sky().*look.mode)();
        // Day and evening clear up; a storm may come back in the evening.
        if (look.rain)
            street.sky().startRain();
        else
            street.sky().stopRain();
        // The sun has faded to the weather, and in the rain a strike of lightning has just begun.
        street.run(7.05f - street.world.time().now() + (look.rain ? 6.6f : 1));
        EXPECT_EQ(street.sky().isRaining, look.rain) << look.shot;
        EXPECT_FLOAT_EQ(street.environment.sun->intensity, look.rain ? 0.07f : 0.7f) << look.shot;
        street.runFrames(1, Drawing::On);
        saveShot(street.world.system<Graphics>().picture(), look.shot);
        EXPECT_EQ(describeStops(street.world), "") << look.shot;
    }
}

TEST(WorldEnvironmentShots, UnderTheHarbourWater) {
    TestWorld test;
    const WorldEnvironment weather = addWorldEnvironment(test.world.scenes().active());
    test.runFrames(1);
    // The start picks a look by chance. Setting day here fixes the sky that is read further down
    // and handed to the water.
    weather.sky->setDayMode();
    Scene& scene = test.world.scenes().active();
    constexpr Vec3 size{36, 7, 36};
    Object& ground = scene.create("Harbour floor");
    MeshBuilder floor;
    floor.color(palette::sand.shaded(0.8f)).panel({0, 0, 0}, {size.x + 20, size.z + 20}, axis::up);
    floor.color(palette::concreteDark);
    // The walls' inner faces lie at 18 m, the edge of the 36 m of water. The side behind the diver
    // has no wall, as the camera looks away from it.
    floor.box({0, 4, size.z / 2 + 1}, {size.x + 4, 10, 2}).box({-size.x / 2 - 1, 4, 0}, {2, 10, size.z + 4});
    floor.box({size.x / 2 + 1, 4, 0}, {2, 10, size.z + 4});
    // A fixed seed keeps the rocks and weeds in the same places from run to run. One more or one
    // fewer draw in the loop moves everything placed after it.
    Random random(4);
    for (int i = 0; i < 14; ++i) {
        const Vec3 spot{random.range(-15.f, 15.f), 0, random.range(-4.f, 17.f)};
        floor.color(palette::rock.shaded(random.range(0.8f, 1.1f)))
            .ellipsoid(spot, {random.range(0.6f, 1.6f), random.range(0.4f, 0.9f), random.range(0.6f, 1.4f)}, 10);
        for (int blade = 0; blade < 3; ++blade)
            floor.color(palette::leaves[static_cast<std::size_t>(blade)].shaded(0.8f))
                .cone(spot + Vec3{random.range(-1.f, 1.f), 0, random.range(-1.f, 1.f)},
                      spot + Vec3{random.range(-0.4f, 0.4f), random.range(1.2f, 2.6f), random.range(-0.4f, 0.4f)},
                      0.16f, 0.02f, 6);
    }
    floor.color(palette::wood).box({3, 0.5f, 9}, {1.6f, 1, 1.2f}).box({3.3f, 1.45f, 9.1f}, {1.2f, 0.9f, 1});
    floor.color(palette::rust)
        .cylinder({-5, 0, 12}, {-5, 6.5f, 12}, 0.35f, 10)
        .cylinder({-1, 0, 14}, {-1, 6.5f, 14}, 0.35f, 10);
    ground.add<MeshRenderer>(floor.build(), litMaterial());
    // Read before the diver exists, because being in the water sets the scene's sky to null.
    const MaterialPtr daySky = lightingOf(test.world).sky;
    addUnderwaterZone(scene, {}, size, daySky);

    Object& diver = scene.create("Diver", {0, 2.2f, -9}, fromEuler(6, 8, 0)).setTag("Player");
    // Kinematic, so that the diver hangs still for the picture while its collider still meets the
    // water.
    diver.add<Body>().kinematic = true;
    diver.add<SphereCollider>(0.4f);
    diver.add<Camera>().farClip = 200;
    test.run(3);
    // A null sky shows that the water has taken hold of the scene, so the picture cannot be of a
    // diver the zone missed.
    EXPECT_EQ(lightingOf(test.world).sky, nullptr);
    test.runFrames(1, Drawing::On);
    saveShot(test.world.system<Graphics>().picture(), "underwater");
    EXPECT_EQ(describeStops(test.world), "");
}

/// What a frame of the street costs: the simulation's milliseconds of wall time, and the drawing's median.
struct FrameCost {
    double simMs = 0, drawMs = 0;
    DrawStats stats;
};

// Warms up first, so that one-time work stays out of the figures. The simulation time is a mean
// over 120 undrawn frames, and the draw statistics are those of the last frame drawn.
FrameCost costOf(WeatherStreet& street) {
    street.runFrames(5, Drawing::On); // Shaders compiled and textures sent.
    constexpr int frames = 120;
    const auto begun = std::chrono::steady_clock::now();
    street.runFrames(frames);
    FrameCost cost;
    cost.simMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count() / frames;
    std::vector<double> draws;
    for (int i = 0; i < 15; ++i) {
        street.runFrames(1, Drawing::On);
        draws.push_back(street.world.system<Graphics>().stats().milliseconds);
    }
    // Index 7 of 15 is the median once nth_element has put it in place, so a few slow frames do
    // not shift the result as they would a mean.
    std::ranges::nth_element(draws, draws.begin() + 7);
    cost.drawMs = draws[7];
    cost.stats = street.world.system<Graphics>().stats();
    return cost;
}

TEST(WorldEnvironmentCost, RainAndSkyAddFewDrawCalls) {
    WeatherStreet bareStreet(StreetTime::Night, false);
    // Three seconds, as long as the 2 + 1 that the streets with weather run before they are
    // measured.
    bareStreet.run(3);
    const FrameCost bare = costOf(bareStreet);
    const auto withWeather = [](void (SkyboxChanger::*mode)()) {
        WeatherStreet street(StreetTime::Night);
        street.run(2);
        (street.sky().*mode)(); // At night the rain of the start goes on; in the evening it stops.
        street.run(1);
        return costOf(street);
    };
    const FrameCost clear = withWeather(&SkyboxChanger::setEveningMode),
                    rainy = withWeather(&SkyboxChanger::setNightMode);
    const auto line = [](const char* what, const FrameCost& cost) {
        return fmt::format("{}: sim {:.3f} ms, draw {:.1f} ms, {} calls, {} triangles", what, cost.simMs, cost.drawMs,
                           cost.stats.drawCalls, cost.stats.triangles);
    };
    const std::string report = line("street alone", bare) + "; " + line("with sky, wind, flags and billboard", clear) +
                               "; " + line("and rain", rainy);
    std::cout << report << '\n';
    RecordProperty("cost", report);
    // Only the draw calls are held to a limit. Times depend on the machine, so they are just
    // reported.
    EXPECT_LT(rainy.stats.drawCalls - bare.stats.drawCalls, 20);
}

} // namespace
} // namespace korvanta::content
