/*
 * Arranges an element's active, non-floating children in a grid or a line, one axis per call.
 * contentLength adds up what the children want, with spacing and padding; arrange compares that
 * with the area, shares out the difference and gives each child its place through occupy. Both
 * read the children's `wanted` sizes, which must be current for that axis.
 */
#include "platform/ui/element.h"

namespace korvanta::ui {

std::vector<Element*> Layout::members() const {
    std::vector<Element*> found;
    for (const Object* child : object().children())
        if (Element* element = child->isActiveSelf() ? child->get<Element>().get() : nullptr)
            if (!element->floats) found.push_back(element);
    return found;
}

Int2 Layout::gridShape(int count) const {
    // One spacing is added because n cells have only n - 1 gaps. With 320 units inside the
    // padding, cells of 100 and spacing 10, 330 / 110 gives 3 columns; the small addition below
    // keeps such an exact fit from rounding down to 2.
    const float room = get<Element>()->size().x - padding.total().x + spacing;
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>(room / (cellSize.x + spacing) + 0.001f));
    // Rounds up: 7 children in 3 columns take 3 rows.
    return {across, (count + across - 1) / across};
}

float Layout::contentLength(int axis, const std::vector<Element*>& children) const {
    float length = 0;
    if (kind == Kind::Grid) {
        const auto cells = static_cast<float>(gridShape(static_cast<int>(children.size()))[axis]);
        length = cells * (cellSize[axis] + spacing) - spacing;
    } else if (runsAlong(axis)) {
        // Cancels the gap counted after the last child. Without children the length is negative,
        // and the clamp at the end leaves just the padding.
        length = -spacing;
        for (const Element* child : children) length += child->wanted[axis] + spacing;
    } else {
        for (const Element* child : children) length = std::max(length, child->wanted[axis]);
    }
    return std::max(0.f, length) + padding.total()[axis];
}

void Layout::arrange(int axis, const Rect& area) const {
    const std::vector<Element*> children = members();
    const float low = area.min[axis] + padding.low()[axis];
    const float room = std::max(0.f, area.size()[axis] - padding.total()[axis]);
    const float spare = area.size()[axis] - contentLength(axis, children);
    // Distances count from the left and from the top.
    const float lead = axis == 0 ? align.x : 1 - align.y;
    // Positions on the vertical axis grow upwards, so a distance from the top is turned round:
    // with low 0, room 100, distance 10 and length 20, the child starts at 70.
    const auto put = [&](Element& child, float distance, float length) {
        child.occupy(axis, axis == 0 ? low + distance : low + room - distance - length, length);
    };

    if (kind == Kind::Grid) {
        // Only the column count is wanted, and that does not depend on the number of children.
        const int across = gridShape(0).x;
        for (int i = 0; Element * child : children) {
            const auto cell = static_cast<float>(Int2{i % across, i / across}[axis]);
            put(*child, spare * lead + cell * (cellSize[axis] + spacing), cellSize[axis]);
            ++i;
        }
    } else if (runsAlong(axis)) {
        // Spare room goes to the children that grow. A lack of it is borne by those whose text can wrap or shrink.
        const auto weight = [&](const Element* child) {
            // A shortage is split by wanted length: with spare at -30, two shrinking children that
            // want 100 and 50 lose 20 and 10.
            return spare >= 0                                           ? child->grow
                   : child->grow > 0 || (axis == 0 && child->hugsWidth) ? child->wanted[axis]
                                                                        : 0;
        };
        float weights = 0;
        for (const Element* child : children) weights += weight(child);
        // Weighted children use up the spare room, so the line starts at the edge. Otherwise the
        // whole line is aligned, and one that is too long overhangs according to `lead`.
        float distance = weights > 0 ? 0 : spare * lead;
        for (Element* child : children) {
            const float length =
                std::max(0.f, child->wanted[axis] + (weights > 0 ? spare * weight(child) / weights : 0));
            put(*child, std::exchange(distance, distance + length + spacing), length);
        }
    } else {
        for (Element* child : children) {
            float length = axis == 0 && child->hugsWidth ? std::min(room, child->wanted.x) : child->wanted[axis];
            // Stretching overrides both the wanted length and the hugged width.
            if (stretches && child->stretchable) length = room;
            put(*child, (room - length) * lead, length);
        }
    }
}

} // namespace korvanta::ui
