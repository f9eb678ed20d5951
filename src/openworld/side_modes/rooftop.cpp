/*
 * Sets up one rooftop level on waking, from the saved choice or one given by playCourse, and
 * places the player at its start. The finish trigger then shows the completion panel, and setfunc
 * acts on the name of the choice made. The level number chosen on waking also decides which unlock
 * the menu choice checks.
 */
#include "openworld/side_modes/rooftop.h"

#include "common/scene_numbers.h"
#include "openworld/keys.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "shell/menu/level_selection.h"

#include <optional>
#include <string>

namespace korvanta::openworld {

namespace {

/// The heading that a level's start faces, degrees.
float startYaw(int level) { return level == 14 ? -90 : level == 15 ? 45 : 90; }

/// The number of the key that opens the course after a level (`keys::rooftopUnlocked`), and the level that the menu
/// hands over to.
struct Unlock {
    int key, next;
};
// Key and level part ways from level 12 on: level 5 gives key 6 and level 6, but level 13 gives
// key 12 and level 14. Levels 15 and 18 lead nowhere.
std::optional<Unlock> unlockAfter(int level) {
    if (level >= 0 && level <= 11) return Unlock{level + 1, level + 1};
    switch (level) {
    case 12: return Unlock{12, 13};
    case 13: return Unlock{12, 14};
    case 14: return Unlock{13, 15};
    case 16: return Unlock{14, 17};
    case 17: return Unlock{15, 18};
    default: return std::nullopt;
    }
}

} // namespace

void Gamemanager_rooftop::awake() {
    levelnumber = leveltoplay;
    instance = this;
    if (!manual) levelnumber = prefs().getInt(keys::rooftopLevel, 0);
    currentplayerRbRtop = currentplayer ? currentplayer->get<Body>() : Ref<Body>{};
    // A number out of range shows no level and leaves the player where he stands, though the
    // instance is already set.
    if (levelnumber < 0 || levelnumber >= levelCount) return;
    const auto level = std::size_t(levelnumber);
    if (levels.hasIndex(level) && levels[level]) levels[level]->setActive(true);
    if (currentplayerRbRtop && spawnpositons.hasIndex(level) && spawnpositons[level])
        currentplayerRbRtop->object().setPose(
            {spawnpositons[level]->position(), fromEuler(0, startYaw(levelnumber), 0)});
}

void Gamemanager_rooftop::playCourse(int number) {
    // Both are set before the object is activated, as awake reads them to pick the level.
    manual = true;
    leveltoplay = number;
    object().setActive(true);
}

void Gamemanager_rooftop::levelcomplete() {
    if (levelcomplete_panel) levelcomplete_panel->setActive(true);
}

void Gamemanager_rooftop::setfunc(std::string_view choice) {
    if (choice == "rest") {
        shell::Levelselection::loadfromlevelselection = false;
        scenes().load(scenes().active().name());
    } else if (choice == "pause") {
        time().setScale(0);
    } else if (choice == "resume") {
        time().setScale(1);
    } else if (choice == "menu") {
        // Time runs again even when the checks below end the call.
        time().setScale(1);
        // Cleared once a load has begun, so that a second press does not start another.
        if (!once) return;
        const std::optional<Unlock> unlock = unlockAfter(levelnumber);
        if (!unlock || prefs().getInt(keys::rooftopUnlocked(unlock->key)) != 1) return;
        scenes().loadInBackground(0);
        levelnumber = unlock->next;
        once = false;
    }
}

void Gamemanager_rooftop::home() {
    time().setScale(1);
    scenes().load(sceneNumbers::menu);
}

void RooftopFinish::onTriggerEnter(Collider& other) {
    const Ref<Gamemanager_rooftop> manager = Gamemanager_rooftop::instance;
    // The collider may sit on any part below the player's root, hence the test for being within
    // it.
    if (manager && manager->currentplayer && other.object().isWithin(*manager->currentplayer)) manager->levelcomplete();
}

} // namespace korvanta::openworld
