#pragma once

#include "platform/ui/graphics.h"

#include <optional>

// What is on the screen at this moment, for drawing, for hit tests and for programs that play the game.
namespace korvanta::ui {

class Canvas;

/// A graphic with what it inherits from the objects above it. It holds until the end of the frame.
struct Shown {
    Graphic* graphic = nullptr;
    Element* element = nullptr;
    Rect clip;                  ///< Window pixels.
    Color tint = colors::white; ///< From canvas groups and the state of controls.
    float scale = 1;            ///< Of its canvas.
    float zoom = 1;             ///< A pressed control is drawn at screen point * zoom + shift.
    Vec2 shift;
    bool takesPointer = true;
    bool greyed = false; ///< Part of a control that is switched off.
};

/// The outermost canvases on active objects, from back to front.
List<Ref<Canvas>> canvasesInOrder(World& world);
/// From back to front, without what a canvas or a canvas group hides.
std::vector<Shown> survey(World& world);
Ref<Object> objectAt(const std::vector<Shown>& shown, Vec2 point);
/// The object whose press or drag handlers a finger that lands on `hit` reaches first.
Ref<Object> controlAt(Ref<Object> hit);

/// Whether the canvas groups at and above the object let it be used.
bool groupsAllowUse(const Object& object);
/// Whether neither its Control, if it has one, nor a canvas group has switched it off.
bool isUsable(const Object& object);
/// A screen point at which a finger lands on the object, its middle if possible. None if it is hidden or covered.
std::optional<Vec2> reachPoint(const std::vector<Shown>& shown, const Object& object);
/// The objects that handle presses or drags and that a finger can reach and use, from back to front.
List<Ref<Object>> reachableControls(World& world);
/// Whether a finger can land on the object and use it.
bool isInReach(const std::vector<Shown>& shown, const Object& control);
/// The controls that answer to a name: their object's name or the words on them, reachable or not. "Shop/Close" is a
/// "Close" somewhere below an object named "Shop".
List<Ref<Object>> controlsNamed(World& world, std::string_view name);

/// Whether some of a graphic's element is on the screen, and not clear.
bool isVisible(const Shown& item);
/// The words on the screen, from back to front, without icons and key hints.
std::vector<std::string> visibleTexts(World& world);

/// The nearest object at or above `start` with a running component that is a Handler.
template <class Handler> Ref<Object> nearestWith(Ref<Object> start) {
    for (; start; start = start->parent())
        for (const auto& part : start->components())
            if (part->isRunning() && componentAs<Handler>(*part)) return start;
    return {};
}

} // namespace korvanta::ui
