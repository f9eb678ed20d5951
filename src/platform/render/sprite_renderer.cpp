/*
 * Draws a sprite as a single quad, either in its object's plane or turned to the camera. Bounds
 * and drawing both start from the same pivoted rectangle.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"

namespace korvanta::inline render {

Rect SpriteRenderer::area() const {
    // A sprite of 200 by 100 pixels at 100 per unit, with its pivot at 0.5, spans -1 to 1 and -0.5
    // to 0.5.
    const Vec2 size = sprite.size() / pixelsPerUnit;
    return {-pivot * size, (1.f - pivot) * size};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {};
    // The whole diagonal reaches every corner for any pivot within 0..1, whichever way the camera
    // turns the sprite.
    if (facesCamera) return boundsAround(object().position(), length(area().size() * Vec2(object().worldScale())));
    return Bounds{{area().min, 0}, {area().max, 0}}.transformed(object().matrix());
}

void SpriteRenderer::submit(DrawList& list, float /*distance*/) {
    const Vec3 scale = object().worldScale();
    const Vec3 right = facesCamera ? list.view.right * scale.x : Vec3(object().matrix()[0]);
    const Vec3 up = facesCamera ? list.view.up * scale.y : Vec3(object().matrix()[1]);
    const Vec2 middle = area().center(), half = area().size() / 2.f;
    list.geometry.addQuad(object().position() + right * middle.x + up * middle.y, right * half.x, up * half.y, color,
                          sprite.uv);
    Surface surface = surfaceOf(*this);
    // The sprite's texture takes the place of the material's.
    surface.texture = sprite.texture;
    list.addGeometry(std::move(surface), sortingOrder);
}

} // namespace korvanta::inline render
