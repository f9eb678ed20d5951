#pragma once

#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace korvanta::ui {

class InputField;

/// Turns touches, the mouse and bound keys into pointer events.
class PointerRouter {
public:
    explicit PointerRouter(World& world) : home(world) {}

    void route();

    Ref<InputField> focused;

private:
    /// A finger that is down, or a shortcut with a key held.
    struct Press {
        int finger = 0;
        Ref<Shortcut> shortcut;
        bool byKey = false, dragging = false, over = false;
        Ref<Object> pressed, dragged;
        PointerEvent event;
    };

    void routeTouch(const Touch& touch);
    void pressShortcut(Key key);
    void followKeys(Press& press);
    void routeHover();
    void routeColliders();
    void begin(Press press, Vec2 position);
    void move(Press& press, Vec2 position);
    void end(Press& press, bool mayClick);
    Ref<Object> colliderUnderMouse() const;
    bool isPointing() const;
    Input& input() const;

    World& home;
    std::vector<Press> presses;
    List<Ref<Object>> hovered; ///< From the object under the mouse upwards.
    Vec2 restingAt;            ///< Where the last finger left the mouse, which hovers over nothing until it moves on.
    Ref<Object> hoveredCollider, pressedCollider;
};

} // namespace korvanta::ui
