/*
 * Turns a path of world-space knots into a band of triangles, two vertices to a knot. The base
 * class asks the virtual knots() afresh for its bounds and for each submission, and a knot's 0..1
 * share picks its width, colour and U. A line shares its points out by distance; a trail keeps
 * marks between frames, adds and expires them in its late update, and shares them out by age.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/draw_list.h"

namespace korvanta::inline render {

Bounds RibbonRenderer::bounds() const {
    Bounds box;
    for (const Knot& knot : knots()) box.include(boundsAround(knot.position, std::max(startWidth, endWidth) / 2));
    return box;
}

void RibbonRenderer::submit(DrawList& list, float /*distance*/) {
    const std::vector<Knot> path = knots();
    const std::uint32_t first = list.geometry.next();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto& [position, along] = path[i];
        // Taken across both neighbours, so that corners bend evenly: knot 1 of 3 uses knot 2 minus
        // knot 0. An end uses itself and its one neighbour.
        const Vec3 direction = path[std::min(i + 1, path.size() - 1)].position - path[i == 0 ? 0 : i - 1].position;
        const Vec3 toEye = list.view.orthographic ? -list.view.forward : list.view.eye - position;
        const Vec3 side = normalized(cross(liesFlat ? axis::up : toEye, direction)) * lerp(startWidth, endWidth, along);
        list.geometry.add(position - side / 2.f, color.at(along), {along, 0});
        list.geometry.add(position + side / 2.f, color.at(along), {along, 1});
    }
    list.geometry.joinRows(first, 2);
    list.addGeometry(surfaceOf(*this), sortingOrder);
}

std::vector<RibbonRenderer::Knot> LineRenderer::knots() const {
    std::vector<Knot> path;
    float total = 0;
    for (const Vec3& point : points) {
        const Vec3 position = space == Space::World ? point : object().pointToWorld(point);
        if (!path.empty()) total += distance(path.back().position, position);
        path.push_back({position, total});
    }
    // The shares need the whole length, hence a second pass: knots at 0, 1 and 4 metres get 0,
    // 0.25 and 1.
    for (Knot& knot : path) knot.along = inverseLerp(0, total, knot.along);
    return path;
}

void TrailRenderer::lateUpdate() {
    const double now = time().preciseNow();
    while (!marks->empty() && now - marks->back().time > lifetime) marks->pop_back();
    const Vec3 here = object().position();
    if (emitting && (marks->empty() || distance(marks->front().position, here) >= spacing))
        marks->push_front({here, now});
}

void TrailRenderer::onDisable() {
    RibbonRenderer::onDisable();
    // Marks that stayed would be joined to wherever the object is when it is enabled again.
    clear();
}

std::vector<RibbonRenderer::Knot> TrailRenderer::knots() const {
    std::vector<Knot> path;
    if (marks->empty()) return path;
    // The object itself leads the band, which would otherwise end at the newest mark, up to the
    // spacing behind it.
    if (emitting && !samePoint(marks->front().position, object().position())) path.push_back({object().position(), 0});
    for (const Mark& mark : *marks)
        path.push_back({mark.position, inverseLerp(0, lifetime, static_cast<float>(time().preciseNow() - mark.time))});
    return path;
}

} // namespace korvanta::inline render
