#include "hero/combat/health.h"

#include "common/tags.h"
#include "openworld/people/pedestrians.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "vehicles/registry/ai_controller.h"

namespace korvanta::hero {

namespace {

/// Where the enemy bar lies under the HUD root: its fourth child holds the group as its second, and the group's first
/// child is the slider.
constexpr int enemyPanel = 3, enemyGroup = 1;

Ref<ui::Slider> sliderOn(const Ref<Object>& holder) {
    if (!holder || holder->childCount() == 0) return {};
    return holder->child(0).get<ui::Slider>();
}

} // namespace

Ref<Object> Health::enemyBarGroup(const Ref<Object>& hudRoot) {
    if (!hudRoot || hudRoot->childCount() <= enemyPanel) return {};
    Object& panel = hudRoot->child(enemyPanel);
    if (panel.childCount() <= enemyGroup) return {};
    return panel.child(enemyGroup);
}

void Health::start() {
    isPlayer = hasTag(tags::playerbot);
    isWalkingAi = hasTag(tags::walkingAi);
    isWalkingAi2 = hasTag(tags::walkingAi2);
    if (isPlayer) {
        healthSliderPlayer = sliderOn(healthBar);
        if (healthSliderPlayer) {
            healthSliderPlayer->maxValue = float(maxHp);
            healthSliderPlayer->setValue(float(maxHp));
        }
    } else {
        findEnemyBar();
        if (healthSliderEnemy) {
            healthSliderEnemy->maxValue = float(maxHp);
            healthSliderEnemy->setValue(float(maxHp));
        }
    }
    if (isWalkingAi) aih = get<openworld::AiHumanController>();
    if (isWalkingAi2) aih1 = get<openworld::AiHumanController1>();
}

void Health::findEnemyBar() {
    // A pedestrian looks the HUD up; a street fighter may have been given it.
    if (isPedestrian() || !enemyHudRoot) enemyHudRoot = world().findByTag(tags::playerControlHud);
    healthSliderEnemy = sliderOn(enemyBarGroup(enemyHudRoot));
}

void Health::showEnemyBar(bool shown) {
    if (const Ref<Object> group = enemyBarGroup(enemyHudRoot))
        if (const auto fade = group->get<ui::CanvasGroup>()) fade->alpha = shown ? 1.f : 0.f;
}

void Health::Damage(int dmg) {
    if (isPlayer) {
        currentHp -= dmg;
        if (healthSliderPlayer) healthSliderPlayer->setValue(float(currentHp));
        return;
    }
    showEnemyBar(true);
    currentHp -= dmg;
    if (healthSliderEnemy) healthSliderEnemy->setValue(float(currentHp));
    // Only the blow that brings a foe to nought exactly heals the hero: one that overshoots does not.
    if (currentHp == 0) {
        showEnemyBar(false);
        healHero();
    }
}

void Health::healHero() {
    const Ref<vehicles::AIContoller> registry = vehicles::AIContoller::manager;
    if (!registry || !registry->playerHealthScript) return;
    Health& hero = *registry->playerHealthScript;
    hero.currentHp = std::clamp(hero.currentHp + heal, 0, hero.maxHp);
    if (registry->PlayerHealthSlider) registry->PlayerHealthSlider->setValue(float(hero.currentHp));
}

bool Health::Dead() {
    isDead = currentHp <= 0;
    return isDead;
}

void Health::RemoveBody() { object().destroy(); }

void Health::update() {
    if (!isPlayer && !enemyHudRoot) findEnemyBar();
    if (!isDead || initiateDestroy || isPlayer) return;
    initiateDestroy = true;
    callAfter("RemoveBody", bodyLies, &Health::RemoveBody);
    // The spawner may send someone else along in its place.
    const Ref<openworld::AiHumanSpawner> spawner =
        aih ? aih->aiHumanSpawner : (aih1 ? aih1->aiHumanSpawner : Ref<openworld::AiHumanSpawner>{});
    if (spawner) --spawner->aiCounter;
}

} // namespace korvanta::hero
