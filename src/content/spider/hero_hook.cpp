#include "content/spider/hero_hook.h"

#include "content/models/mesh_builder.h"
#include "content/palette.h"
#include "content/screens/on_foot.h"
#include "content/screens/theme.h"
#include "content/sounds/synth.h"
#include "hero/camera/player_camera.h"
#include "hero/climbing/wall_climb.h"
#include "hero/hook/grappling_hook.h"
#include "hero/locomotion/third_person_character.h"
#include "hero/locomotion/third_person_user_control.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particles.h"
#include "platform/ui/graphics.h"

namespace korvanta::content {

using hero::GrapplingHook;
using hero::WallClimbScript;

namespace {

/// A three-pronged grapnel on a short shank, its prongs towards +Z.
MeshPtr grapnelMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder grapnel;
        grapnel.color(palette::steel).smooth().cylinder({0, 0, -0.09f}, {0, 0, 0.05f}, 0.012f, 8);
        grapnel.color(palette::iron).sphere({0, 0, -0.1f}, 0.02f, 8);
        for (int prong = 0; prong < 3; ++prong) {
            const float turn = toRadians(120.f * float(prong));
            const Vec3 out{std::cos(turn), std::sin(turn), 0};
            grapnel.color(palette::chrome)
                .tube({{0, 0, 0.05f}, out * 0.05f + Vec3{0, 0, 0.04f}, out * 0.07f - Vec3{0, 0, 0.01f}}, 0.008f, 6);
        }
        return grapnel.build();
    }();
    return mesh;
}

/// The line whipping out as the hook is thrown.
AudioClipPtr throwSound() {
    static const AudioClipPtr clip = synthesise("Hook throw", 0.45f, [](Sound& sound) {
        sound.add(
            {.wave = Wave::Noise, .level = 0.8f, .attack = 0.02f, .release = 0.3f, .lowPass = 5200, .highPass = 1400});
        sound.add({.wave = Wave::Sine,
                   .hz = 900,
                   .toHz = 2400,
                   .length = 0.3f,
                   .level = 0.2f,
                   .attack = 0.01f,
                   .release = 0.2f});
        sound.normalise(0.6f);
    });
    return clip;
}

/// The hook biting, then the rush of air as he is pulled away.
AudioClipPtr flightSound() {
    static const AudioClipPtr clip = synthesise("Hook flight", 1.2f, [](Sound& sound) {
        sound.add({.wave = Wave::Square,
                   .hz = 180,
                   .toHz = 90,
                   .length = 0.08f,
                   .level = 0.5f,
                   .attack = 0.002f,
                   .release = 0.06f,
                   .lowPass = 1200});
        sound.add(
            {.wave = Wave::Noise, .level = 0.7f, .attack = 0.25f, .release = 0.5f, .lowPass = 1500, .highPass = 200});
        sound.normalise(0.6f);
    });
    return clip;
}

/// Streaks of air that rush down past him as he flies up the rope.
Object& addFlightStreaks(Object& hero) {
    Object& holder = hero.addChild("Flight lines", {0, 3, 0}, fromEuler({90, 0, 0}));
    holder.addWith<ParticleSystem>([](ParticleSystem& streaks) {
        streaks.rate = 60;
        streaks.shape = EmitterShape::Box;
        streaks.box = {2.2f, 2.2f, 0.1f};
        streaks.lifetime = {0.25f, 0.4f};
        streaks.startSpeed = {14, 20};
        streaks.startSize = {0.03f, 0.06f};
        streaks.stretch = 0.07f;
        streaks.startColor = colors::white.withAlpha(0.6f);
        streaks.castsShadow = false;
    });
    holder.setActive(false);
    return holder;
}

Ref<LineRenderer> addRope(Object& hero) {
    Object& rope = hero.addChild("Rope");
    LineRenderer& line = rope.add<LineRenderer>();
    line.setWidth(0.05f);
    line.setColor(rgb(0x2E3440));
    line.castsShadow = false;
    line.setEnabled(false);
    return line;
}

/// The hook button, shown while the camera rests on something to hook; its label says what the hook would do.
/// It stands over the stick, under the left thumb, and off the middle of the screen, where a drag looks round; the
/// outfit panel, no narrower, lies over it when it opens.
Ref<ui::Text> addHookButton(Object& canvas, const Object& buttons, GrapplingHook& hook) {
    constexpr float overTheStick = 290; ///< Pixels from the bottom edge: the stick's top and its key hint.
    const auto button = ui::button(canvas, icons::aim, GrapplingHook::hookLabel)
                            .width(outfitPanelWidth)
                            .at(ui::at::bottomLeft, {ui::style::margin, overTheStick})
                            .key(Key::H)
                            .onClick(hook, &GrapplingHook::hooks)
                            .hidden();
    button.object().setSiblingIndex(buttons.siblingIndex());
    hook.hookbtn = button;
    for (const Ref<ui::Text>& text : button.object().getAllInChildren<ui::Text>(Search::IncludeInactive))
        if (text->text == GrapplingHook::hookLabel) return text;
    return {};
}

} // namespace

void fitHeroForClimbing(Object& hero, Object& heroCamera, const OnFootHud& onFoot, LayerMask grappleable) {
    auto& character = *hero.get<hero::ThirdPersonCharacter>();
    const Ref<Animator> anim = hero.get<Animator>();
    const Ref<Body> body = hero.get<Body>();

    WallClimbScript& climb = hero.add<WallClimbScript>();
    climb.anim = anim;
    climb.rb = body;
    climb.character = character;
    climb.wallscript = climb;
    // Before his chest, so that the ray meets the wall that he hangs from.
    climb.raypos = hero.addChild("Climb ray", {0, 1.2f, 0.1f});
    climb.setEnabled(false);

    GrapplingHook& hook = hero.add<GrapplingHook>();
    Object& belt = hero.addChild("Grapnel", {0.2f, 0.95f, 0.08f});
    belt.add<MeshRenderer>(grapnelMesh(), glossyMaterial(palette::steel, 0.7f, 0.6f)).castsShadow = false;
    hook.hookObj = belt;
    hook.mainCamera = heroCamera;
    hook.whatIsGrappleable = grappleable;
    hook.slip = throwSound();
    hook.flying = flightSound();
    hook.aicamera = heroCamera.get<hero::PlayerCamera>();
    hook.usercontrol = hero.get<hero::ThirdPersonUserControl>();
    hook.hudbuttons = onFoot.buttons;
    hook.wallscript = climb;
    hook.lr = addRope(hero);
    hook.speedsteaksskorvel = addFlightStreaks(hero);
    hook.hooklabel = addHookButton(*onFoot.canvas, *onFoot.buttons, hook);

    // The aim mark in the middle of the view, where the hook would go.
    ui::icon(*onFoot.canvas, icons::aim, 44).at(ui::at::center).color(colors::white.withAlpha(0.85f));
    climb.getoffbtn = ui::roundButton(*onFoot.canvas, icons::down, "Get off", 96)
                          .at(ui::at::bottomRight, {210, 330})
                          .caption("Get off")
                          .key(Key::G)
                          .onClick(climb, &WallClimbScript::offclimb)
                          .hidden();

    hero::Checkwall& reset = hero.add<hero::Checkwall>();
    reset.wall_script = climb;
    reset.character = character;
    reset.characterControl = hero.get<hero::ThirdPersonUserControl>();
    reset.anim = anim;
}

} // namespace korvanta::content
