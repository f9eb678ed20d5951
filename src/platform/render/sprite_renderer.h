#pragma once

#include "platform/render/renderer.h"

namespace korvanta::inline render {

/// Shows a sprite in its object's XY plane, to be seen along +Z. Without a material it is unlit and blended.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;
    Color color = colors::white;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f};         ///< The point of the sprite that lies on the object, 0..1.
    bool facesCamera = false; ///< For markers.

    Bounds bounds() const override;
    void submit(DrawList& list, float distance) override;

private:
    Rect area() const;
};

} // namespace korvanta::inline render
