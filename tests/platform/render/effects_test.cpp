/*
 * Builds small worlds with sprites, lines, trails, particles and wind, and checks them through the
 * picture, the draw cost or the component's own state. A test sets a component's fields, runs
 * frames where the effect needs time, then probes a point. Probing draws a fresh picture, so a
 * changed field shows without running a frame.
 */
#include "picture_test.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"

namespace korvanta {
namespace {

using namespace colors;
using Effects = PictureTest;

TEST_F(Effects, SpritesFlipAndStackInOneCall) {
    const Sprite sticker{halves(red, blue)};
    const auto place = [&](float flip, int order) -> SpriteRenderer& {
        auto& placed = world.create("sticker").setLocalScale({flip, 1, 1}).add<SpriteRenderer>();
        placed.sprite = sticker;
        placed.pixelsPerUnit = 1;
        placed.sortingOrder = order;
        return placed;
    };
    SpriteRenderer& first = place(1, 0);
    // At equal order the later sprite covers the first, and its flip brings the red left texel to
    // x = 0.5.
    place(-1, 0);
    EXPECT_THAT(seenAt({0.5f, 0, 0}), Shows(red));
    first.sortingOrder = 1;
    EXPECT_THAT(seenAt({0.5f, 0, 0}), Shows(blue));
    EXPECT_EQ(cost().drawCalls, 1);
}

TEST_F(Effects, ALineJoinsItsPointsAndATrailFollowsAndFades) {
    auto& rope = world.create("rope").add<LineRenderer>();
    rope.points = {{-2, -2, 0}, {2, -1, 0}};
    rope.color = {{0, red}, {1, blue}};
    // The rope's midpoint, so half of each end colour.
    EXPECT_THAT(seenAt({0, -1.5f, 0}), Shows(Color{0.5f, 0, 0.5f}));

    auto& trail = world.create("arrow", {-2, 1, 0}).add<TrailRenderer>();
    trail.setWidth(0.3f);
    // Twenty steps of 0.2 take the arrow from x = -2 to 2, leaving the probed x = 0 behind it.
    for (int i = 0; i < 20; ++i) {
        trail.object().translate({0.2f, 0, 0});
        runFrames(1);
    }
    EXPECT_THAT(seenAt({0, 1, 0}), Shows(white));
    run(0.6f);
    EXPECT_THAT(seenAt({0, 1, 0}), Shows(black));
}

TEST_F(Effects, ParticlesComeAtTheirRateAndLiveOnAfterAStop) {
    // Draws from a copy, so the world's own generator stays put. The last check then shows that
    // the particles took no numbers from it.
    const std::uint64_t nextDraw = Random(world.random()).bits();
    auto& smoke = world.create("smoke").add<ParticleSystem>();
    smoke.rate = 30;
    smoke.lifetime = 2;
    smoke.startColor = green;
    run(1);
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    EXPECT_THAT(seenAt({}), Shows(green));
    smoke.stop();
    run(0.5f);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    // The youngest particle is now 2.5 s old, past its lifetime of 2, so only the three emitted
    // next are counted.
    run(2);
    smoke.emit(3);
    EXPECT_EQ(smoke.particleCount(), 3);
    smoke.emit(1'000'000);
    EXPECT_EQ(smoke.particleCount(), smoke.mostParticles);
    EXPECT_EQ(world.random().bits(), nextDraw);
}

TEST_F(Effects, ABurstPlaysOnceFallsAndDriftsWithTheWind) {
    world.create("wind", {}, fromEuler(0, 90, 0)).add<WindZone>().strength = 4;
    auto& sparks = world.create("sparks").addWith<ParticleSystem>([](ParticleSystem& made) {
        made.loops = made.playsOnEnable = false;
        made.duration = 0.1f;
        made.rate = 0;
        made.startSpeed = 0;
        made.burst = 8;
        made.gravity = made.windShare = 1;
    });
    for (int round = 0; round < 2; ++round) {
        sparks.play();
        run(0.5f);
        EXPECT_TRUE(sparks.isPlaying());
        EXPECT_EQ(sparks.particleCount(), 8);
        // After 0.5 s the wind, turned towards +X, has carried them 4 * 0.5 = 2, and gravity has
        // pulled them down about 0.5 * 9.8 * 0.25 = 1.2.
        EXPECT_THAT(sparks.bounds().center(), IsNear(Vec3{2, -1.2f, 0}, 0.1f));
        run(0.6f);
        EXPECT_FALSE(sparks.isPlaying());
    }
}

TEST_F(Effects, AFlagFluttersOnlyInWind) {
    lookAtGround({4, 0, -3});
    card({}, red, 2).material().setNumber(property::flutter, 0.3f);
    const Bitmap calm = drawFrame(world);
    run(0.2f);
    EXPECT_TRUE(drawFrame(world) == calm);
    world.create("wind").add<WindZone>();
    EXPECT_FALSE(drawFrame(world) == calm);
}

} // namespace
} // namespace korvanta
