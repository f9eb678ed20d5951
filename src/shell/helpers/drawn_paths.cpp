/*
 * Draws simple paths: a highlight that steps round a list of sprites gathered at start, and a line
 * built once.
 */
#include "shell/helpers/drawn_paths.h"

#include "platform/render/line_renderer.h"

namespace korvanta::shell {

void DrawPathAnimation::start() {
    for (const Object* child : object().children())
        if (const auto sprite = child->getInChildren<SpriteRenderer>()) sprites.push_back(sprite);
}

void DrawPathAnimation::update() {
    if (sprites.empty() || time().realNow() - lastTimeUpdate <= AnimationDuration) return;
    lastTimeUpdate = time().realNow();
    // The index moves before painting, so with three sprites the highlight goes 1, 2, 0; the
    // remainder wraps it round.
    index = (index + 1) % sprites.count();
    for (int i = 0; i < sprites.count(); ++i) sprites[i]->color = i == index ? Highlight : colors::white;
}

void drawline::start() {
    auto& line = world().create("Line", startpoint).add<LineRenderer>();
    line.setMaterial(mat);
    line.setWidth(0.5f);
    line.points = {startpoint, endpoint};
}

} // namespace korvanta::shell
