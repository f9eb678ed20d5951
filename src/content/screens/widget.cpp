/*
 * Carries out the chainable settings of Widget on plain elements and objects, so that this code is
 * not repeated for each widget type.
 */
#include "content/screens/parts.h"

namespace korvanta::ui::setting {

void place(Element& element, Vec2 anchor, Vec2 inset) {
    // Turns an inset into a step away from the edge: anchor {1, 0} with inset {200, 320} moves by
    // {-200, 320}.
    const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
    element.floats = true;
    // Only a direct child of a canvas keeps to the safe area itself.
    element.inSafeArea = static_cast<bool>(element.object().parent()->get<Canvas>());
    element.setAnchors(anchor, anchor).setPivot(anchor).setAnchoredPosition(inset * inwards);
}

void fixLength(Element& element, int axis, float length) {
    (axis == 0 ? element.hugsWidth : element.hugsHeight) = false;
    axis == 0 ? element.setWidth(length) : element.setHeight(length);
}

void fill(Element& element, Margins margins) {
    element.floats = true;
    element.hugsWidth = element.hugsHeight = false;
    element.stretch(margins);
}

void bindKey(Object& control, Key key) {
    List<Shortcut::Binding>& bindings = control.getOrAdd<Shortcut>().bindings;
    // Only the first key draws a cap; later ones are bound silently.
    if (bindings.empty()) parts::keyCap(control, keyLabel(key)).at(at::topRight, {-6, -10});
    bindings.push_back({key});
}

void addCaption(Object& control, std::string_view text) {
    // Captions stand over the moving picture of the world, which may be as light as the words: they sit on glass.
    const auto pill = shape(*control.parent(), "Caption", style::Shape::Pill, style::glass).size(0, 0);
    parts::arrange(pill.object(), Layout::Kind::Row, 0, Margins::sides(10, 1));
    parts::oneLine(pill, text, Font::Bold, style::smallestText)->shadow = colors::clear;
    pill.object().setParent(control, Keep::LocalPose);
    // The pivot is set after at, which would otherwise put it at the bottom; the caption thus
    // hangs 4 below the control.
    pill.at(at::bottom, {0, -4}).element().setPivot(at::top);
}

} // namespace korvanta::ui::setting
