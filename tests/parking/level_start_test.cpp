/*
 * Checks the helpers that run as a level opens: the intro camera, the hand-over to the player's
 * controls, hints, buttons, the map and the typed briefing. Each test builds the few objects a
 * helper looks for, by tag, by child or through a field, then runs frames or calls the hook that
 * an animation or button would call. Results are read from active flags, canvas alpha and stored
 * preferences. Helpers that depend on the level number get it from an empty scene opened under
 * that number, which must be loaded before they start.
 */
#include "common/tags.h"
#include "parking/level_start.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "support/world_test.h"

namespace korvanta::parking {
namespace {

/// An empty world that can open an empty scene of any build number.
class LevelStart : public WorldTest {
protected:
    void openScene(int number) {
        // The builder does nothing, so the scene brings only its number. The frame after the load
        // lets the change of scene take effect before a test adds objects.
        world.scenes().define({"Level " + std::to_string(number), number, [](Scene&) {}});
        world.scenes().load(number);
        runFrames(1);
    }
    Object& group(std::string_view name) {
        Object& made = world.create(name);
        made.add<ui::CanvasGroup>();
        return made;
    }
};

TEST_F(LevelStart, TheIntroCameraHoldsThePlayersViewsBackUntilItsAnimationEnds) {
    Object& rig = world.create("Car camera").setTag(tags::carCamera);
    auto& lens = rig.addChild("Lens").add<Camera>();
    // These two fillers put the view at child index 3, after the lens at 0.
    for (int n = 0; n < 2; ++n) rig.addChild("Part");
    Ref<Object> view = rig.addChild("View").setActive(false);
    Object& eye = world.create("Player camera").setTag(Camera::mainTag);
    eye.addChild("Listener");
    Object& canvas = group("Driving controls").setTag(drivingCanvasTag);
    Object& intro = world.create("Intro");
    // The intro names itself as the camera to put away, which is why it is inactive at the end.
    intro.add<starcam_script>().stat_cam = intro;
    runFrames(1);
    EXPECT_FALSE(lens.isEnabled());
    EXPECT_FALSE(eye.child(0).isActiveSelf());
    EXPECT_EQ(canvas.get<ui::CanvasGroup>()->alpha, 0);

    // Called by hand in place of the animation's end. No frame follows, so everything must be
    // handed back within this call.
    intro.get<starcam_script>()->end_anim();
    EXPECT_TRUE(lens.isEnabled());
    EXPECT_TRUE(view->isActiveSelf());
    EXPECT_TRUE(eye.child(0).isActiveSelf());
    EXPECT_EQ(canvas.get<ui::CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(intro.isActiveSelf());
}

TEST_F(LevelStart, BothHandOversBringThePlayersControlsUp) {
    Object& opening = world.create("Opening view");
    Object& controls = group("Controls").setActive(false);
    // The controls are both inactive and transparent, so the hand-over has to change both for them
    // to be seen.
    controls.get<ui::CanvasGroup>()->alpha = 0;
    world.create("Switch").add<switchgameplay>().playercontroller = controls;
    world.find<switchgameplay>()->maincamera = opening;
    world.find<switchgameplay>()->stargameplay();
    EXPECT_FALSE(opening.isActiveSelf());
    EXPECT_TRUE(controls.isActiveSelf());
    EXPECT_EQ(controls.get<ui::CanvasGroup>()->alpha, 1);

    auto& lens = world.create("Lens").add<Camera>();
    lens.setEnabled(false);
    controls.setActive(false);
    auto& other = world.create("Switch").add<SwitchtoGamePlay>();
    // Here the field takes the camera component, not its object, so the switch acts on the enabled
    // flag.
    other.maincamera = lens;
    other.playercontroller = controls;
    other.stargameplay();
    EXPECT_TRUE(lens.isEnabled()) << "this one switches the camera on";
    EXPECT_TRUE(controls.isActiveSelf());
}

TEST_F(LevelStart, TheEngineHintShowsOnceUntilItsKeyIsReset) {
    // Inactive while it is put together, so that the check does not run before its panel is set.
    Object& holder = world.create("Hint holder").setActive(false);
    auto& check = holder.add<checkenginestart>();
    check.enginepanel = world.create("Engine hint").setActive(false);
    holder.setActive(true);
    EXPECT_TRUE(check.enginepanel->isActiveSelf());
    EXPECT_EQ(prefs.getInt("firsttime_Engine"), 1);
    holder.setActive(false);
    // The panel is still showing from the first time. With the key now at 1, switching on again
    // must hide it, not just leave it alone.
    holder.setActive(true);
    EXPECT_FALSE(check.enginepanel->isActiveSelf());
}

TEST_F(LevelStart, GameplayButtonsFollowTheirKeyBelowTheOneTapLevels) {
    struct Case {
        int scene, showbtn;
        float alpha;
    };
    // With the key at 1, scene 7 shows the buttons but 8 and 9 do not; scene 2 shows that a low
    // number is not enough while the key is 0.
    for (const Case& c : {Case{7, 1, 1}, Case{8, 1, 0}, Case{9, 1, 0}, Case{2, 0, 0}}) {
        openScene(c.scene);
        prefs.setInt("showbtn", c.showbtn);
        Object& buttons = group("Buttons");
        // Starting from 0 means that an alpha of 1 can only come from the component.
        buttons.get<ui::CanvasGroup>()->alpha = 0;
        buttons.add<buttonactive_ongameplay>();
        runFrames(2);
        EXPECT_EQ(buttons.get<ui::CanvasGroup>()->alpha, c.alpha) << "scene " << c.scene;
    }
    prefs.setInt("showbtn", 0);
    Object& buttons = group("Buttons");
    buttons.add<buttonactive_ongameplay>();
    runFrames(1);
    EXPECT_EQ(buttons.get<ui::CanvasGroup>()->alpha, 0) << "hidden at start while the key is 0";
    prefs.setInt("showbtn", 1);
    // Called directly rather than waited for. It uses the key up, so the 1 just stored goes back
    // to 0.
    buttons.get<buttonactive_ongameplay>()->delay();
    EXPECT_EQ(prefs.getInt("showbtn"), 0);
}

TEST_F(LevelStart, TheMapHudShowsOnlyInPlayingScenes) {
    for (const auto& [scene, shown] : {std::pair{1, false}, std::pair{2, true}}) {
        openScene(scene);
        auto& check = world.create("Navigation").add<checknavigation>();
        check.hud = world.create("Map");
        runFrames(2);
        EXPECT_EQ(check.hud->isActiveSelf(), shown) << scene;
    }
}

TEST_F(LevelStart, TheBriefingIsTypedACharacterAtATime) {
    struct Case {
        int logLevel;
        std::string_view text;
    };
    // At log level 0 the typer shows its own fullText; at 2 a mission text takes its place,
    // although fullText is set the same.
    for (const Case& c : {Case{0, "Park it"}, Case{2, "Take the Truck to the Farm House... "}}) {
        prefs.setInt(briefingKey, c.logLevel);
        Object& panel = world.create("Briefing");
        auto& shown = panel.add<ui::Text>();
        auto& typer = panel.add<TextTyperScript>();
        typer.fullText = "Park it";
        typer.delay = 0.1f;
        runFrames(1);
        EXPECT_EQ(shown.text, "") << "the first step shows nothing";
        run(0.1f);
        EXPECT_EQ(shown.text, c.text.substr(0, 1));
        // One character is already shown, so this leaves a step to spare: "Park it" needs six more
        // and gets time for seven.
        run(0.1f * float(c.text.size()));
        EXPECT_EQ(shown.text, c.text);
    }
}

TEST_F(LevelStart, TimedHelpersActWhenDue) {
    prefs.setInt("level", 11);
    Object& shiner = world.create("Shiner").setActive(false);
    Ref<Object> glow = shiner.addChild("Glow").setActive(false);
    shiner.add<activeshiner>();
    // The glow must be lit by the activation itself, since no frame is run before the check.
    shiner.setActive(true);
    EXPECT_TRUE(glow->isActiveSelf());

    auto& bringer = world.create("Bringer").add<activevehicle>();
    bringer.vehicelOBJ = world.create("Vehicle").setActive(false);
    Ref<Object> fading = world.create("Fading");
    fading->add<disapear>();
    run(0.2f);
    EXPECT_TRUE(bringer.vehicelOBJ->isActiveSelf());
    // Brings the total to 9.9 s, just short of the ten seconds after which the object goes; the
    // next run passes them at 10.1 s.
    run(9.7f);
    EXPECT_TRUE(fading);
    run(0.2f);
    EXPECT_FALSE(fading);

    auto& cancelled = world.create("Bringer").add<activevehicle>();
    cancelled.vehicelOBJ = world.create("Vehicle").setActive(false);
    // Gives the component a frame to schedule its call, so that there is something for the
    // disabling to cancel.
    runFrames(1);
    cancelled.setEnabled(false);
    run(0.2f);
    EXPECT_FALSE(cancelled.vehicelOBJ->isActiveSelf()) << "disabling cancels the call";
}

} // namespace
} // namespace korvanta::parking
