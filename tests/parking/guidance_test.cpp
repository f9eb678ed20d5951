/*
 * Drives a kinematic car tagged as the player into and out of trigger boxes, or calls a guidance
 * component directly, and then reads which objects are active, where a pointer sits or what was
 * paid. The fixture owns the car and can set a trigger around z = 10. The usual order is to add
 * the components, run a frame so that they start, move the car to 10 to enter and to -20 to leave.
 * Hidden objects stand in for panels, bays and arrows, so a change of their active flag is the
 * result being checked.
 */
#include "common/keys.h"
#include "common/tags.h"
#include "missions/mission_end.h"
#include "openworld/open_world_manager.h"
#include "parking/guidance.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "shell/menu/level_selection.h"
#include "support/world_test.h"

namespace korvanta::parking {
namespace {

/// A floor, and the player's car as a small kinematic body that the tests drive in and out of triggers.
class Guidance : public WorldTest {
protected:
    // The tag and the body sit on the root but the collider on a child, so a trigger has to get
    // from the shape that touched it to the object that is tagged.
    Guidance() {
        car.setTag(tags::player);
        car.add<Body>().kinematic = true;
        car.addChild("Body shape").add<BoxCollider>(Vec3{2, 1, 4});
    }

    /// A trigger ten metres ahead of the car.
    Object& trigger(std::string_view name) {
        // The box reaches from z = 8 to 12. The car is four long, so at z = 0 it ends at 2 and is
        // clear of it.
        Object& made = world.create(name, {0, 0, 10});
        made.add<BoxCollider>(Vec3{4, 4, 4}).setTrigger();
        return made;
    }
    void driveTo(float z) {
        car.setPosition({0, 0, z});
        // Physics steps are 0.02 s and a frame is shorter, so a single frame may hold no step. Two
        // frames hold at least one, which the trigger needs to notice the move.
        runFrames(2);
    }
    Object& hidden(std::string_view name) { return world.create(name).setActive(false); }

