/*
 * Runs camera, gaze and canvas components through simulated frames and input, then checks the
 * transforms, fields of view and active states they leave behind. The tests share a fixture whose
 * main camera, lens, is tagged so that components can find it. Within a test the steps build on
 * each other: times add up from one run to the next, and the zoom test switches a component off
 * before the next one drives the same lens.
 */
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "shell/keys.h"
#include "support/world_test.h"
#include "vehicles/camera/follow_camera.h"
#include "vehicles/dashboard/mobile_buttons.h"
#include "vehicles/scene_kit/camera_rigs.h"
#include "vehicles/scene_kit/camera_zooms.h"
#include "vehicles/scene_kit/gaze_pointers.h"
#include "vehicles/scene_kit/intro_flyover.h"
#include "vehicles/scene_kit/scene_canvases.h"
#include "vehicles/scene_kit/showcase_spin.h"

namespace korvanta::vehicles {
namespace {

/// A world with a main camera at the origin looking along +Z.
class SceneKit : public WorldTest {
protected:
    SceneKit() {
        lens->object().setTag(Camera::mainTag);
        runFrames(1);
    }

    // Each event gets a frame of its own, so a touch that begins and ends is seen in two separate
    // frames.
    void finger(int id, Vec2 at, TouchPhase phase) {
        input.post(events::Finger{id, at, phase});
        runFrames(1);
    }

    // Initialised from the base class's world before the constructor body runs, which is why the
    // body can already tag it.
    Ref<Camera> lens = world.create("Main camera").add<Camera>();
};

TEST_F(SceneKit, ZoomsWidenNarrowAndSwitchToOrthographic) {
    // A double tap brings a narrow view back out, 2 a frame up to 40, and lets 40 to 60 be.
    auto& taps = lens->object().add<pinch>();
    // From 30 the view needs five frames at 2 each to reach 40, so the remaining frames of the 20
    // show that it holds there.
    lens->fieldOfView = 30;
    for (int tap = 0; tap < 2; ++tap) {
        finger(1, {400, 300}, TouchPhase::Began);
        finger(1, {400, 300}, TouchPhase::Ended);
    }
    runFrames(20);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 40) << "below 40 it rises, and from there it holds";
    run(5.1f);
    EXPECT_EQ(taps.tapCount, 0) << "the double tap is forgotten";
    // Later steps use the same lens and send fingers again, so this component must not react to
    // them.
    taps.setEnabled(false);

    // The wheel: back widens while at most ZoomInMax, forward narrows while above ZoomInMin.
    auto& wheel = world.create("Zoom").add<zoom>();
    // The view stands at 40, below this limit, so the one notch back may widen it to 42.
    wheel.ZoomInMax = 61;
    input.post(events::Scroll{-1});
    runFrames(2);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 42);
    // Press and release fall in different frames. The projection must still be switched after the
    // release, so only the press counts.
    input.post(events::KeyChange{Key::B, true});
    runFrames(1);
    input.post(events::KeyChange{Key::B, false});
    runFrames(1);
    EXPECT_TRUE(lens->orthographic) << "B switches the projection";
    wheel.setEnabled(false);

    // Spreading two fingers from a gesture's start narrows the view by the change times the speed.
    lens->orthographic = false;
    auto& spread = world.create("Pitch").add<ZoomPitchController>();
    lens->fieldOfView = 50;
    runFrames(1);
    // The fingers start 100 apart, and that distance is the base for both moves below.
    input.post(events::Finger{1, {500, 300}, TouchPhase::Began});
    input.post(events::Finger{2, {600, 300}, TouchPhase::Began});
    runFrames(2);
    finger(2, {620, 300}, TouchPhase::Moved);
    EXPECT_NEAR(lens->fieldOfView, 40, 0.01f) << "(20 wider) x 0.5 off 50";
    // Now 300 apart, 200 wider than at the start: 200 x 0.5 would take 100 off 50, so the view
    // stops at its minimum.
    finger(2, {800, 300}, TouchPhase::Moved);
    EXPECT_NEAR(lens->fieldOfView, spread.minFOV, 0.01f);
}

