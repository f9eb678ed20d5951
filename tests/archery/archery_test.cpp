/*
 * Plays the archery range and its bow in a test world, with stored scores and posted input in
 * place of a player. ArcheryTest builds the rules and the clock, which tests drive through the
 * stored score and updatepoints(). BowTest adds a bow and leaves the rules out, then draws by
 * mouse or finger and watches firebool and the number of arrows. Several tests also check that
 * slow motion gives back the time scale, the fixed step and the static flag.
 */
#include "archery/arrows.h"
#include "archery/bow.h"
#include "archery/keys.h"
#include "archery/level_rules.h"
#include "missions/keys.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/ui/graphics.h"
#include "support/world_test.h"

namespace korvanta::archery {
namespace {

class ArcheryTest : public WorldTest {
protected:
    /// The rules of a range with `levels` levels of `seconds` each and a target of 100, and no targets.
    void openRange(int levels = 2, float seconds = 1) {
        // A stored level must be written before this is called, as the countdown test does, for
        // the rules to pick it up.
        Object& holder = world.create("Range");
        text = Ref<ui::Text>(holder.addChild("Clock").add<ui::Text>());
        clock = holder.addWith<TimerScript>([&](TimerScript& made) {
            made.timerText = text;
            for (int k = 0; k < levels; ++k) made.totalTime.push_back(seconds);
        });
        // Targets and level builders are filled in step, one of each per level, since a level
        // number indexes these tables. The builders make nothing.
        rules = holder.addWith<Archergamemanager>([&](Archergamemanager& made) {
            for (int k = 0; k < levels; ++k) {
                made.target.push_back(100);
                made.levelprefebs.push_back({"Level", [](Object&) {}});
            }
        });
        // Both panels begin hidden, so a test that finds one active knows that the rules opened
        // it. They are in place before the clock starts.
        rules->levelcompletepanel = world.create("Complete").setActive(false);
        rules->levelfailpanel = world.create("Failed").setActive(false);
        clock->starttimer();
    }

    Ref<TimerScript> clock;
    Ref<Archergamemanager> rules;
    Ref<ui::Text> text;
};

TEST_F(ArcheryTest, AStoredLevelOutsideTheTableReadsAsTheFirst) {
    // With six levels the valid numbers are 0 to 5: 5 stays 5, while -1 and 6, just outside either
    // end, both read as 0.
    for (const auto& [stored, read] : {std::pair{-1, 0}, {0, 0}, {5, 5}, {6, 0}, {99, 0}}) {
        prefs.setInt(missions::keys::archeryLevel, stored);
        EXPECT_EQ(Archergamemanager::storedLevel(prefs, 6), read) << stored;
    }
}

TEST_F(ArcheryTest, TheCountdownStopsAtNoughtAndFailsTheLevelOnce) {
    // Level 7 does not exist in a range of two, so the rules must begin at level 0.
    prefs.setInt(missions::keys::archeryLevel, 7);
    openRange(2, 1);
    runFrames(1);
    // The text shows whole seconds rounded down, so it reads nought almost a second before the
    // level fails.
    EXPECT_EQ(text->text, "00:00"); // 0.98 s left
    EXPECT_EQ(rules->levelnum, 0);
    run(1.2f);
    EXPECT_TRUE(clock->levelfail);
    EXPECT_TRUE(rules->levelfailpanel->isActive());
    EXPECT_EQ(text->text, "00:00") << "never below nothing, though the last step overshoots";
    EXPECT_FALSE(rules->levelcompletepanel->isActive());
    // An arrow that lands after the clock ran out completes nothing behind the fail panel.
    prefs.setInt(keys::currentScore, 100);
    rules->updatepoints();
    EXPECT_FALSE(rules->levelcompletepanel->isActive());
}

TEST_F(ArcheryTest, ReachingTheTargetCompletesTheLevelOnceAndStopsTheClock) {
    openRange(1, 60);
    runFrames(2);
    prefs.setInt(keys::currentScore, 100);
    rules->updatepoints();
    EXPECT_TRUE(rules->levelcompletepanel->isActive());
    EXPECT_FALSE(clock->TimerStart);
    // The panel is closed by hand so that a second completion would show. The score of 180 is
    // still past the target of 100.
    rules->levelcompletepanel->setActive(false);
    prefs.setInt(keys::currentScore, 180);
    rules->updatepoints();
    EXPECT_FALSE(rules->levelcompletepanel->isActive()) << "a level completes once";
    // Pausing stops only the clock; resuming starts it again.
    rules->pausegame();
    // The world's time scale must stay at 1, so what runs on game time goes on behind the pause.
    EXPECT_EQ(world.time().scale(), 1);
    rules->resume();
    // The completed level had already stopped the clock, so a true flag here can only be the work
    // of resume().
    EXPECT_TRUE(clock->TimerStart);
}

/// A bow over an empty range, which looses plain arrows that fly forever unless something stops them.
class BowTest : public ArcheryTest {
protected:
    // openRange() is not called, so no clock or rules take part. The bow is set up completely
    // before the first frame runs.
    void SetUp() override {
        Object& root = world.create("Bow", {0, 1.5f, 0});
        bow = root.add<ArcherController>();
        bow->points = root.addChild("Nock", {0, 0, 1});
        bow->arrowSpawnPoint = root;
        const Template arrow{"Arrow", [](Object& made) {
                                 made.add<Body>().useGravity = false;
                                 made.add<SphereCollider>(0.05f);
                                 made.add<arrowcollision>().rb = made.get<Body>();
                             }};
        bow->arrows = {arrow, arrow};
        // The slow arrow carries bulletRotation instead of arrowcollision, so arrows() does not
        // count it.
        bow->slowmoarrow = {"Slow arrow", [](Object& made) {
                                made.add<Body>().useGravity = false;
                                made.add<SphereCollider>(0.05f);
                                made.add<bulletRotation>();
                            }};
        runFrames(1);
    }

