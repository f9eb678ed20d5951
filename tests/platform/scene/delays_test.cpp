/*
 * Checks delayed calls, repeating calls, routines and tweens: when they fire, in what order, and
 * what ends them. The fixture gives each test one object with a plain component that owns the
 * delays, and a list of notes that records the order of events. Tests post work on the owner,
 * advance the world by frames or seconds and compare the notes.
 */
#include "platform/scene/tween.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Plain final : Behaviour {};

struct Delays : WorldTest {
    // Members are built in this order, and the owner needs the object.
    Ref<Object> object = world.create("owner");
    Ref<Plain> owner = object->add<Plain>();
    std::vector<std::string> notes;

    auto note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    // Both parameters are taken by value, since the routine outlives the call that starts it and a
    // reference could dangle.
    Routine after(Wait wait, std::function<void()> action) {
        co_await wait;
        action();
    }
};

TEST_F(Delays, StretchWithTheTimeScale) {
    const struct {
        float scale;
        // At 60 frames a second, 0.5 s is 30 frames, and at a tenth of the speed 300; -1 means
        // never. Keep scale 0 last: its calls are still pending when the pass ends and refer to
        // that pass's variables.
        int frames;
    } cases[] = {{1, 30}, {0.1f, 300}, {0, -1}};
    for (const auto& [scale, frames] : cases) {
        world.time().setScale(scale);
        const int begun = world.time().frame();
        int call = -1, routine = -1, real = -1;
        owner->callAfter("call", 0.5f, [&] { call = world.time().frame() - begun; });
        owner->startRoutine(after(wait::seconds(0.5f), [&] { routine = world.time().frame() - begun; }));
        owner->startRoutine(after(wait::realSeconds(0.5f), [&] { real = world.time().frame() - begun; }));
        runFrames(400);
        EXPECT_THAT((std::vector{call, routine, real}), ElementsAre(frames, frames, 30)) << "at scale " << scale;
    }
}

TEST_F(Delays, CallsFireByTimeThenByPostingAndAreCancelledByName) {
    owner->callAfter("late", 0.012f, note("late"));
    owner->callAfter("first", 0.01f, note("first"));
    // All the short delays fall due within one frame of about 0.017 s. This call runs before the
    // doomed one posted after it, and cancelling by name removes both that one and the one due in
    // 5 s.
    owner->callAfter("second", 0.01f, [&] {
        notes.push_back("second");
        owner->cancelCalls("doomed");
    });
    owner->callAfter("doomed", 0.01f, note("doomed"));
    owner->callAfter("doomed", 5, note("doomed"));
    runFrames(1);
    EXPECT_THAT(notes, ElementsAre("first", "second", "late"));
    EXPECT_FALSE(owner->isCallPending("doomed"));
}

TEST_F(Delays, ARepeatingCallKeepsItsBeatAndCanCancelItself) {
    int beats = 0;
    owner->callEvery("beat", 0.1f, 0.025f, [&] {
        if (++beats == 50) owner->cancelCalls();
    });
    run(1.1f);
    // The first beat comes at 0.1 s and 40 more fit in the remaining second. A beat lasts one and
    // a half frames, so counting each from the frame that ran it would lose beats.
    EXPECT_EQ(beats, 41);
    run(5);
    EXPECT_EQ(beats, 50);
}

TEST_F(Delays, WhatSurvivesDisablingDeactivationAndDestruction) {
    // The blows build on each other: the owner is still disabled in the second case, and its
    // destruction has to come last.
    const auto survivors = [&](const std::function<void()>& blow) {
        notes.clear();
        owner->callAfter("call", 0.1f, note("call"));
        owner->startRoutine(after(wait::seconds(0.1f), note("routine")));
        blow();
        run(0.2f);
        return notes;
    };
    EXPECT_THAT(survivors([&] { owner->setEnabled(false); }), ElementsAre("call", "routine"));
    // Deactivation ends the routine for good, and activating again does not bring it back; the
    // call stays.
    EXPECT_THAT(survivors([&] { object->setActive(false).setActive(true); }), ElementsAre("call"));
    EXPECT_THAT(survivors([&] { owner->destroy(); }), IsEmpty());
}

TEST_F(Delays, ARoutineThatEndsItsOwnObjectFinishesItsStretchAndIsFreed) {
    const auto token = std::make_shared<int>();
    // The token is a parameter, so the routine's frame owns it, and a use count back at 1 shows
    // that the frame was freed. The lambda needs a name because the routine reads its captures
    // after the first wait.
    const auto selfDestruct = [&](std::shared_ptr<int> /*held*/) -> Routine {
        co_await wait::frame();
        object->setActive(false).destroy();
        // The object can still be read until the next wait, where the routine ends.
        notes.push_back(object->name());
        co_await wait::frame();
        notes.push_back("never");
    };
    owner->startRoutine(selfDestruct(token));
    runFrames(3);
    EXPECT_THAT(notes, ElementsAre("owner"));
    EXPECT_FALSE(object);
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Delays, RoutinesNestAndAFaultEndsTheWholeChain) {
    bool open = false;
    const auto outer = [&]() -> Routine {
        notes.push_back("at once");
        co_await after(wait::until([&] { return open; }), note("opened"));
        // The fault rises from the inner routine and ends the outer one with it, so "never" is not
        // noted.
        co_await after(wait::endOfFrame(), [] { fail("slipped"); });
        notes.push_back("never");
    };
    owner->startRoutine(outer());
    runFrames(5);
    EXPECT_THAT(notes, ElementsAre("at once"));
    open = true;
    runFrames(2);
    EXPECT_THAT(notes, ElementsAre("at once", "opened"));
    expectStop("Plain.routine: slipped");
}

TEST_F(Delays, ATweenOvershootsAndLandsExactly) {
    owner->startRoutine(tweenPosition(object, {10, 0, 0}, 1, Ease::OutBack));
    run(0.6f);
    // The curve passes its target before settling, so x is beyond 10 here.
    EXPECT_GT(object->position().x, 10.5f);
    run(0.5f);
    // Exact equality, so the last step must set the target itself and leave no rounding behind.
    EXPECT_EQ(object->position(), Vec3(10, 0, 0));
}

} // namespace
} // namespace korvanta
