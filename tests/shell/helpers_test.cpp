/*
 * Exercises small helpers that hide objects after a time, light up a path, hold a knob to its
 * circle and switch a sound. Each test builds the few objects it needs in a fresh world, advances
 * frames or seconds, and looks at the objects themselves. The timers share one world and run in
 * turn, each starting after the one before has taken its object away.
 */
#include "platform/ui/joystick.h"
#include "shell/helpers/drawn_paths.h"
#include "shell/helpers/pointer_helpers.h"
#include "shell/helpers/sounds.h"
#include "shell/helpers/timers.h"
#include "support/world_test.h"

namespace korvanta::shell {
namespace {

using Helpers = WorldTest;

TEST_F(Helpers, EachTimerTakesItsObjectAwayOnTime) {
    const Ref<Object> next = world.create("next").setActive(false);
    ui::Joystick::dragfinger = true;
    input.setAxis(axes::verticalJoystick, 1);
    const struct {
        float seconds;
        std::function<void(Object&)> add;
    } timers[] = {
        {2, [](Object& o) { o.add<disableafter>(); }},
        {3, [&](Object& o) { o.add<disableafter1>().fadescreen = next; }},
        {0.3f, [](Object& o) { o.add<disablecoins>(); }},
        {1, [](Object& o) { o.add<disablepanelafter>(); }},
        {4, [](Object& o) { o.addWith<hideafter>([](hideafter& h) { h.time = 4; }); }},
        {0.5f, [&](Object& o) { o.addWith<hideafter1>([&](hideafter1& h) { h.time = 0.5f, h.obj = next; }); }},
        {1.5f, [](Object& o) { o.add<inactiveafter>(); }},
        {1, [](Object& o) { o.add<destroryafter>(); }},
    };
    for (const auto& [seconds, add] : timers) {
        // All use the name "timed" and are looked up by it, so one must be gone before the next is
        // added.
        add(world.create("timed"));
        // Checks just before and just after the moment: with 0.3 s the object is still there at
        // 0.25 s and gone by 0.35 s.
        run(seconds - 0.05f);
        EXPECT_TRUE(world.findByName("timed")) << seconds;
        run(0.1f);
        EXPECT_FALSE(world.findByName("timed")) << seconds;
    }
    EXPECT_TRUE(next->isActive());
    EXPECT_FALSE(ui::Joystick::dragfinger);
}

TEST_F(Helpers, TheHighlightWalksAlongThePath) {
    Object& path = world.create("path");
    for (int i = 0; i < 3; ++i) path.addChild("dot").add<SpriteRenderer>();
    path.add<DrawPathAnimation>();
    // Seven frames move the highlight on by one dot, and after the third dot it returns to the
    // first. The other two must not be red.
    for (const int lit : {1, 2, 0}) {
        runFrames(7);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(path.child(i).get<SpriteRenderer>()->color == colors::red, i == lit);
    }
}

TEST_F(Helpers, TheKnobStaysOnItsCircle) {
    auto& knob = world.create("knob").add<UIDragHandler>();
    knob.center = world.create("centre", {200, 200, 0});
    input.post(events::Finger{0, {200, 200}, TouchPhase::Began});
    input.post(events::Finger{0, {350, 200}, TouchPhase::Moved});
    runFrames(2);
    // The finger is 150 to the right of the centre, but the knob stops at 100, which puts it at
    // 300.
    EXPECT_THAT(knob.object().position(), IsNear(Vec3(300, 200, 0), 1e-3f));
}

TEST_F(Helpers, ASoundObjectFollowsBothSwitches) {
    // The checker sits on another object than the sound it switches, so it keeps running and can
    // turn the sound back on.
    const Ref<Object> sound = world.create("check").add<SoundCheckkkss>().SoundGmObj = world.create("sound");
    const auto playsWith = [&](const char* status, int paused) {
        prefs.setString("Sound Status", status);
        prefs.setInt("BikeSoundPause", paused);
        runFrames(1);
        return sound->isActive();
    };
    EXPECT_FALSE(playsWith("False", 0));
    // A blank status counts as on. The pause switch wins over the status, so "True" with a pause
    // of 1 is silent.
    EXPECT_TRUE(playsWith("", 0));
    EXPECT_FALSE(playsWith("True", 1));
}

} // namespace
} // namespace korvanta::shell
