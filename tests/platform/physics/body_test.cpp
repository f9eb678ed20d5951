/*
 * Plays small scenes in a test world and compares where bodies end up with figures worked out by
 * hand from mass, time, friction or spring. A test builds its props, sets the fields of their
 * bodies, lets time pass and reads back position, velocity or sleep. step advances frames of 0.02
 * s, which suits sums done per step, while run takes seconds and runFrames a number of frames.
 * Order matters: what is set after a push but before the next step can still change its result, as
 * mass does.
 */
#include "platform/physics/joints.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

class BodyTest : public WorldTest {
protected:
    /// A metre cube.
    Body& addCrate(Vec3 position) { return addBlock(world, position, Vec3{1}).setName("crate").add<Body>(); }
    // Leaves a body that only pushes and contacts can move, so its speed can be worked out exactly
    // and a spin does not fade.
    Body& addFloater(Vec3 position) {
        Body& body = addCrate(position);
        body.useGravity = body.interpolated = false;
        body.angularDrag = 0;
        return body;
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) world.runFrame(0.02f);
    }
};

// The mass counts as it is at the step, not at the call: it turns 4 after the push, yet Force
// gives 10 * 0.02 / 4 = 0.05 and Impulse 10 / 4 = 2.5. Acceleration gives 10 * 0.02 = 0.2 and
// VelocityChange the full 10. Two steps run, so a Force that lasted beyond the first would show
// double.
TEST_F(BodyTest, PushesActByTheirKindInTheCallThatMadeTheBody) {
    const std::pair<Push, float> speeds[] = {
        {Push::Force, 0.05f}, {Push::Acceleration, 0.2f}, {Push::Impulse, 2.5f}, {Push::VelocityChange, 10}};
    for (const auto& [push, speed] : speeds) {
        Body& body = addFloater({0, speed * 100, 0});
        body.object().setEuler({0, 90, 0});
        body.addLocalForce({0, 0, 10}, push);
        body.mass = 4;
        step(2);
        EXPECT_THAT(body.velocity(), IsNear(Vec3(speed, 0, 0), 1e-4f));
    }
    Body& spun = addFloater({});
    // The arm of -0.5 along x and the impulse along z give a turning impulse of 0.5 about y. A
    // cube of side 1 and mass 1 has inertia 1/6, hence 0.5 * 6 = 3.
    spun.addForceAt({0, 0, 1}, {-0.5f, 0, 0}, Push::Impulse);
    step();
    EXPECT_THAT(spun.angularVelocity(), IsNear(Vec3(0, 3, 0), 1e-3f));
    EXPECT_GT(spun.object().forward().x, 0);
}

// Drag takes 0.02 of the speed in each step, so 50 steps leave 10 * 0.98^50 = 3.64.
TEST_F(BodyTest, KeepsToItsDragItsFrozenAxesAndItsTurningCap) {
    Body& body = addFloater({});
    body.object().setEuler({0, 90, 0});
    body.drag = 1;
    body.frozenPosition.y = true;
    // Rotation freezes about the body's own axes. After the quarter turn the free z axis points
    // along world x, so the spin that remains lies on x, cut from 100 to 7.
    body.frozenRotation = {true, true, false};
    body.setVelocity({10, 10, 0}).addTorque({100, 100, 100}, Push::VelocityChange);
    step(50);
    EXPECT_THAT(body.velocity(), IsNear(Vec3(3.64f, 0, 0), 0.01f));
    EXPECT_THAT(body.angularVelocity(), IsNear(Vec3(7, 0, 0), 0.01f));
}

TEST_F(BodyTest, RefusesWhatIsNotFinite) {
    Body& body = addFloater({});
    EXPECT_THROW(body.addForce({NAN, 0, 0}), Fault);
    EXPECT_THROW(body.addForceAt(axis::up, {INFINITY, 0, 0}), Fault);
    EXPECT_THROW(body.setVelocity({0, INFINITY, 0}), Fault);
    EXPECT_THROW(body.moveTo({0, NAN, 0}), Fault);
    // Mass is a plain field, so unlike the calls above it cannot throw; a bad value is found only
    // when the world steps.
    body.mass = NAN;
    step(2);
    expectStop("a mass or a drag that is not finite");
    EXPECT_EQ(body.object().position(), Vec3{});
}

