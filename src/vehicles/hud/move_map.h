#pragma once

#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

namespace korvanta::vehicles {

/// Drags the big map: a finger moves the map camera over the city. When it is switched on, the camera goes over the
/// player's map icon.
class MoveMap final : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<Camera> bigMapView;
    Vec3 offset, currentStartPosition, curScreenPoint;

    /// Metres that the camera moves for a unit of the pointer's axes.
    static constexpr float metresPerAxisUnit = 25;
    /// Axis units to a canvas unit dragged, as with the mouse's axes.
    static constexpr float axisPerUnit = 0.1f;

    void onPointerDown(const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;

private:
    void awake() override { currentStartPosition = bigMapView->object().position(); }
    void onEnable() override;
};

} // namespace korvanta::vehicles
