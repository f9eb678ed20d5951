/*
 * Moves a diver through a small world and checks his depth controls, the countdown, and what
 * rings, coins and the border do to his score and money. The fixture puts PlayerScuba on the diver
 * himself, while the up and down buttons sit on a separate object that points to him. Tests reach
 * the rules by carrying him through tagged triggers, and read the results from public fields, the
 * clock text and the preferences.
 */
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/ui/graphics.h"
#include "scuba/diver.h"
#include "support/world_test.h"

#include <climits>

namespace korvanta::scuba {
namespace {

class ScubaTest : public WorldTest {
protected:
    ScubaTest() {
        Object& made = world.create("Diver", {0, 0, 0});
        auto& body = made.add<Body>();
        // Kinematic and without gravity, so his height changes only when the controls or a test
        // move him and can be compared closely.
        body.kinematic = true;
        body.useGravity = false;
        made.add<CapsuleCollider>(0.35f, 1.8f, Vec3{0, 0.9f, 0});
        diver = made;
        rules = made.add<PlayerScuba>();
        clock = Ref<ui::Text>(made.addChild("Clock").add<ui::Text>());
        rules->timeText = clock;
        controls = world.create("Controls").add<player_up_down>();
        controls->player = diver;
    }

    /// A trigger with `tag` that the diver is then moved into, and out of again.
    void swimThrough(std::string_view tag) {
        Object& gate = world.create(std::string(tag), {0, 0, 20});
        gate.setTag(tag);
        gate.add<BoxCollider>(Vec3{2, 4, 2}).setTrigger();
        // The trigger gets a frame in the world before he arrives, so his move counts as entering
        // it.
        runFrames(1);
        diver->setPosition({0, 0, 20});
        runFrames(2);
        // Back to the start, so the next call begins outside its trigger again.
        diver->setPosition({0, 0, 0});
        runFrames(2);
        gate.destroy();
        runFrames(1);
    }

    Ref<Object> diver;
    Ref<PlayerScuba> rules;
    Ref<player_up_down> controls;
    Ref<ui::Text> clock;
};

TEST_F(ScubaTest, TheButtonsMoveHimATenthAFrameBetweenTheSurfaceAndTheDeep) {
    runFrames(1);
    // A step is allowed from 11.25 but not from 11.35, so five frames raise him by a single tenth.
    diver->setPosition({0, 11.25f, 0});
    controls->Onpressdown();
    controls->Ondown_down();
    runFrames(5);
    EXPECT_NEAR(diver->position().y, 11.35f, 0.001f) << "one step up, then none: with both held only rising happens";
    // The down button was never released, so letting go of up makes him sink: ten frames of 0.1
    // take 11.35 to 10.35.
    controls->Onpressup();
    runFrames(10);
    EXPECT_NEAR(diver->position().y, 10.35f, 0.001f);
    EXPECT_TRUE(lightingOf(world).fog.enabled);
    // The same holds at the bottom: one step is taken from -99.95, none from -100.05.
    diver->setPosition({0, -99.95f, 0});
    runFrames(5);
    EXPECT_NEAR(diver->position().y, -100.05f, 0.001f) << "and no further down";
}

TEST_F(ScubaTest, TheClockShowsASecondAheadAndStopsAtNought) {
    rules->timerIsRunning = true;
    runFrames(1);
    // 03:20 is 200 seconds, shown while slightly less than that is left.
    EXPECT_EQ(clock->text, "03:20");
    // Less time than ten frames take. The remainder must end at exactly 0 rather than below it.
    rules->timeRemaining = 0.05f;
    runFrames(10);
    EXPECT_EQ(clock->text, "00:00");
    EXPECT_EQ(rules->timeRemaining, 0);
    EXPECT_FALSE(rules->timerIsRunning);
}

TEST_F(ScubaTest, TheBorderFreezesTheClockAndCoinsAndRingsAreCounted) {
    rules->timerIsRunning = true;
    swimThrough(tags::checkpoint);
    swimThrough(tags::coins);
    EXPECT_EQ(rules->checkpoints, 1);
    EXPECT_EQ(rules->count, 1);
    swimThrough(tags::border);
    EXPECT_FALSE(rules->timerIsRunning);
    // Read after the border has been crossed, so it must stay equal to the last bit over the next
    // 30 frames.
    const float left = rules->timeRemaining;
    runFrames(30);
    EXPECT_EQ(rules->timeRemaining, left);
}

TEST_F(ScubaTest, ALevelWithARingGoalEndsAtItsRingAndPaysForThoseBefore) {
    prefs.setInt(keys::scubaLevel, 6);
    rules->timerIsRunning = true;
    // On level 6 ten rings are passed and paid for; the eleventh ends the run.
    for (int k = 0; k < 10; ++k) swimThrough(tags::checkpoint);
    EXPECT_TRUE(rules->timerIsRunning);
    EXPECT_EQ(prefs.getInt(keys::cash), 10 * PlayerScuba::cashPerCheckpoint);
    swimThrough(tags::checkpoint);
    EXPECT_FALSE(rules->timerIsRunning);
}

TEST_F(ScubaTest, CashStopsAtTheLargestNumber) {
    prefs.setInt(keys::scubaLevel, 6);
    // Any payment on top of this would overflow an int, so the sum has to be capped.
    prefs.setInt(keys::cash, INT_MAX);
    rules->timerIsRunning = true;
    swimThrough(tags::checkpoint);
    EXPECT_EQ(prefs.getInt(keys::cash), INT_MAX);
}

TEST_F(ScubaTest, WhileHeEatsTheStickDoesNothing) {
    StateMachine eating;
    eating.parameters = {{"Forward", StateMachine::Kind::Float}};
    // "Eat" is the only state in the layer, so the animator can be in no other when Move is
    // called.
    eating.layers.push_back({{{"Eat", Motion()}}});
    diver->add<Animator>(share(std::move(eating)));
    auto& body = diver->add<ThirdPersonCharacter1>();
    runFrames(1);
    body.Move(axis::forward, false, false);
    EXPECT_EQ(diver->position(), Vec3{});
}

} // namespace
} // namespace korvanta::scuba
