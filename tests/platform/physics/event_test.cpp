/*
 * Moves a runner with a round nose through or against a thin gate and reads back which callbacks
 * came and in what order. Witnesses sit on the gate, on the body and on the nose, a child of the
 * body, so one meeting is heard from several sides. The gate starts as a trigger and can be made
 * solid. Tests set a velocity or a position, let time pass and compare the noted lines.
 */
#include "support/physics_props.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each kind of event once in a row, as "<event> <other>".
struct Witness final : Behaviour {
    std::vector<std::string> seen;
    Collision impact;
    std::function<void(Collider&)> onEnter;

    void note(const std::string& event, const Collider& other) {
        const std::string line = event + ' ' + other.name();
        // Only stay is thinned out, since it repeats for as long as a contact lasts. The whole
        // list is searched, so a second visit adds enter and exit but no second stay.
        if (event != "stay" || std::ranges::count(seen, line) == 0) seen.push_back(line);
    }
    void onTriggerEnter(Collider& other) override {
        note("enter", other);
        // The hook runs after the note is made, because it may destroy the collider it is handed.
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(const Collision& collision) override {
        impact = collision;
        note("hit", *collision.collider);
    }
    void onCollisionStay(const Collision& collision) override { note("stay", *collision.collider); }
    void onCollisionExit(const Collision& collision) override { note("part", *collision.collider); }
};

class PhysicsEventTest : public WorldTest {
protected:
    PhysicsEventTest() { body.useGravity = false; }

