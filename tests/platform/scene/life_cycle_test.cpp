/*
 * Drives a test world frame by frame and checks in which order it calls behaviours, systems and
 * scene recipes, and when destruction, scene changes, pauses and saves take effect. Recorders and
 * Phases push lines into one shared journal, which take() hands over and empties. A test sets up
 * its objects, drops the lines of the setup with take() where they would get in the way, runs
 * frames and compares what is left. The lists are compared whole, so a callback too many fails a
 * test just as a missing one does.
 */
#include "platform/core/per_run.h"
#include "platform/scene/action_queue.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preference_file.h"
#include "support/world_test.h"

#include <thread>

namespace korvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes each callback into a journal as "<object>.<callback>".
class Recorder final : public Behaviour {
public:
    explicit Recorder(std::shared_ptr<Journal> into) : journal(std::move(into)) {}

    void note(const std::string& what) { journal->push_back(name() + '.' + what); }

private:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "paused" : "resumed"); }

    // Owned together with the fixture: the members of LifeCycle are destroyed before its WorldTest
    // base, so a Recorder that outlives the fixture's pointer still has a journal to write to.
    std::shared_ptr<Journal> journal;
};

class Phases final : public System {
public:
    // addSystem passes the world ahead of the arguments it is given, so the parameter has to be
    // there although nothing here needs it.
    Phases(World& /*world*/, std::shared_ptr<Journal> into) : journal(std::move(into)) {}

private:
    void handleInput() override { journal->push_back("input"); }
    void simulate() override { journal->push_back("simulate"); }
    void animate() override { journal->push_back("animate"); }
    void draw() override { journal->push_back("draw"); }

    std::shared_ptr<Journal> journal;
};

// Runs whatever a test puts into onUpdate. It must be set before the first frame, since calling an
// empty std::function throws.
struct Scripted final : Behaviour {
    std::function<void()> onUpdate;
    void update() override { onUpdate(); }
};

struct LifeCycle : WorldTest {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    Recorder& record(Object& object) { return object.add<Recorder>(journal); }
    Journal take() { return std::exchange(*journal, {}); }
    void defineScene(const std::string& name, int number) {
        // The recipe runs later, when the scene is loaded, so it keeps its own copy of the name;
        // the caller's string may be gone by then.
        world.scenes().define({name, number, [this, name](Scene& scene) { record(scene.create(name)); }});
    }
};

TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
    world.addSystem<Phases>(journal);
    world.scenes().define({"one", 1, [&](Scene& scene) {
                               Recorder& a = record(scene.create("a"));
                               a.callAfter("call", 0, [&a] { a.note("call"); });
                           }});
    world.scenes().load(1);
    // Joining before the frame makes sure the action is already waiting when the frame begins;
    // otherwise its place in the journal would be a matter of chance.
    std::thread([&] { world.actions()->post([&] { journal->push_back("action"); }); }).join();
    // 0.02 s is exactly one fixed step, hence the single a.fixedUpdate. The call set for 0 seconds
    // still runs in this frame, after the updates.
    world.runFrame(0.02f, Drawing::On);
    EXPECT_THAT(take(), ElementsAre("input", "action", "a.awake", "a.onEnable", "a.start", "a.fixedUpdate", "simulate",
                                    "a.update", "a.call", "animate", "a.lateUpdate", "draw"));
}

TEST_F(LifeCycle, ASceneWakesWholeAndInCreationOrderBeforeAnyStart) {
    world.scenes().define({"one", 1, [&](Scene& scene) {
                               Object &parent = scene.create("parent"), &child = parent.addChild("child");
                               record(child);
                               record(parent);
                               record(scene.create("disabled")).setEnabled(false);
                               record(scene.create("inactive").setActive(false));
                           }});
    world.scenes().load("one");
    // 0.001 s is too short for a fixed step, so none is expected. The order follows the adding of
    // the Recorders, which is why the child comes before its parent. The disabled one wakes but
    // goes no further, and the inactive one does not even wake.
    world.runFrame(0.001f);
    EXPECT_THAT(take(), ElementsAre("child.awake", "parent.awake", "disabled.awake", "child.onEnable",
                                    "parent.onEnable", "child.start", "parent.start", "child.update", "parent.update",
                                    "child.lateUpdate", "parent.lateUpdate"));
}

