/*
 * Checks the showroom's camera, the tyre animation and panel, and the suspension slider by running
 * the world for set times and reading positions and flags. The camera fixture hangs the camera and
 * its views under one pivot, so turning the pivot stands for the player's drag. The other tests
 * build their own objects and compare the states before, during and after a delay. Prefs choose
 * the car that the livery cursor and the slider work on.
 */
#include "garage/showroom.h"
#include "garage/wheel_tuning.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/wheel.h"
#include "platform/ui/graphics.h"
#include "support/world_test.h"

namespace korvanta::garage {
namespace {

class ShowroomCameraTest : public WorldTest {
protected:
    ShowroomCameraTest() {
        Object& eye = pivot.addChild("Camera");
        camera = eye.addWith<CameraController1>([&](CameraController1& rig) {
            // View i stands at x = i, so no two views share a place and a camera that glided to
            // the wrong one is found out.
            for (int i = 0; i < CameraController1::viewCount; ++i)
                rig.views.push_back(pivot.addChild("View " + std::to_string(i), {float(i), 1, -4}));
            rig.fadescreen = fade;
            rig.currentView = 4;
            rig.transitionSpeed = 3;
            // The table has one car with five places. The lookups below show the second to be
            // "right" and the fifth "back"; an index of 1 or more is outside it.
            rig.zones = {{{{0, 0}, {-0.38f, 0}, {0.38f, 0}, {0, -0.17f}, {0, 0.43f}}}};
        });
        fade.setActive(false);
    }