    // Initialized here, so the car exists before the constructor's body tags it.
    Object& car = world.create("Car");
};

TEST_F(Guidance, ArrowsLightInRouteOrderAndTheLastBringsTheGreenBay) {
    auto& arrows = world.create("Arrows").add<OnOffArrows>();
    arrows.GreenParking = hidden("Green bay");
    Object& route = world.create("Route");
    List<Ref<Object>> made;
    for (int n = 0; n < 5; ++n) made.push_back(route.addChild("Arrow").setTag(waypointTag).setActive(false));
    runFrames(1);
    EXPECT_EQ(arrows.size, 5) << "hidden arrows are found too";
    // The first call lights index 1, not 0, so four calls reach the last of five arrows at index
    // 4, and the bay must appear on that call and not before.
    for (int call = 1; call <= 4; ++call) {
        arrows.onoff();
        EXPECT_TRUE(made[call]->isActiveSelf()) << call;
        EXPECT_EQ(arrows.GreenParking->isActiveSelf(), call == 4) << call;
    }
    arrows.onoff();
    EXPECT_EQ(arrows.i, 4) << "further calls keep showing the last arrow";
}

TEST_F(Guidance, ARouteWithoutArrowsLightsNothing) {
    auto& arrows = world.create("Arrows").add<OnOffArrows>();
    arrows.GreenParking = hidden("Green bay");
    arrows.onoff();
    EXPECT_EQ(arrows.i, 0);
    // Having no arrows must not be taken for having reached the last one, which would bring the
    // bay.
    EXPECT_FALSE(arrows.GreenParking->isActiveSelf());
}

TEST_F(Guidance, GlowingArrowsRunOnceASecondAndAShortListGlowsAsFarAsItGoes) {
    Object& run = trigger("Glow");
    auto& glow = run.add<arrowsGlow>();
    for (int n = 0; n < 10; ++n) glow.array.push_back(world.create("Arrow " + std::to_string(n)));
    // Gives one digit for each arrow, in list order, with 1 for an active one.
    const auto lit = [&] {
        std::string on;
        for (int n = 0; n < 10; ++n) on += glow.array[n]->isActiveSelf() ? '1' : '0';
        return on;
    };
    // Timer just past 0.3: the second pair is lit, the first is plain again.
    glow.timer = 0.3f - frameSeconds;
    runFrames(1);
    // Each pair is a plain arrow followed by its glowing twin. "10" is therefore the first pair
    // back to plain, and "01" the second pair glowing.
    EXPECT_EQ(lit().substr(0, 4), "1001");
    glow.timer = 0.9f - frameSeconds;
    runFrames(1);
    // Arrows 6 to 9 are the fourth and fifth pairs: the fourth is plain again and the fifth glows.
    EXPECT_EQ(lit().substr(6, 4), "1001");
    glow.timer = 1;
    runFrames(1);
    EXPECT_NEAR(glow.timer, 0, 1e-6f) << "the cycle restarts rather than pass a second";

    // Three entries hold one whole pair and half of the next. Nothing is asserted after the frame;
    // getting through it is the check.
    glow.array.resize(3);
    glow.timer = 0.5f;
    runFrames(1); // The third pair is past the end of the list.
}

TEST_F(Guidance, LeavingTheGlowShowsTheNextArrowAndEndsIt) {
    // The car is in place before the trigger is made, so it is inside from the first step and the
    // later move counts as leaving.
    driveTo(10);
    // Held as a Ref because leaving destroys the object: the Ref then tests false, where a plain
    // reference would dangle.
    const Ref<Object> run = trigger("Glow");
    auto& glow = run->add<arrowsGlow>();
    glow.ifjustoff = true;
    const Ref<Object> next = glow.newarrow = hidden("Next arrow");
    runFrames(2);
    driveTo(-20);
    EXPECT_TRUE(next->isActiveSelf());
    EXPECT_FALSE(run);
}

TEST_F(Guidance, ThePointerSitsAtTheEdgeTowardsATargetOutOfView) {
    Object& eye = world.create("Camera").setTag(Camera::mainTag);
    auto& camera = eye.add<Camera>();
    Object& pointer = world.create("Pointer");
    pointer.add<MeshRenderer>();
    auto& arrow = pointer.add<ArrowTest>();
    // In viewport terms the screen runs from 0 to 1, so x = 1.5 is half a screen beyond the right
    // edge, at middle height and 20 in front.
    arrow.goTarget = world.create("Target", camera.viewportToWorld({1.5f, 0.5f, 20}));
    runFrames(1);
    EXPECT_TRUE(pointer.get<Renderer>()->isEnabled());
    EXPECT_NEAR(pointer.localEuler().z, 270, 0.1f) << "it points right";
    // The target's x of 1.5 is clamped to the edge at 1, and the depth is just beyond the near
    // plane so that the pointer is not clipped.
    EXPECT_THAT(pointer.position(), IsNear(camera.viewportToWorld({1, 0.5f, camera.nearClip + 0.01f}), 1e-3f));

    // The first point is in the middle of the view. The second lies behind the camera, where the
    // pointer must hide although x is still outside the screen.
    for (const Vec3& seen : {Vec3{0.5f, 0.5f, 20}, Vec3{1.5f, 0.5f, -20}}) {
        arrow.goTarget->setPosition(camera.viewportToWorld(seen));
        runFrames(1);
        EXPECT_FALSE(pointer.get<Renderer>()->isEnabled()) << "in view or behind: " << seen.x << ", " << seen.z;
    }
}

TEST_F(Guidance, DrivingInShowsAndHidesWhatTheTriggersName) {
    Object& zone = trigger("Zone");
    auto& enabler = zone.add<ObjectEnabler>();
    enabler.enableobj = {hidden("Finish panel")};
    enabler.disableobj = {world.create("Arrows")};
    auto& stunt = zone.add<active_stunt>();
    stunt.stuntobj = {hidden("Ramp")}; // One of two: used as far as it goes.
    stunt.stuntotherside = {world.create("Barrier"), world.create("Barrier")};
    auto& area = zone.add<activeparkingareas>();
    area.parkingplot = hidden("Plot");
    auto& presence = zone.add<checkavailablity>();
    runFrames(1);
    EXPECT_EQ(checkavailablity::checkavail, Ref(presence));
    EXPECT_FALSE(presence.hit);

    world.create("Bystander", {0, 0, 10}).add<Body>().kinematic = true; // Not the player: nothing happens.
    runFrames(2);
    EXPECT_FALSE(enabler.enableobj[0]->isActiveSelf());

    driveTo(10);
    EXPECT_TRUE(enabler.enableobj[0]->isActiveSelf());
    EXPECT_FALSE(enabler.disableobj[0]->isActiveSelf());
    EXPECT_TRUE(stunt.stuntobj[0]->isActiveSelf());
    EXPECT_FALSE(stunt.stuntotherside[1]->isActiveSelf());
    EXPECT_TRUE(area.parkingplot->isActiveSelf());
    EXPECT_TRUE(presence.hit);
    // Only the presence flag follows the car out; what the other triggers switched stays switched.
    driveTo(-20);
    EXPECT_FALSE(presence.hit);
    EXPECT_TRUE(enabler.enableobj[0]->isActiveSelf()) << "leaving undoes nothing";
}

TEST_F(Guidance, TheParkingAreaAccessorFindsOneOrMakesIt) {
    const Ref<activeparkingareas> made = activeparkingareas::Instance(world);
    EXPECT_EQ(made->object().name(), "_ZeltSceneManager");
    // The second call must find the object that the first one made rather than make another.
    EXPECT_EQ(activeparkingareas::Instance(world), made);
}

TEST_F(Guidance, AnEndPointDrivenThroughTwiceCompletesTheLevelOnce) {
    auto& manager = world.create("Open world").add<openworld::openWorldManager>();
    manager.level_complete_panel = hidden("Level complete");
    trigger("End point").add<missions::endpoint>();
    runFrames(1);
    // Each pass is a full entry and exit, so the end point is entered twice. A second payment
    // would take the money past 5000.
    for (int pass = 0; pass < 2; ++pass) {
        driveTo(10);
        driveTo(-20);
    }
    EXPECT_TRUE(manager.level_complete_panel->isActiveSelf());
    EXPECT_EQ(prefs.getInt(common::keys::money), 5000);
}

TEST_F(Guidance, TheReverseBayKnowsTheCarByItsRootAndTellsOneThatComesInNoseFirstToTurnRound) {
    for (const auto& [yaw, rightWayRound] : {std::pair{270.f, true}, std::pair{0.f, false}, std::pair{200.f, false}}) {
        // The car goes back outside before the next trigger is made, and the later setPosition
        // keeps this yaw, so the heading is what differs between the cases.
        car.setPose({{0, 0, -20}, fromEuler(0, yaw, 0)});
        Object& mouth = trigger("Bay mouth");
        auto& check = mouth.add<shell::missionComp>();
        check.reverseParking = true;
        check.reverseIns = hidden("Reverse in");
        runFrames(1);
        car.setPosition({0, 0, 10});
        runFrames(2);
        EXPECT_EQ(check.started, rightWayRound) << yaw;
        EXPECT_EQ(check.reverseIns->isActiveSelf(), !rightWayRound) << yaw;
        run(3.1f);
        EXPECT_FALSE(check.started) << "the start lasts three seconds";
        // The next case puts its trigger in the same place, so this one has to go first.
        mouth.destroy();
    }
}

} // namespace
} // namespace korvanta::parking
