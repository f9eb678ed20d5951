#pragma once

#include "platform/core/curve.h"
#include "platform/render/renderer.h"

#include <deque>

namespace korvanta::inline render {

/// A band along points. Without a material it is unlit and blended; a texture's U runs along it.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f, endWidth = 0.1f;
    Gradient color;        ///< From its start (0) to its end (1).
    bool liesFlat = false; ///< Level, as a route on the ground is, and not turned to the camera.

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColor(Color plain) { color = {{0, plain}}; }
    Bounds bounds() const final;
    void submit(DrawList& list, float distance) final;

protected:
    struct Knot {
        Vec3 position; ///< In the world's space.
        float along;   ///< 0..1
    };

    virtual std::vector<Knot> knots() const = 0;
};

/// A line through given points: a rope, a beam, a route.
class LineRenderer final : public RibbonRenderer {
public:
    List<Vec3> points;
    Space space = Space::World;

private:
    std::vector<Knot> knots() const override;
};

/// A streak that starts at its object and ends where that was a while ago.
class TrailRenderer final : public RibbonRenderer {
public:
    TrailRenderer() { endWidth = 0; }

    float lifetime = 0.5f;
    float spacing = 0.1f; ///< Metres between points, at least.
    bool emitting = true;

    void clear() { marks->clear(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void lateUpdate() override;
    void onDisable() override;
    std::vector<Knot> knots() const override;

    Uncopied<std::deque<Mark>> marks; ///< The newest first.
};

} // namespace korvanta::inline render
