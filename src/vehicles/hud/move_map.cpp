/*
 * Adds up the pointer's movement since the press and applies the sum to the camera position saved
 * at that press, so each drag relies on onPointerDown() having run first.
 */
#include "vehicles/hud/move_map.h"

#include "platform/ui/canvas.h"
#include "vehicles/hud/game_ui.h"

namespace korvanta::vehicles {

void MoveMap::onEnable() {
    const Ref<Object> icon = GameUI::instPlayerIcon;
    if (!icon) return;
    bigMapView->object().setPosition({icon->position().x, currentStartPosition.y, icon->position().z});
}

void MoveMap::onPointerDown(const ui::PointerEvent&) {
    if (!isEnabled()) return;
    offset = bigMapView->object().position();
    curScreenPoint = {};
}

void MoveMap::onDrag(const ui::PointerEvent& event) {
    if (!isEnabled()) return;
    const Ref<ui::Canvas> canvas = object().getInParents<ui::Canvas>();
    const Vec2 axes = event.delta / (canvas ? canvas->scaleFactor() : 1.f) * axisPerUnit;
    // Subtracted, so the ground follows the finger: 20 pixels at scale 2 make one axis unit, or 25
    // metres the other way.
    curScreenPoint -= Vec3{axes.x, 0, axes.y} * metresPerAxisUnit;
    bigMapView->object().setPosition(offset + curScreenPoint);
}

} // namespace korvanta::vehicles