    Object& gate = addBlock(world, {0, 0, 3}, {4, 4, 0.1f}).setName("gate");
    Collider& gateCollider = gate.get<Collider>()->setTrigger();
    Body& body = world.create("runner").add<Body>();
    Collider& nose = body.object().addChild("nose").add<SphereCollider>(0.3f);
    Witness &atGate = gate.add<Witness>(), &atBody = body.object().add<Witness>(),
            &atNose = nose.object().add<Witness>();
};

TEST_F(PhysicsEventTest, ATriggerTellsBothCollidersAndTheBody) {
    addBlock(world, {2, 0, 3}, Vec3{1}); // Reaches into the gate, but neither has a body.
    // A disabled behaviour still gets its trigger events, as the first check shows.
    atGate.setEnabled(false);
    body.setVelocity({0, 0, 5});
    run(1);
    EXPECT_THAT(atGate.seen, ElementsAre("enter nose", "stay nose", "exit nose"));
    EXPECT_THAT(atNose.seen, ElementsAre("enter gate", "stay gate", "exit gate"));
    EXPECT_EQ(atBody.seen, atNose.seen);
}

/// Hears only that something came.
struct Doorbell final : Behaviour {
    int rung = 0;
    void onTriggerEnter(Collider& /*other*/) override { ++rung; }
};

TEST_F(PhysicsEventTest, EachClassHearsWhatItListensForHoweverDeafItsNeighbours) {
    Doorbell& bell = body.object().add<Doorbell>();
    for (const float speed : {5.f, -5.f}) {
        body.setVelocity({0, 0, speed});
        run(1.5f);
    }
    EXPECT_EQ(bell.rung, 2) << "deaf to staying and leaving, it still hears each coming";
    EXPECT_THAT(atBody.seen, ElementsAre("enter gate", "stay gate", "exit gate", "enter gate", "exit gate"))
        << "its neighbour hears all, staying too";
}

TEST_F(PhysicsEventTest, NothingIsTooFastForATrigger) {
    // The nose moves 2 in a step, from z = 2 to 4, while it touches the gate only between 2.65 and
    // 3.35. It comes and goes within one step, so there is no stay to tell.
    body.setVelocity({0, 0, 100});
    run(0.2f);
    EXPECT_THAT(atGate.seen, ElementsAre("enter nose", "exit nose"));
}

TEST_F(PhysicsEventTest, SwitchingOffSendsNoExitAndSwitchingOnEntersAgain) {
    body.kinematic = true;
    body.object().setPosition({0, 0, 3});
    run(0.1f);
    gate.setActive(false);
    run(0.1f);
    gate.setActive(true);
    run(0.1f);
    // Destroying the nose inside the gate sends no exit either, so the lists still end in enter.
    nose.destroy();
    run(0.1f);
    EXPECT_THAT(atBody.seen, ElementsAre("enter gate", "stay gate", "enter gate"));
    EXPECT_THAT(atGate.seen, ElementsAre("enter nose", "stay nose", "enter nose"));
}

TEST_F(PhysicsEventTest, AMovingBodyMeetsAStillTriggerMovedOntoItAndLeavesItWhenItGoes) {
    // A body remembers what stands still round it; moving or removing any of that is still felt.
    body.setVelocity({0.2f, 0, 0});
    gate.setPosition({20, 0, 20});
    run(0.5f);
    EXPECT_THAT(atBody.seen, IsEmpty());
    gate.setPosition(body.object().position());
    run(0.1f);
    gate.setPosition({20, 0, 20});
    run(0.1f);
    gate.setPosition(body.object().position());
    run(0.1f);
    gate.destroy();
    run(0.1f);
    EXPECT_THAT(atBody.seen, ElementsAre("enter gate", "stay gate", "exit gate", "enter gate"));
}

TEST_F(PhysicsEventTest, ACallbackMayRemoveWhatItIsToldOf) {
    // The tail lies exactly where the nose does, so both reach the gate in the same step. The
    // first event destroys their body, and the one still due for the tail must be dropped.
    body.object().addChild("tail").add<SphereCollider>(0.3f);
    atGate.onEnter = [&](Collider& other) {
        other.body()->object().setActive(false).destroy();
        gateCollider.setTrigger(false);
        Physics::of(world).overlapSphere({}, 10);
    };
    body.setVelocity({0, 0, 5});
    run(1);
    EXPECT_THAT(atGate.seen, ElementsAre("enter nose"));
}

TEST_F(PhysicsEventTest, AContactCarriesPointsNormalsAndTheSpeedOfTheImpact) {
    gateCollider.setTrigger(false);
    // At 60 the nose covers 1.2 in a step, twelve times the gate's thickness, and must still stop
    // at the near face, 3 - 0.05 = 2.95. The speed told is the one before the impact, seen from
    // the gate as the other's less its own.
    for (const float speed : {1.7f, 8.f, 60.f}) {
        atGate.seen.clear();
        body.setVelocity({0, 0, speed}).object().setPosition({});
        run(2);
        EXPECT_THAT(atGate.impact.relativeVelocity, IsNear(Vec3(0, 0, speed), 0.01f));
        EXPECT_EQ(&atGate.impact.object(), &body.object());
        EXPECT_EQ(atBody.impact.ownCollider, Ref(nose));
        EXPECT_THAT(atBody.impact.contacts[0].normal, IsNear(axis::back, 0.01f));
        EXPECT_THAT(atBody.impact.contacts[0].point, IsNear(Vec3(0, 0, 2.95f), 0.05f));
        body.setVelocity({0, 0, -2});
        run(0.2f);
        EXPECT_THAT(atGate.seen, ElementsAre("hit nose", "stay nose", "part nose"));
    }
}

TEST_F(PhysicsEventTest, LayersThatAreSwitchedApartNeitherTouchNorTrigger) {
    addBlock(world, {0, 0, 5}, Vec3{1}).setLayer(9);
    gate.setLayer(9);
    run(0.1f);
    // The layer that counts is that of the collider's object, not of its body. It changes after a
    // short run, so the new layer has to reach a collider already in play.
    nose.object().setLayer(8);
    Physics::of(world).setLayersCollide(9, 8, false);
    body.setVelocity({0, 0, 20});
    run(0.5f);
    EXPECT_GT(body.object().position().z, 9);
    EXPECT_THAT(atBody.seen, IsEmpty());

    Physics::of(world).setLayersCollide(8, 9, true);
    body.setVelocity({0, 0, -20});
    run(0.5f);
    // On the way back the far face of the block stops the nose: 5.5 + 0.3 = 5.8.
    EXPECT_NEAR(body.object().position().z, 5.8f, 0.02f);
}

} // namespace
} // namespace korvanta
