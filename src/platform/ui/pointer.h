#pragma once

#include "platform/input/keys.h"
#include "platform/scene/object.h"

// A component hears of the pointer by also deriving from the handlers below. An event goes to the enabled handlers of
// the nearest object that has any, at or above the graphic that was hit.
namespace korvanta::ui {

/// A finger, the mouse, or a key that stands in for one. Points are window pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta; ///< Since the last frame.
    Vec2 pressPosition;
};

/// Hears of presses. Every onPointerDown gets its onPointerUp, even if the object has been hidden since.
class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// After onPointerUp, when the pointer is still over the object.
    virtual void onPointerClick(const PointerEvent&) {}
};

/// Hears of drags. A drag that begins on a control below this object takes the press away from that control.
class DragHandler {
public:
    virtual void onBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer moves.
    virtual void onDrag(const PointerEvent&) {}
    /// In each frame of a drag in which it does not.
    virtual void onDragRest(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
};

/// Hears of the mouse or the first touch coming over its object or anything below, and leaving.
class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
};

/// Hears of the mouse wheel; notches are positive away from the player.
class WheelHandler {
public:
    virtual void onWheel(float notches) = 0;
};

/// Hears of the mouse or the first touch on its object's collider, as the main camera sees it, where no screen
/// element is in the way.
class ColliderPointerHandler {
public:
    virtual void onMouseDown() {}
    /// In each later frame until the release, wherever the pointer is.
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    /// In each frame.
    virtual void onMouseOver() {}
    virtual void onMouseExit() {}
};

/// Keys that press its object as a finger would, as long as a finger could.
class Shortcut final : public Component {
public:
    struct Binding {
        Key key = Key::None;
        Vec2 push; ///< For a stick: the way in which the key drags from the middle to the edge.
    };

    List<Binding> bindings;
};

/// Marks a control that leads out of the game, which automatic play must leave alone.
class OffLimits final : public Component {};

} // namespace korvanta::ui
