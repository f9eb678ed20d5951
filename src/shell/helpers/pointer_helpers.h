#pragma once

#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

// Small components that follow a finger or the mouse.
namespace korvanta::shell {

/// A knob that follows the first touch within a circle, and springs back when a drag on it ends.
/// No scene places it: the driving stick is the on-screen controls' own.
class UIDragHandler final : public Behaviour, public ui::DragHandler {
public:
    Ref<Object> center;
    float radius = 100; ///< Window pixels.
    Vec2 originalPosition;

    /// While the knob itself is dragged, it sits on the circle in the direction of this point.
    void SetCursorTarget(Vec3 point) { targetPosition = point; }
    void onDrag(const ui::PointerEvent& event) override;
    void onEndDrag(const ui::PointerEvent& event) override;

private:
    void start() override { recordedCenter = center->position(); }
    void update() override;

    Vec2 recordedCenter;
    Vec3 targetPosition;
};

/// A cursor that is dragged round the rim of a circle.
/// No scene places it: no screen has a cursor on a circle.
class UICircularCursor final : public Behaviour, public ui::DragHandler {
public:
    Ref<Object> parentPivotCircle;
    float innerCircleRadius = 50;

    void ResetPosition();
    void onDrag(const ui::PointerEvent& event) override;

private:
    void start() override;

    Vec2 restPosition;
};

/// Changes the mouse cursor over its collider and over screen controls.
/// No scene places it: a phone game shows no mouse cursor.
class CursorScript final : public Behaviour, public ui::ColliderPointerHandler {
public:
    TexturePtr Default, Over, OverUI;

    void OnUIEnter() { show(OverUI); }
    void OnUIExit() { show(Default); }
    void onMouseOver() override { show(Over); }
    void onMouseExit() override { show(Default); }

private:
    void start() override { show(Default); }
    void show(const TexturePtr& cursor);
};

/// Turns its object with the mouse.
/// No scene places it: no view of this phone game turns with the mouse.
class camerarotation final : public Behaviour {
    void update() override;
};

} // namespace korvanta::shell
