#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/scene/behaviour.h"

namespace korvanta::shell {

/// Runs a highlight along the sprites of its children, in real time.
/// No scene places it: no screen runs a highlight along its sprites.
class DrawPathAnimation final : public Behaviour {
public:
    float AnimationDuration = 0.1f; ///< Seconds on each sprite.
    Color Highlight = colors::red;

    void setAnimationDuration(float seconds) { AnimationDuration = seconds; }
    void setHighlightColor(Color color) { Highlight = color; }

private:
    void start() override;
    void update() override;

    List<Ref<SpriteRenderer>> sprites;
    int index = 0;
    float lastTimeUpdate = 0;
};

/// Draws a straight line between two points of the world.
/// No scene places it: no scene draws a line between two points.
class drawline final : public Behaviour {
public:
    Vec3 startpoint, endpoint;
    MaterialPtr mat;

private:
    void start() override;
};

} // namespace korvanta::shell
