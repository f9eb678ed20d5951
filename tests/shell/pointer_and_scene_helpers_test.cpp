/*
 * Drives small scene components through a test world: set up objects and fields, feed input or
 * flip a switch, run frames, then read back what the component left on objects, preferences or the
 * scene list. Input posted through the world takes effect when frames run, so those checks follow
 * runFrames or run, while direct calls on a component are checked at once. Both fixture names
 * stand for the same WorldTest. The chosen level number is a static that outlives a test, so the
 * test which changes it also resets it.
 */
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/element.h"
#include "platform/ui/screen_system.h"
#include "racing/waypoint_circuit.h"
#include "shell/helpers/drawn_paths.h"
#include "shell/helpers/pointer_helpers.h"
#include "shell/helpers/timers.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"
#include "shell/startup/loaders.h"
#include "support/world_test.h"
#include "vehicles/entry/drive_vehicle.h"

namespace korvanta::shell {
namespace {

using PointerHelpers = WorldTest;

TEST_F(PointerHelpers, TheCircularCursorKeepsToItsRimAndGoesBackToWhereItStarted) {
    Object& pivot = world.create("Pivot", {640, 360, 0});
    pivot.add<ui::Element>();
    Object& knob = pivot.addChild("Cursor");
    knob.add<ui::Element>().setAnchoredPosition({5, 5});
    auto& cursor = knob.add<UICircularCursor>();
    cursor.parentPivotCircle = pivot;
    runFrames(1);
    // Each row gives a pointer position and the knob offset expected from the pivot at (640, 360).
    // Pointer (643, 364) is (3, 4) away, a length of 5, and stretching that to the radius of 50
    // gives (30, 40). A pointer exactly on the pivot has no direction, and the row expects (0, 0)
    // rather than a division by zero.
    for (const auto& [pointer, expected] : {std::pair{Vec2{840, 360}, Vec2{50, 0}},
                                            {{640, 350}, {0, -50}},
                                            {{643, 364}, {30, 40}},
                                            {{640, 360}, {0, 0}}}) {
        cursor.onDrag({.position = pointer});
        const Vec2 at = knob.get<ui::Element>()->anchoredPosition();
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << pointer.x << ", " << pointer.y;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << pointer.x << ", " << pointer.y;
    }
    // The drags have moved the knob by now, so (5, 5) can only come from the position it held
    // before them.
    cursor.ResetPosition();
    EXPECT_EQ(knob.get<ui::Element>()->anchoredPosition(), Vec2(5, 5));
}

TEST_F(PointerHelpers, TheMouseCursorChangesOverItsColliderAndOverControls) {
    // The camera stands five units in front of the target, so a mouse at (640, 360) falls on the
    // box collider and one at (10, 10) misses it.
    world.create("Camera", {0, 0, -5}).setTag(Camera::mainTag).add<Camera>();
    Object& target = world.create("Target", {0, 0, 0});
    target.add<BoxCollider>();
    auto& cursors = target.add<CursorScript>();
    cursors.Default = std::make_shared<Texture>();
    cursors.Over = std::make_shared<Texture>();
    cursors.OverUI = std::make_shared<Texture>();
    const auto shown = [&] { return world.system<ui::ScreenSystem>().cursor.picture; };
    input.post(events::MouseMove{{10, 10}});
    runFrames(2);
    EXPECT_EQ(shown(), cursors.Default);
    input.post(events::MouseMove{{640, 360}});
    runFrames(2);
    EXPECT_EQ(shown(), cursors.Over);
    input.post(events::MouseMove{{10, 10}});
    runFrames(2);
    EXPECT_EQ(shown(), cursors.Default) << "the mouse has left";
    // The two control hooks are called directly with no frame in between, so they must change the
    // picture within the call itself.
    cursors.OnUIEnter();
    EXPECT_EQ(shown(), cursors.OverUI);
    cursors.OnUIExit();
    EXPECT_EQ(shown(), cursors.Default);
}

TEST_F(PointerHelpers, TheMouseTurnsTheViewAboutTheUprightAndItsOwnSide) {
    Object& view = world.create("View");
    view.add<camerarotation>();
    input.setAxis(axes::mouseX, 1);
    run(0.5f);
    // An axis of 1 held for 0.5 s at 200 degrees a second gives 100 degrees of yaw.
    EXPECT_NEAR(view.euler().y, 100, 2) << "200 degrees a second for each unit";
    input.setAxis(axes::mouseX, 0);
    input.setAxis(axes::mouseY, 0.1f);
    run(0.5f);
    // Here 0.1 × 200 × 0.5 is 10 degrees, taken off the pitch, and an angle of -10 reads back as
    // 350. The yaw axis was set to 0 first, so the 100 degrees from before must survive unchanged.
    EXPECT_NEAR(view.euler().x, 350, 1) << "the mouse going up looks up";
    EXPECT_NEAR(view.euler().y, 100, 2);
}

TEST_F(PointerHelpers, ALineIsDrawnBetweenItsTwoPoints) {
    auto& line = world.create("Route").add<drawline>();
    line.startpoint = {1, 0, 2};
    line.endpoint = {11, 0, 2};
    line.mat = litMaterial();
    runFrames(1);
    // The component is on "Route", but the line is looked for on an object of its own named
    // "Line", standing at the start point.
    const Ref<Object> drawn = world.findByName("Line");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->position(), line.startpoint);
    const auto& renderer = *drawn->get<LineRenderer>();
    EXPECT_EQ(renderer.points, (List<Vec3>{line.startpoint, line.endpoint}));
    // Addresses are compared, so the renderer has to use the very material it was given and not a
    // copy.
    EXPECT_EQ(&renderer.material(), line.mat.get());
    EXPECT_EQ(renderer.startWidth, 0.5f);
    EXPECT_EQ(renderer.endWidth, 0.5f);
}

using SceneHelpers = WorldTest;

TEST_F(SceneHelpers, ObjectsGoAsTheLevelAsksAndTheChosenLevelsObjectComesOn) {
    List<Ref<Object>> levels;
    world.scenes().define({"level", 3, [&](Scene& scene) {
                               scene.create("Buttons").add<deactivatebuttons>();
                               // The holder stays off until levelcheck has its list, so switching
                               // it on is what shows the component a filled list. Its children
                               // start off too, which makes the one that comes on stand out.
                               Object& holder = scene.create("Levels").setActive(false);
                               for (int i = 0; i < 5; ++i) levels.push_back(&holder.addChild("Level").setActive(false));
                               holder.add<levelcheck>().leveobject = levels;
                               holder.setActive(true);
                           }});
    world.scenes().define({"menu", 1, [](Scene& scene) { scene.create("Buttons").add<deactivatebuttons>(); }});
    world.scenes().load("menu");
    runFrames(2);
    EXPECT_TRUE(world.findByName("Buttons")) << "kept outside scene 3";
    // The level number is set before the load because levelcheck picks its object while the scene
    // comes up. With 2 chosen, only index 2 of the five may be on.
    Levelselection::levelnum = 2;
    world.scenes().load("level");
    runFrames(2);
    EXPECT_FALSE(world.findByName("Buttons"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(levels[i]->isActiveSelf(), i == 2) << i;
    Levelselection::levelnum = 0;
}

TEST_F(SceneHelpers, SceneAddersAddTheirSceneOnceOrEachTimeTheyAreShown) {
    int built = 0;
    world.scenes().define({"extra", SceneRecipe::unnumbered, [&](Scene&) { ++built; }});
    world.scenes().define({"extra2", SceneRecipe::unnumbered, [&](Scene&) {}});
    Object& each = world.create("Each time");
    // The scene name is filled in through addWith here, while loadscene below gets its name after
    // add has returned and so must not need it before the first frame.
    each.addWith<level_data>([](level_data& adder) { adder.scenename = "extra"; });
    world.create("Once").add<loadscene>().scenename = "extra2";
    runFrames(2);
    EXPECT_TRUE(world.scenes().isLoaded("extra"));
    EXPECT_TRUE(world.scenes().isLoaded("extra2"));
    EXPECT_EQ(built, 1);
    world.scenes().unload("extra");
    runFrames(2);
    // Switching the object off and on counts as a new showing, which takes the build count from 1
    // to 2 once the scene has been unloaded.
    each.setActive(false);
    each.setActive(true);
    runFrames(2);
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(world.scenes().isLoaded("extra"));
}

TEST_F(SceneHelpers, TheMenuIsMadeFromItsTemplate) {
    world.create("Loader").add<loadmenuscene>().menu = {"Menu", [](Object& root) { root.addChild("Play"); }};
    runFrames(1);
    const Ref<Object> menu = world.findByName("Menu(Clone)");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->child(0).name(), "Play");
}

TEST_F(SceneHelpers, AFadingScreenHoldsTheButtonsBackAndFadesWhenAsked) {
    // The flag starts out true, so reading false after one frame shows that the fading screen
    // itself cleared it.
    prefs.setFlag(keys::showButtons, true);
    Object& screen = world.create("Fade");
    StateMachine machine;
    // The machine has one state and no transitions, because only the "fade" parameter is read
    // back, not any motion.
    machine.parameters = {{"fade", StateMachine::Kind::Bool}};
    machine.layers = {{.states = {{.name = "Shown"}}}};
    screen.add<Animator>(share(machine));
    auto& fade = screen.add<fadeout>();
    runFrames(1);
    EXPECT_FALSE(prefs.getFlag(keys::showButtons));
    fade.fadeou_anim();
    EXPECT_TRUE(screen.get<Animator>()->getBool("fade"));
}

TEST_F(SceneHelpers, EachShowingGivesTheObjectAnotherEmptyRoute) {
    const Ref<Object> route = world.create("Route");
    Object& hint = world.create("Hint");
    hint.addWith<hideafter2>([&](hideafter2& h) { h.obj = route; });
    runFrames(1);
    // The first showing adds one circuit to the route and this second one adds another, hence a
    // count of 2. The hint is never switched off by the component, only by the test.
    hint.setActive(false);
    hint.setActive(true);
    runFrames(1);
    const auto routes = route->getAll<racing::Kelvaro::WaypointCircuit>();
    EXPECT_EQ(routes.count(), 2);
    EXPECT_TRUE(routes[1]->Waypoints().empty());
    EXPECT_TRUE(hint.isActiveSelf()) << "it hides nothing";
}

TEST_F(SceneHelpers, TheHighlightGoesOnceTheHeroSitsInACar) {
    const Ref<Object> highlight = world.create("Highlight");
    // The highlighter is handed no reference to the hero, who is created after it, so it has to
    // find the DriveVehicle by itself.
    highlight->add<deactivehilighter>();
    auto& walker = world.create("Hero").add<vehicles::DriveVehicle>();
    runFrames(3);
    EXPECT_TRUE(highlight->isActiveSelf());
    walker.incarsit = true;
    runFrames(1);
    EXPECT_FALSE(highlight->isActiveSelf());
}

} // namespace
} // namespace korvanta::shell
