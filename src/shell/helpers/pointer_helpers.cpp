/*
 * Moves or turns objects by touch and mouse. The two dragged controls turn a pointer or target
 * position into an offset of limited or fixed length from a centre, and go back to a stored
 * position.
 */
#include "shell/helpers/pointer_helpers.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace korvanta::shell {

void UIDragHandler::update() {
    if (input().touches().empty() || input().touches()[0].phase != TouchPhase::Moved) return;
    // With a radius of 100, a touch 250 pixels to the right puts the knob 100 to the right; nearer
    // touches are followed exactly.
    object().setPosition({recordedCenter + clampLength(input().touches()[0].position - recordedCenter, radius), 0});
}

void UIDragHandler::onDrag(const ui::PointerEvent& /*event*/) {
    object().setPosition(center->position() + normalized(targetPosition - center->position()) * radius);
}

void UIDragHandler::onEndDrag(const ui::PointerEvent& /*event*/) {
    get<ui::Element>()->setAnchoredPosition(originalPosition);
    if (const auto group = get<ui::CanvasGroup>()) group->blocksPointer = true;
}

void UICircularCursor::start() { restPosition = get<ui::Element>()->anchoredPosition(); }

void UICircularCursor::ResetPosition() { get<ui::Element>()->setAnchoredPosition(restPosition); }

void UICircularCursor::onDrag(const ui::PointerEvent& event) {
    const Vec2 point = parentPivotCircle->get<ui::Element>()->screenToLocal(event.position);
    // Only the direction counts: a local point of (60, 80) with radius 50 gives (30, 40).
    get<ui::Element>()->setAnchoredPosition(normalized(point) * innerCircleRadius);
}

void CursorScript::show(const TexturePtr& cursor) { ui::setCursor(world(), cursor); }

void camerarotation::update() {
    const float degreesPerUnit = 200 * time().delta();
    // Turning about the world's upright axis and tilting about the object's own keeps the view
    // from rolling.
    object().rotate({0, input().axis(axes::mouseX) * degreesPerUnit, 0}, Space::World);
    object().rotate({-input().axis(axes::mouseY) * degreesPerUnit, 0, 0});
}

} // namespace korvanta::shell
