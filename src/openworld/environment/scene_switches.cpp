/*
 * Switches groups of scene objects by the chosen road style, by what is in play and by the
 * device's memory. The style and the extra paths are settled as their objects start, while the
 * pedestrians are checked each frame. The surroundings and the stunts wait for calls made through
 * their `instance`.
 */
#include "openworld/environment/scene_switches.h"

#include "openworld/open_world_manager.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "shell/keys.h"
#include "shell/menu/level_selection.h"

#include <algorithm>

namespace korvanta::openworld {

namespace {

/// Shows one of a pair and hides the other; a missing bridge is left alone.
void showOf(const Ref<Object>& shown, const Ref<Object>& hidden) {
    if (shown) shown->setActive(true);
    if (hidden) hidden->setActive(false);
}

} // namespace

// Runs twice: `awake` sets the props alone, `start` repeats that and adds the bridge. Level 17
// gets one, level 18 does not. With neither style chosen, nothing changes.
void scenemanager::showStyle(bool withBridge) {
    const bool bridged =
        withBridge &&
        std::ranges::find(bridgeLevels, static_cast<int>(shell::Levelselection::levelnum)) != std::end(bridgeLevels);
    // The Pakistani style comes second, so it wins when both are chosen.
    if (prefs().getFlag(shell::keys::americanStyle)) {
        american_style->setActive(true);
        Pakistani_style->setActive(false);
        if (bridged) showOf(AmericanBridge, pakbridge);
    }
    if (prefs().getFlag(shell::keys::pakistaniStyle)) {
        Pakistani_style->setActive(true);
        american_style->setActive(false);
        if (bridged) showOf(pakbridge, AmericanBridge);
    }
}

void checksceneavailable::start() {
    instance = this;
    active_environment();
}

void checksceneavailable::setEnvironment(bool on) {
    for (const Ref<Object>& part : {cityEnv, city2env, city3env})
        if (part) part->setActive(on);
}

void activeon::setStunts(bool on) {
    for (const Ref<Object>& stunt : stunts) stunt->setActive(on);
}

void checkpeople::update() {
    if (!peoplecontainer) return;
    const Ref<openWorldManager>& manager = openWorldManager::instance;
    // Tested before memory, so that a roomy phone does not bring the pedestrians back in mid-race.
    if (manager && (manager->stuntinplay || manager->raceinplay))
        peoplecontainer->setActive(false);
    else if (device().memoryMb() > leastPeopleMemory)
        peoplecontainer->setActive(true);
}

void checkram::start() {
    if (device().memoryMb() <= RammmSize) return;
    for (const Ref<Object>& path : paths) path->setActive(true);
}

} // namespace korvanta::openworld