TEST_F(BodyTest, GlidesEvenlyAndLosesNoGroundWhenTurnedInEveryFrame) {
    Body& body = addFloater({});
    body.interpolated = true;
    body.setVelocity({6, 0, 0});
    runFrames(3);
    // A frame lasts 1/60 s and a physics step 0.02 s, so the 0.1 per frame has to come from
    // interpolation, and turning the object must not throw it back to the last step.
    for (int i = 0; i < 30; ++i) {
        const float before = body.object().position().x;
        body.object().rotate({0, 1, 0});
        runFrames(1);
        ASSERT_NEAR(body.object().position().x - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(body.object().euler().y, 30, 0.01f);
    body.object().setPosition({0, 50, 0});
    runFrames(1);
    EXPECT_THAT(body.object().position(), IsNear(Vec3(0, 50, 0), 0.13f));
}

TEST_F(BodyTest, SleepsAtRestAndFallsWhenItsSupportGoes) {
    Object& ground = addGround(world);
    Body &lower = addCrate({0, 1, 0}), &upper = addCrate({0, 2.2f, 0});
    run(5);
    EXPECT_TRUE(upper.isSleeping());
    EXPECT_THAT(upper.object().position(), IsNear(Vec3(0, 1.5f, 0), 0.02f));
    // The upper crate is asleep here, so taking away its support has to wake it.
    lower.object().destroy();
    run(4);
    EXPECT_NEAR(upper.object().position().y, 0.5f, 0.01f);
    ground.setActive(false);
    run(1);
    EXPECT_LT(upper.object().position().y, -3);

    Body& balloon = addFloater({});
    run(3);
    balloon.useGravity = true;
    run(1);
    EXPECT_LT(balloon.object().position().y, -3);
}

TEST_F(BodyTest, RidesInASeatWhileKinematicAndWalksOffAfterwards) {
    addGround(world);
    PlainCar car(world);
    Object& hero = world.create("hero", {3, 0, 0});
    Body& body = hero.add<Body>();
    body.frozenRotation = allAxes;
    Collider& capsule = hero.add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
    run(1);
    body.kinematic = true;
    capsule.setEnabled(false);
    hero.setParent(car.object).setLocalPosition({0, 0.5f, 0});
    car.control(1000, 0, 5);
    run(3);
    EXPECT_GT(car.forwardSpeed(), 8);
    EXPECT_THAT(hero.localPosition(), IsNear(Vec3(0, 0.5f, 0), 1e-4f));

    hero.setParent(nullptr).translate({-3, 0, 0});
    const Vec3 leftAt = withY(hero.position(), 0);
    // After a second on foot the hero is still within 0.05 of this spot, so the body must not
    // inherit the speed of the ride.
    body.kinematic = false;
    capsule.setEnabled(true);
    run(1);
    EXPECT_THAT(hero.position(), IsNear(leftAt, 0.05f));
}

TEST_F(BodyTest, AKinematicMovePushesWhatIsInTheWay) {
    Body &pusher = addFloater({}), &crate = addFloater({1.2f, 0, 0});
    pusher.kinematic = true;
    // A move of 0.04 in 0.02 s is a speed of 2, which the crate takes on. The step sits in the
    // increment, so each target is reached before the next is given.
    for (int i = 1; i <= 50; ++i, step()) pusher.moveTo({0.04f * i, 0, 0});
    EXPECT_EQ(pusher.object().position(), Vec3(2, 0, 0));
    EXPECT_NEAR(crate.velocity().x, 2, 0.1f);
}

TEST_F(BodyTest, ACopyIsAWholeBodyOfItsOwn) {
    addGround(world);
    PlainCar car(world);
    run(1);
    Object& twin = world.copy(car.object, {.position = Vec3{10, 1, 0}});
    twin.get<Body>()->setVelocity({0, 0, 5});
    run(2);
    EXPECT_NEAR(twin.position().y, car.object.position().y, 0.01f);
    EXPECT_GT(twin.position().z, 8);
    EXPECT_LT(car.body.speed(), 0.01f);
}

TEST_F(BodyTest, NothingFastPassesThroughAThinWall) {
    addBlock(world, {0, 0, 30}, {20, 400, 0.05f});
    world.create("sheet", {300, 0, 30}, fromEuler(-90, 0, 0)).add<MeshCollider>(gridMesh(400, 4));
    const std::pair<Vec3, float> missiles[] = {{{1.8f, 1, 4.2f}, 240 / 3.6f}, {{0.02f, 0.02f, 0.8f}, 100}};
    std::vector<Body*> bodies;
    for (const float x : {0.f, 300.f})
        for (const auto& [size, speed] : missiles)
            for (int i = 0; i < 8; ++i) {
                // Heights 2 apart keep the missiles clear of one another. At 100 a pellet covers 2
                // in a step, forty times the wall's thickness; starting points 0.27 apart make the
                // steps end at different distances from the wall.
                Body& body = addBlock(world, {x, speed - 80 + 2.f * i, 0.27f * i}, size).add<Body>();
                body.useGravity = false;
                bodies.push_back(&body.setVelocity({0, 0, speed}));
            }
    run(1);
    for (const Body* body : bodies) EXPECT_LT(body->object().position().z, 30) << body->object().position().x;
}

TEST_F(BodyTest, SlidesOverSeamsAndFeelsItsMaterial) {
    // The slabs run from z = -10 to 30 and the mesh on to 70, tops level at 0. At 12 for 5 s the
    // skater gets to 60, over the seams and on to the mesh.
    for (int i = 0; i < 20; ++i) addBlock(world, {0, -0.5f, 2.f * i - 9}, {40, 1, 2});
    world.create("mesh", {0, 0, 50}).add<MeshCollider>(gridMesh(40, 20));
    const auto ice = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"ice", 0, 0, Combine::Minimum});
    Body &skater = addCrate({0, 0.5f, 0}), &crate = addCrate({5, 0.5f, 0}),
         &ball = world.create("ball", {-5, 0.3f, 0}).add<Body>();
    skater.get<Collider>()->material = ball.object().add<SphereCollider>(0.3f).material = ice;
    run(0.5f);
    for (Body* body : {&skater, &crate, &ball}) body->setVelocity({0, 0, 12});
    for (int i = 0; i < 300; ++i, runFrames(1))
        for (const Body* body : {&skater, &ball}) ASSERT_THAT(body->velocity(), IsNear(Vec3(0, 0, 12), 0.45f)) << i;
    // Sliding stops after v^2 / (2 * friction * g), here 12.2, with 0.6 as the friction of a
    // collider given no material.
    EXPECT_NEAR(crate.object().position().z, 144 / (2 * 0.6f * 9.81f), 0.6f);
}

