#pragma once

#include "platform/core/per_run.h"
#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace korvanta::inline input::axes {
inline constexpr std::string_view horizontalJoystick = "HorizontalJoystick", verticalJoystick = "VerticalJoystick";
inline constexpr std::string_view cameraX = "Camera X", cameraY = "Camera Y";
} // namespace korvanta::inline input::axes

namespace korvanta::ui {

/// The on-screen stick. It sets two named axes, which reach 1 at the edge of its element.
class Joystick final : public Component, public PressHandler, public DragHandler {
public:
    /// Raised while any stick is dragged.
    static inline PerRun<bool> dragfinger;

    std::string horizontalAxis{axes::horizontalJoystick}, verticalAxis{axes::verticalJoystick};
    Ref<Element> knob; ///< Anchored in the middle.

    Vec2 value() const { return *tilt; }

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { release(); }

private:
    void onDisable() override { release(); }
    void release();
    void setTilt(Vec2 value);

    Uncopied<Vec2> tilt;
    Uncopied<bool> held;
};

/// An area that turns the camera: two named axes tell how far the finger has moved in this frame.
class LookPad final : public Component, public DragHandler {
public:
    std::string horizontalAxis{axes::cameraX}, verticalAxis{axes::cameraY};
    float sensitivity = 0.1f; ///< Axis units to a canvas unit, as with the mouse's axes.

    void onDrag(const PointerEvent& event) override;
    void onDragRest(const PointerEvent&) override { setAxes({}); }
    void onEndDrag(const PointerEvent&) override { setAxes({}); }

private:
    void onDisable() override { setAxes({}); }
    void setAxes(Vec2 value);
};

} // namespace korvanta::ui
