/*
 * Turns a finger's place on the track into a value, and the value into the anchors of the knob and
 * the fill. A press or a drag goes through onDrag() to setValue(), which snaps and clamps the
 * value, has show() place the parts, and only then tells the listeners.
 */
#include "platform/ui/controls.h"

namespace korvanta::ui {

void Slider::setValue(float value, Notify notify) {
    if (std::isnan(value)) return;
    if (steps >= 2) {
        const auto gaps = static_cast<float>(steps - 1);
        // With 5 steps from 0 to 1 there are 4 gaps, so 0.6 becomes 2.4 gaps, rounds to 2 and
        // gives 0.5.
        value = lerp(minValue, maxValue, std::round(inverseLerp(minValue, maxValue, value) * gaps) / gaps);
    }
    value = clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    const bool changed = std::exchange(current, value) != value;
    show();
    if (changed && notify == Notify::Yes) onChanged.emit("onChanged", current);
}

Element& Slider::track() const {
    const Ref<Element> part = knob ? knob : fill;
    return part ? *part->object().parent()->get<Element>() : *get<Element>();
}

Vec2 Slider::screenPointAt(float share) const {
    Vec2 shares = at::center;
    shares[vertical] = lerp(handleShare() / 2, 1 - handleShare() / 2, share);
    const Rect area = track().rect();
    return track().localToScreen(area.min + area.size() * shares);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!isInteractable()) return;
    const float along = track().shareAt(event.position)[vertical];
    // The knob's middle cannot reach the track's ends: with a handle share of 0.2, the stretch
    // from 0.1 to 0.9 covers the whole range, and a finger at 0.3 gives a quarter of it.
    setValue(lerp(minValue, maxValue, inverseLerp(handleShare() / 2, 1 - handleShare() / 2, along)));
}

void Slider::show() {
    const auto span = [this](Element& part, float from, float to) {
        Vec2 min = part.anchorMin(), max = part.anchorMax();
        min[vertical] = from;
        max[vertical] = to;
        if (min != part.anchorMin() || max != part.anchorMax()) part.setAnchors(min, max);
    };
    if (fill) span(*fill, 0, share());
    const float start = share() * (1 - handleShare());
    if (knob) span(*knob, start, start + handleShare());
}

} // namespace korvanta::ui
