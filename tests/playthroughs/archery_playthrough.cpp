#include "archery/arrows.h"
#include "archery/bow.h"
#include "archery/keys.h"
#include "archery/level_rules.h"
#include "missions/keys.h"
#include "platform/device/device.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/game_time.h"
#include "platform/ui/graphics.h"
#include "platform/ui/screen.h"
#include "support/city_visit.h"
#include "support/playthrough.h"
#include "vehicles/keys.h"

namespace korvanta {
namespace {

using archery::ArcherController;
using archery::ArcherMovement;

/// Plays the archery range as a player does: drags to aim, holds the draw and lets go.
class ArcheryPlaythrough : public CityVisit {
protected:
    void openLevel(int level) {
        prefs().setInt(missions::keys::archeryLevel, level);
        if (started)
            restart("archery");
        else
            launch("archery");
        started = true;
        waitForScene("archery");
        step(12); // the targets come out
    }

    int score() { return prefs().getInt(archery::keys::currentScore); }
    ArcherController& bow() const { return *ArcherController::instance; }
    ArcherMovement& aim() const { return *bow().mousescript; }

    /// Turns the bow to `yaw` and `pitch` (degrees, up is positive) in one drag from the middle of the screen, held
    /// long enough to draw the bow fully, and lets go.
    void shootAt(float yaw, float pitch, float held = 1.0f, const std::function<void()>& atFullDraw = {}) {
        waitUntil(
            "the bow is ready", [&] { return !bow().firebool; }, 15);
        const Vec2 size = Vec2(world().host().device.display().size());
        const Vec2 from = size / 2.f;
        const Vec2 to = from + Vec2{(yaw - aim().rotationX) / aim().sensitivityX * size.y,
                                    (pitch - aim().rotationY) / aim().sensitivityY * size.y};
        Input& fingers = world().host().input;
        fingers.post(events::Finger{0, from, TouchPhase::Began});
        const int moving = 20, frames = int(held * 60);
        for (int frame = 1; frame <= frames; ++frame) {
            step();
            if (frame <= moving)
                fingers.post(events::Finger{0, lerp(from, to, float(frame) / moving), TouchPhase::Moved});
        }
        if (atFullDraw) atFullDraw();
        fingers.post(events::Finger{0, to, TouchPhase::Ended});
        step(2);
    }

    /// The yaw and pitch that put a normal arrow, which falls on its way, onto `target`.
    Vec2 aimFor(Vec3 target, bool falls) const {
        const Vec3 from = bow().object().position();
        const Vec3 to = target - from;
        const float along = length(Vec2{to.x, to.z});
        const float flight = along / bow().arrowSpeed;
        const float rise = falls ? 0.5f * 9.81f * flight * flight : 0;
        return {toDegrees(std::atan2(to.x, to.z)), toDegrees(std::atan2(to.y + rise, along))};
    }

    bool complete() { return sees("Level complete!"); }

