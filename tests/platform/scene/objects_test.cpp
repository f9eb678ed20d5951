/*
 * Checks objects and their components: how poses compose, what an instance or a copy looks like
 * when it wakes, what the searches find, and how signals treat broken listeners. Small component
 * types record what the world does to them, and the tests read their fields afterwards. Adding a
 * component to a live object wakes it at once, so many tests need no frame; destruction does need
 * one. The last two tests make worlds of their own, to see what carries over from one to the next
 * and what is freed with it.
 */
#include "platform/core/per_run.h"
#include "platform/scene/action_queue.h"
#include "platform/scene/signals.h"
#include "support/world_test.h"

namespace korvanta {
namespace {

using testing::ElementsAre;

// Holds each kind of field a copy has to deal with: references to objects and to a component, a
// plain value, and two fields that awake() overwrites with the state it finds.
struct Link : Behaviour {
    Ref<Object> inside, outside;
    Ref<Link> partner;
    int value = 0;
    std::string nameAtWake;
    Vec3 placeAtWake;

    void bump() { ++value; }
    void awake() override {
        nameAtWake = name();
        placeAtWake = object().position();
    }
};

struct SpecialLink final : Link {};

struct Watcher final : Component {
    std::vector<std::string> writes;
    // Pose news comes only after this request, so a Watcher has to wake before it hears anything.
    // onMoved names the object that was written to, which may be an ancestor.
    void awake() override { watchPose(true); }
    void onMoved(Object& written) override { writes.push_back(written.name()); }
};

/// Something that can be pressed, which is no component.
struct Pressable {
    virtual ~Pressable() = default;
    virtual void press() = 0;
};

// Reaches Pressable through a second base, so a cast from Component has to go across the class and
// not just down it.
struct Switch final : Behaviour, Pressable {
    int presses = 0;
    void press() override { ++presses; }
};

using Objects = WorldTest;

TEST_F(Objects, PosesComposeAndSurviveAChangeOfParent) {
    // The seat is 1 along the car's z axis, doubled by the scale to 2 and turned by 90 degrees
    // onto x, which gives 10 + 2 = 12. Backwards, (14 - 12) / 2 is 1 on z again.
    Object& car = world.create("car", {10, 0, 0}, fromEuler(0, 90, 0)).setLocalScale(Vec3{2});
    Object& seat = car.addChild("seat", {0, 0, 1});
    EXPECT_THAT(seat.position(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_THAT(seat.pointToLocal({14, 0, 0}), IsNear(Vec3(0, 0, 1), 1e-5f));

    // Taking a parent keeps the world pose by default, so the hero stays at (1, 2, 3) with a world
    // scale of 1 under a car scaled by 2.
    Object& hero = world.create("hero", {1, 2, 3}).setParent(seat);
    EXPECT_THAT(hero.position(), IsNear(Vec3(1, 2, 3), 1e-5f));
    EXPECT_THAT(hero.worldScale(), IsNear(Vec3(1), 1e-5f));
    // Moves along the car's own forward, here x, by 1 and not by 2: its scale does not stretch the
    // step.
    car.translate(axis::forward);
    EXPECT_THAT(hero.position(), IsNear(Vec3(2, 2, 3), 1e-5f));
    EXPECT_EQ(car.find("seat/hero"), Ref(hero));

    // An object cannot hang below its own descendant, and a position must be a number. A refused
    // call leaves the pose as it was, hence 11 below.
    EXPECT_THROW(car.setParent(hero), Fault);
    EXPECT_THROW(car.setPosition({NAN, 0, 0}), Fault);
    EXPECT_THAT(car.position(), IsNear(Vec3(11, 0, 0), 1e-5f));
}

TEST_F(Objects, AWatcherHearsOfEveryWriteAboveItWhereverItIsMoved) {
    Object &first = world.create("first"), &second = world.create("second");
    Watcher& watcher = first.addChild("child").add<Watcher>();
    first.setLocalPosition({1, 0, 0}).setLocalPosition({2, 0, 0});
    // With the local pose kept, the child jumps in the world, which counts as one write to the
    // child itself. After that only the new parent is heard.
    watcher.object().setParent(second, Keep::LocalPose);
    first.setLocalPosition({3, 0, 0});
    second.setLocalPosition({3, 0, 0});
    EXPECT_THAT(watcher.writes, ElementsAre("first", "first", "child", "second"));
}

TEST_F(Objects, AnInstanceIsNamedAndPlacedBeforeItWakes) {
    const Template car{"7", [](Object& root) { root.add<Link>(); }};
    const Link& plain = *world.instantiate(car, {.position = Vec3{1, 2, 3}}).get<Link>();
    EXPECT_EQ(plain.nameAtWake, "7(Clone)");
    EXPECT_EQ(plain.placeAtWake, Vec3(1, 2, 3));
    EXPECT_EQ(world.instantiate(car, {.name = "7"}).get<Link>()->nameAtWake, "7");
    // An inactive instance has its components, but none has woken yet.
    EXPECT_FALSE(world.instantiate(car, {.inactive = true}).get<Link>()->hasWoken());
}

TEST_F(Objects, ACopyKeepsTheFieldsAndPointsIntoItself) {
    Object &camera = world.create("camera"), &car = world.create("car").setTag("Player");
    Link& link = car.add<Link>();
    // References into the copied tree must lead to the copy's own parts, and the one to the
    // camera, outside it, must stay. The wheel is inactive to show that this holds for sleeping
    // parts as well.
    link.inside = car.addChild("wheel").setActive(false);
    link.partner = link.inside->add<SpecialLink>();
    link.outside = camera;
    link.value = 42;

    Object& ghost = world.copy(car);
    const Link& twin = *ghost.get<Link>();
    EXPECT_EQ(twin.value, 42);
    // The original woke as "car", so this name shows that the copy was renamed first and then woke
    // by itself.
    EXPECT_EQ(twin.nameAtWake, "car(Clone)");
    EXPECT_EQ(twin.inside, Ref(ghost.child(0)));
    EXPECT_EQ(twin.partner.get(), ghost.child(0).get<SpecialLink>().get());
    EXPECT_FALSE(twin.inside->isActiveSelf());
    EXPECT_EQ(twin.outside, Ref(camera));
    EXPECT_EQ(link.inside, Ref(car.child(0)));
    EXPECT_EQ(world.findAllByTag("Player").count(), 2);
}

TEST_F(Objects, SearchesSeeActiveObjectsInCreationOrder) {
    Object &holder = world.create("holder"), &first = holder.addChild("car"), &second = world.create("car");
    second.setTag("Player");
    // Disabling a component does not hide it from findAll; only an inactive object does that. The
    // SpecialLink is also found as the Link it derives from.
    first.setTag("Player").add<SpecialLink>().setEnabled(false);
    second.add<Link>();
    EXPECT_THAT(world.findAllByTag("Player"), ElementsAre(Ref(first), Ref(second)));
    EXPECT_THAT(world.findAll<Link>(), ElementsAre(first.get<Link>(), second.get<Link>()));

    // Switching off the holder hides the car below it, though that car's own switch is still on.
    holder.setActive(false);
    EXPECT_EQ(world.findByName("car"), Ref(second));
    EXPECT_FALSE(world.find<SpecialLink>());
    // Searches must follow a new name or tag at once. The first car still carries both old ones
    // but is inactive, so nothing is found.
    second.setName("van").setTag("Traffic");
    EXPECT_FALSE(world.findByName("car"));
    EXPECT_FALSE(world.findByTag("Player"));
}

TEST_F(Objects, PartsAreFoundByTheirBaseOrAnInterfaceAsOftenAsAsked) {
    Object &panel = world.create("panel"), &lamp = world.create("lamp");
    panel.add<Watcher>();
    Link& link = panel.add<Link>();
    Switch& toggle = panel.add<Switch>();
    Link& other = lamp.add<Link>();
    const auto pressables = [](const Object& object) {
        std::vector<Pressable*> found;
        for (const auto& part : object.components())
            if (Pressable* pressable = componentAs<Pressable>(*part)) found.push_back(pressable);
        return found;
    };
    // Asked twice, as the second answer of each kind is remembered from the first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(pressables(panel), ElementsAre(&toggle));
        EXPECT_THAT(pressables(lamp), testing::IsEmpty());
        // The first match in the order of adding wins. The Watcher came earlier but is no
        // Behaviour, so it is passed over.
        EXPECT_EQ(panel.get<Behaviour>().get(), &link);
        EXPECT_EQ(panel.getAll<Behaviour>().size(), 2u);
        // The same class on another object: what is remembered may say which types match, not
        // which component was found.
        EXPECT_EQ(lamp.get<Behaviour>().get(), &other);
        EXPECT_FALSE(panel.get<SpecialLink>());
    }
    pressables(panel).front()->press();
    EXPECT_EQ(toggle.presses, 1);
}

TEST_F(Objects, ASignalOutlivesFaultyAndDestroyedListeners) {
    Signal<> signal;
    Link &faulty = world.create("a").add<Link>(), &gone = world.create("b").add<Link>();
    Link& sound = world.create("c").add<Link>();
    // Connected first on purpose: its failure must not keep the signal from those after it.
    signal.connect(faulty, [] { fail("slipped"); });
    signal.connect(gone, [] { FAIL(); });
    signal.connect(sound, &Link::bump);
    gone.object().destroy();
    // Destruction waits for the end of a frame, so without this the second listener would still be
    // there and fail the test.
    runFrames(1);
    signal.emit("onClick");
    EXPECT_EQ(sound.value, 1);
    expectStop("Link.onClick: slipped");
}

TEST(Runs, EachStartsAfreshAndEqualSeedsGiveEqualStates) {
    static PerRun<int> level = 3;
    const auto play = [](std::uint64_t seed) {
        TestWorld test({}, {}, seed);
        // Each run writes 9, yet the next must read 3 again, because a new world resets the static
        // value.
        EXPECT_EQ(std::exchange(*level, 9), 3);
        test.world.create("a", test.world.random().inUnitSphere());
        return test.world.stateHash();
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

TEST(Runs, WorkThatNeverRanIsFreedWithTheWorld) {
    std::weak_ptr<ActionQueue> left;
    {
        const TestWorld test;
        const std::shared_ptr<ActionQueue>& queue = test.world.actions();
        // The queue now holds a task that holds the queue. Unless the world drops tasks that have
        // not run, this ring keeps itself alive and the weak pointer below never expires.
        queue->post([queue] {}); // As an answer that is to run on the game thread holds it.
        left = queue;
    }
    EXPECT_TRUE(left.expired());
}

} // namespace
} // namespace korvanta