    Object& pivot = world.create("Pivot");
    Object& fade = world.create("Fade");
    Ref<CameraController1> camera;
};

// Numbers given to delay1() are requests, not plain view indices: 3 picks a view from the pivot's
// yaw, 5 leaves the showroom, and 7 changes no view.
TEST_F(ShowroomCameraTest, EachViewFlashesTheFadeAndTheSideViewFollowsTheDrag) {
    camera->delay1(7);
    EXPECT_EQ(camera->currentView, 4) << "seven only flashes the fade";
    EXPECT_TRUE(fade.isActive());
    run(CameraController1::fadeSeconds + 0.05f);
    EXPECT_FALSE(fade.isActive());

    // The side seen depends on how far the player has dragged the camera round.
    for (const auto& [yaw, view] : {std::pair{5.f, 4}, {90.f, 3}, {200.f, 7}}) {
        // The view is put back to 4 in each round, so the result depends on this yaw and not on
        // the round before. At 5 degrees a request for 3 still ends at view 4.
        camera->currentView = 4;
        pivot.setEuler({0, yaw, 0});
        camera->delay1(3);
        EXPECT_EQ(camera->currentView, view) << "at a yaw of " << yaw;
    }
    camera->delay1(4);
    // The camera approaches over time, so two seconds at a transition speed of 3 are allowed
    // before it is compared, with a small tolerance.
    run(2);
    EXPECT_THAT(camera->object().position(), IsNear(camera->views[4]->position(), 0.05f)) << "it glides there";

    camera->delay1(5);
    run(1);
    EXPECT_FALSE(camera->isEnabled()) << "leaving switches it off once the fade is over";
}

TEST_F(ShowroomCameraTest, TheLiveryCursorKeepsItsPlaceForACarOrSideOutsideTheTable) {
    EXPECT_EQ(camera->zoneOf(0, "back"), Vec2(0, 0.43f));
    EXPECT_FALSE(camera->zoneOf(1, "top"));
    EXPECT_FALSE(camera->zoneOf(0, "roof"));
    // Car 0 and "right" set the cursor to (-0.38, 0). Car 21 has no row in the table, so the next
    // call must leave those numbers standing.
    prefs.setInt("whichcar", 0);
    camera->camposition("right");
    prefs.setInt("whichcar", 21);
    camera->camposition("top");
    EXPECT_EQ(Vec2(camera->xpos, camera->ypos), Vec2(-0.38f, 0));
}

using ShowroomHooks = WorldTest;

TEST_F(ShowroomHooks, TheTyreAnimationAndTheTyrePanelMoveWhenAsked) {
    Object& parts = world.create("Parts page");
    StateMachine machine;
    // The machine needs just the one Bool parameter the routines set; its single state exists so
    // that there is a layer to run.
    machine.parameters = {{"tireshow", StateMachine::Kind::Bool}};
    machine.layers = {{.states = {{.name = "Hidden"}}}};
    parts.add<Animator>(share(machine));
    auto& tyres = parts.add<wheelshowanim>();
    Object& panel = world.create("Tyre panel", {0, -5, 0});
    auto& slide = panel.add<moveontirepanel>();
    slide.targetPosition = {0, 2, 0};
    runFrames(1);
    EXPECT_TRUE(wheelshowanim::instance.get() == &tyres);
    EXPECT_TRUE(moveontirepanel::instance.get() == &slide);

    tyres.startRoutine(tyres.tireshow());
    slide.startRoutine(slide.MoveToPosition());
    // Both routines start together but wait for different times. At this moment the tyre flag is
    // already set while the panel has not left y = -5.
    run(wheelshowanim::delaySeconds + 0.05f);
    EXPECT_TRUE(parts.get<Animator>()->getBool("tireshow"));
    EXPECT_THAT(panel.position(), IsNear(Vec3{0, -5, 0}, 1e-3f)) << "the panel waits half a second";
    run(moveontirepanel::startDelay + 0.1f);
    EXPECT_THAT(panel.position(), IsNear(slide.targetPosition, 1e-3f));

    tyres.startRoutine(tyres.tirehide());
    slide.startRoutine(slide.MoveToPositionback());
    // The way back holds longer than the way in: after the start delay and half the slide time the
    // panel has still not moved, and one more slide time brings it home.
    run(moveontirepanel::startDelay + slide.time / 2);
    EXPECT_FALSE(parts.get<Animator>()->getBool("tireshow"));
    EXPECT_THAT(panel.position(), IsNear(slide.targetPosition, 1e-3f)) << "it holds its place for a while";
    run(slide.time);
    EXPECT_THAT(panel.position(), IsNear(Vec3{0, -5, 0}, 1e-3f)) << "and goes back where it was";
}

TEST_F(ShowroomHooks, TheSuspensionSliderRaisesTheCarOnTheStandsWheelFrameByFrame) {
    // Builds a car whose wheel sits at the child path 0, 0, 1, 2, 3, adding parts until each index
    // exists. For index 2, three parts are added and the third is entered.
    const auto carWithWheel = [&](const char* name) -> std::pair<Ref<Object>, Ref<WheelCollider>> {
        Object& car = world.create(name);
        // Kinematic, so gravity does not pull down a car that has no floor under it.
        car.add<Body>().kinematic = true;
        Object* at = &car;
        for (const int index : {0, 0, 1, 2, 3}) {
            while (at->childCount() <= index) at->addChild("Part");
            at = &at->child(index);
        }
        return {car, at->add<WheelCollider>()};
    };
    const auto [firstCar, firstWheel] = carWithWheel("0");
    const auto [secondCar, secondWheel] = carWithWheel("1");
    const Ref<Object> first = firstCar, second = secondCar;
    Object& slider = world.create("Suspension slider");
    slider.add<ui::Image>().fillAmount = 0.1f;
    world.create("Tuning").addWith<upgradevehicle>([&](upgradevehicle& tuning) {
        tuning.vehicleSetting = {{first}, {second}};
        tuning.slidersusp = slider;
    });
    prefs.setInt("currentcar", 1);
    const float before = secondWheel->suspensionDistance;
    runFrames(3);
    // The slider's fill of 0.1 is added once a frame, so three frames give 0.3. The tolerance of
    // 0.11 leaves room for one frame more or less.
    EXPECT_NEAR(secondWheel->suspensionDistance, before + 0.3f, 0.11f) << "a tenth more each frame";
    EXPECT_GT(secondWheel->suspensionDistance, before + 0.15f);
    EXPECT_FLOAT_EQ(firstWheel->suspensionDistance, before) << "only the car on the stand";
    prefs.setInt("currentcar", 5);
    runFrames(2); // A car past the list is left alone.
}

} // namespace
} // namespace korvanta::garage
