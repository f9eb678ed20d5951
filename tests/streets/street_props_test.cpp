/*
 * Sends sliding boxes into breakable props, or just lets time run, and checks whether they break,
 * what is left of them and when it goes. The fixture supplies the ground and the two builders, one
 * for the slider and one for a plain prop; most tests run a couple of frames before the hit, then
 * read the prop's chunks or fragments. What may be destroyed on the way is held by a Ref, whose
 * truth value tells whether it still exists.
 */
#include "common/tags.h"
#include "content/props/street_props.h"
#include "openworld/props/breakable_props.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "support/physics_props.h"
#include "support/shots.h"
#include "support/world_test.h"

namespace korvanta::openworld {
namespace {

/// Level ground, and props on it to run into.
class StreetPropsTest : public WorldTest {
protected:
    StreetPropsTest() { addGround(world); }

    /// A heavy box that slides into whatever stands at the origin, from 3 m off along x, at `speed`.
    Object& slideIn(float speed, std::string_view tag = "Untagged", float mass = 500) {
        // The 0.8 m box is centred at 0.5 m, so it clears the ground by 0.1 m, and without gravity
        // it stays there and keeps its speed until it hits. Its front starts at x = -2.6: a 1 m
        // prop at the origin is 2.1 m away, about a second at 2 m/s.
        Object& box = world.create("Slider", {-3, 0.5f, 0});
        box.setTag(tag);
        box.add<BoxCollider>(Vec3{0.8f});
        Body& body = box.add<Body>();
        body.mass = mass;
        body.useGravity = false;
        body.setVelocity({speed, 0, 0});
        return box;
    }

    /// A plain prop that breaks under knocks: a box with two chunks.
    destruction& plainProp() {
        Object& prop = world.create("Prop");
        prop.add<BoxCollider>(Vec3{1}, Vec3{0, 0.5f, 0});
        prop.add<Body>().mass = 20;
        auto& breaks = prop.add<destruction>();
        // Off, so that only knocks and shots can break the prop while a test waits; the test of
        // the timed break turns it on again.
        breaks.AutoDestroy = false;
        for (int i = 0; i < 2; ++i) {
            // The centres lie at 0.3 and 0.7 m, which keeps both half-metre chunks inside the
            // prop's 1 m box. They stay inactive until it breaks, and that is what broken() reads.
            Object& chunk = prop.addChild("Chunk", {0, 0.3f + 0.4f * float(i), 0});
            chunk.add<BoxCollider>(Vec3{0.5f});
            chunk.add<Body>();
            chunk.setActive(false);
            breaks.Chunks.push_back(chunk);
        }
        return breaks;
    }

