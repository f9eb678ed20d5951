/*
 * Checks how clips, layers, blend trees and transitions move named child objects, call methods and
 * carry an object along. The fixture gives each test one object with two children and a listener;
 * animate adds an Animator to it, and the test advances the world before reading positions, state
 * names or the letters heard. The frame counts rest on 60 frames to the second. The last test
 * drives a clip through a ClipPlayer instead.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using Kind = StateMachine::Kind;

// Spells the order of its calls as letters, so one string comparison shows missing, repeated and
// misplaced events.
struct Listener final : Behaviour {
    std::string heard;
    void first() { heard += 'a'; }
    void middle() { heard += 'b'; }
    void last() { heard += 'c'; }
};

/// Holds "Top" and "Bottom" at that X.
Clip held(float x) { return Clip{}.move("Top", {{0, {x, 0, 0}}}).move("Bottom", {{0, {x, 0, 0}}}); }

Clip calling(float length, bool loops) {
    // The events are added latest first, so "abc" shows that they fire by time and not by order of
    // adding.
    return Clip{"Calls", length, loops}
        .on(length, "last", &Listener::last)
        .on(length / 2, "middle", &Listener::middle)
        .on(0.001f, "first", &Listener::first);
}

class AnimatorTest : public WorldTest {
protected:
    Animator& animate(StateMachine machine) { return thing.add<Animator>(share(std::move(machine))); }
    Animator& animate(Clip clip) { return animate({.layers = {{{{"Only", share(std::move(clip))}}}}}); }

    // The references below are made from this object, so it has to be declared before them.
    Object& thing = world.create("Thing");
    Object& top = thing.addChild("Top");
    Object& bottom = thing.addChild("Bottom");
    Listener& listener = thing.add<Listener>();
};

TEST_F(AnimatorTest, EventsFireOnceInEachPassAndInOrder) {
    struct Case {
        float length, speed;
        bool loops;
        int frames;
        const char* heard;
    };
    // After 140 frames a looping 1 s clip is 2.33 lengths in: two passes and the first event of
    // the third. At speed 2.5, 56 frames get equally far. The 0.007 s clip passes 2.38 times
    // within one frame, so a single step has to fire seven events.
    for (const Case& test : {Case{1, 1, true, 140, "abcabca"},
                             {1, 2.5f, true, 56, "abcabca"},
                             {1, 2.5f, false, 99, "abc"},
                             {0.007f, 1, true, 1, "abcabca"},
                             {0.007f, 1, false, 9, "abc"}}) {
        listener.heard.clear();
        Animator& animator = animate(calling(test.length, test.loops));
        animator.speed = test.speed;
        runFrames(test.frames);
        EXPECT_EQ(listener.heard, test.heard) << test.length << " s at speed " << test.speed;
        // Each case adds another Animator to the same object; left on, this one would go on
        // calling the listener.
        animator.setEnabled(false);
    }
}

TEST_F(AnimatorTest, NormalizedTimePassesOneAndCanBeReset) {
    Animator& animator = animate(Clip{"Slide", 0.5f}.move("Top", {{0, {}}, {0.5f, {1, 0, 0}}}, Ease::Linear));
    run(1);
    // Playing the state that is already current does not restart it: 1 s of a 0.5 s clip still
    // reads as 2.
    animator.play("Only");
    EXPECT_NEAR(animator.normalizedTime(), 2, 0.001f);
    EXPECT_EQ(top.localPosition().x, 1);
    animator.setNormalizedTime(0);
    run(0.25f);
    EXPECT_NEAR(top.localPosition().x, 0.5f, 0.001f);
}

TEST_F(AnimatorTest, RootMotionCoversTheClipsDistanceUnlessAListenerTakesIt) {
    Animator& animator = animate(Clip{.length = 0.7f, .loops = true, .travel = {{0, {}}, {0.7f, {0, 0, 2}}}});
    animator.appliesRootMotion = true;
    thing.setEuler({0, 90, 0});
    // Three passes of 0.7 s go 2 m each along the object's own Z, which the quarter turn points
    // along world X.
    runFrames(126);
    EXPECT_THAT(thing.position(), IsNear(Vec3(6, 0, 0), 0.001f));

    Vec3 handed;
    animator.onRootMotion.connect(listener, [&] { handed += animator.deltaPosition(); });
    runFrames(42);
    EXPECT_THAT(handed, IsNear(Vec3(2, 0, 0), 0.001f));
    EXPECT_NEAR(thing.position().x, 6, 0.001f);
}

TEST_F(AnimatorTest, ALayerMovesOnlyItsMaskAndByItsWeight) {
    Animator& animator =
        animate({.layers = {{{{"Base", share(held(1))}}}, {{{"Empty"}, {"Over", share(held(3))}}, 1, {"Top"}}}});
    // The upper layer starts in "Empty", which has no motion, so the base shows through even at
    // full weight.
    runFrames(1);
    EXPECT_EQ(top.localPosition().x, 1);
    animator.play("Over");
    for (const float weight : {1.f, 0.25f, 0.f}) {
        animator.setLayerWeight(1, weight);
        runFrames(1);
        EXPECT_FLOAT_EQ(top.localPosition().x, 1 + 2 * weight);
        EXPECT_EQ(bottom.localPosition().x, 1);
    }
}

TEST_F(AnimatorTest, ABlendTreeFollowsItsDampedParameter) {
    const Motion tree("Speed", {{0, share(held(0))}, {1, share(held(2))}, {3, share(held(10))}});
    Animator& animator = animate({{{"Speed", Kind::Float}}, {{{{"Moving", tree}}}}});
    // 2.5 lies three quarters of the way from 1 to 3, which gives 2 + 0.75 * 8 = 8. Values outside
    // the keys hold the end clips.
    for (const Vec2& test : {Vec2{-1, 0}, {0.5f, 1}, {2.5f, 8}, {9, 10}}) {
        animator.setFloat("Speed", test.x);
        runFrames(1);
        EXPECT_FLOAT_EQ(top.localPosition().x, test.y);
    }
    // Five steps of 0.02 s make up one damping time of 0.1 s, in which the gap from 9 to 10
    // shrinks to about 0.37.
    for (int step = 0; step < 5; ++step) animator.setFloat("Speed", 10, 0.1f, 0.02f);
    EXPECT_NEAR(animator.getFloat("Speed"), 9.63f, 0.01f);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndFade) {
    Animator& animator = animate({{{"Go", Kind::Trigger}, {"Mood", Kind::Int}},
                                  {{.states = {{"A", share(held(0)), {{"B", {when::set("Go")}, 0.5f}}},
                                               {"B", share(held(1)), {{"A", {}, 0, 1}}},
                                               {"C", share(held(5))}},
                                    .fromAnyState = {{"C", {when::equals("Mood", 2)}, 0}}}}});
    animator.setTrigger("Go");
    run(0.25f);
    // B counts as current from the start of the fade, while the pose is still halfway from 0 to 1.
    EXPECT_EQ(animator.currentState(), "B");
    EXPECT_NEAR(top.localPosition().x, 0.5f, 0.001f);
    // B leaves without a condition once it has played through; an unspent trigger would send A
    // back to B.
    run(1);
    EXPECT_EQ(animator.currentState(), "A") << "the trigger is used up";

    animator.setInt("Mood", 2);
    run(0.5f);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 0.001f) << "C is entered once";
    // Switching the object off and on starts the machine again at its first state.
    thing.setActive(false).setActive(true);
    runFrames(1);
    EXPECT_EQ(animator.currentState(), "A");
}

TEST_F(AnimatorTest, UnknownNamesAreStops) {
    Animator& animator = animate({{{"Speed", Kind::Float}}, {{{{"Only"}}}}});
    listener.guard("test", [&] { animator.play("Dance"); });
    // The parameter exists, but as a Float: the wrong kind stops just as an unknown name does.
    listener.guard("test", [&] { animator.setBool("Speed", true); });
    expectStop("no animation state \"Dance\"");
    expectStop("no animation parameter \"Speed\"");
}

TEST_F(AnimatorTest, ACopyMovesItsOwnObjects) {
    animate(Clip{}.move("Top", {{0, {}}, {1, {1, 0, 0}}}));
    runFrames(1);
    Object& twin = world.copy(thing);
    thing.setActive(false);
    run(1);
    EXPECT_EQ(twin.find("Top")->localPosition().x, 1);
    EXPECT_LT(top.localPosition().x, 0.1f);
}

TEST_F(AnimatorTest, AClipPlayerPlaysByNameThroughWholeTurnsAndWhilePaused) {
    auto& player = thing.add<ClipPlayer>();
    float value = 0;
    // Both ends of the turn are the same rotation, so the angles themselves have to be
    // interpolated to reach 270 degrees at 0.75 s.
    player.clips = {share(calling(1, false)
                              .turn("Top", {{0, {}}, {1, {0, 360, 0}}}, Ease::Linear)
                              .drive("", {{0, 0}, {1, 7}}, [&](Object&, float now) { value = now; }))};
    player.usesRealTime = true;
    world.time().setScale(0);
    player.play("Calls");
    run(0.75f);
    EXPECT_NEAR(top.euler().y, 270, 0.1f);
    run(0.5f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(listener.heard, "abc");
    EXPECT_EQ(value, 7);
}

} // namespace
} // namespace korvanta
