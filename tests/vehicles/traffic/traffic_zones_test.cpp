/*
 * Drives tagged cars in and out of trigger volumes in a small test world and checks how the
 * traffic switches respond. The zone tests share a pattern: zone() supplies the volume, car() a
 * body outside it, and driveTo() moves that body and lets time pass before anything is checked.
 * The crossing watch is tested with bodies it may hold, and the sets of lights without any
 * physics, by calling them directly.
 */
#include "common/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "support/world_test.h"
#include "vehicles/traffic/traffic_switches.h"

namespace korvanta::vehicles {
namespace {

/// A zone at the origin, and a car with the given tag on its body that starts 30 m away.
class TrafficZoneTest : public WorldTest {
protected:
    Object& zone() {
        Object& volume = world.create("Zone", {0, 1, 0});
        volume.add<BoxCollider>(Vec3{10, 4, 10}).setTrigger();
        return volume;
    }
    Object& car(std::string_view tag) {
        Object& made = world.create("Car", {0, 1, 30}).setTag(tag);
        made.add<Body>().kinematic = true;
        made.add<BoxCollider>(Vec3{2, 1.4f, 4});
        return made;
    }
    // Lets 0.3 s pass after the move, so that the triggers have answered before the caller checks.
    // Tests that time something must count this in.
    void driveTo(Object& driven, Vec3 at) {
        driven.get<Body>()->moveTo(at);
        run(0.3f);
    }
};

TEST_F(TrafficZoneTest, TheAlwaysOnSwitchShowsItsTrafficForThePlayerOnlyAndKeepsItOnceHeLeaves) {
    const Ref<Object> traffic = world.create("Traffic").setActive(false);
    auto& enabler = zone().add<TrafficEnabler1>();
    // The empty second entry makes sure that a slot without an object does no harm.
    enabler.tarfficon = {traffic, Ref<Object>{}};
    Object& stranger = car(tags::car);
    Object& player = car(tags::player);
    driveTo(stranger, {0, 1, 0});
    EXPECT_FALSE(traffic->isActiveSelf()) << "not the player";
    driveTo(stranger, {0, 1, 30});
    driveTo(player, {0, 1, 0});
    EXPECT_TRUE(traffic->isActiveSelf());
    driveTo(player, {0, 1, 30});
    EXPECT_TRUE(traffic->isActiveSelf()) << "leaving changes nothing";
    EXPECT_TRUE(Ref(enabler)) << "and it stays";
    // Disabling the switch itself, unlike leaving its zone, puts the traffic away.
    enabler.disable();
    EXPECT_FALSE(traffic->isActiveSelf());
}

TEST_F(TrafficZoneTest, AnIntersectionIsNotedForTenSecondsAfterThePlayerReachesIt) {
    auto& intersection = zone().add<stop_traffic1>();
    EXPECT_EQ(stop_traffic1::Instance(world), Ref(intersection));
    driveTo(car(tags::player), {0, 1, 0});
    EXPECT_TRUE(intersection.intersection);
    // With the 0.3 s inside driveTo() this comes to at most 9.8 s since the car entered, and the
    // next step to about 10.2 s, so the two checks stand on either side of the ten seconds.
    run(9.5f);
    EXPECT_TRUE(intersection.intersection);
    run(0.4f);
    EXPECT_FALSE(intersection.intersection);
    // The instance is static and would outlast this test's world, so it is cleared by hand.
    stop_traffic1::_instance = {};
}

TEST_F(TrafficZoneTest, ACarThatComesCloseIsHeldForGoodAndOneFartherOffDrivesOn) {
    Object& watcher = world.create("Crossing watch", {0, 1, 0});
    watcher.add<SphereCollider>(8).setTrigger();
    auto& check = watcher.add<check_vehicles>();
    // Tag and collider sit on a child and the body on the root, so the watch must find the body
    // from the shape: `check.car` names the child, while `kinematic` changes on the root.
    const auto carWithShape = [&](Vec3 at) -> Object& {
        Object& root = world.create("Traffic car", at);
        root.add<Body>();
        root.addChild("Shape").setTag(tags::car).add<BoxCollider>(Vec3{2, 1.4f, 4});
        return root;
    };
    Object& far = carWithShape({0, 1, 40});
    Object& near = carWithShape({-40, 1, 0});
    runFrames(2);
    // Six metres is inside the 8 m sphere but beyond the holding distance, so the car is noticed
    // and not held.
    far.get<Body>()->moveTo({6, 1, 0});
    run(0.1f);
    EXPECT_EQ(check.car, Ref(far.child(0)));
    EXPECT_FALSE(far.get<Body>()->kinematic) << "beyond five metres";
    near.get<Body>()->moveTo({0, 1, 3});
    run(0.1f);
    EXPECT_EQ(check.car, Ref(near.child(0)));
    EXPECT_TRUE(near.get<Body>()->kinematic);
}

/// Each set of lights shows red or green by what the scene asks, and each set is its own.
template <class Lights> void checkLights(World& world) {
    const Ref<Object> red = world.create("Red"), green = world.create("Green");
    auto& lights = world.create("Lights").add<Lights>();
    lights.Redlight = red;
    lights.GreenLight = green;
    for (const auto& [stop, redShown] : {std::pair{true, true}, {false, false}, {true, true}}) {
        if (stop)
            lights.enabletrigger();
        else
            lights.disabletrigger();
        EXPECT_EQ(red->isActiveSelf(), redShown);
        EXPECT_EQ(green->isActiveSelf(), !redShown);
    }
    lights.GreenLight = {};
    lights.disabletrigger(); // A set without a green lamp puts the red out all the same.
    EXPECT_FALSE(red->isActiveSelf());
}

TEST_F(TrafficZoneTest, EitherSetOfLightsShowsRedOrGreenAsAsked) {
    checkLights<enableTrafficTriggers1>(world);
    checkLights<enableTrafficTriggers2>(world);
}

} // namespace
} // namespace korvanta::vehicles
