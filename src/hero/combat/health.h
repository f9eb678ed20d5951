#pragma once

#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Slider;
}
namespace korvanta::openworld {
class AiHumanController;
class AiHumanController1;
} // namespace korvanta::openworld

namespace korvanta::hero {

/// The hit points of a fighting body: the hero, a pedestrian or a street fighter. It keeps the hero's bar and the
/// enemy bar that all his foes share, heals him when he beats one, and clears the bodies of the dead away.
class Health final : public Behaviour {
public:
    /// Hit points that the hero gets back for each foe beaten.
    static constexpr int heal = 20;
    /// Seconds that a dead body lies before it goes.
    static constexpr float bodyLies = 8;

    /// Mission pedestrians killed since the last mission that counts them began.
    static inline PerScene<int> deadbody{0};

    int maxHp = 100, currentHp = 100;
    bool isDead = false;
    bool initiateDestroy = false; ///< The body's removal is on its way.
    bool isPlayer = false;        ///< Tagged "Playerbot".
    bool isWalkingAi = false;     ///< A path pedestrian.
    bool isWalkingAi2 = false;    ///< A mission pedestrian.
    Ref<openworld::AiHumanController> aih;
    Ref<openworld::AiHumanController1> aih1;
    Ref<Object> healthBar;    ///< The hero's bar; the slider is on its first child.
    Ref<Object> enemyHudRoot; ///< Tagged "PlayerControl_Hud"; a pedestrian looks it up, a street fighter is given it.
    Ref<ui::Slider> healthSliderPlayer, healthSliderEnemy;

    void Damage(int dmg);
    bool Dead();
    int CurrentHelth() const { return currentHp; }
    void RemoveBody();

    /// The enemy bar's group under a HUD root, which fades in and out; empty when the HUD is laid out otherwise.
    static Ref<Object> enemyBarGroup(const Ref<Object>& hudRoot);

private:
    void start() override;
    void update() override;

    bool isPedestrian() const { return isWalkingAi || isWalkingAi2; }
    void findEnemyBar();
    void showEnemyBar(bool shown);
    void healHero();
};

} // namespace korvanta::hero