TEST_F(SceneKit, TheIntroFliesOverBothViewsThenHandsOverToTheCarsCamera) {
    Object& first = world.create("View", {0, 30, 0}, fromEuler(40, 0, 0));
    first.setTag("target");
    Object& second = world.create("View 2", {100, 40, 100}, fromEuler(30, 180, 0));
    second.setTag("target2");
    Object& rig = world.create("Intro", {0, 30, -50});
    auto& intro = rig.add<CameraController>();
    intro.transitionSpeed = 2;
    intro.cam = lens;
    // Switched off first, so that finding it on at the end proves the handover.
    lens->setEnabled(false);
    run(4.5f);
    EXPECT_THAT(rig.position(), IsNear(first.position(), 0.5f)) << "over the first view";
    // Times add up: 4.5 s for the first view, 7.5 s here, 11.5 s at the second view and 13 s at
    // the handover.
    run(3);
    EXPECT_EQ(intro.target, Ref(second)) << "then the second";
    EXPECT_EQ(intro.i, 1);
    run(4);
    EXPECT_THAT(rig.position(), IsNear(second.position(), 1));
    // The yaw may read just under 180 or come back as a negative angle; the difference between
    // angles is near 0 either way.
    EXPECT_NEAR(deltaAngle(rig.euler().y, 180), 0, 1) << "turned the short way";
    run(1.5f);
    EXPECT_TRUE(lens->isEnabled()) << "the car's camera takes over";
    EXPECT_FALSE(rig.isActiveSelf());
}

TEST_F(SceneKit, RigsPlaceAndTurnTheirCameras) {
    // A shake moves the camera about its place for a while, then puts it back.
    Object& shaken = world.create("Shaken", {1, 2, 3});
    auto& shake = shaken.add<CameraShake>();
    shake.StartShake(0.25f);
    runFrames(1);
    EXPECT_GT(distance(shaken.localPosition(), Vec3{1, 2, 3}), 0);
    run(1);
    EXPECT_THAT(shaken.localPosition(), IsNear(Vec3(1, 2, 3), 1e-4f));

    // The pivot takes the camera's place, which goes to the pivot's middle.
    Object& pivot = world.create("Pivot");
    Object& camera = pivot.addChild("Camera", {0, 1, -4});
    pivot.add<CameraPivot>().mainCamera = camera;
    runFrames(1);
    // The pivot started at the origin, so it takes over the camera's offset. With the camera's own
    // offset now zero, the camera has not moved in the world.
    EXPECT_THAT(pivot.position(), IsNear(Vec3(0, 1, -4), 1e-4f));
    EXPECT_THAT(camera.localPosition(), IsNear(Vec3(0, 0, 0), 1e-4f));

    // The collision rig heads for its spot at 5 a second while nothing is in the way.
    Object& follow = world.create("Follow", {0, 0, 0});
    Object& spot = world.create("Spot", {0, 0, 10});
    Object& placed = world.create("Placed", {0, 0, 1});
    placed.addWith<CameraCollision>([&](CameraCollision& rig) {
        rig.camFollow = follow;
        rig.camSpot = spot;
    });
    run(1);
    // It starts at z 1 and covers 5 in one second, still short of the spot at 10.
    EXPECT_NEAR(placed.position().z, 6, 0.1f);

    // The wall camera circles its target and looks at it.
    Object& target = world.create("Target", {20, 0, 20});
    Object& wall = world.create("Wall camera");
    wall.add<Camerawall>().target = target;
    run(3);
    // The dot product of two unit vectors is the cosine of the angle between them, so above 0.99
    // means within about 8 degrees.
    EXPECT_GT(dot(wall.forward(), normalize(target.position() - wall.position())), 0.99f);

    // A mirror looks along the way from its target to itself.
    Object& mirror = world.create("Mirror", {0, 0, 5});
    Object& car = world.create("Car");
    mirror.add<RearLookAt>().target = car;
    runFrames(1);
    // The car is at the origin and the mirror at z 5, so the way from car to mirror is +Z; looking
    // at the car would give -1.
    EXPECT_GT(dot(mirror.forward(), Vec3{0, 0, 1}), 0.99f);
}

TEST_F(SceneKit, TheShowcaseSpinsThenLetsTheButtonsIn) {
    Object& fade = world.create("Fade");
    fade.setTag("fadeouttag");
    Object& parent = world.create("Showroom");
    Object& spin = parent.addChild("Spin", {0, 2, -6});
    spin.add<Camerarotation>();
    run(1);
    EXPECT_GT(distance(spin.position(), Vec3{0, 2, -6}), 0.1f) << "it circles its parent";
    // Dropping the height leaves the distance from the parent's axis, which must stay at the 6 it
    // started with.
    EXPECT_NEAR(length(withY(spin.position(), 0)), 6, 0.01f);
    // This brings the total to 5.5 s, by which time the spin has ended, stored the preference for
    // the buttons and switched off both itself and the tagged fade.
    run(4.5f);
    EXPECT_EQ(prefs.getInt(shell::keys::showButtons), 1);
    EXPECT_FALSE(spin.isActiveSelf());
    EXPECT_FALSE(fade.isActiveSelf());
}