    int arrows() { return int(world.findAll<arrowcollision>().size()); }

    Ref<ArcherController> bow;
};

TEST_F(BowTest, AClickDrawsAndLoosesOnceThoughItIsAlsoATouch) {
    // The button is held for one second, which is long enough to loose. The frames after the
    // release give the bow time to act on it.
    const auto click = [&] {
        input.post(events::MouseMove{{640, 360}});
        input.post(events::KeyChange{Key::MouseLeft, true});
        run(1);
        input.post(events::KeyChange{Key::MouseLeft, false});
        runFrames(3);
    };
    click();
    EXPECT_EQ(arrows(), 1);
    EXPECT_TRUE(bow->firebool);
    // A draw while the arrow is out is ignored.
    click();
    EXPECT_EQ(arrows(), 1);
}

TEST_F(BowTest, AShortDrawLoosesNothing) {
    input.post(events::Finger{0, {640, 360}, TouchPhase::Began});
    // Half a second is too short a draw, while the other tests show that one second is enough.
    run(0.5f);
    input.post(events::Finger{0, {640, 360}, TouchPhase::Ended});
    runFrames(3);
    EXPECT_EQ(arrows(), 0);
    EXPECT_FALSE(bow->firebool);
    EXPECT_EQ(bow->resetloading, 0);
}

TEST_F(BowTest, AnArrowThatMeetsNothingIsAMissAndTheBowComesBack) {
    input.post(events::Finger{0, {640, 360}, TouchPhase::Began});
    run(1);
    input.post(events::Finger{0, {640, 360}, TouchPhase::Ended});
    runFrames(3);
    ASSERT_TRUE(bow->firebool);
    // The arrow has no target to hit, so only its time limit can end it. The extra half second
    // leaves room for the frames already run.
    run(arrowcollision::lostAfter + 0.5f);
    EXPECT_FALSE(bow->firebool);
    EXPECT_EQ(arrows(), 0);
}

TEST_F(BowTest, SlowMotionThatEndsInNothingGivesBackTimeAndTheStep) {
    const float step = world.time().fixedStep();
    // A perfect aim, as the aim ray would find it.
    Object& gold = world.create("Gold", {0, 1.5f, 40});
    // The target stands at the bow's own height, 40 m straight ahead, and its tag marks it as the
    // centre.
    gold.setTag(tags::center);
    gold.add<BoxCollider>(Vec3{1, 1, 0.1f});
    runFrames(2);
    ASSERT_TRUE(bow->actioncambool);
    // The target goes before the shot, so the slow arrow has nothing to hit and must end by its
    // time limit.
    gold.destroy();
    input.post(events::Finger{0, {640, 360}, TouchPhase::Began});
    run(1);
    input.post(events::Finger{0, {640, 360}, TouchPhase::Ended});
    runFrames(3);
    ASSERT_TRUE(ArcherController::isSlowMoTrue);
    EXPECT_LT(world.time().scale(), 0.1f);
    EXPECT_NE(world.time().fixedStep(), step);
    // The slow arrow flies on past everything, and a few game seconds later it is a miss.
    for (int frame = 0; frame < 5000 && bow->firebool; ++frame) runFrames(1);
    // The loop above counts frames because slowed game time passes at under a tenth of its normal
    // rate. Its bound of 5000 keeps a bow that never comes back from hanging the test, which then
    // fails here.
    EXPECT_FALSE(bow->firebool);
    EXPECT_FALSE(ArcherController::isSlowMoTrue);
    EXPECT_EQ(world.time().scale(), 1);
    EXPECT_FLOAT_EQ(world.time().fixedStep(), step);
}

TEST_F(BowTest, LeavingInSlowMotionLeavesNoneOfItBehind) {
    const float step = world.time().fixedStep();
    // The flag is static and outlives the bow, so one left set would carry slow motion into the
    // next scene or test. Setting it directly spares the test a perfect shot.
    ArcherController::isSlowMoTrue = true;
    runFrames(2);
    EXPECT_NE(world.time().fixedStep(), step);
    bow->object().destroy();
    runFrames(1);
    EXPECT_FALSE(ArcherController::isSlowMoTrue);
    EXPECT_EQ(world.time().scale(), 1);
    EXPECT_FLOAT_EQ(world.time().fixedStep(), step);
}

TEST(ArrowProjectile, FallsUnderItsOwnGravity) {
    TestWorld test;
    Object& arrow = test.world.create("Arrow");
    auto& body = arrow.add<Body>();
    // With the body's own gravity off, any fall must come from ArrowProjectile.
    body.useGravity = false;
    arrow.add<ArrowProjectile>();
    test.run(1);
    EXPECT_NEAR(body.velocity().z, 10, 0.01f);
    // One second of fall gives 9.81 m/s. The tolerance of 0.3 equals about 0.03 s of falling, so a
    // physics step more or less does not matter.
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.3f);
}

} // namespace
} // namespace korvanta::archery
