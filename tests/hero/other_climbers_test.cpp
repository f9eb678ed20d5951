/*
 * Tries several climbing, hooking, pulling and flying components on one plain body, without the
 * full hero. Each test adds a component, fills in its fields by hand, feeds it input or calls it,
 * and then runs frames before reading positions, speeds and the component's own flags. The
 * distances in the tests rest on the fixture's geometry, above all on the near face of the wall at
 * z = 3.
 */
#include "common/tags.h"
#include "hero/climbing/other_climbers.h"
#include "hero/hook/other_hooks.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/joystick.h"
#include "support/world_test.h"

namespace korvanta::hero {
namespace {

/// A floor, a climbable wall at z = 3 and a body standing before it, facing it.
class ClimbersTest : public WorldTest {
protected:
    ClimbersTest() {
        // The slab is 1 m thick about y = -0.5, so its top is at y = 0, where the climber's feet
        // start.
        world.create("Floor", {0, -0.5f, 0}).add<BoxCollider>(Vec3{40, 1, 40});
        // The centre at z = 3.5 and a thickness of 1 put the near face at z = 3. The wall covers x
        // from -5 to 5 and y from 0 to 20.
        Object& wall = world.create("Wall", {0, 10, 3.5f});
        wall.setTag(tags::hookable);
        wall.add<BoxCollider>(Vec3{10, 20, 1});
        // Raising the capsule's centre by half its height puts the object's origin at the soles,
        // so a position of y = 0 means standing on the floor.
        climber.add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        Body& rigid = climber.add<Body>();
        rigid.mass = 75;
        // With rotation frozen, contacts and joints cannot topple him, and his facing changes only
        // when something sets it.
        rigid.frozenRotation = {true, true, true};
    }

    void key(Key which, bool down) { input.post(events::KeyChange{which, down}); }
    /// Runs until `done`, for at most that many seconds.
    void waitFor(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each frame, so nothing runs if it already holds. The
        // assertion afterwards fails the test when the time ran out first.
        for (float t = 0; t < seconds && !done(); t += frameSeconds) runFrames(1);
        ASSERT_TRUE(done());
    }

