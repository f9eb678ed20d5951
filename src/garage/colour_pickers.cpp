/*
 * Turns touches on the colour pickers into colours, shows them on sliders and texts, and lets the
 * wheel and the needle paint the car's model at once. A screen point is first measured from the
 * middle of the picker's rectangle, then a static function without state turns it into a colour,
 * and the rest spreads that colour to materials and read-outs. The saving methods read the
 * channels back from the sliders, so the sliders must be filled before a save. Live paint goes to
 * the model of the car under `keys::currentCar`, while the wheel's stored channels belong to the
 * car under `keys::whichcar`.
 */
#include "garage/colour_pickers.h"

#include "garage/car_loaders.h"
#include "garage/keys.h"
#include "garage/parts_shop.h"
#include "garage/shop_common.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/element.h"
#include "platform/ui/graphics.h"

#include <fmt/format.h>

namespace korvanta::garage {

namespace {

/// Degrees, from atan2, into 0..360.
float aroundDegrees(float y, float x) { return std::fmod(toDegrees(std::atan2(y, x)) + 360, 360.f); }

// Fills the sliders in the order red, green, blue; a shorter list or an empty entry is passed
// over. Setting them without notice keeps a change made by code from being reported like a move by
// the player.
void setSliders(const List<Ref<ui::Slider>>& sliders, Color picked) {
    const float channels[] = {picked.r, picked.g, picked.b};
    for (int i = 0; i < 3 && i < sliders.count(); ++i)
        if (sliders[i]) sliders[i]->setValue(channels[i], ui::Notify::No);
}

} // namespace

// The colour wheel

Color Colorpicker::colourAt(Vec2 local, float width) {
    // A point straight below the middle has an atan2 angle of -90 degrees, which becomes 270 and
    // so hue 0.75.
    const float hue = aroundDegrees(local.y, local.x) / 360;
    // On a wheel 200 across, a point 50 from the middle gives 50 / 100 = 0.5. The clamp serves the
    // corners of the rectangle, which lie farther out than half its width.
    const float saturation = clamp01(length(local) / (0.5f * width));
    return toColor(Hsv{hue, saturation, 1});
}

void Colorpicker::start() {
    if (!panelRect) panelRect = get<ui::Element>();
    load();
}

// Repeats for as long as a finger stays down inside the rectangle, and follows the first touch
// alone.
void Colorpicker::update() {
    const List<Touch>& touches = input().touches();
    if (touches.empty() || !panelRect) return;
    const Vec2 point = touches.front().position;
    if (!panelRect->containsScreenPoint(point)) return;
    // Taking off the rectangle's centre makes the point relative to the middle wherever the
    // element's own origin lies.
    const Vec2 local = panelRect->screenToLocal(point) - panelRect->rect().center();
    current = colourAt(local, panelRect->rect().size().x);
    if (colorPreviewImage) colorPreviewImage->color = current;
    // This has to come before `Save`, which reads the sliders and would otherwise store the colour
    // of the previous touch.
    SetValues(current);
    const bool paintPanel = parentobj && parentobj->name() == "Paint_panel";
    if (paintPanel) Save();
    colourPart(current);
}

// The panel's name picks the part, so renaming a panel object in the scene stops its colouring;
// any other name does nothing. Only materials change here, no preference is written.
void Colorpicker::colourPart(Color picked) const {
    if (!parentobj) return;
    const int car = prefs().getInt(keys::currentCar);
    const std::string& panel = parentobj->name();
    if (panel == "Paint_panel") {
        if (const MaterialPtr body = shop::bodyOf(car)) body->setColor(picked);
    } else if (panel == "Rims_panel") {
        if (const Ref<Object> model = shop::modelOf(car))
            if (const auto looks = model->get<Loadcolor>(); looks && looks->rimtexture)
                looks->rimtexture->setColor(picked);
    } else if (panel == "Spoiler_panel") {
        const Ref<Car_Parts_customization> parts = Car_Parts_customization::instance;
        if (!parts || !parts->carparets_instance.hasIndex(car)) return;
        const List<Ref<Object>>& spoilers = parts->carparets_instance[car].backspoliers;
        const int fitted = prefs().getInt(keys::spoilerNumber(car));
        // The mesh sits on the spoiler's first child. An unset number reads 0 and so means the
        // first spoiler of the list.
        if (!spoilers.hasIndex(fitted) || !spoilers[fitted] || spoilers[fitted]->childCount() == 0) return;
        if (const auto shown = spoilers[fitted]->child(0).get<MeshRenderer>()) {
            // The spoiler's own colour: its materials are shared with the body and the other spoilers.
            shown->ownMaterial(0).setColor(picked);
            if (shown->materials.count() > 1) shown->ownMaterial(1).setColor(picked);
        }
    }
}

void Colorpicker::SetValues(Color picked) {
    if (codehtml) codehtml->text = toHex(picked);
    setSliders(sliders, picked);
}

// Writing the red channel also marks the car as painted, because `load` looks for that key before
// it replaces the factory paint.
void Colorpicker::Save() {
    const int car = prefs().getInt(keys::whichcar);
    const auto channel = [&](int i, float fallback) {
        return sliders.hasIndex(i) && sliders[i] ? sliders[i]->value() : fallback;
    };
    prefs().setFloat(keys::bodyRed(car), channel(0, current.r));
    prefs().setFloat(keys::bodyGreen(car), channel(1, current.g));
    prefs().setFloat(keys::bodyBlue(car), channel(2, current.b));
}

// Unlike `Save`, keeps the colour as one text under a key without a car number, and in the static
// `colorString`.
void Colorpicker::save() {
    colorString = toHex(current, true);
    prefs().setString(keys::savedColor, *colorString);
    prefs().saveSoon();
}

void Colorpicker::load() {
    const int car = prefs().getInt(keys::whichcar);
    const Color stored{prefs().getFloat(keys::bodyRed(car)), prefs().getFloat(keys::bodyGreen(car)),
                       prefs().getFloat(keys::bodyBlue(car)), 1};
    // The finish is one key for all cars: when a texture or a livery was chosen last, the body is
    // left as it is.
    if (prefs().getInt(keys::finish) != keys::colourFinish || !parentobj || parentobj->name() != "Paint_panel") return;
    // A car never painted keeps its factory paint.
    if (!prefs().has(keys::bodyRed(car))) return;
    if (const MaterialPtr body = shop::bodyOf(prefs().getInt(keys::currentCar))) body->setColor(stored);
}

// The needle and the ring pointer

Color ColorPickerHandle::colourAt(Vec2 local, float width) {
    // Hue and saturation follow the same rule as on the wheel above, but the value passed is
    // `brightness`, beyond the usual top of 1.
    const float hue = aroundDegrees(local.y, local.x) / 360;
    return toColor(Hsv{hue, clamp01(length(local) / (0.5f * width)), brightness});
}

// Without a wheel set in the scene, the needle's parent has to be the wheel; if neither gives an
// element, dragging does nothing.
void ColorPickerHandle::awake() {
    if (!handleRect) handleRect = get<ui::Element>();
    if (!colorPickerRect)
        if (const Ref<Object> wheel = object().parent()) colorPickerRect = wheel->get<ui::Element>();
}

void ColorPickerHandle::onDrag(const ui::PointerEvent& event) {
    if (!isDragging || !colorPickerRect) return;
    const Vec2 local = colorPickerRect->screenToLocal(event.position) - colorPickerRect->rect().center();
    // The needle turns by the raw angle, where -90 and 270 are the same turn, so it needs no
    // wrapping as the hue does.
    object().setLocalEuler({0, 0, toDegrees(std::atan2(local.y, local.x))});
    if (const MaterialPtr body = shop::bodyOf(prefs().getInt(keys::currentCar)))
        body->setColor(colourAt(local, colorPickerRect->rect().size().x));
}

void CursorController::start() {
    if (!rectTransform) rectTransform = get<ui::Element>();
}

void CursorController::follow(Vec2 screenPoint) {
    if (!rectTransform || !pointer) return;
    // The ring runs round the edge of its rectangle, half its width from the middle.
    centerPosition = rectTransform->rect().center();
    radius = rectTransform->rect().size().x / 2;
    const Vec2 d = rectTransform->screenToLocal(screenPoint) - centerPosition;
    // A finger right on the middle has no direction, and dividing by its zero length would give no
    // usable number; the pointer then goes to the middle. With radius 100 and d = (30, 40), the
    // direction is (0.6, 0.8) and the pointer lands 60 across and 80 up.
    const Vec2 direction = length(d) > 0.00001f ? d / length(d) : Vec2{};
    pointer->setLocalPosition({centerPosition + direction * radius, 0});
}

// The ring and the triangle

namespace Prismo {

// The three weights add up to 1. The hue corner is at (0, 0.125), where Y is 0; white is near
// (-0.145, -0.145) and black near (0.145, -0.145). The middle gives about 0.54 hue and 0.23 each
// of white and black.
Vec3 ColorManager::weightsAt(Vec2 local) {
    const float X = 0.145f * local.x, Y = -0.27f * (local.y - 0.125f);
    const float white = 15.3322f * (Y - X) - 8.4816f * (X + Y);
    const float black = 15.3322f * (X + Y) - 8.4816f * (Y - X);
    return {1 - white - black, white, black};
}

Color ColorManager::hueAt(Vec2 local) {
    // With x as the first argument the angle starts straight up and grows clockwise. A point to
    // the right is at 90 degrees: sextant 1, f = 0.5, colour (0.5, 1, 0).
    float degrees = toDegrees(std::atan2(local.x, local.y));
    if (degrees < 0) degrees += 360;
    const int sextant = int(degrees / 60);
    const float f = degrees / 60 - float(sextant);
    switch (sextant) {
    case 0: return {1, f, 0, 1};
    case 1: return {1 - f, 1, 0, 1};
    case 2: return {0, 1, f, 1};
    case 3: return {0, 1 - f, 1, 1};
    case 4: return {f, 0, 1, 1};
    case 5: return {1, 0, 1 - f, 1};
    default: return {0, 0, 0, 1};
    }
}

Vec2 ColorManager::unitsOf(Vec2 screenPoint) const {
    const auto area = get<ui::Element>();
    if (!area) return localPosition;
    // The ring's outer edge is the edge of the picker.
    const Vec2 local = area->screenToLocal(screenPoint) - area->rect().center();
    // On a picker 300 wide, a point 100 from the middle becomes 100 / 150 * 0.3 = 0.2, the limit
    // of the triangle's zone. The lower bound of 1 prevents a division by zero while the element
    // has no width.
    return local / std::max(area->rect().size().x / 2, 1.f) * ringReach;
}

Vec2 ColorManager::unitsToLocal(Vec2 units) const {
    const auto area = get<ui::Element>();
    if (!area) return units;
    return units / ringReach * (area->rect().size().x / 2) + area->rect().center();
}

void ColorManager::onPointerDown(const ui::PointerEvent& event) { pressAt(unitsOf(event.position)); }
void ColorManager::onDrag(const ui::PointerEvent& event) { dragAt(unitsOf(event.position)); }

void ColorManager::pressAt(Vec2 local) {
    localPosition = local;
    const float d = length(local);
    // The zone is settled at the press and kept through the drag, so a finger that slides from the
    // triangle over the ring still moves the triangle's marker.
    clickPlace = d <= triangleReach ? 2 : d < ringReach ? 1 : 0;
    dragAt(local);
}

void ColorManager::dragAt(Vec2 local) {
    localPosition = local;
    if (clickPlace == 2) {
        const Vec3 weights = weightsAt(local);
        v = weights.x, w = weights.y, u = weights.z;
        // Remembered so that a later turn of the ring can mix the new hue with the same point of
        // the triangle.
        innerDelta = local;
        if (rb) rb->setLocalPosition({unitsToLocal(local), 0});
    } else if (clickPlace == 1) {
        selectedColor = hueAt(local);
        if (colorCircle) colorCircle->color = selectedColor;
        const float theta = std::atan2(local.x, local.y);
        if (hueHandle)
            hueHandle->setLocalPosition(
                {unitsToLocal({handleRadius * std::sin(theta), handleRadius * std::cos(theta)}), 0});
        const Vec3 weights = weightsAt(innerDelta);
        v = weights.x, w = weights.y, u = weights.z;
    }
    finish();
}

void ColorManager::finish() {
    // Black adds nothing to a channel, so `u` is absent: pure red with v = 0.5 and w = 0.2 gives
    // (0.7, 0.2, 0.2).
    finalColor = {selectedColor.r * v + w, selectedColor.g * v + w, selectedColor.b * v + w, 1};
    if (colorBox) colorBox->color = finalColor;
    SetValues();
}

void ColorManager::SetValues() {
    if (codeHTML) codeHTML->text = toHex(finalColor);
    setSliders(sliders, finalColor);
    const float channels[] = {finalColor.r, finalColor.g, finalColor.b};
    for (int i = 0; i < 3 && i < values.count(); ++i) {
        const float shown = sliders.hasIndex(i) && sliders[i] ? sliders[i]->value() : channels[i];
        // The number shown is cut, not rounded: 0.5 * 255 = 127.5 shows as 127.
        if (values[i]) values[i]->text = std::to_string(int(shown * 255));
    }
}

void ColorManager::SetFinalColor(int index) {
    if (!colors || index < 0 || index >= colors->childCount()) return;
    const Ref<Object> swatch = colors->child(index).findBelow("Colour");
    const auto image = swatch ? swatch->get<ui::Image>() : colors->child(index).get<ui::Image>();
    if (!image) return;
    // A palette colour leaves `selectedColor` and the weights alone, so the next press or drag
    // works out `finalColor` from those again.
    finalColor = image->color.withAlpha(1);
    if (colorBox) colorBox->color = finalColor;
    SetValues();
}

void ColorManager::Save() {
    const auto channel = [&](int i, float fallback) {
        return sliders.hasIndex(i) && sliders[i] ? sliders[i]->value() : fallback;
    };
    // These keys carry no car number, so "R" here stays apart from a car's own "3R".
    prefs().setFloat(keys::red, channel(0, finalColor.r));
    prefs().setFloat(keys::green, channel(1, finalColor.g));
    prefs().setFloat(keys::blue, channel(2, finalColor.b));
}

} // namespace Prismo

} // namespace korvanta::garage
