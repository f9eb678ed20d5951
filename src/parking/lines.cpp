/*
 * Copies the positions of the given objects into a line renderer.
 */
#include "parking/lines.h"

#include "platform/render/line_renderer.h"

namespace korvanta::parking {

void Lines::UpdateLine() {
    auto& line = *get<LineRenderer>();
    line.setMaterial(mat);
    // Emptied first, so that a repeated call replaces the line instead of extending it.
    line.points.clear();
    for (const Ref<Object>& point : points) line.points.push_back(point->position());
}

} // namespace korvanta::parking
