#pragma once

#include "platform/core/color.h"
#include "platform/core/per_run.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

namespace korvanta::ui {
class Element;
class Image;
class Slider;
class Text;
} // namespace korvanta::ui

// The garage's free colour choice, beside the paint shop's swatches.
namespace korvanta::garage {

/// A touch colour wheel: hue by the angle round its middle, saturation by the distance from it. On the paint panel
/// it colours the body and keeps the colour; on the rim and spoiler panels it colours those parts.
class Colorpicker final : public Behaviour {
public:
    static inline PerScene<std::string> colorString;

    Ref<ui::Element> panelRect;
    Ref<ui::Image> colorPreviewImage;
    Ref<ui::Text> codehtml;
    List<Ref<ui::Slider>> sliders; ///< Red, green and blue.
    Ref<Object> parentobj;         ///< "Paint_panel", "Rims_panel" or "Spoiler_panel".

    /// The colour of a point of the wheel, `local` from its middle, on a wheel `width` across.
    static Color colourAt(Vec2 local, float width);

    void SetValues(Color picked);
    void Save();
    void save();
    void load();

private:
    void start() override;
    void update() override;
    void colourPart(Color picked) const;

    Color current = colors::white;
};

/// A needle turned round a colour wheel by dragging it: the body of the car on the stand takes the colour it points
/// at, twice as bright as the wheel shows. Nothing is kept.
class ColorPickerHandle final : public Behaviour, public ui::DragHandler {
public:
    static constexpr float brightness = 2;

    Ref<ui::Element> handleRect, colorPickerRect;
    bool isDragging = false;

    /// The colour at a point `local` from the middle of a wheel `width` across.
    static Color colourAt(Vec2 local, float width);

    void onBeginDrag(const ui::PointerEvent& /*event*/) override { isDragging = true; }
    void onDrag(const ui::PointerEvent& event) override;
    void onEndDrag(const ui::PointerEvent& /*event*/) override { isDragging = false; }

private:
    void awake() override;
};

/// Keeps a pointer on a ring round its middle, in the direction of the finger.
class CursorController final : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    Ref<ui::Element> rectTransform;
    Vec2 centerPosition;
    Ref<Object> pointer;
    float radius = 0;

    void onPointerDown(const ui::PointerEvent& event) override { follow(event.position); }
    void onDrag(const ui::PointerEvent& event) override { follow(event.position); }
    void resetposition() {}

private:
    void start() override;
    void follow(Vec2 screenPoint);
};

namespace Prismo {

/// A picker of a hue ring round a triangle of saturation and brightness, with a palette and read-outs. It colours
/// its own preview box; its save button keeps the colour for all cars.
class ColorManager final : public Behaviour, public ui::PressHandler, public ui::DragHandler {
public:
    /// Where a press lands, in the picker's own units: the triangle within this of the middle, then the ring.
    static constexpr float triangleReach = 0.2f, ringReach = 0.3f, handleRadius = 0.225f;

    List<Ref<ui::Slider>> sliders;
    List<Ref<ui::Text>> values;
    Ref<ui::Image> colorCircle;
    Ref<Object> hueHandle; ///< The ring's handle.

    Ref<Object> colors; ///< Palette images.
    Ref<ui::Image> colorBox;
    Ref<ui::Text> codeHTML;
    Ref<Object> rb; ///< The marker in the triangle.
    Color selectedColor = korvanta::colors::red, finalColor = korvanta::colors::white;
    Vec2 innerDelta, localPosition;
    float v = 1, w = 0, u = 0;
    int clickPlace = 0; ///< 0 nothing, 1 the hue ring, 2 the triangle.

    void SetFinalColor(int index);
    void Save();
    void SetValues();
    /// What the picker does with the pointer at `local`, in its own units.
    void pressAt(Vec2 local);
    void dragAt(Vec2 local);

    void onPointerDown(const ui::PointerEvent& event) override;
    void onDrag(const ui::PointerEvent& event) override;

    /// The weights of the hue, white and black at a point of the triangle.
    static Vec3 weightsAt(Vec2 local);
    /// The hue of the ring at a point round it: red straight up, then on clockwise.
    static Color hueAt(Vec2 local);

private:
    Vec2 unitsOf(Vec2 screenPoint) const;
    /// From the picker's units to its element's local point.
    Vec2 unitsToLocal(Vec2 units) const;
    void finish();
};

} // namespace Prismo

} // namespace korvanta::garage
