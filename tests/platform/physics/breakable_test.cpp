/*
 * Builds a destructible prop, strikes it until it breaks and checks what is left in the world. The
 * fixture stands the whole form on the ground, gives a builder for the pieces that replace it and
 * connects a counter to the broken signal. Blows add up in the prop; the one that reaches the
 * strength swaps the whole for the pieces, and after a delay both pieces and prop are gone.
 */
#include "platform/physics/body.h"
#include "platform/physics/breakable.h"
#include "platform/physics/collider.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

/// Counts its prop's breaks.
class BreakCounter final : public Behaviour {
public:
    int breaks = 0;
    void count() { ++breaks; }
};

/// A prop on the ground that takes three blows, with four pieces round it.
class BreakableTest : public WorldTest {
protected:
    BreakableTest() : prop(world.create("Prop", {0, 0, 0})) {
        addGround(world);
        Object& whole = prop.addChild("Whole");
        whole.add<BoxCollider>(Vec3{1}, Vec3{0, 0.5f, 0});
        breakable = prop.addWith<Breakable>([&](Breakable& made) {
            made.strength = 3;
            made.whole = whole;
            made.pieces = {
                "Pieces", [](Object& root) {
                    // Each piece stands 0.4 from the prop's upright axis, on a side of its own, so
                    // it has a clear direction to fly out in.
                    for (const Vec3& at : {Vec3{0.4f, 0.5f, 0}, {-0.4f, 0.5f, 0}, {0, 0.5f, 0.4f}, {0, 0.5f, -0.4f}}) {
                        Object& piece = root.addChild("Piece", at);
                        piece.add<BoxCollider>(Vec3{0.2f});
                        piece.add<Body>();
                    }
                }};
        });
        counter = prop.add<BreakCounter>();
        breakable->broken.connect(*counter, &BreakCounter::count);
    }

    Object& prop;
    Ref<Breakable> breakable;
    Ref<BreakCounter> counter;
};

TEST_F(BreakableTest, ItStandsUntilTheBlowsAddUpToItsStrengthThenFliesApartOnceAndIsClearedAway) {
    breakable->hit({.damage = 1});
    breakable->hit({.damage = 1});
    EXPECT_FALSE(breakable->isBroken());
    EXPECT_TRUE(breakable->whole->isActive());
    breakable->hit({.damage = 1, .force = 6});
    EXPECT_TRUE(breakable->isBroken());
    EXPECT_FALSE(breakable->whole->isActive());
    EXPECT_EQ(counter->breaks, 1);
    const Ref<Object> pieces = world.findByName("Pieces(Clone)");
    ASSERT_TRUE(pieces);
    // No frame has run since the blow, so the pieces must already have their speed when hit
    // returns.
    for (const Ref<Body>& piece : pieces->getAllInChildren<Body>()) {
        const Vec3 out = withY(piece->object().position(), 0);
        EXPECT_GT(dot(piece->velocity(), out), 0) << "each piece flies away from where it stood";
        EXPECT_GT(piece->velocity().y, 0) << "and up";
    }
    breakable->hit({.damage = 5});
    EXPECT_EQ(counter->breaks, 1) << "it breaks once";
    run(breakable->clearAfter + 0.1f);
    EXPECT_FALSE(pieces) << "the pieces are cleared away";
    EXPECT_FALSE(world.findByName("Prop")) << "and so is the prop";
}

TEST_F(BreakableTest, OnceBrokenItStandsInNobodysWay) {
    PlainCar car(world, {0, 0, -6});
    breakable->hit({.damage = 3});
    // At 6 for 2 s the car could cover 12 and reach z = 6; held up by the whole form, it would
    // stay short of 0.
    car.body.setVelocity({0, 0, 6});
    run(2);
    EXPECT_GT(car.object.position().z, 3) << "the car drove on through where it stood";
}

} // namespace
} // namespace korvanta