    // Needs the prop alive, so a test that runs on past its removal must hold the chunk itself.
    static bool broken(const destruction& prop) { return prop.Chunks[0]->isActive(); }
};

TEST_F(StreetPropsTest, AKnockBreaksAPropOnlyAboveItsStrength) {
    for (const auto& [speed, breaks] : {std::pair{4.6f, false}, {5.5f, true}}) {
        SCOPED_TRACE(speed);
        destruction& prop = plainProp();
        // Taken before the hit, because `prop` refers to a component that goes with its object.
        const Ref<Object> held = prop.object(), chunk = prop.Chunks[0];
        runFrames(2);
        Object& slider = slideIn(speed);
        run(1);
        EXPECT_EQ(chunk->isActive(), breaks);
        if (breaks) {
            EXPECT_FALSE(chunk->parent()) << "the chunks are let loose";
            EXPECT_FALSE(prop.get<Collider>()->isEnabled());
            run(15);
            EXPECT_FALSE(held) << "it is cleared away";
            EXPECT_TRUE(chunk) << "but its chunks stay";
        } else {
            // An unbroken prop stays, and would stand in the way of the next case at the origin.
            // The breaking case comes last, so its loose chunks disturb no other.
            held->destroy();
        }
        slider.destroy();
        runFrames(1);
    }
}

TEST_F(StreetPropsTest, APropBreaksOnTheThirdShot) {
    destruction& prop = plainProp();
    runFrames(2);
    for (int shot = 1; shot <= 3; ++shot) {
        // At 2 m/s it is well below the 4.6 m/s that leaves a plain prop whole, so the break must
        // come from the damage component and not from the knock.
        Object& bullet = slideIn(2, "Untagged", 0.05f);
        bullet.add<BulletsDamage>();
        run(2.5f);
        EXPECT_EQ(broken(prop), shot == 3) << "shot " << shot << " leaves health " << prop.Health;
        bullet.destroy();
    }
    // Health is not held at zero: the last shot takes it below.
    EXPECT_EQ(prop.Health, -2);
}

TEST_F(StreetPropsTest, APropLeftToItselfBreaksAfterTwoSecondsAndGoesFifteenLater) {
    destruction& prop = plainProp();
    prop.AutoDestroy = true;
    const Ref<Object> held = prop.object();
    // The checks at 1.9 s and 2.1 s straddle the two seconds; the last 15 s then end at 17.1 s,
    // just after the removal is due at 17 s.
    run(1.9f);
    EXPECT_FALSE(broken(prop));
    run(0.2f);
    EXPECT_TRUE(broken(prop));
    run(15);
    EXPECT_FALSE(held);
}

TEST_F(StreetPropsTest, OnlyThePlayerBreaksAFence) {
    BreakableObject1& fence =
        *world.instantiate(content::picketFenceTemplate(), {.rotation = fromEuler(0, 90, 0)}).get<BreakableObject1>();
    const Ref<Object> held = fence.object();
    runFrames(2);
    Object& stranger = slideIn(3);
    run(1.5f);
    EXPECT_FALSE(fence.broken) << "something not tagged as the player bumps it and stops";
    // Unhindered, it would have gone from -3 to 1.5 in 1.5 s at 3 m/s, so a negative x shows that
    // the fence held it.
    EXPECT_LT(stranger.position().x, 0);
    stranger.destroy();
    slideIn(6, tags::player);
    run(0.5f);
    ASSERT_TRUE(fence.broken);
    EXPECT_FALSE(held->find("object")) << "its whole form is gone";
    ASSERT_TRUE(fence.fragmentd);
    // Copied out while the fence exists, since `fence` cannot be read once its object has gone.
    const Ref<Object> fragments = fence.fragmentd;
    run(2);
    EXPECT_FALSE(held);
    EXPECT_FALSE(fragments) << "the pickets go with it";
}

// The fence's own waits decide the outcome. With 0 and 3 it goes at once and its fragments stay
// loose; with 5 and 3 they are frozen at three seconds and go at five; with 4 and 4 they go just
// as the freezing falls due, so it is never seen.
TEST_F(StreetPropsTest, FragmentsStayOrAreFrozenAsTheFenceIsSetUp) {
    struct Case {
        float waitForDestroy, waitForRemoveRigid;
        bool fragmentsStay, frozen;
    };
    // The routines run on the prop: once it has gone, the fragments left behind are never frozen.
    for (const Case& c : {Case{0, 3, true, false}, Case{5, 3, false, true}, Case{4, 4, false, false}}) {
        SCOPED_TRACE(c.waitForDestroy);
        Object& made = world.instantiate(content::picketFenceTemplate(), {.position = Vec3{0, 0, 0}});
        BreakableObject1& fence = *made.get<BreakableObject1>();
        fence.waitForDestroy = c.waitForDestroy;
        fence.waitForRemoveRigid = c.waitForRemoveRigid;
        fence.waitForRemoveCollider = 0; // So that the pickets lie on the ground.
        const Ref<Object> held = made;
        runFrames(2);
        Object& player = slideIn(6, tags::player);
        run(0.6f);
        ASSERT_TRUE(fence.broken);
        const Ref<Object> fragments = fence.fragmentd;
        player.destroy();
        bool everFrozen = false;
        // Six seconds at sixty frames a second outlast the longest wait of five. The pieces are
        // looked at after each frame because a frozen state can no longer be read once they have
        // gone.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            runFrames(1);
            if (fragments)
                for (const Ref<Body>& piece : fragments->getAllInChildren<Body>()) everFrozen |= piece->kinematic;
        }
        EXPECT_FALSE(held);
        EXPECT_EQ(bool(fragments), c.fragmentsStay);
        EXPECT_EQ(everFrozen, c.frozen);
        // Fragments that outlive their fence would otherwise lie in the next case's way.
        if (fragments) fragments->destroy();
        runFrames(1);
    }
}

// The trigger reaches down to 8 m and the balloon's top starts at 5.4 m, so at 3 m/s they touch
// after about 0.87 s: still there at 0.5 s, gone by 2 s.
TEST_F(StreetPropsTest, ABalloonGoesOnceItDriftsOutside) {
    Object& edge = world.create("Edge", {0, 10, 0});
    edge.setTag(tags::outside);
    edge.add<BoxCollider>(Vec3{4}).setTrigger();
    Object& balloon = world.create("Balloon", {0, 5, 0});
    balloon.add<SphereCollider>(0.4f);
    Body& body = balloon.add<Body>();
    body.useGravity = false;
    body.setVelocity({0, 3, 0});
    balloon.add<destroybaloon>();
    const Ref<Object> held = balloon;
    run(0.5f);
    EXPECT_TRUE(held);
    run(1.5f);
    EXPECT_FALSE(held);
}

TEST_F(StreetPropsTest, AnEffectTakesTheThirdColourOfItsList) {
    Object& effect = world.create("Effect");
    effect.add<ParticleSystem>();
    effect.add<getcolorfromarray>().color = {colors::white, colors::black, Color{1, 0, 0, 1}};
    runFrames(1);
    EXPECT_EQ(effect.get<ParticleSystem>()->startColor.low, (Color{1, 0, 0, 1}));
}

} // namespace
} // namespace korvanta::openworld

namespace korvanta::openworld {
namespace {

// Holds no expectation of its own; the drawn frame is handed to saveShot as a picture of the props
// side by side.
TEST_F(StreetPropsTest, TheStreetPropsLookTheirPart) {
    world.instantiate(content::picketFenceTemplate(), {.position = Vec3{-2.2f, 0, 10}});
    world.instantiate(content::wheelieBinTemplate(0), {.position = Vec3{0.2f, 0, 10}});
    world.instantiate(content::wheelieBinTemplate(1), {.position = Vec3{0.9f, 0, 10.1f}});
    world.instantiate(content::marketStallTemplate(0), {.position = Vec3{2.8f, 0, 10.5f}});
    Camera& lens = world.create("Camera", {-1, 1.7f, 4.5f}).setTag(Camera::mainTag).add<Camera>();
    lens.object().lookAt({0.3f, 0.9f, 10});
    runFrames(2);
    saveShot(drawFrame(world), "props-street");
}

} // namespace
} // namespace korvanta::openworld
