/*
 * Tests the small components that move, turn, draw or switch things, by letting simulated time
 * pass and comparing the result with the rate times the time. Where a movement has an end, the
 * test runs well beyond the time needed, so that overshooting would show. The gate and the eating
 * game work through trigger contacts instead. The eating game has its own fixture, because its
 * count is static and must be reset before each test.
 */
#include "common/tags.h"
#include "parking/chasers.h"
#include "parking/eating_game.h"
#include "parking/guidance.h"
#include "parking/lines.h"
#include "parking/mouse_look.h"
#include "parking/scene_hooks.h"
#include "parking/turners.h"
#include "platform/animation/animator.h"
#include "platform/navigation/agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "support/world_test.h"

namespace korvanta::parking {
namespace {

class Movers : public WorldTest {};

TEST_F(Movers, ChasersReachTheirTargetAndStayOnIt) {
    // The chaser is given no reference to this object; the shared name is what links the two.
    world.create(chasedName, {0, 0, 30});
    Object& chaser = world.create("Chaser");
    auto& body = chaser.add<Body>();
    body.useGravity = false;
    body.mass = 3;
    chaser.add<SphereCollider>(0.5f);
    chaser.add<MoveToSpecificPosition>();
    runFrames(2);
    EXPECT_GT(chaser.position().z, 0.9f) << "up to a unit a step, then pushed";
    // At up to a unit a step, fifty steps a second could cover 100 units, so the 30 are soon done
    // and the rest of the time tests that it stays there.
    run(2);
    EXPECT_THAT(chaser.position(), IsNear(Vec3{0, 0, 30}, 0.01f));

    Object& glider = world.create("Glider");
    glider.add<Body>().kinematic = true;
    auto& mover = glider.add<movetotarget>();
    mover.target = world.create("Goal", {6, 0, 0});
    mover.speed = 3;
    run(1);
    EXPECT_NEAR(glider.position().x, 3, 0.2f);
    // Three seconds at speed 3 would be 9 units, but the goal is at 6, so the glider must stop on
    // it.
    run(2);
    EXPECT_THAT(glider.position(), IsNear(Vec3{6, 0, 0}, 1e-3f));
}

TEST_F(Movers, TurnersTurnAtTheirRates) {
    Object& spinner = world.create("Spinner");
    spinner.add<rotate>().axis = {0, 90, 0};
    Object& wheel = world.create("Wheel");
    wheel.add<roratewheel>();
    Object& tipper = world.create("Tipper");
    tipper.add<test>().rotateSpeed = 45;
    run(1);
    // About a quarter of the second's fifty steps turn it, each by 90 degrees a second.
    EXPECT_NEAR(spinner.euler().y, 90.f * 0.02f * 50 / 4, 5);
    // The wheel turns 5 degrees a frame, so its rate depends on the frame rate: sixty frames make
    // 300.
    EXPECT_NEAR(wheel.localEuler().x, 60 * 5 % 360, 0.5f);
    EXPECT_NEAR(tipper.euler().z, 45, 1);
    // At 45 degrees a second, three seconds would make 135, but the turn ends at 90.
    run(2);
    EXPECT_NEAR(tipper.euler().z, 90, 1e-3f) << "it lands exactly on its side";
}

TEST_F(Movers, ALineRunsThroughItsPoints) {
    Object& drawn = world.create("Line");
    drawn.add<LineRenderer>();
    auto& lines = drawn.add<Lines>();
    lines.points = {world.create("A", {0, 1, 0}), world.create("B", {0, 1, 5})};
    runFrames(1);
    EXPECT_EQ(drawn.get<LineRenderer>()->points, (List<Vec3>{{0, 1, 0}, {0, 1, 5}}));
    lines.points[1]->setPosition({2, 1, 5});
    // No frame runs after the point has moved, so this call itself has to read the positions
    // again.
    lines.UpdateLine();
    EXPECT_EQ(drawn.get<LineRenderer>()->points[1], (Vec3{2, 1, 5}));
}

TEST_F(Movers, TheMouseLooksAboutWithinThePitchBounds) {
    Object& head = world.create("Head");
    head.add<Body>();
    auto& look = head.add<MouseLook1>();
    input.setAxis("Mouse X", 1);
    input.setAxis("Mouse Y", 10);
    runFrames(1);
    // The rotation is frozen so that physics does not turn the head against the mouse.
    EXPECT_EQ(head.get<Body>()->frozenRotation, allAxes);
    EXPECT_EQ(look.rotationY, 60) << "clamped";
    // Looking up is a negative pitch, so 60 degrees up reads as 360 - 60 = 300.
    EXPECT_NEAR(head.localEuler().x, 300, 1e-3f);
    EXPECT_NEAR(head.localEuler().y, 15, 1e-3f);
    look.axes = MouseLook1::RotationAxes::MouseX;
    // Resets the pitch and keeps the yaw at 15. The mouse axis is still held at 1, so one more
    // frame adds another 15.
    head.setLocalEuler({0, 15, 0});
    runFrames(1);
    EXPECT_NEAR(head.localEuler().y, 30, 1e-3f);
}

TEST_F(Movers, TheGateOpensWhileThePlayerStaysAndTheAnimationHooksSwitchTheirAnimator) {
    StateMachine doors;
    doors.parameters = {{"dooropen", StateMachine::Kind::Bool}, {"doorclose", StateMachine::Kind::Bool}};
    // A single state without transitions is enough, because the test reads the two parameters and
    // not what they would play.
    doors.layers.push_back({{{"Shut", Motion()}}});
    Object& gate = world.create("Gate");
    auto& animator = gate.add<Animator>(share(std::move(doors)));
    Object& zone = world.create("Gate zone", {0, 0, 10});
    zone.add<BoxCollider>(Vec3{6, 4, 6}).setTrigger();
    zone.add<opengate>().gateobj = animator;
    Object& car = world.create("Car").setTag(tags::player);
    car.add<Body>().kinematic = true;
    car.add<BoxCollider>(Vec3{2, 1, 4});
    runFrames(1);
    car.setPosition({0, 0, 10});
    runFrames(2);
    // The two flags are kept opposite: entering sets one and clears the other, and leaving swaps
    // them.
    EXPECT_TRUE(animator.getBool("dooropen"));
    EXPECT_FALSE(animator.getBool("doorclose"));
    car.setPosition({0, 0, -20});
    runFrames(2);
    EXPECT_FALSE(animator.getBool("dooropen"));
    EXPECT_TRUE(animator.getBool("doorclose"));

    // The two hooks share a method name but do opposite things: this one switches the animator
    // off, the next one on.
    gate.add<animators1>().two = animator;
    gate.get<animators1>()->two_anim();
    EXPECT_FALSE(animator.isEnabled());
    gate.add<animators>().two = animator;
    gate.get<animators>()->two_anim();
    EXPECT_TRUE(animator.isEnabled());
}

/// The eating game, fed by food that falls onto the player's trigger.
class EatingGame : public WorldTest {
protected:
    EatingGame() {
        // Static, so whatever an earlier test ate would otherwise still be counted.
        sizein::i = 0;
        Object& player = world.create("Eater");
        player.add<Body>().kinematic = true;
        player.add<SphereCollider>(1).setTrigger();
        game = player.add<sizein>();
        // The order matters: the sizes are picked by their place in this list, from small to
        // large.
        for (const char* size : {"Small", "Medium", "Large"}) game->ch.push_back(player.addChild(size));
        runFrames(1);
    }
    void eat(std::string_view tag) {
        Object& food = world.create("Food", {0, 0, 0.2f});
        food.setTag(tag);
        food.add<SphereCollider>(0.1f);
        // One frame to be eaten and one to be gone, so that each piece makes one contact and is
        // counted once.
        runFrames(1);
        food.destroy();
        runFrames(1);
    }
    std::string shown() const {
        std::string sizes;
        for (const Ref<Object>& body : game->ch) sizes += body->isActiveSelf() ? '1' : '0';
        return sizes;
    }

