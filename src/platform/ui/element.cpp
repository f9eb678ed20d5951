/*
 * Works out the size and position of elements from their anchors, their content and the layouts
 * above them. layOut() finishes the widths before the heights, and on each axis it measures from
 * the leaves up and then places from the top down. Setters that change anchors, pivot or size run
 * that pass at once through refresh(). A position that differs from `placedAt` was set directly on
 * the object, and it is taken over as the new offset.
 */
#include "platform/ui/element.h"

#include "platform/device/device.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics.h"

namespace korvanta::ui {

namespace {

/// Calls `visit` for the nearest elements below `parent`, looking through objects that have none.
template <class Visit> void forElementsBelow(const Object& parent, Search search, const Visit& visit) {
    for (const Object* child : parent.children()) {
        // Skips the whole branch, not just this child.
        if (!child->isActiveSelf() && search == Search::ActiveOnly) continue;
        if (const Ref<Element> element = child->get<Element>())
            visit(*element);
        else
            forElementsBelow(*child, search, visit);
    }
}

} // namespace

Element& Element::setAnchors(Vec2 min, Vec2 max) {
    // Read under the old anchors. With `placedAt` brought up to date as well, followAnchors()
    // keeps this offset and applies it to the new anchors.
    offset = anchoredPosition();
    placedAt = object().localPosition();
    lowAnchor = min;
    highAnchor = max;
    return refresh();
}

Element& Element::setPivot(Vec2 share) {
    pivotShare = share;
    return refresh();
}

Vec2 Element::anchoredPosition() const {
    const Vec2 position = object().localPosition();
    return position == placedAt ? offset : position - anchorPoint(parentRect());
}

Element& Element::setAnchoredPosition(Vec2 position) {
    offset = position;
    const Vec2 local = anchorPoint(parentRect()) + offset;
    for (const int axis : {0, 1}) moveTo(axis, local[axis]);
    return *this;
}

Element& Element::stretch(Margins margins) {
    lowAnchor = {0, 0};
    highAnchor = {1, 1};
    // With margins of 30 left and 10 right in a parent 200 wide, `extra` is -40 and the width 160.
    // For a centred pivot the offset is 30 - 40 * 0.5 = 10, which puts the left edge at 30.
    extra = -margins.total();
    return setAnchoredPosition(margins.low() - margins.total() * pivotShare).refresh();
}

Element& Element::setExtraSize(Vec2 size) {
    extra = size;
    return refresh();
}

Element& Element::setLength(int axis, float length) {
    // Anchors that span half of a parent 200 wide cover 100, so a length of 150 leaves 50 as
    // `extra`. The extent is also set directly, because followAnchors() is skipped for an element
    // that its parent's layout places.
    extra[axis] = length - (highAnchor - lowAnchor)[axis] * parentRect().size()[axis];
    extent[axis] = length;
    return refresh();
}

Rect Element::screenRect() const {
    const Rect local = rect();
    // Starts inside out, so that the first corner replaces both ends. All four corners are needed
    // because the element may be turned.
    Rect box{Vec2{INFINITY}, Vec2{-INFINITY}};
    for (const Vec2& corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = localToScreen(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec2 Element::shareAt(Vec2 screenPoint) const {
    const Vec2 point = screenToLocal(screenPoint);
    const Rect area = rect();
    return {inverseLerp(area.min.x, area.max.x, point.x), inverseLerp(area.min.y, area.max.y, point.y)};
}

bool Element::containsScreenPoint(Vec2 point) const {
    // The upright box of a turned element also covers points beyond its sides, so the point is
    // tested in local space too.
    return screenRect().contains(point) && rect().contains(screenToLocal(point));
}

Rect Element::parentRect() const {
    const Ref<Object> above = object().parent();
    const Ref<Element> parent = above ? above->get<Element>() : nullptr;
    if (!parent) return {};
    Rect whole = parent->rect();
    if (!inSafeArea) return whole;
    const Rect safe = world().host().device.display().safeArea();
    return {glm::max(whole.min, parent->screenToLocal(safe.min)), glm::min(whole.max, parent->screenToLocal(safe.max))};
}

Vec2 Element::anchorPoint(const Rect& parent) const {
    // With anchors at 0 and 1 and a pivot of 0.25, this is a quarter of the way across the parent.
    return parent.min + parent.size() * glm::mix(lowAnchor, highAnchor, pivotShare);
}

bool Element::isPlacedByParent() const {
    const Ref<Object> above = object().parent();
    const Ref<Layout> layout = above && !floats ? above->get<Layout>() : nullptr;
    return layout && layout->isEnabled();
}

void Element::moveTo(int axis, float position) {
    Vec3 local = object().localPosition();
    placedAt[axis] = position;
    // The object is written to only when the position really changes.
    if (std::exchange(local[axis], position) != position) object().setLocalPosition(local);
}

void Element::followAnchors(int axis, const Rect& parent) {
    const float anchor = anchorPoint(parent)[axis], position = object().localPosition()[axis];
    if (position != placedAt[axis]) offset[axis] = position - anchor;
    const float span = (highAnchor - lowAnchor)[axis] * parent.size()[axis];
    extent[axis] = hugs(axis) ? wanted[axis] : std::max(0.f, span + extra[axis]);
    moveTo(axis, anchor + offset[axis]);
}

void Element::occupy(int axis, float start, float length) {
    extent[axis] = length;
    moveTo(axis, start + length * pivotShare[axis]);
    // Derived back from the new position, so that anchoredPosition() agrees with the place given
    // here.
    offset[axis] = placedAt[axis] - anchorPoint(parentRect())[axis];
}

Element& Element::refresh() {
    layOut(Search::IncludeInactive);
    return *this;
}

void Element::layOut(Search search) {
    // Widths come first, because the height of a text or a grid depends on its width.
    for (const int axis : {0, 1}) {
        measure(axis, search);
        if (!isPlacedByParent()) followAnchors(axis, parentRect());
        arrangeChildren(axis, search);
    }
}

void Element::measure(int axis, Search search) {
    // Children go first, so that their wishes are known when this element adds up its own.
    forElementsBelow(object(), search, [&](Element& child) { child.measure(axis, search); });
    wanted[axis] = std::max(0.f, extra[axis]);
    if (!hugs(axis)) return;
    if (const Ref<Layout> layout = get<Layout>())
        wanted[axis] = std::max(wanted[axis], layout->contentLength(axis, layout->members()));
    else if (const Ref<Text> text = get<Text>())
        wanted[axis] = std::max(wanted[axis], text->naturalSize(axis == 0 ? INFINITY : extent.x)[axis]);
}

void Element::arrangeChildren(int axis, Search search) {
    if (object().childCount() == 0) return;
    const Ref<Layout> layout = get<Layout>();
    const bool places = layout && layout->isEnabled();
    if (places) layout->arrange(axis, rect());
    forElementsBelow(object(), search, [&](Element& child) {
        // A child found through an object without an Element is not one that the layout places,
        // and its parentRect() is not this rectangle.
        const bool direct = child.object().parent().get() == &object();
        if (!places || child.floats || !direct)
            child.followAnchors(axis, direct && !child.inSafeArea ? rect() : child.parentRect());
        // Comes after the child's own extent is settled, since its children are placed within
        // that.
        child.arrangeChildren(axis, search);
    });
}

} // namespace korvanta::ui
