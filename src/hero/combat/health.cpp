#include "hero/combat/health.h"

#include "common/tags.h"
#include "platform/ui/controls.h"

namespace korvanta::hero {

void Health::start() {
    isPlayer = object().hasTag(tags::playerbot);
    if (!isPlayer || !healthBar || healthBar->childCount() == 0) return;
    healthSliderPlayer = healthBar->child(0).get<ui::Slider>();
    if (!healthSliderPlayer) return;
    healthSliderPlayer->maxValue = float(maxHp);
    healthSliderPlayer->setValue(float(maxHp));
}

} // namespace korvanta::hero
