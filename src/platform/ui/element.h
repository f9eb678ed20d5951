#pragma once

#include "platform/scene/object.h"

namespace korvanta::ui {

/// Points of a rectangle as shares of its size, for anchors, pivots and alignment.
namespace at {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace at

/// Room kept free inside the edges of a rectangle.
struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Margins all(float room) { return {room, room, room, room}; }
    static constexpr Margins sides(float across, float upright) { return {across, across, upright, upright}; }
    Vec2 low() const { return {left, bottom}; }
    Vec2 total() const { return {left + right, top + bottom}; }
};

/// The rectangle of an object on a canvas, in canvas units with +Y up. The object's own pose is that of the pivot: its
/// world position is a screen point in window pixels, and it may be moved, turned about Z and scaled like any other.
class Element final : public Component {
public:
    bool hugsWidth = false;  ///< The width grows from the one that is set to that of its Text or Layout.
    bool hugsHeight = false; ///< Likewise the height.
    float grow = 0;          ///< Its share of the room that is left over in its parent's row or column.
    bool stretchable = true; ///< False keeps its own size in a Layout that stretches its children.
    bool floats = false;     ///< Keeps to its anchors although its parent has a Layout.
    bool inSafeArea = false; ///< Anchored to the part of its parent that no cut-out hides.

    Vec2 anchorMin() const { return lowAnchor; }
    Vec2 anchorMax() const { return highAnchor; }
    /// Shares of the parent's rectangle. Where the two differ, the element stretches with its parent.
    Element& setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivotShare; }
    Element& setPivot(Vec2 share);
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    Element& setAnchoredPosition(Vec2 position);
    /// Covers the parent but for `margins`.
    Element& stretch(Margins margins = {});

    Vec2 size() const { return extent; }
    Element& setSize(Vec2 size) { return setWidth(size.x).setHeight(size.y); }
    Element& setWidth(float width) { return setLength(0, width); }
    Element& setHeight(float height) { return setLength(1, height); }
    /// The size beyond the span of the anchors.
    Element& setExtraSize(Vec2 size);

    /// In the object's own space, whose origin is the pivot.
    Rect rect() const { return {-pivotShare * extent, (1.f - pivotShare) * extent}; }
    /// The upright box round it, in window pixels.
    Rect screenRect() const;
    Vec2 screenToLocal(Vec2 point) const { return object().pointToLocal({point, 0}); }
    Vec2 localToScreen(Vec2 point) const { return object().pointToWorld({point, 0}); }
    /// Where a screen point lies from the bottom left (0, 0) to the top right corner (1, 1), clamped.
    Vec2 shareAt(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 point) const;

    /// Sizes and places everything below at once, without waiting for the end of the frame.
    void layOut(Search search = Search::ActiveOnly);

private:
    friend class Layout;

    Element& setLength(int axis, float length);
    Rect parentRect() const;
    Vec2 anchorPoint(const Rect& parent) const;
    bool isPlacedByParent() const;
    void followAnchors(int axis, const Rect& parent);
    void occupy(int axis, float start, float length);
    void moveTo(int axis, float position);
    Element& refresh();
    bool hugs(int axis) const { return axis == 0 ? hugsWidth : hugsHeight; }
    void measure(int axis, Search search);
    void arrangeChildren(int axis, Search search);

    Vec2 lowAnchor = at::center, highAnchor = at::center, pivotShare = at::center;
    Vec2 offset, extra{100}, extent{100};
    Vec2 wanted{100}; ///< The size that it asks of a Layout.
    Vec2 placedAt;    ///< The local position last given to the object. Any other was set from outside, and is kept.
};

/// Places the active children of its object in a row, a column or a grid, in order from the top left.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    float spacing = 0;
    Margins padding;
    Vec2 align = at::center; ///< Where the children gather when there is room to spare.
    bool stretches = false;  ///< Children take a column's whole width, or a row's whole height.
    Vec2 cellSize{100};      ///< Of a grid.
    int columns = 0;         ///< Of a grid; 0 for as many as fit.

private:
    friend class Element;

    std::vector<Element*> members() const;
    bool runsAlong(int axis) const { return kind == (axis == 0 ? Kind::Row : Kind::Column); }
    Int2 gridShape(int count) const;
    float contentLength(int axis, const std::vector<Element*>& children) const;
    void arrange(int axis, const Rect& area) const;
};

} // namespace korvanta::ui
