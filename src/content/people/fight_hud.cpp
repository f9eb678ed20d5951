#include "content/people/fight_hud.h"

#include "common/tags.h"
#include "content/people/fight_sounds.h"
#include "content/people/pedestrians.h"
#include "content/screens/theme.h"
#include "content/sounds/prop_sounds.h"
#include "hero/combat/enemy_lock.h"
#include "hero/combat/health.h"
#include "hero/locomotion/third_person_character.h"
#include "vehicles/camera/front_camera.h"

namespace korvanta::content {

using hero::ThirdPersonCharacter;
namespace style = ui::style;

namespace {

/// Where a blow lands: a hand's length beyond the reach of an arm, at the belly.
constexpr Vec3 strikeSpot{0, 1.05f, 0.75f};
/// The fight camera's stand: metres above the hero's feet, and its tilt beyond level, in degrees.
constexpr float fightCameraHeight = 2.4f, fightCameraTilt = 12;
/// Where the fight view turns from: beside his right shoulder, so that the camera sees past him to his foe.
constexpr Vec3 overShoulder{1.1f, 0, -0.4f};

void addAttackButtons(Object& buttons, ThirdPersonCharacter& hero) {
    const auto attack = [&](ui::Icon glyph, std::string_view name, float diameter, Vec2 inset, Key key,
                            void (ThirdPersonCharacter::*press)()) {
        ui::roundButton(buttons, glyph, name, diameter)
            .at(ui::at::bottomRight, inset)
            .caption(name)
            .key(key)
            .onPress(hero, press);
    };
    attack(icons::punch, "Punch", 96, {340, 44}, Key::J, &ThirdPersonCharacter::Punch);
    attack(icons::bolt, "Kick", 88, {462, 48}, Key::K, &ThirdPersonCharacter::Kick);
    attack(icons::undo, "Flip kick", 80, {340, 184}, Key::L, &ThirdPersonCharacter::Kick2);
    attack(icons::flame, "Spin kick", 80, {462, 184}, Key::I, &ThirdPersonCharacter::Kick3);
}

/// The bar of the foe under attack, top right, which shows while a fight is on. The HUD's readers find it as the
/// second child of the fourth child of the on-foot HUD.
void addEnemyBar(Object& canvas) {
    canvas.setTag(tags::playerControlHud);
    const auto enemy = ui::area(canvas, "Enemy").size(296, 56).at(ui::at::topRight, {256, 36});
    enemy.object().setSiblingIndex(3);
    // Holds the place before the bar, as the readers count.
    ui::area(enemy, "Foe").fill();
    const auto group = ui::shape(enemy, "Enemy bar", style::Shape::Pill, style::glass).fill();
    group.add<ui::CanvasGroup>().alpha = 0;
    ui::gauge(group, "Foe's health", ui::Tone::Danger).size(210, 18).at(ui::at::right, {20, 0});
    ui::icon(group, icons::punch, 32).color(style::danger).at(ui::at::left, {16, 0});
}

/// A point at his feet that turns toward his foe, from behind which the fight camera frames the fight.
Object& addFightView(Object& hero) {
    Object& view = hero.addChild("Fight view", overShoulder);
    view.add<hero::EnemyLock>();
    return view;
}

} // namespace

void fitHeroForFights(const OnFootHud& onFoot, Object& hero, Object& heroCamera) {
    ThirdPersonCharacter& body = *hero.get<ThirdPersonCharacter>();
    addAttackButtons(*onFoot.buttons, body);
    addEnemyBar(*onFoot.canvas);
    hero.getOrAdd<hero::Health>().maxHp = heroHp;
    hero.get<hero::Health>()->currentHp = heroHp;
    body.boxPos = hero.addChild("Hit box", strikeSpot);
    body.hitSounds = sounds::blows();
    body.deathSounds = sounds::groans(false);
    body.breaksound = {sounds::drumBurst(), sounds::crateBreak()};
    body.kicksounds = sounds::whoosh();
    body.HitEffect = hitSparkTemplate();
    body.targetcam = addFightView(hero);
    body.fc = heroCamera.get<vehicles::FrontCamera>();
    vehicles::fightingcam& fightCamera = *heroCamera.get<vehicles::fightingcam>();
    fightCamera.height1 = fightCameraHeight;
    fightCamera.angle1 = fightCameraTilt;
    fightCamera.distance1 = 0;
    body.ftc = fightCamera;
}

} // namespace korvanta::content