    Ref<sizein> game;
};

TEST_F(EatingGame, BurgersGrowTheBodyGreensShrinkItAndOneBurgerTooManyEndsIt) {
    EXPECT_EQ(shown(), "100");
    // The size depends on the direction as well as the count. Growing, 2 brings medium and 4
    // large; shrinking, 3 brings medium and 2 small. A count of 3 reached by a burger changes
    // nothing, so it shows medium the first time and small the second.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"burger", "100"}, {"burger", "010"}, {"burger", "010"}, {"burger", "001"}, // 1, 2 (medium), 3, 4 (large)
        {"veg", "010"},    {"veg", "100"},                                          // 3 brings medium, 2 small
        {"burger", "100"}, {"burger", "001"}, {"burger", "000"},                    // 3, 4, and a fifth ends it
    };
    for (const auto& [food, sizes] : steps) {
        eat(food);
        EXPECT_EQ(shown(), sizes) << food << " to " << *sizein::i;
    }
    EXPECT_FALSE(game->death) << "cleared once the sizes are hidden";
}

TEST_F(EatingGame, AGreenOnAnEmptyStomachChangesNothingAndTheCountOutlivesTheEater) {
    eat("veg");
    // The count stops at 0, so a green eaten too early is not owed against the next burger.
    EXPECT_EQ(*sizein::i, 0);
    EXPECT_EQ(shown(), "100");
    eat("burger");
    game->object().destroy();
    runFrames(1);
    EXPECT_EQ(*sizein::i, 1) << "shared by every eater for the whole run";
}

TEST_F(Movers, ANavigationHolderFindsTheAgentOfItsObject) {
    Object& walker = world.create("Walker");
    auto& agent = walker.add<NavigationAgent>();
    auto& holder = walker.add<navag>();
    runFrames(1);
    EXPECT_EQ(holder.agent, Ref(agent));
}

} // namespace
} // namespace korvanta::parking
