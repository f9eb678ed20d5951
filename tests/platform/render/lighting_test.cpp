/*
 * Checks fog, lamps, sun shadows, blob shadows, projectors, flares, reflections and scene lighting
 * by the colours they leave at chosen points. Most tests lay out a ground, set the world's
 * lighting and compare a probed point with an expected colour or with an unaffected point nearby.
 * Several step through quality levels, since these decide which kind of shadow is drawn.
 */
#include "picture_test.h"
#include "platform/physics/physics.h"
#include "platform/render/light_effects.h"
#include "platform/scene/scenes.h"

namespace korvanta {
namespace {

using namespace colors;
using Lights = PictureTest;

TEST_F(Lights, FogGrowsWithDistanceEvenAcrossOneTriangle) {
    lookAtGround({0, 2, -10});
    ground(unlitMaterial(red));
    // Fog starts at 10 and is full at 30. From the camera the three points lie about 6, 20 and 35
    // away, which gives none, half and all of it. The ground's corners are far from these points,
    // so fog blended between corners would miss the values.
    lightingOf(world).fog = {true, blue, 10, 30};
    EXPECT_THAT(seenAt({0, 0, -4}), Shows(red));
    EXPECT_THAT(seenAt({0, 0, 10}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(seenAt({0, 0, 25}), Shows(blue));
}

TEST_F(Lights, AFogOverrideStandsInForTheScenesHazeWhileItRuns) {
    lookAtGround({0, 2, -10});
    ground(unlitMaterial(red));
    lightingOf(world).fog = {true, blue, 10, 30};
    auto& water = world.create("water").add<FogOverride>();
    water.color = green;
    water.start = 0;
    water.end = 8;
    // About 20 away, the point is beyond the override's end of 8 and fully green, where the
    // scene's own fog would be half blue.
    EXPECT_THAT(seenAt({0, 0, 10}), Shows(green));
    lightingOf(world).fog.enabled = false; // The scene's switch still holds.
    EXPECT_THAT(seenAt({0, 0, 10}), Shows(red));
    lightingOf(world).fog.enabled = true;
    water.setEnabled(false);
    EXPECT_THAT(seenAt({0, 0, 10}), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(Lights, LightOnlyWhatTheyReach) {
    lookAtGround({0, 12, -1});
    ground(litMaterial());
    lightingOf(world).ambient = black;
    Light& lamp = world.create("lamp", {0, 2, 0}, fromEuler(90, 0, 0)).add<Light>(LightKind::Point, red);
    lamp.range = 5;
    EXPECT_GT(seenAt({2, 0, 0}).r, 0.3f);
    // This point is sqrt(29), about 5.4, from the lamp and so out of its range of 5; the one
    // before is about 2.8 away.
    EXPECT_THAT(seenAt({5, 0, 0}), Shows(black));
    lamp.kind = LightKind::Spot;
    EXPECT_THAT(seenAt({}), Shows(red));
    // Seen from the lamp this point is 45 degrees off the axis, outside the spot's cone.
    EXPECT_THAT(seenAt({2, 0, 0}), Shows(black));
    // The ground is not on layer 3, so the lamp now skips it.
    lamp.layers = layerBit(3);
    EXPECT_THAT(seenAt({}), Shows(black));

    lamp.layers = allLayers;
    lamp.perVertex = true;
    // Per-vertex light is worked out at the corners. The small card has its corners under the
    // lamp, while the ground's lie some 30 units out of reach, so the ground stays black even
    // right beside the card.
    card({0, 0.1f, 0}, litMaterial(), 0.4f).object().setEuler({90, 0, 0});
    EXPECT_THAT(seenAt({0, 0.1f, 0}), Shows(red));
    EXPECT_THAT(seenAt({0.35f, 0, 0}), Shows(black));
}

TEST_F(Lights, TheSunShadowsMoreAtEachLevel) {
    lookAtGround({0, 6, -10});
    ground(litMaterial(Color{0.5f, 0.5f, 0.5f}));
    world.create("sun", {}, fromEuler(45, 180, 0)).add<Light>(LightKind::Sun);
    // The box hangs at height 2 and the sun falls at 45 degrees towards -Z, so its shadow lands at
    // z = -2, where the probes look. The point at x = 0 lies between the two shadows and serves as
    // the lit reference.
    const MeshPtr box = content::MeshBuilder().box({0, 2, 0}, Vec3{1}).build();
    Object& house = world.create("house", {-2, 0, 0});
    house.add<MeshRenderer>(box, litMaterial()).setStatic();
    world.create("car", {2, 0, 0}).add<MeshRenderer>(box, litMaterial());
    const auto shaded = [&](float x) { return seenAt({x, 0, -2}).r < seenAt({0, 0, -2}).r - 0.1f; };
    // Static things cast from level 1, moving ones from level 2. The jumbled order also tests
    // switching down and up again, and ending on level 1 leaves the house's shadow in place for
    // the check after the loop.
    for (const int level : {3, 2, 0, 1}) {
        world.system<Quality>().setLevel(level);
        EXPECT_EQ(shaded(-2), level >= 1) << level;
        EXPECT_EQ(shaded(2), level >= 2) << level;
    }
    house.setActive(false);
    EXPECT_FALSE(shaded(-2));
}

TEST_F(Lights, ABlobShadowStandsInWhereTheSunsMapLeavesItsThingOut) {
    lookAtGround({0, 6, -10});
    ground(litMaterial(Color{0.5f, 0.5f, 0.5f}));
    Light& sun = world.create("sun", {}, fromEuler(45, 180, 0)).add<Light>(LightKind::Sun);
    BlobShadow& blob = world.create("walker", {2, 0, 0}).add<BlobShadow>(Vec2{1.5f});
    blob.seeksGround = false;
    const auto shaded = [&] { return seenAt({2, 0, 0}).r < seenAt({-2, 0, 0}).r - 0.1f; };
    // It has nothing of its own to cast, so whatever darkens the ground is the blob.
    for (const int level : {0, 1, 2, 3}) {
        world.system<Quality>().setLevel(level);
        // From level 2 the sun's map covers moving things, so the blob must give way or the ground
        // would be darkened twice.
        EXPECT_EQ(shaded(), level < 2) << level;
    }
    // The level is still 3 here, so the blob returns only because the sun casts nothing.
    sun.castsShadows = false;
    EXPECT_TRUE(shaded());
    sun.castsShadows = true;
    // A negative pitch points the light upwards.
    sun.object().setEuler({-30, 180, 0}); // Night.
    EXPECT_TRUE(shaded());
}

TEST_F(Lights, ABlobShadowAndALampsPoolFindTheGroundBelowTheirOwnBody) {
    world.system<Quality>().setLevel(0);
    lookAtGround({0, 6, -10});
    ground(unlitMaterial(Color{0.6f, 0.6f, 0.6f}));
    // A unit box scaled by 20 and centred at y = -10 has its top at y = 0, level with the visible
    // ground.
    world.create("floor", {0, -10, 0}).setLocalScale(Vec3{20}).add<BoxCollider>();
    Object& jumper = world.create("jumper", {0, 2, 0});
    // The foot hangs between the jumper and the ground, so a search that did not skip the jumper's
    // own colliders would stop at it.
    jumper.addChild("foot", {0, -0.7f, 0}).add<BoxCollider>();
    jumper.add<BlobShadow>(Vec2{2});
    Projector& pool = world.create("lamp", {4, 3, 0}, fromEuler(90, 0, 0)).add<Projector>();
    pool.setMaterial(projectorMaterial(red));
    runFrames(3);
    EXPECT_LT(seenAt({}).r, 0.45f);
    // The pool adds red to the grey and leaves green and blue as they were.
    EXPECT_THAT(seenAt({4, 0, 0}), Shows(Color{1, 0.6f, 0.6f}));
    EXPECT_THAT(seenAt({2, 0, 0}), Shows(Color{0.6f, 0.6f, 0.6f}));
    // From 30 up the ground is too far below for the blob to darken it.
    jumper.setPosition({0, 30, 0});
    EXPECT_NEAR(seenAt({}).r, 0.6f, 0.01f);
}

TEST_F(Lights, AFlareIsHiddenByWhatStandsBeforeIt) {
    world.create("lamp").add<LensFlare>().color = red;
    EXPECT_GT(seenAt({}).r, 0.7f);
    card({0, 0, -2}, blue, 3);
    EXPECT_THAT(seenAt({}), Shows(blue));
}

TEST_F(Lights, GlossReflectsTheSkyAsAProbeLastSawIt) {
    const MaterialPtr sky = lightingOf(world).sky = skyMaterial({white, white, white, white, 0});
    sky->setColor(property::tint, red);
    card({}, glossyMaterial(black, 1));
    ReflectionProbe& probe = world.create("probe").add<ReflectionProbe>();
    runFrames(1);
    // The probe keeps the red sky from the frame that ran, so the card goes on reflecting red
    // while the sky itself turns blue. Even at a tenth of full strength the two reflections differ
    // by 0.14, well over the tolerance of Shows.
    sky->setColor(property::tint, blue);
    for (const int level : {0, 1}) {
        world.system<Quality>().setLevel(level);
        EXPECT_THAT(seenAt({2, 2, 0}), Shows(blue));
        EXPECT_THAT(seenAt({}), Shows(red.shaded(0.1f)));
    }
    probe.refresh();
    EXPECT_THAT(seenAt({}), Shows(blue.shaded(0.1f)));
}

TEST_F(Lights, LightingLastsUntilTheSceneIsReplaced) {
    world.scenes().define({"dusk", 1, [](Scene& scene) { lightingOf(scene.world()).ambient = red; }});
    world.scenes().define({"empty", 2, [](Scene&) {}});
    lightingOf(world).fog.enabled = true;
    world.scenes().load("dusk");
    // The additive load must leave dusk's ambient alone, while the replacing load before it must
    // have dropped the fog.
    world.scenes().load("empty", LoadMode::Additive);
    runFrames(2);
    EXPECT_FALSE(lightingOf(world).fog.enabled);
    EXPECT_EQ(lightingOf(world).ambient, red);
}

} // namespace
} // namespace korvanta