TEST_F(LifeCycle, SwitchingBackOnKeepsTheOrderAndDoesNotStartAgain) {
    Object& first = world.create("first");
    record(first);
    record(world.create("second"));
    // With time standing still no fixed steps are due, which keeps them out of the expected list,
    // while update and lateUpdate go on.
    world.time().setScale(0);
    runFrames(1);
    first.setActive(false);
    runFrames(2);
    take();
    first.setActive(true);
    runFrames(1);
    EXPECT_THAT(take(), ElementsAre("first.onEnable", "first.update", "second.update", "first.lateUpdate",
                                    "second.lateUpdate"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Object& parent = world.create("parent");
    const Ref<Recorder> recorder = record(parent.addChild("child"));
    const Ref<Object> child = recorder->object();
    record(parent.addChild("asleep").setActive(false));
    runFrames(1);
    take();
    child->destroy();
    // The child is now marked twice, by itself and through its parent, yet onDisable and onDestroy
    // must come once. The sibling "asleep" never woke, so it gets neither.
    parent.destroy();
    EXPECT_TRUE(child);
    world.runFrame(0);
    EXPECT_THAT(take(), ElementsAre("child.update", "child.lateUpdate", "child.onDisable", "child.onDestroy"));

    // New objects may move into the places just freed. The old references must stay empty even
    // then, and not turn to a newcomer.
    for (int i = 0; i < 8; ++i) world.create("takes a vacant slot");
    EXPECT_FALSE(child);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(child, nullptr);
}

TEST_F(LifeCycle, AStopEndsOneCallbackAndTheGameGoesOn) {
    // Three frames give 3 from "stale", whose += 100 is never reached, and 3 from "sound", 6 in
    // all. "outside" adds nothing, as the list stops it before the sum is made.
    int steps = 0;
    world.create("stale").add<Scripted>().onUpdate = [&] {
        ++steps;
        Ref<Object>()->setActive(true);
        steps += 100;
    };
    world.create("outside").add<Scripted>().onUpdate = [&] { steps += List<int>{1, 2}[2]; };
    world.create("sound").add<Scripted>().onUpdate = [&] { ++steps; };
    runFrames(3);
    EXPECT_EQ(steps, 6);
    expectStop("Scripted.update: empty reference to Object (x3)");
    expectStop("Scripted.update: index 2 outside a list of 2 (x3)");
}

TEST_F(LifeCycle, FixedStepsFollowGameTime) {
    record(world.create("a"));
    // Counts the fixed steps alone, since the journal also holds waking and updates; take()
    // empties it, so each call counts afresh. Five steps in 0.1 s make a step of 0.02 s, so 50
    // steps are one second, spread over 60 frames.
    const auto stepsIn = [&](float scale, int frames, float seconds) {
        world.time().setScale(scale);
        for (int i = 0; i < frames; ++i) world.runFrame(seconds);
        return std::ranges::count(take(), "a.fixedUpdate");
    };
    EXPECT_EQ(stepsIn(1, 60, frameSeconds), 50);
    EXPECT_EQ(stepsIn(0.1f, 60, frameSeconds), 5);
    EXPECT_EQ(stepsIn(0, 60, frameSeconds), 0);
    EXPECT_EQ(stepsIn(1, 1, 30), 5) << "a long frame counts as 0.1 s";
}

TEST_F(LifeCycle, ScenesComeAndGoAfterTheFrame) {
    defineScene("menu", 1);
    defineScene("city", 2);
    defineScene("traffic", SceneRecipe::unnumbered);
    Scenes& scenes = world.scenes();
    scenes.load(2);
    scenes.load("traffic", LoadMode::Additive);
    // A load is only a request until a frame has run. An additive one leaves the active scene as
    // it is, so "city" stays active beside "traffic".
    EXPECT_FALSE(scenes.isLoaded(2));
    runFrames(1);
    EXPECT_EQ(scenes.active().name(), "city");
    EXPECT_TRUE(world.findByName("traffic"));

    scenes.unload("traffic");
    runFrames(1);
    EXPECT_FALSE(world.findByName("traffic"));

    // The object kept is a child of the city's own root, so it has to survive although its parent
    // goes with the scene.
    world.findByName("city")->addChild("service").keepAcrossScenes();
    const auto loading = scenes.loadInBackground(1);
    // Holds the loaded menu back: ten frames pass and scene 2 is still active. The additive load
    // asked for meanwhile belongs to the city's visit and is dropped with it.
    loading->allowActivation = false;
    runFrames(10);
    scenes.load("traffic", LoadMode::Additive);
    EXPECT_EQ(scenes.active().number(), 2);
    loading->allowActivation = true;
    runFrames(2);
    EXPECT_TRUE(loading->done);
    EXPECT_EQ(scenes.active().number(), 1);
    EXPECT_FALSE(world.findByName("city"));
    EXPECT_FALSE(scenes.isLoaded("traffic")) << "the city asked for it, not the menu";
    EXPECT_TRUE(world.findByName("service"));
    EXPECT_THROW(scenes.load(99), Fault);
}

TEST_F(LifeCycle, ChangesOfFocusAreAnnouncedOnce) {
    // A disabled behaviour gets no updates but still hears of a pause. Two frames follow each
    // change of focus, so an announcement repeated per frame would show up.
    record(world.create("a")).setEnabled(false);
    take();
    runFrames(1);
    EXPECT_THAT(take(), IsEmpty());
    device.setFocused(false);
    runFrames(2);
    device.setFocused(true);
    runFrames(2);
    EXPECT_THAT(take(), ElementsAre("a.paused", "a.resumed"));
}

TEST_F(LifeCycle, ProgressIsSavedAtOnceOnLosingFocusAndOnChangingScene) {
    defineScene("one", 1);
    // Looks for the amount in the file itself for up to 400 x 5 ms, 2 s, because a save may land
    // after the frame that asked for it. A file that is missing or does not parse counts as not
    // yet saved. No frame runs meanwhile, so the save must have been set going before the call.
    const auto saved = [&](int money) {
        for (int i = 0; i < 400; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(5)))
            if (const auto record = Json::parse(files.read(PreferenceFile::name).value_or("")))
                if ((*record)["Money"].asInt() == money) return true;
        return false;
    };
    prefs.setInt("Money", 1);
    device.setFocused(false);
    runFrames(1);
    EXPECT_TRUE(saved(1));

    device.setFocused(true);
    prefs.setInt("Money", 2);
    world.scenes().load("one");
    runFrames(2);
    EXPECT_TRUE(saved(2));
    take();
}

TEST_F(LifeCycle, AClassWideValueOfTheSceneStartsAfreshWithTheNextSceneButNotWithOneLaidOverIt) {
    // Being static, the value outlives the scenes and is reset by the change of scene: 2 in the
    // city, still 2 under the mission, 3 after the increment, then 0 on the next visit.
    static PerScene<int> kills{0};
    defineScene("city", 2);
    defineScene("mission", 3);
    world.scenes().load("city");
    runFrames(1);
    kills = 2;
    world.scenes().load("mission", LoadMode::Additive);
    runFrames(1);
    EXPECT_EQ(*kills, 2) << "a scene laid over the city is part of its visit";
    ++kills;
    world.scenes().load("city");
    runFrames(1);
    EXPECT_EQ(*kills, 0) << "a new visit";
}

} // namespace
} // namespace korvanta
