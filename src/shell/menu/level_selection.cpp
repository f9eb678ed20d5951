/*
 * Opens the levels a player has reached and carries the choice into the level. A press stores the
 * number in the shared `levelnum`, which `levelcheck` reads on waking, so the choice must be made
 * before that. The other components load scenes on top of the current one, open a mode by
 * progress, or watch the reverse-parking trigger.
 */
#include "shell/menu/level_selection.h"

#include "parking/guidance.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "shell/adverts/adverts_manager.h"

namespace korvanta::shell {

void Levelselection::start() {
    if (upgradecarpaenl) upgradecarpaenl->setActive(false);
    frommenu = 0;
    unlock(drivingSeries, array);
    unlock(parkingSeries, parkinglevels);
    unlock(oneTapSeries, parkinglevels_steering);
}

void Levelselection::unlock(const LevelSeries& series, const List<Ref<ui::Button>>& buttons) {
    // This overwrites the saved progress, so the levels stay open later too.
    if (unlockalllevels) prefs().setInt(series.key, series.levelCount);
    // Button 0 is left as the scene has it. A saved value of 3 opens buttons 1 to 3, or fewer if
    // the list is shorter.
    for (int i = 1; i < buttons.count() && i <= prefs().getInt(series.key); ++i) {
        buttons[i]->object().child(0).get<ui::Graphic>()->setEnabled(false);
        buttons[i]->interactable = true;
    }
}

void Levelselection::update() {
    // The press only sets the flag; the next update shows the screen once and clears it.
    if (std::exchange(loading, false)) loadingscreen->setActive(true);
}

void Levelselection::levelselected(int level) {
    frommenu = 1;
    loading = true;
    levelnum = level;
    if (const auto adverts = AdsCallerManager::Instance(world())) adverts->showSmallBanners();
}

// Read on every frame, so the mode opens as soon as the saved one-tap progress reaches 19.
void unlockmodes::update() { freemode->interactable = prefs().getInt(oneTapSeries.key) > 18; }

void levelcheck::awake() {
    levelnum = Levelselection::levelnum;
    // Numbers outside 0 to 4 switch no object on.
    if (levelnum >= 0 && levelnum <= 4) leveobject[levelnum]->setActive(true);
}

void level_data::onEnable() { scenes().load(scenename, LoadMode::Additive); }

void loadscene::start() { scenes().load(scenename, LoadMode::Additive); }

void missionComp::onTriggerEnter(Collider& other) {
    // A car's colliders sit below its root, which carries the player's tag.
    if (!reverseParking || !parking::isPlayer(other)) return;
    // The first angle is that of the collider's own object, the second that of the car's root;
    // both must fit, or the reversing hint is shown.
    if (other.object().euler().y > 230 && other.object().root().euler().y < 300)
        started = true;
    else
        reverseIns->setActive(true);
}

void missionComp::update() {
    if (started && (timer += time().delta()) > 3) started = false;
}

} // namespace korvanta::shell
