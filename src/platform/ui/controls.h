#pragma once

#include "platform/scene/signals.h"
#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"

namespace korvanta::ui {

/// Whether setting a control's value raises its event.
enum class Notify { Yes, No };

/// What every control has. It is drawn sunk while pressed and greyed while it is not `interactable`.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    bool interactable = true;
    bool sinks = true; ///< False for a control that shows a press in its own way.
    bool dims = true;  ///< False for one that looks the same while it is not interactable.
    Signal<> onPress, onRelease;

    /// Its own switch and those of the canvas groups above it.
    bool isInteractable() const;
    bool isPressed() const { return *presses > 0; }
    /// 0..1, following the pointer with a short ease.
    float pressDepth() const { return *depth; }
    bool isHovered() const { return *hovered; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent&) override { *hovered = true; }
    void onPointerExit(const PointerEvent&) override { *hovered = false; }

protected:
    void onDisable() override;
    void playClick() const;

private:
    void lateUpdate() override;

    Uncopied<int> presses;
    Uncopied<float> depth;
    Uncopied<bool> hovered;
};

/// A control that is tapped, or held like a pedal.
class Button final : public Control {
public:
    Signal<> onClick;
    bool silent = false; ///< Makes no click sound.

    void onPointerClick(const PointerEvent& event) override;
};

/// A switch, a tick box or one of a set of choices.
class Toggle final : public Control {
public:
    Ref<Object> whenOn, whenOff; ///< Shown in the one state only; either may be empty.
    Ref<Object> page;            ///< Of a tab: also shown while it is on.
    Ref<Object> group;           ///< Of the toggles below it that name it, one is on at a time.
    Signal<bool> onChanged;

    bool isOn() const { return on; }
    void setOn(bool value, Notify notify = Notify::Yes);
    void onPointerClick(const PointerEvent& event) override;

private:
    void awake() override { show(); }
    void show();

    bool on = false;
};

/// A value that is dragged along a track. Without `interactable` it serves as a gauge.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    int steps = 0;         ///< From 2 up, the number of places at which it stops.
    bool vertical = false; ///< Rises upwards instead of to the right.
    Ref<Element> fill;     ///< Stretched over the share of its parent that the value has reached.
    Ref<Element> knob;     ///< Travels the length of its parent.
    Signal<float> onChanged;

    Slider() { sinks = false; }

    float value() const { return current; }
    /// Kept within the range. The event is raised only by a change.
    void setValue(float value, Notify notify = Notify::Yes);
    /// The value as a share of the range.
    float share() const { return inverseLerp(minValue, maxValue, current); }
    /// The screen point at which a finger sets that share.
    Vec2 screenPointAt(float share) const;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

protected:
    virtual float handleShare() const { return 0; }

private:
    void update() override { show(); }
    void show();
    Element& track() const;

    float current = 0;
};

/// A slider whose handle covers a share of the track.
class ScrollBar final : public Slider {
public:
    float size = 0.2f;

private:
    float handleShare() const override { return clamp01(size); }
};

/// Moves `content`, which is anchored at its top left corner, within its own element: by dragging, with momentum, by
/// the wheel and by its bar.
class ScrollList final : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Element> content;
    Ref<ScrollBar> bar; ///< May be empty. Hidden while everything fits.
    bool vertical = true;

    /// Canvas units from the start of the content.
    float scrolled() const { return travelled; }
    void scrollTo(float distance);
    /// How far it can scroll.
    float range() const;

    void onDrag(const PointerEvent& event) override;
    void onDragRest(const PointerEvent& event) override { onDrag(event); }
    void onBeginDrag(const PointerEvent&) override { dragging = true; }
    void onEndDrag(const PointerEvent&) override { dragging = false; }
    void onWheel(float notches) override;

private:
    void awake() override;
    void update() override;
    void followBar(float value);

    float travelled = 0, speed = 0;
    bool dragging = false;
};

/// One line of typed text. A tap gives it the keyboard; Enter, Escape or a tap elsewhere takes it away.
class InputField final : public Control {
public:
    Ref<Text> label;
    Ref<Object> placeholder; ///< Shown while it is empty.
    Ref<Element> caret;      ///< A child of the label, anchored at its left edge.
    int characterLimit = 64;
    bool digitsOnly = false;
    Signal<const std::string&> onChanged, onEndEdit;

    InputField() { sinks = false; }

    const std::string& text() const { return content; }
    void setText(std::string_view text, Notify notify = Notify::Yes);
    bool isFocused() const;
    void focus();
    void endEdit();

    void onPointerClick(const PointerEvent& event) override;

private:
    void update() override;
    void onDisable() override;
    void readKeyboard();
    void show();

    std::string content;
};

} // namespace korvanta::ui