    // Member initialisers run before the constructor's body, so the body can already add
    // components to the climber; the world comes from the base class and is ready earlier still.
    Object& climber = world.create("Climber", {0, 0, 0});
};

TEST_F(ClimbersTest, TheWallClimbControllerTakesHoldInTheAirAndClimbsWithTheStick) {
    auto& climb = climber.add<ThirdPersonWallClimbController>();
    climb.posray = climber.addChild("Ray", {0, 1.2f, 0});
    // He starts off the floor and 0.8 m short of the wall, so holding on has to stop a fall as
    // well as close the gap.
    climber.setPosition({0.4f, 1.5f, 2.2f});
    runFrames(2);
    ASSERT_TRUE(climb.isClimbing) << "the wall within reach of the ray";
    EXPECT_FALSE(climber.get<Body>()->useGravity);
    EXPECT_NEAR(climber.position().z, 3 - ThirdPersonWallClimbController::offTheWall, 0.01f);
    EXPECT_GT(dot(climber.forward(), axis::forward), 0.99f) << "facing the wall";

    input.setAxis(axes::verticalJoystick, 1);
    const float from = climber.position().y;
    run(1);
    // One second of climbing makes the distance in metres equal to the speed; the 0.3 leaves room
    // for getting under way.
    EXPECT_NEAR(climber.position().y - from, climb.climbSpeed, 0.3f);
    input.setAxis(axes::verticalJoystick, 0);
    const float high = climber.position().y;
    run(1);
    EXPECT_LT(climber.position().y, high - 1) << "an idle stick lets him slide down";
    EXPECT_TRUE(climb.isClimbing) << "nothing lets go";
}

TEST_F(ClimbersTest, TheKeyboardClimberClimbsForItsTimeAndJumpsOffTheWall) {
    auto& climb = climber.add<Climbing>();
    climb.rb = climber.get<Body>();
    climb.orientation = climber;
    climb.climbSpeed = 3;
    // One second lies between the two readings below: after 0.5 s he still climbs, and after 0.5 +
    // 0.7 = 1.2 s the time has run out.
    climb.maxClimbTime = 1;
    climb.climbJumps = 1;
    climb.climbJumpUpForce = 300;
    climb.climbJumpBackForce = 400;
    climb.detectionLength = 1;
    climb.sphereCastRadius = 0.25f;
    climb.maxWallLookAngle = 30;
    climb.exitWallTime = 0.2f;
    // The wall is 0.8 m ahead, inside the detection length of 1 m.
    climber.setPosition({0, 0.1f, 2.2f});
    runFrames(2);
    EXPECT_TRUE(climb.wallFront);
    key(Key::W, true);
    run(0.5f);
    EXPECT_TRUE(climb.climbing);
    EXPECT_NEAR(climber.get<Body>()->velocity().y, 3, 0.3f);
    run(0.7f);
    EXPECT_FALSE(climb.climbing) << "its time is up";
    // The timer is refilled by hand while W is still held, so climbing resumes without a new key
    // press and the jump can be tried from the wall.
    climb.climbTimer = climb.maxClimbTime;
    run(0.2f);
    ASSERT_TRUE(climb.climbing);
    key(Key::Space, true);
    runFrames(2);
    EXPECT_TRUE(climb.exitingWall);
    EXPECT_EQ(climb.climbJumpsLeft, 0);
    // The wall lies towards +Z, so a jump off it shows as a negative speed along z.
    EXPECT_LT(climber.get<Body>()->velocity().z, -1) << "away from the wall";
    // This is longer than the exit time of 0.2 s, so the flag must have dropped again.
    run(0.3f);
    EXPECT_FALSE(climb.exitingWall);
}

TEST_F(ClimbersTest, TheGrapplingGunHangsThePlayerOnASpringFromWhereTheCameraLooks) {
    Object& view = world.create("Camera", {0, 1.6f, 0});
    // The target lies on the wall's face, so the point hit should have z = 3.
    view.lookAt({0, 8, 3});
    LineRenderer& rope = climber.add<LineRenderer>();
    auto& gun = climber.addWith<GrapplingGun>([&](GrapplingGun& g) {
        g.camera = view;
        g.player = climber;
        g.gunTip = climber.addChild("Tip", {0.3f, 1.2f, 0.3f});
    });
    runFrames(2);
    key(Key::MouseLeft, true);
    runFrames(2);
    ASSERT_TRUE(gun.IsGrappling());
    EXPECT_NEAR(gun.grapplePoint.z, 3, 0.01f);
    // From the floor at the origin to {0, 8, 3} is about 8.54 m, which makes the spring's limits
    // about 6.84 and 2.14 m. He hangs farther off than the upper limit, so the spring draws him
    // in. The tolerances allow for his moving in the frames since the shot.
    const float reach = distance(climber.position(), gun.grapplePoint);
    EXPECT_NEAR(gun.joint->maxDistance, 0.8f * reach, 0.05f);
    EXPECT_NEAR(gun.joint->minDistance, 0.25f * reach, 0.05f);
    // This has to stop the test on failure, because the second point is indexed below.
    ASSERT_EQ(rope.points.count(), 2);
    run(1);
    EXPECT_LT(distance(rope.points[1], gun.grapplePoint), 0.01f) << "the rope's end has reached the wall";
    key(Key::MouseLeft, false);
    runFrames(2);
    EXPECT_FALSE(gun.IsGrappling());
    EXPECT_TRUE(rope.points.empty());
    EXPECT_FALSE(climber.get<SpringJoint>());
}

TEST_F(ClimbersTest, PullObjectDrawsWhatTheCameraLooksAtAndFlyingControllerFliesWithTheStick) {
    // Crate, camera and puller stand in one line along z, with the camera looking along +Z at the
    // crate. The crate drops 0.2 m onto the floor and then reaches up to 0.6 m, so the view at 0.5
    // m still meets it.
    Object& crate = world.create("Crate", {3, 0.5f, 2});
    crate.setTag("target");
    crate.add<BoxCollider>(Vec3{0.6f});
    crate.add<Body>().mass = 1;
    Object& view = world.create("Camera", {3, 0.5f, -2});
    auto& pull = world.create("Puller", {3, 0.5f, -6}).addWith<PullObject>([&](PullObject& p) { p.mainCamera = view; });
    run(1);
    EXPECT_EQ(pull.targetObject, Ref(crate));
    EXPECT_LT(crate.position().z, 1.9f) << "drawn towards the puller";

    auto& fly = climber.add<FlyingController>();
    fly.rb = climber.get<Body>();
    climber.get<Body>()->useGravity = false;
    climber.setPosition({0, 5, -10});
    fly.isFlying = true;
    input.setAxis(axes::verticalJoystick, 1);
    run(1);
    EXPECT_NEAR(climber.position().z, -10 + fly.flyingSpeed, 0.5f);
    input.setAxis(axes::verticalJoystick, 0);
    input.setAxis(axes::horizontalJoystick, 1);
    run(2);
    EXPECT_NEAR(climber.euler().y, 2 * fly.rotationSpeed, 0.5f);
    // A roll is set by hand beyond the limit, and a single frame must bring it back to the limit.
    climber.setEuler({0, 0, 80});
    runFrames(1);
    EXPECT_NEAR(climber.localEuler().z, fly.maxRotationAngle, 0.5f) << "it rolls no further";
}

TEST_F(ClimbersTest, TheObjectHookPullsWhatHasAPlaceToStopThereAndLetsGo) {
    Object& crate = world.create("Crate", {8, 0.5f, 14});
    crate.setTag("Hookable_obj");
    crate.add<BoxCollider>(Vec3{1});
    crate.add<Body>().mass = 20;
    // Beside the wall, which is 10 m wide.
    Object& view = world.create("Camera", {8, 0.5f, 0});
    LineRenderer& rope = climber.add<LineRenderer>();
    auto& hook = climber.addWith<GrapplingHook1>([&](GrapplingHook1& h) {
        h.mainCamera = view;
        h.hookObj = climber.addChild("Hand", {0.3f, 1.2f, 0.3f});
        h.lr = rope;
    });
    // Nothing but the stopping place differs between this run and the next, so the change in
    // targeting can come only from that.
    runFrames(3);
    EXPECT_FALSE(hook.isTargeting) << "nowhere for it to stop";
    hook.stopposition = world.create("Stop", {8, 0.5f, 6});
    runFrames(3);
    ASSERT_TRUE(hook.isTargeting);
    hook.hooks();
    EXPECT_TRUE(hook.firedHook_obj);
    // The order matters: the release is awaited only after the hold has been seen, since before it
    // the flag is false as well and the second wait would end at once.
    waitFor([&] { return hook.isSecured_obj; }, 5);
    // A kinematic crate is not moved by gravity or contacts while it is drawn along; letting go
    // must hand it back to the physics.
    EXPECT_TRUE(crate.get<Body>()->kinematic);
    waitFor([&] { return !hook.isSecured_obj; }, 10);
    EXPECT_LT(distance(crate.position(), hook.stopposition->position()), 0.01f);
    EXPECT_FALSE(crate.get<Body>()->kinematic);
    EXPECT_FALSE(hook.hookTmp) << "the hook is gone";
}

} // namespace
} // namespace korvanta::hero