TEST_F(SceneKit, AGazeShowsWhatIsLookedAtAndTheStartArrowPoints) {
    Object& point = world.create("Point", {0, 0, 20});
    auto& look = point.addChild("Sign").add<MeshRenderer>();
    look.setEnabled(false);
    auto& gaze = world.create("Gaze").add<cameraview>();
    gaze.targetPoint = point;
    gaze.playerhead = lens;
    run(1.5f);
    EXPECT_FALSE(look.isEnabled()) << "not yet two seconds";
    // Together with the 1.5 s before, the gaze has now lasted 2.1 s, just past the two seconds it
    // takes.
    run(0.6f);
    EXPECT_TRUE(look.isEnabled());
    lens->object().setEuler({0, 180, 0});
    runFrames(1);
    EXPECT_FALSE(look.isEnabled()) << "looked away";
    // Looking away clears the time as well, so a new look has to last the full two seconds again.
    EXPECT_EQ(gaze.currentGazeTimeInSeconds, 0);

    Object& arrow = world.create("Arrow");
    arrow.setActive(false);
    // The arrow is held by the class rather than by one component, so it can be set before the
    // component exists.
    CameraStartPos::arrow = arrow;
    world.create("Goal", {10, 0, 0}).setTag("target");
    world.create("Start").add<CameraStartPos>();
    runFrames(2);
    EXPECT_TRUE(arrow.isActiveSelf());
    EXPECT_GT(dot(arrow.forward(), Vec3{1, 0, 0}), 0.99f);
}

TEST_F(SceneKit, CanvasesFadeInAndHandTheViewBack) {
    Object& panel = world.create("Panel");
    auto& group = panel.add<ui::CanvasGroup>();
    // The panel stays inactive until the delay and duration are set, so the fade runs with these
    // values from the moment it is activated.
    panel.setActive(false);
    auto& fade = panel.add<CanvasGroupAnimator>();
    fade.delay = 0.5f;
    fade.duration = 1;
    panel.setActive(true);
    run(0.4f);
    EXPECT_EQ(group.alpha, 0);
    run(0.6f);
    // One second in, half a second of delay has passed and half of the one second fade: alpha 0.5.
    // At 1.6 s the fade is over and alpha stays at 1.
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    run(0.6f);
    EXPECT_EQ(group.alpha, 1);

    Object& screen = world.create("Screen");
    auto& drag = screen.add<Zelt_UIDrag>();
    screen.add<canvasactive>();
    // This flag is shared by the whole class, and canvasactive follows it in both directions from
    // one frame to the next.
    Zelt_Camera::camerachangebool = true;
    runFrames(1);
    EXPECT_FALSE(drag.isEnabled()) << "no look-around from the hood";
    Zelt_Camera::camerachangebool = false;
    runFrames(1);
    EXPECT_TRUE(drag.isEnabled());

    Object& sceneCamera = world.create("Scene camera");
    auto& other = sceneCamera.add<Camera>();
    Object& notice = world.create("One way");
    notice.setActive(false);
    auto& sign = world.create("Sign panel").add<canvasobject>();
    sign.onewaystreet = notice;
    sign.camera = sceneCamera;
    // The main camera is off here, so the sign has to find it by its tag even while disabled, and
    // displayoff has to switch it back on.
    lens->setEnabled(false);
    runFrames(1);
    EXPECT_EQ(sign.carcam, lens) << "found by the main tag";
    sign.display();
    EXPECT_TRUE(notice.isActiveSelf());
    sign.displayoff();
    EXPECT_TRUE(lens->isEnabled());
    EXPECT_EQ(other.depth, -1);
    EXPECT_FALSE(sceneCamera.isActiveSelf());
}

TEST_F(SceneKit, ADragTurnsTheCameraByHowFarTheFingerHasMoved) {
    Object& camera = world.create("Turned camera");
    auto& turn = world.create("Drag pad").add<cameradragrotate>();
    turn.cameraTransform = camera;
    turn.rotationSpeed = 0.5f;
    turn.onBeginDrag({.position = {100, 100}});
    turn.onDrag({.position = {160, 100}});
    // The finger moved 60 to the right, and 60 x 0.5 gives 30 degrees.
    EXPECT_NEAR(camera.euler().y, 30, 0.01f) << "a drag to the right turns right";
    turn.onDrag({.position = {160, 120}});
    // Only the 20 upwards since the last drag count: 20 x 0.5 makes a pitch of -10, which reads
    // back as 350.
    EXPECT_NEAR(camera.localEuler().x, 350, 0.01f) << "a drag up looks up, from where the last one ended";
}

} // namespace
} // namespace korvanta::vehicles