TEST_F(BodyTest, AJointKeepsItsAnchorAndItsLimits) {
    Body &post = addFloater({}), &limb = addCrate({0, 0, 0.9f});
    post.kinematic = true;
    Joint& joint = limb.object().add<Joint>();
    joint.connect(post);
    // In the limb's space this is the post's centre. The cubes overlap by 0.1 from the start, and
    // the joint has to hold all the same.
    joint.anchor = {0, 0, -0.9f};
    joint.lowLimit = {-10, 0, 0};
    joint.highLimit = {40, 0, 0};
    run(3);
    EXPECT_NEAR(limb.object().euler().x, 40, 1);
    EXPECT_THAT(limb.object().pointToWorld(joint.anchor), IsNear(Vec3{}, 0.01f));
    post.object().destroy();
    run(1);
    EXPECT_LT(limb.object().position().y, -3);
}

TEST_F(BodyTest, AChainOfLimbsThrownAtAWallStaysInOnePieceAndComesToRest) {
    addGround(world);
    addBlock(world, {0, 0, 8}, {50, 20, 1});
    List<Object*> limbs;
    for (int i = 0; i < 5; ++i) {
        // Each further limb is a child of the one before, so its local position shows the state of
        // the joint: it would drift from (0, 0.4, 0) if the chain came apart.
        Object& limb = i == 0 ? world.create("limb", {0, 1, 0}, fromEuler(60, 20, 0))
                              : limbs.back()->addChild("limb", {0, 0.4f, 0});
        limb.add<CapsuleCollider>(0.07f, 0.4f, Vec3{0, 0.2f, 0});
        limb.add<Body>().setVelocity({0, 0, 25}).mass = 10.f - 2 * i;
        limbs.push_back(&limb);
        if (i == 0) continue;
        Joint& joint = limb.add<Joint>();
        joint.connect(limb.parent()->get<Body>());
        joint.lowLimit = -(joint.highLimit = {60, 20, 30});
        joint.damper = 1;
    }
    for (int frame = 0; frame < 400; ++frame, runFrames(1))
        for (int i = 1; i < limbs.count(); ++i) ASSERT_THAT(limbs[i]->localPosition(), IsNear(Vec3(0, 0.4f, 0), 0.15f));
    EXPECT_LT(limbs.back()->get<Body>()->speed(), 0.1f);
}

TEST_F(BodyTest, ARopeStretchesByTheWeightOverItsSpring) {
    Body& body = addCrate({0, -3, 0});
    SpringJoint& rope = body.object().add<SpringJoint>();
    // With no body connected this is a point in the world. The rope is slack until the crate hangs
    // 4 below it, then stretches until spring * massScale * stretch equals the weight: 9.81 /
    // 20.25 = 0.48 for a mass of 1.
    rope.setConnectedAnchor({});
    rope.maxDistance = 4;
    rope.spring = rope.massScale = 4.5f;
    rope.damper = 7;
    run(12);
    EXPECT_NEAR(body.object().position().y, -4 - 9.81f / square(4.5f), 0.01f);
    rope.destroy();
    run(1);
    EXPECT_LT(body.object().position().y, -8);
}

TEST(PhysicsRunTest, TwoRunsEndAlike) {
    const auto play = [] {
        TestWorld test;
        addGround(test.world);
        // The offsets come from the world's own generator, so both runs start alike and the hashes
        // can be compared.
        for (int i = 0; i < 30; ++i)
            addBlock(test.world, {test.world.random().range(-1.f, 1.f), 1.f + i, 15}, Vec3{0.8f}).add<Body>();
        PlainCar(test.world).control(1500, 0);
        test.run(5);
        return test.world.stateHash();
    };
    EXPECT_EQ(play(), play());
}

} // namespace
} // namespace korvanta