    bool started = false;
};

TEST_F(ArcheryPlaythrough, EveryLevelIsWonByDraggingTheBowOntoItsTargets) {
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        openLevel(level);
        EXPECT_EQ(score(), 0);
        // The score reads first, out of the level's target.
        const archery::Archergamemanager& rules = *archery::Archergamemanager::instance;
        EXPECT_EQ(rules.currentscore->text, "0");
        EXPECT_EQ(rules.scoretext->text, "/" + std::to_string(rules.target[level]));
        EXPECT_LT(rules.currentscore->get<ui::Element>()->screenRect().max.x,
                  rules.scoretext->get<ui::Element>()->screenRect().min.x);
        const auto props = [&] {
            return world().findAllByTag("Pickup").size() + world().findAllByTag("balloon").size();
        };
        const std::size_t standing = props();
        int shots = 0;
        while (!complete() && shots < 30) {
            // The nearest thing that scores; boards are aimed at their gold, and moving ones a little ahead.
            Ref<Object> target;
            for (const std::string_view tag : {"balloon", "Pickup", "Center"})
                if (!target)
                    for (const Ref<Object>& found : world().findAllByTag(tag))
                        if (!target || found->position().z < target->position().z) target = found;
            ASSERT_TRUE(target) << "nothing to shoot at";
            const Vec3 was = target->position();
            step();
            const bool moving = distance(target->position(), was) > 0.001f;
            const float flight = distance(bow().object().position(), target->position()) / bow().arrowSpeed;
            if (moving) {
                // A moving board: aim at the middle of its track, and let go as it is about to come by.
                const Vec3 middle = target->parent()->parent()->position();
                const Vec3 spot{middle.x, target->position().y, target->position().z};
                const Vec2 turn = aimFor(spot, true);
                shootAt(turn.x, turn.y, 0.7f, [&] {
                    Vec3 last = target->position();
                    waitUntil(
                        "the board coming by",
                        [&] {
                            const Vec3 now = target->position(), ahead = now + (now - last) * 60.f * flight;
                            last = now;
                            return std::abs(ahead.x - spot.x) < 0.12f;
                        },
                        3.2f);
                });
            } else {
                const Vec2 turn = aimFor(target->position(), true);
                if (shots == 0 && level == 0)
                    shootAt(turn.x, turn.y, 1.2f, [&] { shot("archery-aim"); });
                else
                    shootAt(turn.x, turn.y);
            }
            ++shots;
            waitUntil(
                "the arrow lands", [&] { return complete() || !bow().firebool; }, 15);
        }
        EXPECT_TRUE(complete()) << shots << " shots, " << score() << " points";
        // What broke has been put up again.
        wait(2);
        EXPECT_EQ(props(), standing);
    }
}

TEST_F(ArcheryPlaythrough, APerfectShotScoresAHundredInSlowMotionAndAMissNothing) {
    openLevel(0);
    const Ref<Object> gold = world().findByTag("Center");
    ASSERT_TRUE(gold);
    // Resting the aim on the gold looses the slow-motion arrow, which flies straight.
    const Vec2 turn = aimFor(gold->position(), false);
    shootAt(turn.x, turn.y);
    waitUntil(
        "slow motion", [&] { return world().time().scale() < 0.1f; }, 2);
    waitUntil(
        "the arrow's camera",
        [&] {
            const auto arrow = archery::bulletRotation::insctance;
            return arrow && arrow->cam->isActive();
        },
        8);
    step(30);
    shot("archery-slow");
    waitUntil(
        "the hit", [&] { return score() > 0; }, 20);
    EXPECT_EQ(score(), 100);
    waitUntil(
        "the bow is ready", [&] { return !bow().firebool; }, 15);
    waitUntil(
        "time at its own pace", [&] { return world().time().scale() == 1; }, 5);
    EXPECT_FLOAT_EQ(world().time().fixedStep(), ArcherController::normalStep);

    // Far to the side, into the hedge: a miss, and the bow comes back.
    shootAt(35, 2);
    waitUntil(
        "the bow is ready", [&] { return !bow().firebool; }, 15);
    EXPECT_EQ(score(), 100);
    // A tap too short to draw looses nothing.
    shootAt(aim().rotationX, aim().rotationY, 0.3f);
    step(10);
    EXPECT_FALSE(bow().firebool);
}

TEST_F(ArcheryPlaythrough, RunningOutOfTimeFailsTheLevelAndTheCityIsOneTapAway) {
    openLevel(0);
    // The back key pauses, and then answers the panel's Resume.
    for (const bool paused : {true, false}) {
        press(Key::Escape);
        wait(1.5f);
        EXPECT_EQ(sees("The clock has stopped"), paused);
    }
    waitUntil(
        "the clock runs out", [&] { return sees("Out of time"); }, 70);
    EXPECT_TRUE(sees("00:00"));
    tap("City");
    waitForScene("openworld", 60);
}

TEST_F(ArcheryPlaythrough, NoShotFliesWhileThePauseOrADialogIsUp) {
    openLevel(0);
    const Ref<Object> gold = world().findByTag("Center");
    ASSERT_TRUE(gold);
    const Vec2 onGold = aimFor(gold->position(), false);
    const auto loosed = [&] {
        return bow().firebool || world().find<archery::arrowcollision>() || archery::bulletRotation::insctance;
    };
    // Pausing stops the clock at once; the panel comes a moment later, and the bow waits for the resume throughout.
    tap("Pause");
    shootAt(onGold.x, onGold.y);
    EXPECT_FALSE(loosed()) << "loosed with the clock stopped, before the pause panel was up";
    wait(1);
    ASSERT_TRUE(sees("The clock has stopped"));
    EXPECT_FALSE(canTap("Pause")) << "the driver's finger cannot reach what the panel covers";
    shootAt(onGold.x, onGold.y);
    EXPECT_FALSE(loosed()) << "loosed under the pause panel";
    tap("Resume");
    // Tapping a control draws no bow.
    tap("Pause");
    EXPECT_FALSE(bow().aiming);
    wait(1);
    tap("Resume");
    wait(0.5f);
    EXPECT_EQ(score(), 0);
    shootAt(onGold.x, onGold.y);
    EXPECT_TRUE(loosed()) << "the resumed range shoots again";
    waitUntil(
        "the hit", [&] { return score() > 0; }, 20);
    const int scored = score();

    waitUntil(
        "the clock runs out", [&] { return sees("Out of time"); }, 70);
    for (int shots = 0; shots < 3; ++shots) {
        shootAt(onGold.x, onGold.y);
        wait(8);
    }
    EXPECT_FALSE(loosed()) << "loosed under the fail panel";
    EXPECT_EQ(score(), scored);
    EXPECT_FALSE(complete());
    EXPECT_TRUE(sees("Out of time"));
}

TEST_F(ArcheryPlaythrough, ThePauseMenuStopsTheClockAndLeadsOnByEachOfItsButtons) {
    openLevel(0);
    const auto clock = [] { return archery::TimerScript::instance->timerText->text; };
    wait(2.5f);
    tap("Pause");
    wait(1);
    ASSERT_TRUE(sees("The clock has stopped"));
    const std::string stopped = clock();
    EXPECT_NE(stopped, "01:00");
    wait(2);
    EXPECT_EQ(clock(), stopped);
    tap("Resume");
    wait(2);
    EXPECT_NE(clock(), stopped) << "the clock runs again";
    EXPECT_FALSE(sees("The clock has stopped"));

    tap("Pause");
    wait(1);
    const std::string beforeRestart = clock();
    tap("Restart");
    step(3);
    waitForScene("archery");
    wait(0.5f);
    EXPECT_EQ(clock(), "00:59") << "the level from its start, not " << beforeRestart;
    EXPECT_FALSE(sees("The clock has stopped"));

    tap("Pause");
    wait(1);
    tap("Menu");
    waitForScene("menu");
    EXPECT_EQ(world().time().scale(), 1);
}

TEST_F(ArcheryPlaythrough, TheParkMarkerOpensTheRangeAtItsLevel) {
    prefs().setInt(vehicles::keys::startfirsttime, 1);
    reachCity();
    passIntro();
    const Ref<Object> markers = world().findByName("Archery markers");
    ASSERT_TRUE(markers);
    const Vec3 marker = markers->child(0).position();
    // Set down on the lawn a few steps short of it: the walk there is his.
    Object& him = *hero;
    him.setPosition(marker + Vec3{0, 0.2f, -6});
    if (const auto body = him.get<Body>()) body->setVelocity({});
    wait(0.5f);
    walkTowards(marker, "the archery offer", [&] { return canTap("Start"); });
    EXPECT_TRUE(sees("Archery Time Challenge"));
    tap("Start");
    waitForScene("archery", 30);
    EXPECT_EQ(prefs().getInt(missions::keys::archeryLevel), 0);
    EXPECT_EQ(prefs().getInt(archery::keys::currentScore), 0);
    EXPECT_TRUE(sees("/200"));
    // The banners of a range opened from the city leave the bow free.
    step(12);
    const Ref<Object> gold = world().findByTag("Center");
    ASSERT_TRUE(gold);
    const Ref<Object> over = ui::objectAt(world(), Vec2(world().host().device.display().size()) / 2.f);
    EXPECT_FALSE(over) << "the middle of the screen is covered by " << (over ? over->name() : "");
    const Vec2 turn = aimFor(gold->position(), false);
    shootAt(turn.x, turn.y);
    EXPECT_TRUE(bow().firebool || archery::bulletRotation::insctance) << "the bow shoots";
}

} // namespace
} // namespace korvanta
