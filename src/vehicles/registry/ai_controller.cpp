#include "vehicles/registry/ai_controller.h"
#include "common/direct_keys.h"

#include "hero/camera/player_camera.h"
#include "hero/combat/health.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "vehicles/keys.h"

#include <algorithm>

namespace korvanta::vehicles {

void AIContoller::awake() {
    manager = instance = this;
    drawStartOrder();
    // The first visit, before the intro has been passed, always starts at the first point.
    if (prefs().getInt(keys::startfirsttime) == 0)
        value = 0;
    else if (randombool)
        value = random;
}

void AIContoller::drawStartOrder() {
    list.assign(std::size_t(std::max(Lenght, 0)), 0);
    // After the first, each place takes a point from 1 to 5 that the list does not hold yet. Once all five are taken,
    // the rest stay 0, so that a longer list ends the draw rather than waiting for a point that cannot come.
    const int later = startPointCount - 1;
    for (int i = 1; i < Lenght && i <= later; ++i) {
        random = world().random().range(0, later + 1);
        while (std::ranges::find(list, random) != list.end()) random = world().random().range(1, later + 1);
        list[std::size_t(i)] = random;
    }
}

// The scene puts the hero in after the registry, so he is looked for once both are there.
void AIContoller::findHealth() {
    if (!player) return;
    playerHealthScript = player->get<hero::Health>();
    if (playerHealthScript && playerHealthScript->healthBar && playerHealthScript->healthBar->childCount() > 0)
        PlayerHealthSlider = playerHealthScript->healthBar->child(0).get<ui::Slider>();
}

void AIContoller::start() {
    findHealth();
    // A scene without start points leaves the hero where it put him.
    if (Playerspawnpoints.empty()) return;
    const Pose spot = Playerspawnpoints.at(std::size_t(value))->pose();
    player->setPose(spot);
    playerCamera->object().setPose(spot);
    if (arrow_direction) arrow_direction->setPose(Arrowspawnpoints.at(std::size_t(value))->pose());
    if (selectcar_p) selectcar_p->setPose(selectcarpawnpoints.at(std::size_t(value))->pose());
}

void AIContoller::update() {
    if (input().wasPressed(common::directKeys::reloadCity.key)) scenes().load(scenes().active().number());
    if (!showStatus) return;
    ++frameCount;
    dt += time().delta();
    if (dt > 1 / updateRate) {
        fps = float(frameCount) / dt;
        dt -= 1 / updateRate;
        frameCount = 0;
    }
}

} // namespace korvanta::vehicles
